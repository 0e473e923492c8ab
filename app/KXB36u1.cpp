// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"

#include "app/Controls.h"
#include "app/Messages.h"
#include "pupils/ComputerLog.h"
#include "pupils/KXB36u2.h"
#include "pupils/ScoreWindow.h"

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

// CustomizeWindowHint keeps only the parts listed: a title, minimise and maximise, with no close
// button hint.
const Qt::WindowFlags MainWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Design places of the problem rows: labels, then boxes, left and right column.
constexpr int LabelLeft[2] = { 24, 224 };
// Index 0 is the left column (rows 1 to 10) and index 1 the right column (rows 11 to 20).
constexpr int BoxLeft[2] = { 112, 304 };
// Both columns share these ten tops, indexed by (k - 1) % 10.
constexpr int RowTop[10] = { 91, 120, 150, 179, 208, 238, 267, 296, 326, 355 };

// A pixel size keeps the problem text the same height whatever the screen's dots per inch.
QFont ProblemFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    return font;
}

QFont PupilNameFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    return font;
}

// The advice shown read-only in the paChangeUser panel.
const QString ChangeUserAdvice
    = QStringLiteral("  Now........\n"
                     "\n"
                     "  Click \"Go\" for another batch... Maybe you can get a better score,\n"
                     " \n"
                     "   - - - or - - - \n"
                     "\n"
                     "  Click \"Change User\" to prevent someone else's typing being blamed\n"
                     "  on you!");

} // namespace

// seams is copied into seams_, a value member, so the caller's object need not outlive the window.
TKXB36f1::TKXB36f1(const Seams& seams, QWidget* parent)
    : QWidget(parent, MainWindowFrame)
    , seams_(seams)
{
    setObjectName(QStringLiteral("KXB36f1"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    move(150, 80);
    resize(492, 576);
    // The hint timer runs from the creation of the window on.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TKXB36f1::Timer1Timer);
    // The timer starts with QTimer's default interval of 0. FormCreate sets 15000 ms before any
    // event is handled, and setInterval restarts a running timer.
    Timer1->start();
    // All of start-up, including the clock warning, runs inside the constructor.
    FormCreate();
}

TKXB36f1::~TKXB36f1() = default;

// The pointers are stored but not owned. FormActivate does its first-activation work only once the
// pupil dialog has been handed over.
void TKXB36f1::setCompanions(
    TKXB36f2* pupilDialog, TKXB36FMultScores* multScores, TKXB36fAdditScores* additScores)
{
    KXB36f2 = pupilDialog;
    KXB36FMultScores = multScores;
    KXB36fAdditScores = additScores;
}

void TKXB36f1::BuildControls()
{
    buGo = Make<QPushButton>(
        this, QStringLiteral("buGo"), { 16, 8, 57, 33 }, QStringLiteral("&Go!"));
    laGo = Make<QLabel>(this, QStringLiteral("laGo"), { 80, 16, 233, 13 },
        QStringLiteral("<<--- Click to start test."));
    laGo->setAutoFillBackground(true);
    buQuit = Make<QPushButton>(
        this, QStringLiteral("buQuit"), { 360, 8, 99, 25 }, QStringLiteral("&Quit"));
    buCopyright = Make<QPushButton>(
        this, QStringLiteral("buCopyright"), { 360, 40, 25, 25 }, QStringLiteral("(&c)"));
    buHelp = Make<QPushButton>(
        this, QStringLiteral("buHelp"), { 396, 40, 25, 25 }, QStringLiteral("&?"));
    buNinesHelp = Make<QPushButton>(
        this, QStringLiteral("buNinesHelp"), { 432, 40, 25, 25 }, QStringLiteral("9&s"));
    buChangeUser = Make<QPushButton>(
        this, QStringLiteral("buChangeUser"), { 16, 48, 81, 25 }, QStringLiteral("Change User"));
    rbAdd = Make<QRadioButton>(
        this, QStringLiteral("rbAdd"), { 112, 48, 73, 17 }, QStringLiteral("&Addition"));
    rbMult = Make<QRadioButton>(
        this, QStringLiteral("rbMult"), { 192, 48, 89, 17 }, QStringLiteral("&Multiplication"));
    // rbAdd is checked before any toggled connection exists, so rbAddClick does not run here.
    rbAdd->setChecked(true);
    MakeOneTabStop({ rbAdd, rbMult });

    const QFont problemFont = ProblemFont();
    // Rows run from 1 to 20, and slot 0 of la and e stays null. For k = 13: column 1, RowTop[2] =
    // 150, label at (224, 150), box at (304, 150).
    for (int k = 1; k <= 20; ++k) {
        const int column = k <= 10 ? 0 : 1;
        const int top = RowTop[(k - 1) % 10];
        la[k] = Make<QLabel>(this, QStringLiteral("la%1").arg(k),
            { LabelLeft[column], top, 65, 27 }, QStringLiteral("5 x 8="));
        e[k] = Make<QLineEdit>(this, QStringLiteral("e%1").arg(k), { BoxLeft[column], top, 65, 33 },
            QStringLiteral(" ?"));
        for (QWidget* control : { static_cast<QWidget*>(la[k]), static_cast<QWidget*>(e[k]) }) {
            control->setFont(problemFont);
            SetBlackText(control);
        }
        // The "tag" property carries the row number, so the event filter can tell which box a key
        // came from.
        e[k]->setProperty("tag", k);
        e[k]->installEventFilter(this);
        // k is captured by value, so each box reports its own row to eChange.
        connect(e[k], &QLineEdit::textChanged, this, [this, k] { eChange(k); });
    }

    paUser = Make<QFrame>(this, QStringLiteral("paUser"), { 32, 480, 425, 49 });
    paUser->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paUser->hide();
    laUser = Make<QLabel>(
        paUser, QStringLiteral("laUser"), { 16, 8, 330, 26 }, QStringLiteral("laUser"));
    laUser->setFont(PupilNameFont());
    laGrp = Make<QLabel>(
        paUser, QStringLiteral("laGrp"), { 216, 8, 200, 26 }, QStringLiteral("laGrp"));
    laGrp->setFont(PupilNameFont());
    laGrp->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel* label : { laUser, laGrp })
        SetBlackText(label);
    laMSB = Make<QLabel>(paUser, QStringLiteral("laMSB"), { 128, 32, 290, 14 });

    paChangeUser = Make<QFrame>(this, QStringLiteral("paChangeUser"), { 16, 88, 433, 153 });
    paChangeUser->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paChangeUser->setAutoFillBackground(true);
    paChangeUser->hide();
    meChangeUser = new QPlainTextEdit(ChangeUserAdvice, paChangeUser);
    meChangeUser->setObjectName(QStringLiteral("meChangeUser"));
    meChangeUser->setGeometry(8, 8, 417, 137);
    meChangeUser->setReadOnly(true);

    // Tab goes from Go through boxes 1 to 20 in row order, then to the buttons.
    QList<QWidget*> tabOrder = { buGo };
    for (int k = 1; k <= 20; ++k)
        tabOrder << e[k];
    tabOrder << buQuit << buHelp << buCopyright << rbAdd << rbMult << buChangeUser << buNinesHelp
             << meChangeUser;
    SetTabOrder(tabOrder);

    connect(buGo, &QPushButton::clicked, this, &TKXB36f1::buGoClick);
    connect(buQuit, &QPushButton::clicked, this, &TKXB36f1::buQuitClick);
    connect(buChangeUser, &QPushButton::clicked, this, &TKXB36f1::buChangeUserClick);
    connect(buHelp, &QPushButton::clicked, this, &TKXB36f1::buHelpClick);
    connect(buCopyright, &QPushButton::clicked, this, &TKXB36f1::buCopyrightClick);
    connect(buNinesHelp, &QPushButton::clicked, this, &TKXB36f1::buNinesHelpClick);
    // toggled fires both for the button being unchecked and for the one being checked. The check
    // on checked makes exactly one handler run per switch.
    connect(rbAdd, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbAddClick();
    });
    connect(rbMult, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbMultClick();
    });
}

void TKXB36f1::FormCreate()
{
    SetFinished = true;
    FirstActivation = true;
    // Both score rings start at row 1. ScoreRowCount stays 4 until FormActivate reads the real
    // grid size.
    Scores.AddScoreRow = 1;
    Scores.MultScoreRow = 1;
    Scores.ScoreRowCount = 4;
    // A seed from the seams makes the problems repeatable. Otherwise the millisecond clock, cut to
    // 32 bits, seeds the generator.
    Generator.Randomize(seams_.randomSeed.value_or(
        static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    QCoreApplication::setApplicationName(Messages::ApplicationTitle);
    setWindowTitle(QStringLiteral("KXB36, version 26 Nov 04 (Uses PN23vok ver. ")
        + QStringLiteral("15 Mar 04") + QStringLiteral(" and PN21vok ver. ")
        + QStringLiteral("15 Mar 04") + QStringLiteral(")"));
    // The hint timer fires every 15 seconds.
    Timer1->setInterval(15000);
    CurrentRow = 0;
    OpMode = OpAddition;
    Generator.OperandLimit = 10;
    // The clock warning is the first thing the pupil sees, alone on the
    // screen, and nothing of this window shows before it is closed: the
    // controls are made after it, so that it comes up sooner. A tick of the
    // hint timer while it is open finds no row to pass.
    ShowClockWarning();
    BuildControls();
    buChangeUser->show();
    // The connection now exists, so checking rbMult here calls rbMultClick.
    rbMult->setChecked(true); // runs rbMultClick
    OpMode = OpMultiplication;
    paUser->show();
    QFont nameFont = laUser->font();
    // setPointSize replaces the pixel size of 19 set in BuildControls, so the name is drawn at 14
    // points.
    nameFont.setPointSize(14);
    laUser->setFont(nameFont);
    // The log is opened before the idle preview and the hiding of rows 5 to 20.
    OpenLog();
    ShowIdlePreview();
    HideRows5To20();
    // Only now, after every preview of start-up, so that the first problem made
    // afterwards is free of the no-repeat rules.
    Generator.ForgetLastProblem();
    buGo->setFocus();
}

// Goes through the seam, so the value can be supplied instead of read from the primary screen.
int TKXB36f1::ScreenPixelsPerInch() const { return seams_.screenPixelsPerInch(); }

// The frame's extra size is measured from the window as it is now. For example, a frame of 502x605
// around 492x576 gives 10x29, so an outer size of 512x600 resizes to 502x571.
void TKXB36f1::SetOuterSize(QWidget* window, int width, int height)
{
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    window->resize(width - frameExtra.width(), height - frameExtra.height());
}

bool TKXB36f1::event(QEvent* event)
{
    // The base class handles the event first, and its result is what this method returns.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TKXB36f1::FormActivate()
{
    // The pupil dialog of the first activation is modal; the main window
    // becomes active again when it closes, which must not start it twice.
    if (FirstActivation && !firstActivationRunning_ && KXB36f2) {
        // The flag is set before the modal dialog. The dialog's closing reactivates this window,
        // and that activation must skip this block.
        firstActivationRunning_ = true;
        auto* multScores = static_cast<ScoreWindow*>(KXB36FMultScores);
        auto* additScores = static_cast<ScoreWindow*>(KXB36fAdditScores);
        // The grid's row count, taken mod 256, minus one: a grid of 21 rows gives 20.
        Scores.ScoreRowCount
            = static_cast<std::uint8_t>(multScores->StringGrid1->rowCount() % 256 - 1);

        // Kept whole: an 8-bit value would wrap at 256 pixels per inch and more.
        const int d = ScreenPixelsPerInch();
        // The design is for 96 dots per inch. At d = 144 the height is 864, the main width 738 and
        // each score window's width 411.
        const int h = d * 576 / 96;
        const int w = d * 492 / 96;
        const int s = d * 274 / 96;
        SetOuterSize(this, w, h);
        SetOuterSize(additScores, s, h);
        SetOuterSize(multScores, s, h);
        move(10, 10);
        additScores->WriteHeader();
        // The addition window sits against the main window's right edge. The multiplication window
        // sits 60 pixels further right, so the two overlap.
        additScores->move(x() + frameGeometry().width(), y());
        multScores->WriteHeader();
        multScores->move(x() + frameGeometry().width() + 60, y());

        // Blocks until the pupil dialog closes.
        KXB36f2->ShowModal();
        firstActivationRunning_ = false;
    }
    // If the pupil dialog is not yet set at the first activation, FirstActivation is still
    // cleared, and this block never runs later.
    if (!firstActivationRunning_)
        FirstActivation = false;
}

void TKXB36f1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// Keeps the four buttons a fixed distance from the outer right edge. At an outer width of 492,
// Quit and (c) go to x 361, ? to 397 and 9s to 433, with their heights unchanged.
void TKXB36f1::FormResize()
{
    const int outerWidth = frameGeometry().width();
    buQuit->move(outerWidth - 131, buQuit->y());
    buCopyright->move(outerWidth - 131, buCopyright->y());
    buHelp->move(outerWidth - 95, buHelp->y());
    buNinesHelp->move(outerWidth - 59, buNinesHelp->y());
}

TurProb TKXB36f1::MakeProblem(int op)
{
    // exit only tells the event loop to stop, so this call still returns the default problem to
    // its caller.
    if (op != OpAddition && op != OpMultiplication) {
        Messages::ShowMessage(QStringLiteral("Invalid function"));
        QCoreApplication::exit(0);
        return {};
    }
    return Generator.MakeProblem(op);
}
