// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "log/ComputerLog.h"
#include "practice/PracticeHistory.h"
#include "ui/Controls.h"
#include "ui/Faces.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"
#include "ui/WindowPlaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

const Qt::WindowFlags MainWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Design places of the problem rows: labels, then boxes, left and right column.
constexpr int LabelLeft[2] = { 24, 224 };
constexpr int BoxLeft[2] = { 112, 304 };
constexpr int RowTop[10] = { 91, 120, 150, 179, 208, 238, 267, 296, 326, 355 };

QFont PupilNameFont()
{
    QFont font = DialogFont();
    font.setPixelSize(19);
    return font;
}

const char* const ChangeUserAdvice = QT_TRANSLATE_NOOP("MainWindow",
    "  Now........\n"
    "\n"
    "  Click \"Go\" for another batch... Maybe you can get a better score,\n"
    " \n"
    "   - - - or - - - \n"
    "\n"
    "  Click \"Change User\" to prevent someone else's typing being blamed\n"
    "  on you!");

} // namespace

MainWindow::MainWindow(const Seams& seams, QWidget* parent)
    : QWidget(parent, MainWindowFrame)
    , seams_(seams)
    , batch_(seams.randomSeed.value_or(
                 static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())),
          seams.tickCount)
{
    setObjectName(QStringLiteral("KXB36f1"));
    setFont(DialogFont());
    move(WindowPlaces::DesignedMain.topLeft());
    resize(WindowPlaces::DesignedMain.size());
    // The hint timer runs from the creation of the window on.
    hintTimer_ = new QTimer(this);
    hintTimer_->setObjectName(QStringLiteral("Timer1"));
    // Fifteen seconds to the millisecond: a coarse timer may fire up to 5 %
    // early, which the facts file would show as a row passed over in 14.3 s.
    hintTimer_->setTimerType(Qt::PreciseTimer);
    connect(hintTimer_, &QTimer::timeout, &batch_, &BatchModel::hintTimerTicked);
    hintTimer_->start();
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::setCompanions(
    PupilDialog* pupilDialog, ScoreWindow* multiplicationScores, ScoreWindow* additionScores)
{
    pupilDialog_ = pupilDialog;
    multiplicationScores_ = multiplicationScores;
    additionScores_ = additionScores;
    connect(pupilDialog_, &PupilDialog::pupilChosen, this, &MainWindow::showPupil);
    connect(pupilDialog_, &PupilDialog::pupilLeft, this, &MainWindow::showNoPupil);
}

void MainWindow::buildControls()
{
    goButton_ = Make<QPushButton>(this, QStringLiteral("buGo"), { 16, 8, 57, 33 }, tr("&Go!"));
    statusLabel_ = Make<QLabel>(
        this, QStringLiteral("laGo"), { 80, 16, 233, 13 }, tr("<<--- Click to start test."));
    statusLabel_->setAutoFillBackground(true);
    quitButton_
        = Make<QPushButton>(this, QStringLiteral("buQuit"), { 360, 8, 99, 25 }, tr("&Quit"));
    aboutButton_ = Make<QPushButton>(
        this, QStringLiteral("buCopyright"), { 360, 40, 25, 25 }, QStringLiteral("(&c)"));
    helpButton_ = Make<QPushButton>(
        this, QStringLiteral("buHelp"), { 396, 40, 25, 25 }, QStringLiteral("&?"));
    ninesButton_
        = Make<QPushButton>(this, QStringLiteral("buNinesHelp"), { 432, 40, 25, 25 }, tr("9&s"));
    changeUserButton_ = Make<QPushButton>(
        this, QStringLiteral("buChangeUser"), { 16, 48, 81, 25 }, tr("Change User"));
    additionButton_
        = Make<QRadioButton>(this, QStringLiteral("rbAdd"), { 112, 48, 73, 17 }, tr("&Addition"));
    multiplicationButton_ = Make<QRadioButton>(
        this, QStringLiteral("rbMult"), { 192, 48, 89, 17 }, tr("&Multiplication"));
    additionButton_->setChecked(true);
    MakeOneTabStop({ additionButton_, multiplicationButton_ });

    const QFont problemFont = ProblemFont();
    for (int k = 1; k <= BatchModel::RowCount; ++k) {
        const int column = k <= 10 ? 0 : 1;
        const int top = RowTop[(k - 1) % 10];
        QLabel*& label = problemLabels_[k - 1];
        QLineEdit*& box = answerBoxes_[k - 1];
        label = Make<QLabel>(this, QStringLiteral("la%1").arg(k),
            { LabelLeft[column], top, 65, 27 }, batch_.row(k).question);
        box = Make<QLineEdit>(this, QStringLiteral("e%1").arg(k), { BoxLeft[column], top, 65, 33 },
            batch_.row(k).boxText);
        for (QWidget* control : { static_cast<QWidget*>(label), static_cast<QWidget*>(box) }) {
            control->setFont(problemFont);
            SetBlackText(control);
        }
        // Each box carries its row's number, as the designed window has it.
        box->setProperty("tag", k);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, k] { answerBoxEdited(k); });
    }

    pupilPanel_ = Make<QFrame>(this, QStringLiteral("paUser"), { 32, 480, 425, 49 });
    pupilPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pupilPanel_->hide();
    pupilNameLabel_ = Make<QLabel>(
        pupilPanel_, QStringLiteral("laUser"), { 16, 8, 330, 26 }, QStringLiteral("laUser"));
    pupilNameLabel_->setFont(PupilNameFont());
    pupilGroupLabel_ = Make<QLabel>(
        pupilPanel_, QStringLiteral("laGrp"), { 216, 8, 200, 26 }, QStringLiteral("laGrp"));
    pupilGroupLabel_->setFont(PupilNameFont());
    pupilGroupLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel* label : { pupilNameLabel_, pupilGroupLabel_ })
        SetBlackText(label);
    monthsLabel_ = Make<QLabel>(pupilPanel_, QStringLiteral("laMSB"), { 128, 32, 290, 14 });

    changeUserPanel_ = Make<QFrame>(this, QStringLiteral("paChangeUser"), { 16, 88, 433, 153 });
    changeUserPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    changeUserPanel_->setAutoFillBackground(true);
    changeUserPanel_->hide();
    changeUserAdvice_ = new QPlainTextEdit(tr(ChangeUserAdvice), changeUserPanel_);
    changeUserAdvice_->setObjectName(QStringLiteral("meChangeUser"));
    changeUserAdvice_->setGeometry(8, 8, 417, 137);
    changeUserAdvice_->setReadOnly(true);

    QList<QWidget*> tabOrder = { goButton_ };
    for (QLineEdit* box : answerBoxes_)
        tabOrder << box;
    tabOrder << quitButton_ << helpButton_ << aboutButton_ << additionButton_
             << multiplicationButton_ << changeUserButton_ << ninesButton_ << changeUserAdvice_;
    SetTabOrder(tabOrder);

    connect(goButton_, &QPushButton::clicked, this, &MainWindow::go);
    connect(quitButton_, &QPushButton::clicked, this, [this] { askToQuit(); });
    connect(changeUserButton_, &QPushButton::clicked, this, &MainWindow::changeUser);
    connect(helpButton_, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(ninesButton_, &QPushButton::clicked, this, &MainWindow::showNinesHint);
    connect(additionButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseOperation(Operation::Addition);
    });
    connect(multiplicationButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseOperation(Operation::Multiplication);
    });
}

void MainWindow::startUp()
{
    QCoreApplication::setApplicationName(Messages::ApplicationTitle);
    setWindowTitle(tr("KXB36, version %1 (Uses PN23vok ver. %2 and PN21vok ver. %3)")
                       .arg(QStringLiteral("26 Nov 04"), QStringLiteral("15 Mar 04"),
                           QStringLiteral("15 Mar 04")));
    hintTimer_->setInterval(BatchModel::HintMilliseconds);
    // The clock warning is the first thing the pupil sees, alone on the
    // screen, and nothing of this window shows before it is closed: the
    // controls are made after it, so that it comes up sooner. A tick of the
    // hint timer while it is open finds no row to pass.
    showClockWarning();
    buildControls();
    connectBatch();
    changeUserButton_->show();
    multiplicationButton_->setChecked(true); // shows the first preview
    pupilPanel_->show();
    QFont nameFont = pupilNameLabel_->font();
    nameFont.setPointSize(14);
    pupilNameLabel_->setFont(nameFont);
    openLog();
    batch_.showIdlePreview();
    batch_.hideRows5To20();
    // Only now, after every preview of start-up, so that the first problem made
    // afterwards is free of the no-repeat rules.
    batch_.forgetLastProblem();
    goButton_->setFocus();
}

void MainWindow::setOuterSize(QWidget* window, int width, int height)
{
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    window->resize(width - frameExtra.width(), height - frameExtra.height());
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        firstActivation();
    return handled;
}

void MainWindow::firstActivation()
{
    // The pupil dialog of the first activation is modal; the main window
    // becomes active again when it closes, which must not start it twice.
    if (firstActivationPending_ && !firstActivationRunning_ && pupilDialog_) {
        firstActivationRunning_ = true;
        // The grids' last row below their header row 0. The ring counts rows
        // in a byte, as the grids' rows were always counted; the grids are
        // far shorter than 256 rows, so nothing wraps.
        scoreRing_.setLastRow(static_cast<std::uint8_t>(multiplicationScores_->rowCount() - 1));

        // Kept whole: an 8-bit value would wrap at 256 pixels per inch and more.
        const int d = seams_.screenPixelsPerInch();
        const auto scaled
            = [d](int designed) { return designed * d / WindowPlaces::DesignedPixelsPerInch; };
        const int h = scaled(WindowPlaces::MainHeight);
        const int s = scaled(WindowPlaces::ScoresWidth);
        setOuterSize(this, scaled(WindowPlaces::MainWidth), h);
        setOuterSize(additionScores_, s, h);
        setOuterSize(multiplicationScores_, s, h);
        move(WindowPlaces::MainTopLeft);
        additionScores_->writeHeader();
        additionScores_->move(x() + frameGeometry().width(), y());
        multiplicationScores_->writeHeader();
        multiplicationScores_->move(
            x() + frameGeometry().width() + WindowPlaces::MultiplicationScoresShift, y());

        pupilDialog_->showModal();
        firstActivationRunning_ = false;
    }
    if (!firstActivationRunning_)
        firstActivationPending_ = false;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    keepCornerButtonsInPlace();
}

void MainWindow::keepCornerButtonsInPlace()
{
    const int outerWidth = frameGeometry().width();
    quitButton_->move(outerWidth - 131, quitButton_->y());
    aboutButton_->move(outerWidth - 131, aboutButton_->y());
    helpButton_->move(outerWidth - 95, helpButton_->y());
    ninesButton_->move(outerWidth - 59, ninesButton_->y());
}
