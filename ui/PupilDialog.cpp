// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil details dialog: the pupil's name, group, age and birthday, checked
// after every change, and Done or Quit.
#include "ui/PupilDialog.h"

#include "lines/LogRecord.h"
#include "pupils/PupilNames.h"
#include "pupils/PupilRules.h"
#include "ui/Controls.h"
#include "ui/Faces.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// A title bar without buttons: the dialog is left only through Done or Quit.
const Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

const QString TestFirstName = QStringLiteral("jyw");

constexpr int MonthTop[13] = { 24, 41, 59, 76, 94, 111, 129, 146, 164, 181, 199, 216, 232 };
const char* const MonthCaption[13]
    = { QT_TRANSLATE_NOOP("PupilDialog", "Jan"), QT_TRANSLATE_NOOP("PupilDialog", "Feb"),
          QT_TRANSLATE_NOOP("PupilDialog", "Mar"), QT_TRANSLATE_NOOP("PupilDialog", "Apr"),
          QT_TRANSLATE_NOOP("PupilDialog", "May"), QT_TRANSLATE_NOOP("PupilDialog", "Jun"),
          QT_TRANSLATE_NOOP("PupilDialog", "July"), QT_TRANSLATE_NOOP("PupilDialog", "Aug"),
          QT_TRANSLATE_NOOP("PupilDialog", "Sept"), QT_TRANSLATE_NOOP("PupilDialog", "Oct"),
          QT_TRANSLATE_NOOP("PupilDialog", "Nov"), QT_TRANSLATE_NOOP("PupilDialog", "Dec"), "??" };
constexpr int AgeTop[8] = { 16, 38, 59, 81, 103, 125, 146, 168 };

} // namespace

PupilDialog::PupilDialog(std::function<QDate()> today, QWidget* mainWindow,
    std::function<QList<ClassList::Entry>()> classList)
    : QDialog(nullptr, DialogFrame)
    , today_(std::move(today))
    , mainWindow_(mainWindow)
    , readClassList_(std::move(classList))
{
    setObjectName(QStringLiteral("KXB36f2"));
    setWindowTitle(QStringLiteral("KXB36f2"));
    setFont(DialogFont());
    setFixedSize(603, 359);
    buildControls();
}

void PupilDialog::buildControls()
{
    auto* firstNameLabel
        = Make<QLabel>(this, QStringLiteral("Label1"), { 80, 16, 73, 13 }, tr("Your first name:"));
    firstNameBox_ = Make<QLineEdit>(this, QStringLiteral("eFNam"), { 168, 16, 193, 21 });
    auto* surnameLabel = Make<QLabel>(
        this, QStringLiteral("laSnam"), { 16, 48, 148, 13 }, tr("Your surname (e.g.  Smith)"));
    surnameLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    surnameBox_ = Make<QLineEdit>(this, QStringLiteral("eSNam"), { 168, 48, 193, 21 });
    auto* groupLabel = Make<QLabel>(this, QStringLiteral("laGrp"), { 80, 80, 204, 13 },
        tr("What group are you in? (e.g. 6 for \"year 6\")"));
    groupBox_ = Make<QLineEdit>(this, QStringLiteral("eGrp"), { 304, 80, 57, 21 });
    auto* birthDayLabel = Make<QLabel>(this, QStringLiteral("laDOMBorn"), { 70, 116, 233, 13 },
        tr("What day of the month is your birthday? (Number)"));
    birthDayLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    birthDayBox_ = Make<QLineEdit>(this, QStringLiteral("eDOM"), { 320, 112, 41, 21 });
    auto* birthdayNoteStart = Make<QLabel>(this, QStringLiteral("Label2"), { 72, 160, 270, 13 },
        tr("(The birthday information is to allow the machine to work"));
    auto* birthdayNoteEnd = Make<QLabel>(this, QStringLiteral("Label3"), { 78, 181, 162, 13 },
        tr("out your age to the nearest month)"));
    for (QLabel* label : { firstNameLabel, surnameLabel, groupLabel, birthDayLabel,
             birthdayNoteStart, birthdayNoteEnd }) {
        // The captions were measured in a narrower face; none may be clipped.
        const int missing = label->sizeHint().width() - label->width();
        if (missing > 0) {
            const bool rightAligned = label->alignment() & Qt::AlignRight;
            label->setGeometry(label->x() - (rightAligned ? missing : 0), label->y(),
                label->sizeHint().width(), label->height());
        }
    }

    // A screen reader names each box by the question beside it.
    firstNameLabel->setBuddy(firstNameBox_);
    surnameLabel->setBuddy(surnameBox_);
    groupLabel->setBuddy(groupBox_);
    birthDayLabel->setBuddy(birthDayBox_);

    auto* birthdayGroup = Make<QGroupBox>(this, QStringLiteral("GroupBox2"), { 376, 16, 97, 265 });
    birthdayGroup->setTitle(tr("Birthday"));
    for (int month = 1; month <= 12; ++month)
        monthButtons_[month] = Make<QRadioButton>(birthdayGroup, QStringLiteral("rbM%1").arg(month),
            { 14, MonthTop[month - 1], 65, 17 }, tr(MonthCaption[month - 1]));
    monthNotGivenButton_ = Make<QRadioButton>(birthdayGroup, QStringLiteral("rbMNotGiven"),
        { 14, MonthTop[12], 65, 17 }, QLatin1String(MonthCaption[12]));

    auto* ageGroup = Make<QGroupBox>(this, QStringLiteral("GroupBox1"), { 488, 16, 81, 225 });
    ageGroup->setTitle(tr("Age"));
    for (int age = 8; age <= 14; ++age)
        ageButtons_[age] = Make<QRadioButton>(ageGroup, QStringLiteral("rbAge%1").arg(age),
            { 12, AgeTop[age - 8], 58, age == 14 ? 20 : 17 }, QString::number(age));
    otherAgeButton_ = Make<QRadioButton>(
        ageGroup, QStringLiteral("rbOther"), { 12, AgeTop[7], 58, 17 }, tr("Other"));
    ageBox_ = Make<QLineEdit>(ageGroup, QStringLiteral("eAge"), { 16, 192, 41, 21 });
    // A longer word in another language widens its button as far as its box
    // allows.
    for (QGroupBox* box : { birthdayGroup, ageGroup })
        for (QRadioButton* button : box->findChildren<QRadioButton*>())
            button->resize(std::clamp(button->sizeHint().width(), button->width(),
                               box->width() - button->x() - 2),
                button->height());
    // The frame starts half a line down with the title on its top edge, so
    // the first button of each box clears it at its designed place.
    for (QGroupBox* box : { birthdayGroup, ageGroup })
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 1px; }"));

    doneButton_
        = Make<QPushButton>(this, QStringLiteral("buDone"), { 152, 224, 75, 25 }, tr("&Done"));
    quitButton_
        = Make<QPushButton>(this, QStringLiteral("Button1"), { 152, 264, 75, 25 }, tr("&Quit"));
    // Neither button is a default button: Enter in a box must not leave the
    // dialog. Enter on a focused button presses it (keyPressEvent).
    for (QPushButton* button : { doneButton_, quitButton_ })
        button->setAutoDefault(false);

    QList<QWidget*> tabOrder = { firstNameBox_, surnameBox_, groupBox_, birthDayBox_ };
    for (int month = 1; month <= 12; ++month)
        tabOrder << monthButtons_[month];
    tabOrder << monthNotGivenButton_;
    for (int age = 8; age <= 14; ++age)
        tabOrder << ageButtons_[age];
    tabOrder << otherAgeButton_ << ageBox_ << doneButton_ << quitButton_;
    SetTabOrder(tabOrder);

    // The state of a new pupil, chosen before any handler is connected.
    monthNotGivenButton_->setChecked(true);
    otherAgeButton_->setChecked(true);
    doneButton_->setEnabled(false);

    QList<QRadioButton*> months(monthButtons_.begin() + 1, monthButtons_.end());
    MakeOneTabStop(months << monthNotGivenButton_);
    QList<QRadioButton*> ages(ageButtons_.begin() + 8, ageButtons_.end());
    MakeOneTabStop(ages << otherAgeButton_);

    for (QLineEdit* box : { firstNameBox_, surnameBox_, groupBox_, ageBox_, birthDayBox_ }) {
        // Room for any real name, and no more than the log's reader takes.
        box->setMaxLength(LogRecord::MaxDetailLength);
        connect(box, &QLineEdit::textChanged, this, &PupilDialog::checkDetails);
    }
    for (int month = 1; month <= 12; ++month)
        connect(monthButtons_[month], &QRadioButton::toggled, this, [this, month](bool checked) {
            if (checked)
                chooseBirthMonth(month);
        });
    connect(monthNotGivenButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseBirthMonth(0);
    });
    for (int age = 8; age <= 14; ++age)
        connect(ageButtons_[age], &QRadioButton::toggled, this, [this, age](bool checked) {
            if (checked)
                chooseAge(age);
        });
    connect(otherAgeButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            chooseOtherAge();
    });
    connect(doneButton_, &QPushButton::clicked, this, &PupilDialog::done);
    connect(quitButton_, &QPushButton::clicked, this, &PupilDialog::quit);

    // The class list's names, offered in a list under the box as a pupil
    // types; set on the boxes only while there is a class list.
    surnames_ = new PupilNames(PupilNames::Box::Surname, this);
    firstNames_ = new PupilNames(PupilNames::Box::FirstName, this);
    const auto makeCompleter = [this](PupilNames* names, const QString& listName) {
        auto* completer = new QCompleter(names, this);
        completer->setObjectName(listName + QStringLiteral("Completer"));
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->popup()->setObjectName(listName);
        completer->popup()->setFont(font());
        connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &PupilDialog::choosePupil);
        // Seen before the completer's own filter, which would close the list
        // and drop the click that closed it.
        completer->popup()->installEventFilter(this);
        return completer;
    };
    surnameCompleter_ = makeCompleter(surnames_, QStringLiteral("lbSNam"));
    firstNameCompleter_ = makeCompleter(firstNames_, QStringLiteral("lbFNam"));
    // Narrowed by the other name box as it is when the pupil types, before
    // the list is matched with what is typed.
    connect(surnameBox_, &QLineEdit::textEdited, this,
        [this] { surnames_->keepMatching(firstNameBox_->text()); });
    connect(firstNameBox_, &QLineEdit::textEdited, this,
        [this] { firstNames_->keepMatching(surnameBox_->text()); });
}

void PupilDialog::showModal()
{
    if (QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    closing_ = false;
    exec();
    // Like a dialog owned by the main window, it hands the activation back to
    // it on closing: only the main window opens it, and nothing else would
    // take over on a bare X server.
    if (mainWindow_ && mainWindow_->isVisible())
        mainWindow_->activateWindow();
}

void PupilDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    offerClassList();
    clearForNewPupil();
    // A bare X server activates nothing by itself; the pupil's typing must
    // reach the dialog. Asked once the window is on screen, or it is ignored.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
}

void PupilDialog::clearForNewPupil()
{
    firstNameBox_->clear();
    surnameBox_->clear();
    groupBox_->clear();
    birthDayBox_->clear();
    monthNotGivenButton_->setChecked(true);
    otherAgeButton_->setChecked(true);
    // The age box keeps an age typed for the previous pupil while "Other"
    // stays chosen.
    firstNameBox_->setFocus();
}

void PupilDialog::offerClassList()
{
    // The teacher may change the list during the day.
    classList_ = readClassList_ ? readClassList_() : QList<ClassList::Entry>();
    surnames_->setPupils(classList_);
    firstNames_->setPupils(classList_);
    surnameBox_->setCompleter(classList_.isEmpty() ? nullptr : surnameCompleter_);
    firstNameBox_->setCompleter(classList_.isEmpty() ? nullptr : firstNameCompleter_);
}

void PupilDialog::choosePupil(const QModelIndex& chosen)
{
    const QVariant place = chosen.data(PupilNames::EntryRole);
    if (!place.isValid() || place.toInt() >= classList_.size())
        return;
    const ClassList::Entry& pupil = classList_[place.toInt()];
    surnameBox_->setText(pupil.surname);
    firstNameBox_->setText(pupil.firstName);
    if (!pupil.group.isEmpty())
        groupBox_->setText(pupil.group);
}

bool PupilDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::MouseButtonPress || !list
        || (list != surnameCompleter_->popup() && list != firstNameCompleter_->popup()))
        return QDialog::eventFilter(watched, event);
    const auto* click = static_cast<QMouseEvent*>(event);
    if (list->rect().contains(click->position().toPoint()))
        return QDialog::eventFilter(watched, event);
    // A pupil who clicks into another box, or on a button, while the list
    // is open means that box or button.
    list->hide();
    passClickOn(*click);
    return true;
}

void PupilDialog::passClickOn(const QMouseEvent& click)
{
    const QPoint at = click.globalPosition().toPoint();
    QWidget* target = QApplication::widgetAt(at);
    if (!target || target->window() != this || !target->isEnabled())
        return;
    // The focus goes as a click gives it: to the first widget from the one
    // clicked outwards that takes the focus by a click.
    for (QWidget* widget = target; widget && widget != this; widget = widget->parentWidget()) {
        if (widget->focusPolicy() & Qt::ClickFocus) {
            widget->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    // The button's release goes where its press went, to the list: the
    // whole click is given here.
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent passed(type, target->mapFromGlobal(at), at, click.button(),
            type == QEvent::MouseButtonPress ? click.buttons() : Qt::NoButton, click.modifiers(),
            click.pointingDevice());
        QCoreApplication::sendEvent(target, &passed);
    }
}

void PupilDialog::checkDetails()
{
    // Emptying a box below, and the test fill, change boxes too: each such
    // change runs this handler again, nested, before this run goes on.
    monthsSinceBirthdayText_ = QStringLiteral("99");

    if (birthMonth_ != 0 && !birthDayBox_->text().isEmpty()) {
        const std::optional<int> day = PupilRules::StrToInt(birthDayBox_->text());
        if (!day || *day > 31 || *day < 1)
            birthDayBox_->clear();
    }
    if (birthMonth_ != 0 && !birthDayBox_->text().isEmpty()) {
        const QDate today = today_();
        monthsSinceBirthdayText_ = QString::number(PupilRules::MonthsSinceLastBirthday(
            birthMonth_, *PupilRules::StrToInt(birthDayBox_->text()), today.month(), today.day()));
    }

    if (firstNameBox_->text() == TestFirstName)
        fillTestPupil();

    if (!ageBox_->text().isEmpty()) {
        const std::optional<int> age = PupilRules::StrToInt(ageBox_->text());
        if (!age || *age > 99 || *age < 1)
            ageBox_->clear();
    }

    doneButton_->setEnabled(!surnameBox_->text().isEmpty() && !firstNameBox_->text().isEmpty()
        && !groupBox_->text().isEmpty() && birthMonth_ != 0 && !ageBox_->text().isEmpty()
        && monthsSinceBirthdayText_ != QLatin1String("99"));
}

void PupilDialog::fillTestPupil()
{
    surnameBox_->setText(QStringLiteral("Testing"));
    groupBox_->setText(QStringLiteral("TST"));
    birthDayBox_->setText(QStringLiteral("1"));
    ageButtons_[8]->setChecked(true);
    monthButtons_[1]->setChecked(true);
    doneButton_->setEnabled(true);
    doneButton_->setFocus();
}

void PupilDialog::chooseAge(int age)
{
    ageBox_->setEnabled(false);
    ageBox_->setText(QString::number(age));
}

void PupilDialog::chooseOtherAge()
{
    ageBox_->setEnabled(true);
    // With the test pupil's first name, emptying the box brings age 8 back
    // and disables the box again, so the focus stays on Done.
    ageBox_->clear();
    ageBox_->setFocus();
}

void PupilDialog::chooseBirthMonth(int month)
{
    birthMonth_ = month;
    checkDetails();
}

Pupil PupilDialog::currentPupil() const
{
    return { firstNameBox_->text(), surnameBox_->text(), groupBox_->text(), ageBox_->text(),
        birthMonth_, birthDayBox_->text(), monthsSinceBirthdayText_ };
}

void PupilDialog::done()
{
    emit pupilChosen(currentPupil());
    endShowing();
}

void PupilDialog::quit()
{
    emit pupilLeft();
    endShowing();
}

void PupilDialog::endShowing()
{
    // Done and Quit end the showing alike; the caller tells them apart only
    // by what they did to the main window.
    closing_ = true;
    reject();
}

void PupilDialog::keyPressEvent(QKeyEvent* event)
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

void PupilDialog::closeEvent(QCloseEvent* event)
{
    // A close request from outside (the window manager's keyboard shortcut)
    // would leave the dialog without a pupil and without Quit's effects.
    if (closing_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
