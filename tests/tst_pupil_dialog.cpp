// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "pupils/KXB36u2.h"
#include "pupils/LogRecord.h"
#include "pupils/ScoreWindow.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

// Pupil with a birthday on 10 January (month 1), aged 9, in group 6; with the clock at 15 March,
// that is 2 months since the birthday.
const PupilEntry Anna { QStringLiteral("Anna"), QStringLiteral("Smith"), QStringLiteral("6"),
    QStringLiteral("10"), 1, QStringLiteral("9") };

} // namespace

// Drives the pupil dialog directly, with the clock fixed at 15 March 2004, 9:00, so that the
// months since birth can be checked exactly.
class PupilDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstActivationAsksForANewPupil();
    void dayOfMonthCheckedAfterEveryChange_data();
    void dayOfMonthCheckedAfterEveryChange();
    void ageCheckedAfterEveryKey_data();
    void ageCheckedAfterEveryKey();
    void pastedNumbersWithLeadingZeroOrBlanksStay();
    void fixedAgeThenOther();
    void doneOnlyWhileAllSixAreGiven_data();
    void doneOnlyWhileAllSixAreGiven();
    void doneShowsThePupil_data();
    void doneShowsThePupil();
    void namesShownAsTyped();
    void initialsAreWholeCharacters_data();
    void initialsAreWholeCharacters();
    void boxesTakeAGenerousLengthOnly();
    void filledInWithTheKeyboardAlone();
    void quitLeavesNoPupil();
    void secondShowingStartsAfresh();
    void testPupilFillsAndStays();
    void leftOnlyThroughDoneOrQuit();

private:
    // Opens the dialog as a modal window without a nested event loop, so the
    // test can drive it step by step.
    void openDialog();
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void clickRadio(QRadioButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
    // Fills every box but Done, as enterPupil does.
    void fill(const PupilEntry& pupil);
    void clickDone();

    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<Program> program;
    TKXB36f1* window = nullptr;
    TKXB36f2* dialog = nullptr;
};

void PupilDialogTest::init()
{
    seams = std::make_unique<TestSeams>();
    // Fixing the date lets every "months since birth" value below be worked out by hand.
    seams->clock.now = QDateTime(QDate(2004, 3, 15), QTime(9, 0));
    // The start-up answers stop with start-up: the dialogs below are the test's.
    ModalDriver startUp;
    program = startProgram(*seams, startUp);
    QVERIFY(startUp.unexpected().isEmpty());
    window = program->KXB36f1.get();
    dialog = program->KXB36f2.get();
    QVERIFY(!window->FirstActivation);
    // Start-up has answered and closed its own showing of the dialog.
    QVERIFY(!dialog->isVisible());
}

// No modal driver outlives a test here, so only the program and seams are destroyed, program
// first.
void PupilDialogTest::cleanup()
{
    program.reset();
    seams.reset();
}

void PupilDialogTest::openDialog()
{
    // Opened from the main window, which is active again after every showing.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    // open() shows the dialog modally and returns at once, and the focus starts in the first-name
    // box.
    dialog->open();
    QTRY_VERIFY(dialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), dialog->eFNam);
}

void PupilDialogTest::fill(const PupilEntry& pupil)
{
    click(dialog->eFNam);
    type(pupil.firstName);
    click(dialog->eSNam);
    type(pupil.surname);
    click(dialog->eGrp);
    type(pupil.group);
    click(dialog->eDOM);
    type(pupil.day);
    // rbM is indexed by month number, 1 to 12.
    clickRadio(dialog->rbM[pupil.month]);
    clickRadio(dialog->rbOther);
    click(dialog->eAge);
    // Ctrl+A selects any age kept from an earlier showing, so the typed age replaces it.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
    type(pupil.age);
}

void PupilDialogTest::clickDone()
{
    // Fails early if the boxes do not yet count as complete, then checks that Done closed the
    // dialog.
    QVERIFY(dialog->buDone->isEnabled());
    click(dialog->buDone);
    QVERIFY(!dialog->isVisible());
}

// Builds a program of its own without startProgram, so Run meets the first activation and asks for
// a new pupil.
void PupilDialogTest::firstActivationAsksForANewPupil()
{
    program.reset();
    seams = std::make_unique<TestSeams>();
    seams->clock.now = QDateTime(QDate(2004, 3, 15), QTime(9, 0));
    ModalDriver modals;
    // Answers every date check with OK, however often it is asked.
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });

    // Every default is the opposite of what is expected, so a handler that never ran fails the
    // checks below.
    struct Seen {
        bool shown = false;
        QString title;
        QSize clientSize;
        QPoint centre;
        bool emptyBoxes = false;
        bool newPupilChoices = false;
        QWidget* focus = nullptr;
        bool doneEnabled = true;
        QString months = QStringLiteral("unset");
        bool goEnabled = true;
    } seen;
    modals.once(isPupilDialog, [this, &seen](QWidget* modal) {
        auto* shown = static_cast<TKXB36f2*>(modal);
        // Waits until the dialog is active before reading its state.
        seen.shown = QTest::qWaitFor([shown] { return shown->isActiveWindow(); });
        seen.title = shown->windowTitle();
        seen.clientSize = shown->size();
        seen.centre = shown->frameGeometry().center();
        seen.emptyBoxes = shown->eFNam->text().isEmpty() && shown->eSNam->text().isEmpty()
            && shown->eGrp->text().isEmpty() && shown->eDOM->text().isEmpty()
            && shown->eAge->text().isEmpty() && shown->eAge->isEnabled();
        seen.newPupilChoices = shown->rbMNotGiven->isChecked() && shown->rbOther->isChecked()
            && shown->BirthMonth == 0;
        seen.focus = QApplication::focusWidget();
        seen.doneEnabled = shown->buDone->isEnabled();
        seen.months = shown->MonthsSinceBirthText;
        seen.goEnabled = program->KXB36f1->buGo->isEnabled();
        enterPupil(modal, Anna);
    });
    program = std::make_unique<Program>(seams->seams());
    window = program->KXB36f1.get();
    dialog = program->KXB36f2.get();
    program->Run();
    QTRY_VERIFY(!window->FirstActivation);
    QVERIFY(modals.unexpected().isEmpty());

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("KXB36f2"));
    QCOMPARE(seen.clientSize, QSize(603, 359));
    const QPoint screenCentre = window->screen()->geometry().center();
    // Allows up to 4 pixels, measured as a Manhattan distance, between the dialog's centre and the
    // screen's centre.
    QVERIFY2((seen.centre - screenCentre).manhattanLength() <= 4, "centred on the screen");
    QVERIFY(seen.emptyBoxes);
    QVERIFY(seen.newPupilChoices);
    QCOMPARE(seen.focus, dialog->eFNam);
    QVERIFY(!seen.doneEnabled);
    // Nothing has changed yet, so nothing has been worked out.
    QCOMPARE(seen.months, QString());

    QCOMPARE(window->laUser->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(window->laGrp->text(), QStringLiteral("6"));
    // 10 January, seen on 15 March, gives 2 months.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 2"));
    QVERIFY(window->buGo->isEnabled());
    QCOMPARE(window->UserInitials, QStringLiteral("AS"));
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void PupilDialogTest::dayOfMonthCheckedAfterEveryChange_data()
{
    QTest::addColumn<int>("monthBefore"); // 0: "??" stays chosen while typing
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("monthAfter"); // 0: none chosen afterwards
    QTest::addColumn<QString>("expected");

    QTest::newRow("3 then 2 is emptied") << 3 << "32" << 0 << "";
    QTest::newRow("3 then 1 stays 31") << 3 << "31" << 0 << "31";
    QTest::newRow("leading 0 is emptied at once") << 3 << "05" << 0 << "5";
    QTest::newRow("letter is emptied") << 3 << "x" << 0 << "";
    QTest::newRow("blank is emptied") << 3 << " " << 0 << "";
    QTest::newRow("x kept while ??") << 0 << "x" << 0 << "x";
    QTest::newRow("32 kept while ??") << 0 << "32" << 0 << "32";
    QTest::newRow("x emptied when Mar is chosen") << 0 << "x" << 3 << "";
    QTest::newRow("40 emptied when Dec is chosen") << 0 << "40" << 12 << "";
    QTest::newRow("29 stays when Feb is chosen") << 0 << "29" << 2 << "29";
}

void PupilDialogTest::dayOfMonthCheckedAfterEveryChange()
{
    QFETCH(int, monthBefore);
    QFETCH(QString, keys);
    QFETCH(int, monthAfter);
    QFETCH(QString, expected);

    openDialog();
    if (monthBefore != 0)
        clickRadio(dialog->rbM[monthBefore]);
    click(dialog->eDOM);
    type(keys);
    if (monthAfter != 0)
        clickRadio(dialog->rbM[monthAfter]);
    QCOMPARE(dialog->eDOM->text(), expected);
}

// An age counts only from 1 to 99. Each key that leaves a text that is not such an age empties the
// whole box, so "7 " ends empty and not as "7".
void PupilDialogTest::ageCheckedAfterEveryKey_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("100") << "100"
                         << "";
    QTest::newRow("0") << "0"
                       << "";
    QTest::newRow("lone minus") << "-"
                                << "";
    QTest::newRow("letter") << "a"
                            << "";
    QTest::newRow("number then blank") << "7 "
                                       << "";
    QTest::newRow("99") << "99"
                        << "99";
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("hexadecimal") << "$F"
                                 << "";
}

void PupilDialogTest::ageCheckedAfterEveryKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    openDialog();
    click(dialog->eAge);
    type(keys);
    QCOMPARE(dialog->eAge->text(), expected);
}

// Pasted text is kept as it is, even though typed one key at a time "05" and "  7" would be
// emptied.
void PupilDialogTest::pastedNumbersWithLeadingZeroOrBlanksStay()
{
    openDialog();
    auto paste = [this](QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), text);
    };
    // The day and age are empty here, so fill types nothing into them before they are pasted.
    fill({ QStringLiteral("Ben"), QStringLiteral("Jones"), QStringLiteral("5"), QString(), 4,
        QString() });
    paste(dialog->eDOM, QStringLiteral("05"));
    paste(dialog->eAge, QStringLiteral("  7"));

    // 5 April, seen on 15 March.
    QCOMPARE(dialog->MonthsSinceBirthText, QStringLiteral("11"));
    clickDone();
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 11"));
}

void PupilDialogTest::fixedAgeThenOther()
{
    openDialog();
    // A fixed age writes its number into the age box and disables the box.
    clickRadio(dialog->rbAge[12]);
    QCOMPARE(dialog->eAge->text(), QStringLiteral("12"));
    QVERIFY(!dialog->eAge->isEnabled());

    // "Other" enables the box again, empties it and puts the focus in it.
    clickRadio(dialog->rbOther);
    QVERIFY(dialog->eAge->isEnabled());
    QCOMPARE(dialog->eAge->text(), QString());
    QCOMPARE(QApplication::focusWidget(), dialog->eAge);
}

void PupilDialogTest::doneOnlyWhileAllSixAreGiven_data()
{
    // Object names of the controls, which findChild looks up to undo one of them.
    QTest::addColumn<QString>("taken"); // what is taken away again

    QTest::newRow("first name") << "eFNam";
    QTest::newRow("surname") << "eSNam";
    QTest::newRow("group") << "eGrp";
    QTest::newRow("day") << "eDOM";
    QTest::newRow("age") << "eAge";
    QTest::newRow("month") << "rbMNotGiven";
}

void PupilDialogTest::doneOnlyWhileAllSixAreGiven()
{
    QFETCH(QString, taken);

    openDialog();
    // Disabled until the last of the six is given, whichever it is.
    const auto steps = std::to_array<std::function<void()>>({
        [&] { click(dialog->eFNam), type(QStringLiteral("Cara")); },
        [&] { click(dialog->eSNam), type(QStringLiteral("Lee")); },
        // A group of blanks counts as given.
        [&] { click(dialog->eGrp), type(QStringLiteral(" ")); },
        [&] { click(dialog->eAge), type(QStringLiteral("10")); },
        [&] { click(dialog->eDOM), type(QStringLiteral("7")); },
        [&] { clickRadio(dialog->rbM[9]); },
    });
    for (const auto& step : steps) {
        QVERIFY(!dialog->buDone->isEnabled());
        step();
    }
    QVERIFY(dialog->buDone->isEnabled());

    auto* control = dialog->findChild<QWidget*>(taken);
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        clickRadio(radio);
    } else {
        click(control);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_End);
        while (!static_cast<QLineEdit*>(control)->text().isEmpty())
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
    }
    QVERIFY(!dialog->buDone->isEnabled());
}

// Months since the last birthday on 15 March: a birthday on 16 March was last reached a year ago,
// so 11; one on 15 March gives 0, and 20 April gives 10.
void PupilDialogTest::doneShowsThePupil_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("months");

    // Today is 15 March.
    QTest::newRow("10 January") << 1 << "10"
                                << "2";
    QTest::newRow("16 March") << 3 << "16"
                              << "11";
    QTest::newRow("15 March") << 3 << "15"
                              << "0";
    QTest::newRow("20 April") << 4 << "20"
                              << "10";
}

void PupilDialogTest::doneShowsThePupil()
{
    QFETCH(int, month);
    QFETCH(QString, day);
    QFETCH(QString, months);

    openDialog();
    PupilEntry pupil = Anna;
    pupil.month = month;
    pupil.day = day;
    fill(pupil);
    clickDone();

    QCOMPARE(window->laUser->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(window->laGrp->text(), QStringLiteral("6"));
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: ") + months);
    QVERIFY(window->buGo->isEnabled());
    QCOMPARE(window->UserInitials, QStringLiteral("AS"));
}

// A name that looks like markup must be shown as plain text.
void PupilDialogTest::namesShownAsTyped()
{
    // A name that looks like markup is shown letter for letter, not as markup.
    openDialog();
    PupilEntry pupil = Anna;
    pupil.firstName = QStringLiteral("<i>Ann</i>");
    fill(pupil);
    clickDone();

    const QString shown = QStringLiteral("<i>Ann</i> Smith");
    QCOMPARE(window->laUser->text(), shown);
    const QFontMetrics metrics(window->laUser->font());
    // The label asks for room for the whole literal text, tags included, which it would not do if
    // the tags were taken as markup.
    QVERIFY(window->laUser->sizeHint().width() >= metrics.horizontalAdvance(shown));
}

// The initials take the first whole character of each name, not its first 16-bit unit: an emoji
// outside 16 bits, a letter followed by a combining accent and a joined emoji sequence each count
// as one.
void PupilDialogTest::initialsAreWholeCharacters_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("initials");

    QTest::newRow("letters") << "Anna"
                             << "Smith"
                             << "AS";
    QTest::newRow("an emoji, outside 16 bits")
        << QString::fromUtf16(u"\U0001F600") << "Smith" << QString::fromUtf16(u"\U0001F600S");
    QTest::newRow("a letter and its accent, typed as two") << QString::fromUtf16(
        u"E\u0301va") << QString::fromUtf16(u"\u00d8rsted") << QString::fromUtf16(u"E\u0301\u00d8");
    QTest::newRow("an emoji of several joined")
        << QString::fromUtf16(u"\U0001F469\u200D\U0001F52C Kim") << "Lee"
        << QString::fromUtf16(u"\U0001F469\u200D\U0001F52CL");
}

void PupilDialogTest::initialsAreWholeCharacters()
{
    QFETCH(QString, firstName);
    QFETCH(QString, surname);
    QFETCH(QString, initials);
    openDialog();
    fill(Anna);
    // Each name is pasted over the whole box (Ctrl+A, then Ctrl+V) and checked before Done.
    for (auto [box, text] :
        { std::pair { dialog->eFNam, firstName }, { dialog->eSNam, surname } }) {
        QGuiApplication::clipboard()->setText(text);
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), text);
    }
    clickDone();

    QCOMPARE(window->UserInitials, initials);
    // Recording a score puts the initials into column 1 of the addition grid's first row.
    window->RecordScore(OpAddition, QStringLiteral("6"), 17);
    QCOMPARE(program->KXB36fAdditScores->StringGrid1->item(1, 1)->text(), initials);
}

void PupilDialogTest::boxesTakeAGenerousLengthOnly()
{
    // A name pasted by mistake, or on purpose, is cut to a length that no real
    // name reaches, so that the log's line stays one the report reads.
    openDialog();
    fill(Anna);
    // MaxDetailLength is at least 100.
    QVERIFY(LogRecord::MaxDetailLength >= 100);
    for (QLineEdit* box :
        { dialog->eFNam, dialog->eSNam, dialog->eGrp, dialog->eAge, dialog->eDOM })
        QCOMPARE(box->maxLength(), LogRecord::MaxDetailLength);
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
    for (QLineEdit* box : { dialog->eFNam, dialog->eSNam, dialog->eGrp }) {
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        // A paste of 100000 characters is cut to exactly the limit.
        QCOMPARE(box->text(), QString(LogRecord::MaxDetailLength, QLatin1Char('x')));
    }
    clickDone();

    // Even with three boxes at full length, the log line built from the dialog's values fits in
    // LongestLine. The details go in the order surname, first name, age, months since birth,
    // group.
    const QByteArray line = LogRecord::RecordLine(seams->clock.now,
        { dialog->eSNam->text(), dialog->eFNam->text(), dialog->eAge->text(),
            dialog->MonthsSinceBirthText, dialog->eGrp->text() },
        1, 47);
    QVERIFY(line.size() <= LogRecord::LongestLine);
}

void PupilDialogTest::filledInWithTheKeyboardAlone()
{
    // Tab enters each group of buttons at the chosen one, the arrow keys
    // choose another, and Tab leaves the group.
    openDialog();
    const auto key = [](Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); };
    for (const char* text : { "Anna", "Smith", "6", "10" }) {
        type(QString::fromLatin1(text));
        key(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), dialog->rbMNotGiven);
    key(Qt::Key_Up);
    QVERIFY(dialog->rbM[12]->isChecked());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->rbOther);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->eAge);
    type(QStringLiteral("9"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->buDone);
    // Space on the focused Done button closes the dialog.
    key(Qt::Key_Space);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(window->laUser->text(), QStringLiteral("Anna Smith"));
    // 10 December, seen on 15 March, gives 3 months.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 3"));
}

// Quit after an earlier Done leaves no pupil, yet the dialog keeps what was typed.
void PupilDialogTest::quitLeavesNoPupil()
{
    openDialog();
    fill(Anna);
    clickDone();

    openDialog();
    click(dialog->eFNam);
    type(QStringLiteral("Dan"));
    // Button1 is Quit.
    click(dialog->Button1);
    QVERIFY(!dialog->isVisible());

    QCOMPARE(window->laUser->text(), QStringLiteral("Click \"Change User\" button"));
    QCOMPARE(window->laGrp->text(), QString());
    QVERIFY(!window->buGo->isEnabled());
    // The previous pupil's months and initials stay until the next Done.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 2"));
    QCOMPARE(window->UserInitials, QStringLiteral("AS"));
    // The boxes keep what was typed.
    QCOMPARE(dialog->eFNam->text(), QStringLiteral("Dan"));
    QCOMPARE(dialog->eSNam->text(), QString());
}

void PupilDialogTest::secondShowingStartsAfresh()
{
    openDialog();
    fill(Anna);
    clickRadio(dialog->rbAge[11]);
    clickDone();

    openDialog();
    for (QLineEdit* box :
        { dialog->eFNam, dialog->eSNam, dialog->eGrp, dialog->eDOM, dialog->eAge })
        QCOMPARE(box->text(), QString());
    QVERIFY(dialog->rbMNotGiven->isChecked());
    QVERIFY(dialog->rbOther->isChecked());
    QVERIFY(dialog->eAge->isEnabled());
    QVERIFY(!dialog->buDone->isEnabled());

    // With "Other" and a typed age, the next showing keeps the age.
    fill(Anna);
    clickDone();
    openDialog();
    QCOMPARE(dialog->eAge->text(), QStringLiteral("9"));
    // Only the age is kept: the names are empty again and Done is disabled.
    QCOMPARE(dialog->eFNam->text(), QString());
    QVERIFY(!dialog->buDone->isEnabled());
}

// Typing "jyw" as the first name fills in the test pupil at once and moves the focus to Done.
// Later changes to the other boxes, the age or the month are undone straight away.
void PupilDialogTest::testPupilFillsAndStays()
{
    openDialog();
    type(QStringLiteral("jyw"));

    // The test pupil has surname "Testing", group "TST", a birthday on 1 January and a fixed age
    // of 8.
    auto isTestPupil = [this] {
        return dialog->eSNam->text() == QLatin1String("Testing")
            && dialog->eGrp->text() == QLatin1String("TST")
            && dialog->eDOM->text() == QLatin1String("1")
            && dialog->eAge->text() == QLatin1String("8") && !dialog->eAge->isEnabled()
            && dialog->rbAge[8]->isChecked() && dialog->rbM[1]->isChecked()
            && dialog->BirthMonth == 1 && dialog->buDone->isEnabled();
    };
    QVERIFY(isTestPupil());
    QCOMPARE(QApplication::focusWidget(), dialog->buDone);

    click(dialog->eSNam);
    type(QStringLiteral("x"));
    QVERIFY(isTestPupil());
    clickRadio(dialog->rbAge[12]);
    QVERIFY(isTestPupil());
    clickRadio(dialog->rbM[6]);
    QVERIFY(isTestPupil());

    // "Other" brings age 8 back at once; the focus stays on Done.
    clickRadio(dialog->rbOther);
    QVERIFY(isTestPupil());
    // The click on "Other" is undone, so "Other" ends unchecked.
    QVERIFY(!dialog->rbOther->isChecked());
    QCOMPARE(QApplication::focusWidget(), dialog->buDone);

    // Enter on the focused Done button leaves as a click does.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window->laUser->text(), QStringLiteral("jyw Testing"));
    QCOMPARE(window->laGrp->text(), QStringLiteral("TST"));
    // 1 January, seen on 15 March.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 2"));
    // The initials keep the case of each name as typed.
    QCOMPARE(window->UserInitials, QStringLiteral("jT"));
}

// ShowModal runs the dialog in its own event loop; the handler works inside it. Escape, Return and
// a close request all leave it open, and only Quit ends it.
void PupilDialogTest::leftOnlyThroughDoneOrQuit()
{
    ModalDriver modals;
    bool stayedOpen = false;
    modals.once(isPupilDialog, [&stayedOpen](QWidget* modal) {
        auto* shown = static_cast<TKXB36f2*>(modal);
        (void)QTest::qWaitFor([shown] { return shown->isActiveWindow(); });
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("Eve"));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        // With only a first name given, Done is disabled, so Return does not leave the dialog.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        shown->close(); // a close request from outside
        // Gives the close request time to take effect before checking that the dialog stayed open.
        QTest::qWait(50);
        stayedOpen = shown->isVisible() && shown->eFNam->text() == QLatin1String("Eve");
        QTest::mouseClick(shown->Button1, Qt::LeftButton);
    });
    dialog->ShowModal();
    QVERIFY(modals.unexpected().isEmpty());
    // The dialog was still open with "Eve" in it after Escape, Return and close.
    QVERIFY(stayedOpen);
    // Leaving through Quit leaves no pupil.
    QCOMPARE(window->laUser->text(), QStringLiteral("Click \"Change User\" button"));
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

QTEST_MAIN(PupilDialogTest)
#include "tst_pupil_dialog.moc"
