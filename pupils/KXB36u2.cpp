// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil details dialog: the pupil's name, group, age and birthday, checked
// after every change, and Done or Quit.
#include "pupils/KXB36u2.h"

#include "app/Controls.h"
#include "app/KXB36u1.h"
#include "pupils/LogRecord.h"
#include "pupils/PupilRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

// A title bar without buttons: the dialog is left only through Done or Quit.
const Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

const QString TestFirstName = QStringLiteral("jyw");

constexpr int MonthTop[13] = { 24, 41, 59, 76, 94, 111, 129, 146, 164, 181, 199, 216, 232 };
const char* const MonthCaption[13] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "July", "Aug",
    "Sept", "Oct", "Nov", "Dec", "??" };
constexpr int AgeTop[8] = { 16, 38, 59, 81, 103, 125, 146, 168 };

} // namespace

TKXB36f2::TKXB36f2(TKXB36f1* mainWindow)
    : QDialog(nullptr, DialogFrame)
    , KXB36f1(mainWindow)
{
    setObjectName(QStringLiteral("KXB36f2"));
    setWindowTitle(QStringLiteral("KXB36f2"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(603, 359);
    BuildControls();
    FormCreate();
}

void TKXB36f2::BuildControls()
{
    Label1 = Make<QLabel>(
        this, QStringLiteral("Label1"), { 80, 16, 73, 13 }, QStringLiteral("Your first name:"));
    eFNam = Make<QLineEdit>(this, QStringLiteral("eFNam"), { 168, 16, 193, 21 });
    laSnam = Make<QLabel>(this, QStringLiteral("laSnam"), { 16, 48, 148, 13 },
        QStringLiteral("Your surname (e.g.  Smith)"));
    laSnam->setAlignment(Qt::AlignRight | Qt::AlignTop);
    eSNam = Make<QLineEdit>(this, QStringLiteral("eSNam"), { 168, 48, 193, 21 });
    laGrp = Make<QLabel>(this, QStringLiteral("laGrp"), { 80, 80, 204, 13 },
        QStringLiteral("What group are you in? (e.g. 6 for \"year 6\")"));
    eGrp = Make<QLineEdit>(this, QStringLiteral("eGrp"), { 304, 80, 57, 21 });
    laDOMBorn = Make<QLabel>(this, QStringLiteral("laDOMBorn"), { 70, 116, 233, 13 },
        QStringLiteral("What day of the month is your birthday? (Number)"));
    laDOMBorn->setAlignment(Qt::AlignRight | Qt::AlignTop);
    eDOM = Make<QLineEdit>(this, QStringLiteral("eDOM"), { 320, 112, 41, 21 });
    Label2 = Make<QLabel>(this, QStringLiteral("Label2"), { 72, 160, 270, 13 },
        QStringLiteral("(The birthday information is to allow the machine to work"));
    Label3 = Make<QLabel>(this, QStringLiteral("Label3"), { 78, 181, 162, 13 },
        QStringLiteral("out your age to the nearest month)"));
    for (QLabel* label : { Label1, laSnam, laGrp, laDOMBorn, Label2, Label3 }) {
        // The captions were measured in a narrower face; none may be clipped.
        const int missing = label->sizeHint().width() - label->width();
        if (missing > 0) {
            const bool rightAligned = label->alignment() & Qt::AlignRight;
            label->setGeometry(label->x() - (rightAligned ? missing : 0), label->y(),
                label->sizeHint().width(), label->height());
        }
    }

    // A screen reader names each box by the question beside it.
    Label1->setBuddy(eFNam);
    laSnam->setBuddy(eSNam);
    laGrp->setBuddy(eGrp);
    laDOMBorn->setBuddy(eDOM);

    GroupBox2 = Make<QGroupBox>(this, QStringLiteral("GroupBox2"), { 376, 16, 97, 265 });
    GroupBox2->setTitle(QStringLiteral("Birthday"));
    for (int month = 1; month <= 12; ++month)
        rbM[month] = Make<QRadioButton>(GroupBox2, QStringLiteral("rbM%1").arg(month),
            { 14, MonthTop[month - 1], 65, 17 }, QLatin1String(MonthCaption[month - 1]));
    rbMNotGiven = Make<QRadioButton>(GroupBox2, QStringLiteral("rbMNotGiven"),
        { 14, MonthTop[12], 65, 17 }, QLatin1String(MonthCaption[12]));

    GroupBox1 = Make<QGroupBox>(this, QStringLiteral("GroupBox1"), { 488, 16, 81, 225 });
    GroupBox1->setTitle(QStringLiteral("Age"));
    for (int age = 8; age <= 14; ++age)
        rbAge[age] = Make<QRadioButton>(GroupBox1, QStringLiteral("rbAge%1").arg(age),
            { 12, AgeTop[age - 8], 58, age == 14 ? 20 : 17 }, QString::number(age));
    rbOther = Make<QRadioButton>(
        GroupBox1, QStringLiteral("rbOther"), { 12, AgeTop[7], 58, 17 }, QStringLiteral("Other"));
    eAge = Make<QLineEdit>(GroupBox1, QStringLiteral("eAge"), { 16, 192, 41, 21 });
    // The frame starts half a line down with the title on its top edge, so
    // the first button of each box clears it at its designed place.
    for (QGroupBox* box : { GroupBox2, GroupBox1 })
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 1px; }"));

    buDone = Make<QPushButton>(
        this, QStringLiteral("buDone"), { 152, 224, 75, 25 }, QStringLiteral("&Done"));
    Button1 = Make<QPushButton>(
        this, QStringLiteral("Button1"), { 152, 264, 75, 25 }, QStringLiteral("&Quit"));
    // Neither button is a default button: Enter in a box must not leave the
    // dialog. Enter on a focused button presses it (keyPressEvent).
    for (QPushButton* button : { buDone, Button1 })
        button->setAutoDefault(false);

    QList<QWidget*> tabOrder = { eFNam, eSNam, eGrp, eDOM };
    for (int month = 1; month <= 12; ++month)
        tabOrder << rbM[month];
    tabOrder << rbMNotGiven;
    for (int age = 8; age <= 14; ++age)
        tabOrder << rbAge[age];
    tabOrder << rbOther << eAge << buDone << Button1;
    SetTabOrder(tabOrder);

    // The state of a new pupil, chosen before any handler is connected.
    rbMNotGiven->setChecked(true);
    rbOther->setChecked(true);
    buDone->setEnabled(false);

    QList<QRadioButton*> months(rbM.begin() + 1, rbM.end());
    MakeOneTabStop(months << rbMNotGiven);
    QList<QRadioButton*> ages(rbAge.begin() + 8, rbAge.end());
    MakeOneTabStop(ages << rbOther);

    for (QLineEdit* box : { eFNam, eSNam, eGrp, eAge, eDOM }) {
        // Room for any real name, and no more than the log's reader takes.
        box->setMaxLength(LogRecord::MaxDetailLength);
        connect(box, &QLineEdit::textChanged, this, &TKXB36f2::eSNamChange);
    }
    for (int month = 1; month <= 12; ++month)
        connect(rbM[month], &QRadioButton::toggled, this, [this, month](bool checked) {
            if (checked)
                rbMClick(month);
        });
    connect(rbMNotGiven, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbMNotGivenClick();
    });
    for (int age = 8; age <= 14; ++age)
        connect(rbAge[age], &QRadioButton::toggled, this, [this, age](bool checked) {
            if (checked)
                rbAgeClick(age);
        });
    connect(rbOther, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbOtherClick();
    });
    connect(buDone, &QPushButton::clicked, this, &TKXB36f2::buDoneClick);
    connect(Button1, &QPushButton::clicked, this, &TKXB36f2::Button1Click);
}

void TKXB36f2::FormCreate() { BirthMonth = 0; }

void TKXB36f2::ShowModal()
{
    if (QScreen* screen = KXB36f1 ? KXB36f1->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    closing_ = false;
    exec();
    // Like a dialog owned by the main window, it hands the activation back to
    // it on closing: only the main window opens it, and nothing else would
    // take over on a bare X server.
    if (KXB36f1 && KXB36f1->isVisible())
        KXB36f1->activateWindow();
}

void TKXB36f2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
    // A bare X server activates nothing by itself; the pupil's typing must
    // reach the dialog. Asked once the window is on screen, or it is ignored.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
}

void TKXB36f2::FormActivate()
{
    eFNam->clear();
    eSNam->clear();
    eGrp->clear();
    eDOM->clear();
    rbMNotGiven->setChecked(true);
    rbOther->setChecked(true);
    // The age box keeps an age typed for the previous pupil while "Other"
    // stays chosen.
    eFNam->setFocus();
}

void TKXB36f2::eSNamChange()
{
    // Emptying a box below, and the test fill, change boxes too: each such
    // change runs this handler again, nested, before this run goes on.
    MonthsSinceBirthText = QStringLiteral("99");

    if (BirthMonth != 0 && !eDOM->text().isEmpty()) {
        const std::optional<int> day = PupilRules::StrToInt(eDOM->text());
        if (!day || *day > 31 || *day < 1)
            eDOM->clear();
    }
    if (BirthMonth != 0 && !eDOM->text().isEmpty()) {
        const QDate today = KXB36f1->seams().now().date();
        MonthsSinceBirth = static_cast<std::uint8_t>(PupilRules::MonthsSinceLastBirthday(
            BirthMonth, *PupilRules::StrToInt(eDOM->text()), today.month(), today.day()));
        MonthsSinceBirthText = QString::number(MonthsSinceBirth);
    }

    if (eFNam->text() == TestFirstName)
        TestFill();

    if (!eAge->text().isEmpty()) {
        const std::optional<int> age = PupilRules::StrToInt(eAge->text());
        if (!age || *age > 99 || *age < 1)
            eAge->clear();
    }

    buDone->setEnabled(!eSNam->text().isEmpty() && !eFNam->text().isEmpty()
        && !eGrp->text().isEmpty() && BirthMonth != 0 && !eAge->text().isEmpty()
        && MonthsSinceBirthText != QLatin1String("99"));
}

void TKXB36f2::TestFill()
{
    eSNam->setText(QStringLiteral("Testing"));
    eGrp->setText(QStringLiteral("TST"));
    eDOM->setText(QStringLiteral("1"));
    rbAge[8]->setChecked(true);
    rbM[1]->setChecked(true);
    buDone->setEnabled(true);
    buDone->setFocus();
}

void TKXB36f2::rbAgeClick(int age)
{
    eAge->setEnabled(false);
    eAge->setText(QString::number(age));
}

void TKXB36f2::rbOtherClick()
{
    eAge->setEnabled(true);
    // With the test pupil's first name, emptying the box brings age 8 back
    // and disables the box again, so the focus stays on Done.
    eAge->clear();
    eAge->setFocus();
}

void TKXB36f2::rbMClick(int month)
{
    BirthMonth = static_cast<std::uint8_t>(month);
    eSNamChange();
}

void TKXB36f2::rbMNotGivenClick()
{
    BirthMonth = 0;
    eSNamChange();
}

void TKXB36f2::buDoneClick()
{
    KXB36f1->laUser->setText(eFNam->text() + QLatin1Char(' ') + eSNam->text());
    KXB36f1->laGrp->setText(eGrp->text());
    KXB36f1->laMSB->setText(QStringLiteral("Months since birth: ") + MonthsSinceBirthText);
    KXB36f1->buGo->setEnabled(true);
    Close();
    KXB36f1->UserInitials
        = PupilRules::FirstCharacter(eFNam->text()) + PupilRules::FirstCharacter(eSNam->text());
}

void TKXB36f2::Button1Click()
{
    KXB36f1->laUser->setText(QStringLiteral("Click \"Change User\" button"));
    KXB36f1->laGrp->setText(QString());
    KXB36f1->buGo->setEnabled(false);
    Close();
}

void TKXB36f2::Close()
{
    // Done and Quit end the showing alike; the caller tells them apart only
    // by what they did to the main window.
    closing_ = true;
    reject();
}

void TKXB36f2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Leaving is only through Done or Quit.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TKXB36f2::closeEvent(QCloseEvent* event)
{
    // A close request from outside (the window manager's keyboard shortcut)
    // would leave the dialog without a pupil and without Quit's effects.
    if (closing_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
