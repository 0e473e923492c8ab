// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/LogRecord.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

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

// Shared pupil: first name, surname, group, day of birth, birth month and age, in PupilEntry's
// order. Born 10 January and seen on the 15 March clock that init sets, Anna is two whole months
// past her birthday, which is the 2 the main window is checked for.
const PupilEntry Anna { QStringLiteral("Anna"), QStringLiteral("Smith"), QStringLiteral("6"),
    QStringLiteral("10"), 1, QStringLiteral("9") };

} // namespace

// Each slot gets a fresh Program from init, already past its first activation, and drives the
// pupil dialog directly: openDialog shows it, fill types into its boxes, clickDone closes it, and
// the checks then read the dialog or the main window.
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
    // A null widget sends the keys to whichever widget has focus, as a user's typing would, so the
    // click or Tab before decides where the text lands.
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void clickRadio(QRadioButton* radio)
    {
        // Clicks 8 pixels in at half height, near the indicator, rather than at the centre, which
        // in a button wider than its label may miss the area that checks it.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
    // Fills every box but Done, as enterPupil does.
    void fill(const PupilEntry& pupil);
    void clickDone();

    // seams and program are owned here and rebuilt for each slot; window and dialog only point
    // into program and must be read again whenever program is replaced.
    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
    PupilDialog* dialog = nullptr;
};

void PupilDialogTest::init()
{
    seams = std::make_unique<TestSeams>();
    // Fixed at 15 March 2004, so every months-since-birth figure in these tests counts from that
    // day.
    seams->clock.now = QDateTime(QDate(2004, 3, 15), QTime(9, 0));
    // The start-up answers stop with start-up: the dialogs below are the test's.
    ModalDriver startUp;
    program = startProgram(*seams, startUp);
    QVERIFY(startUp.unexpected().isEmpty());
    window = program->mainWindow.get();
    dialog = program->pupilDialog.get();
    // Start-up must already have taken the first pupil, leaving the dialog hidden for each test to
    // open.
    QVERIFY(!window->firstActivationPending());
    QVERIFY(!dialog->isVisible());
}

void PupilDialogTest::cleanup()
{
    // The program goes before the seams it was built from.
    program.reset();
    seams.reset();
}

void PupilDialogTest::openDialog()
{
    // Opened from the main window, which is active again after every showing.
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), HangBound);
    dialog->open();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), HangBound);
    // Every showing puts the focus in the first-name box; fill and filledInWithTheKeyboardAlone
    // start typing there.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog, "eFNam"));
}

void PupilDialogTest::fill(const PupilEntry& pupil)
{
    click(control<QLineEdit>(dialog, "eFNam"));
    type(pupil.firstName);
    click(control<QLineEdit>(dialog, "eSNam"));
    type(pupil.surname);
    click(control<QLineEdit>(dialog, "eGrp"));
    type(pupil.group);
    click(control<QLineEdit>(dialog, "eDOM"));
    type(pupil.day);
    // Month buttons are named rbM followed by the month number.
    clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(pupil.month)));
    // Other enables the age box, which a fixed-age button would have disabled.
    clickRadio(control<QRadioButton>(dialog, "rbOther"));
    click(control<QLineEdit>(dialog, "eAge"));
    // Ctrl+A selects any age kept from an earlier showing, so the typed age replaces it rather
    // than being added to it; secondShowingStartsAfresh shows such an age being kept.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
    type(pupil.age);
}

void PupilDialogTest::clickDone()
{
    // Fails at once if Done is still disabled, so a field left unfilled shows up here rather than
    // as a wrong label later.
    QVERIFY(control<QPushButton>(dialog, "buDone")->isEnabled());
    click(control<QPushButton>(dialog, "buDone"));
    QVERIFY(!dialog->isVisible());
}

void PupilDialogTest::firstActivationAsksForANewPupil()
{
    // Drops the program init started so the very first activation can be watched; the program goes
    // before its seams are replaced.
    program.reset();
    seams = std::make_unique<TestSeams>();
    seams->clock.now = QDateTime(QDate(2004, 3, 15), QTime(9, 0));
    ModalDriver modals;
    // always rather than once: the clock message is answered however many times it appears.
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });

    // Filled in while the dialog is up, because enterPupil closes it. The checked fields start at
    // values their checks reject, so a handler that never runs fails them.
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
        auto* shown = static_cast<PupilDialog*>(modal);
        // qWaitFor gives false if the dialog is not active within its default timeout.
        seen.shown = QTest::qWaitFor([shown] { return shown->isActiveWindow(); });
        seen.title = shown->windowTitle();
        seen.clientSize = shown->size();
        seen.centre = shown->frameGeometry().center();
        // The age box is enabled because a fresh showing has Other chosen.
        seen.emptyBoxes = control<QLineEdit>(shown, "eFNam")->text().isEmpty()
            && control<QLineEdit>(shown, "eSNam")->text().isEmpty()
            && control<QLineEdit>(shown, "eGrp")->text().isEmpty()
            && control<QLineEdit>(shown, "eDOM")->text().isEmpty()
            && control<QLineEdit>(shown, "eAge")->text().isEmpty()
            && control<QLineEdit>(shown, "eAge")->isEnabled();
        // A fresh showing has no month given: rbMNotGiven is checked and birthMonth is 0.
        seen.newPupilChoices = control<QRadioButton>(shown, "rbMNotGiven")->isChecked()
            && control<QRadioButton>(shown, "rbOther")->isChecked()
            && shown->currentPupil().birthMonth == 0;
        seen.focus = QApplication::focusWidget();
        seen.doneEnabled = control<QPushButton>(shown, "buDone")->isEnabled();
        seen.months = shown->currentPupil().monthsSinceBirthday;
        seen.goEnabled = control<QPushButton>(program->mainWindow.get(), "buGo")->isEnabled();
        enterPupil(modal, Anna);
    });
    // Built only after the handlers are set, so the dialog of the first activation is caught;
    // window and dialog are read from the new program before it runs.
    program = std::make_unique<Program>(seams->seams());
    window = program->mainWindow.get();
    dialog = program->pupilDialog.get();
    program->run();
    QTRY_VERIFY_WITH_TIMEOUT(!window->firstActivationPending(), HangBound);
    QVERIFY(modals.unexpected().isEmpty());

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("KXB36f2"));
    // The dialog's size in pixels, checked exactly.
    QCOMPARE(seen.clientSize, QSize(603, 359));
    const QPoint screenCentre = window->screen()->geometry().center();
    // Up to 4 pixels from the screen's centre, summed over both axes, passes.
    QVERIFY2((seen.centre - screenCentre).manhattanLength() <= 4, "centred on the screen");
    QVERIFY(seen.emptyBoxes);
    QVERIFY(seen.newPupilChoices);
    QCOMPARE(seen.focus, control<QLineEdit>(dialog, "eFNam"));
    QVERIFY(!seen.doneEnabled);
    // Nothing has changed yet, so nothing has been worked out.
    QCOMPARE(seen.months, QString());

    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QStringLiteral("6"));
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 2"));
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QCOMPARE(window->pupilInitials(), QStringLiteral("AS"));
    // After Done the main window becomes active again.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
}

// Each row picks a month before typing, types keys into the day box, may pick a month after, and
// gives the box's final text. The day is checked on each key and on each month change against that
// month: in March 3 stays, then 32 is past 31 and empties the box.
void PupilDialogTest::dayOfMonthCheckedAfterEveryChange_data()
{
    QTest::addColumn<int>("monthBefore"); // 0: "??" stays chosen while typing
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("monthAfter"); // 0: none chosen afterwards
    QTest::addColumn<QString>("expected");

    QTest::newRow("3 then 2 is emptied") << 3 << "32" << 0 << "";
    QTest::newRow("3 then 1 stays 31") << 3 << "31" << 0 << "31";
    // The 0 empties the box at once; the 5 then arrives in an empty box and stays.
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
        clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(monthBefore)));
    click(control<QLineEdit>(dialog, "eDOM"));
    type(keys);
    // A month picked afterwards checks the day already in the box.
    if (monthAfter != 0)
        clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(monthAfter)));
    QCOMPARE(control<QLineEdit>(dialog, "eDOM")->text(), expected);
}

// clang-format off
void PupilDialogTest::ageCheckedAfterEveryKey_data()
{
    // Age is checked key by key, and a key that makes the text invalid empties the whole box. Only
    // 1 to 99 in digits survive, so "100" passes 1 and 10 and is emptied at its third key, and "7
    // " at the blank.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("100")
        << "100" << "";
    QTest::newRow("0")
        << "0" << "";
    QTest::newRow("lone minus")
        << "-" << "";
    QTest::newRow("letter")
        << "a" << "";
    QTest::newRow("number then blank")
        << "7 " << "";
    QTest::newRow("99")
        << "99" << "99";
    QTest::newRow("1")
        << "1" << "1";
    QTest::newRow("hexadecimal")
        << "$F" << "";
}
// clang-format on

void PupilDialogTest::ageCheckedAfterEveryKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    openDialog();
    click(control<QLineEdit>(dialog, "eAge"));
    type(keys);
    QCOMPARE(control<QLineEdit>(dialog, "eAge")->text(), expected);
}

void PupilDialogTest::pastedNumbersWithLeadingZeroOrBlanksStay()
{
    openDialog();
    // Pasting puts the whole text in with one change, so a leading zero or leading blanks, which
    // typed key by key would be emptied at their first key, are kept as given.
    auto paste = [this](QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), text);
    };
    // Day and age are left empty so the pastes below fill them; month 4 is April.
    fill({ QStringLiteral("Ben"), QStringLiteral("Jones"), QStringLiteral("5"), QString(), 4,
        QString() });
    paste(control<QLineEdit>(dialog, "eDOM"), QStringLiteral("05"));
    paste(control<QLineEdit>(dialog, "eAge"), QStringLiteral("  7"));

    // 5 April, seen on 15 March.
    QCOMPARE(dialog->currentPupil().monthsSinceBirthday, QStringLiteral("11"));
    clickDone();
    // The pasted 05 counts as day 5 in the main window's figure too.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 11"));
}

void PupilDialogTest::fixedAgeThenOther()
{
    openDialog();
    // A fixed-age button writes its age into the box and disables the box.
    clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbAge%1").arg(12)));
    QCOMPARE(control<QLineEdit>(dialog, "eAge")->text(), QStringLiteral("12"));
    QVERIFY(!control<QLineEdit>(dialog, "eAge")->isEnabled());

    clickRadio(control<QRadioButton>(dialog, "rbOther"));
    QVERIFY(control<QLineEdit>(dialog, "eAge")->isEnabled());
    // Other clears the fixed age and moves the focus to the box for a new one.
    QCOMPARE(control<QLineEdit>(dialog, "eAge")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog, "eAge"));
}

void PupilDialogTest::doneOnlyWhileAllSixAreGiven_data()
{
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
        [&] { click(control<QLineEdit>(dialog, "eFNam")), type(QStringLiteral("Cara")); },
        [&] { click(control<QLineEdit>(dialog, "eSNam")), type(QStringLiteral("Lee")); },
        // A group of blanks counts as given.
        [&] { click(control<QLineEdit>(dialog, "eGrp")), type(QStringLiteral(" ")); },
        [&] { click(control<QLineEdit>(dialog, "eAge")), type(QStringLiteral("10")); },
        [&] { click(control<QLineEdit>(dialog, "eDOM")), type(QStringLiteral("7")); },
        [&] { clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(9))); },
    });
    // Done is checked before each step, so it must stay disabled until the sixth, here the month.
    for (const auto& step : steps) {
        QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());
        step();
    }
    QVERIFY(control<QPushButton>(dialog, "buDone")->isEnabled());

    auto* given = control(dialog, taken);
    if (auto* radio = qobject_cast<QRadioButton*>(given)) {
        clickRadio(radio);
    } else {
        click(given);
        // End and then one Backspace per character empty the box from its end, as a user would,
        // instead of setting the text.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_End);
        const qsizetype typed = static_cast<QLineEdit*>(given)->text().size();
        for (qsizetype k = 0; k < typed; ++k)
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
        QCOMPARE(static_cast<QLineEdit*>(given)->text(), QString());
    }
    QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());
}

// clang-format off
void PupilDialogTest::doneShowsThePupil_data()
{
    // Months count whole months since the last birthday: 16 March is tomorrow, so the last one was
    // nearly a year ago, giving 11; 15 March is today, giving 0; 20 April gives 10; 10 January
    // gives 2.
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("months");

    // Today is 15 March.
    QTest::newRow("10 January")
        << 1 << "10" << "2";
    QTest::newRow("16 March")
        << 3 << "16" << "11";
    QTest::newRow("15 March")
        << 3 << "15" << "0";
    QTest::newRow("20 April")
        << 4 << "20" << "10";
}
// clang-format on

void PupilDialogTest::doneShowsThePupil()
{
    QFETCH(int, month);
    QFETCH(QString, day);
    QFETCH(QString, months);

    openDialog();
    // Anna with only the day and month of the row changed.
    PupilEntry pupil = Anna;
    pupil.month = month;
    pupil.day = day;
    fill(pupil);
    clickDone();

    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QStringLiteral("6"));
    QCOMPARE(
        control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: ") + months);
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QCOMPARE(window->pupilInitials(), QStringLiteral("AS"));
}

void PupilDialogTest::namesShownAsTyped()
{
    // A name that looks like markup is shown letter for letter, not as markup.
    openDialog();
    PupilEntry pupil = Anna;
    pupil.firstName = QStringLiteral("<i>Ann</i>");
    fill(pupil);
    clickDone();

    const QString shown = QStringLiteral("<i>Ann</i> Smith");
    QCOMPARE(control<QLabel>(window, "laUser")->text(), shown);
    // A label showing the tags as text is at least as wide as the whole string with them, so this
    // check fails if the tags are hidden.
    const QFontMetrics metrics(control<QLabel>(window, "laUser")->font());
    QVERIFY(
        control<QLabel>(window, "laUser")->sizeHint().width() >= metrics.horizontalAdvance(shown));
}

void PupilDialogTest::initialsAreWholeCharacters_data()
{
    // Each row gives a first name and a surname to paste and the initials expected: the first
    // whole character of each, not the first 16-bit unit.
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("initials");

    QTest::newRow("letters") << "Anna"
                             << "Smith"
                             << "AS";
    // An emoji beyond 16 bits is a surrogate pair; cutting at one unit would leave half of it.
    QTest::newRow("an emoji, outside 16 bits")
        << QString::fromUtf16(u"\U0001F600") << "Smith" << QString::fromUtf16(u"\U0001F600S");
    // E followed by a combining accent is one character of two code points, and both stay in the
    // initial.
    QTest::newRow("a letter and its accent, typed as two") << QString::fromUtf16(
        u"E\u0301va") << QString::fromUtf16(u"\u00d8rsted") << QString::fromUtf16(u"E\u0301\u00d8");
    // Several code points joined by a zero-width joiner make one character, kept whole.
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
    // Anna is filled in first so all six are given; both names are then pasted over.
    fill(Anna);
    for (auto [box, text] : { std::pair { control<QLineEdit>(dialog, "eFNam"), firstName },
             { control<QLineEdit>(dialog, "eSNam"), surname } }) {
        // Pasting over a Ctrl+A selection puts in characters that no key click could type.
        QGuiApplication::clipboard()->setText(text);
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), text);
    }
    clickDone();

    QCOMPARE(window->pupilInitials(), initials);
    // The initials must also reach the addition score table whole, at row 1, column 1.
    window->recordScore(Operation::Addition, window->pupilInitials(), QStringLiteral("6"), 17);
    QCOMPARE(
        control<QTableWidget>(program->additionScores.get(), "StringGrid1")->item(1, 1)->text(),
        initials);
}

void PupilDialogTest::boxesTakeAGenerousLengthOnly()
{
    // A name pasted by mistake, or on purpose, is cut to a length that no real
    // name reaches, so that the log's line stays one the report reads.
    openDialog();
    fill(Anna);
    // Long enough for any real name.
    QVERIFY(LogRecord::MaxDetailLength >= 100);
    for (QLineEdit* box : { control<QLineEdit>(dialog, "eFNam"),
             control<QLineEdit>(dialog, "eSNam"), control<QLineEdit>(dialog, "eGrp"),
             control<QLineEdit>(dialog, "eAge"), control<QLineEdit>(dialog, "eDOM") })
        QCOMPARE(box->maxLength(), LogRecord::MaxDetailLength);
    // 100000 characters pasted into each name box and the group box must be cut to the box's
    // maximum; age and day are left as filled.
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
    for (QLineEdit* box : { control<QLineEdit>(dialog, "eFNam"),
             control<QLineEdit>(dialog, "eSNam"), control<QLineEdit>(dialog, "eGrp") }) {
        click(box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QString(LogRecord::MaxDetailLength, QLatin1Char('x')));
    }
    clickDone();

    // Builds the log line these values would make, in surname, first name, age, months, group
    // order, and requires it to stay within the longest line the log allows.
    const QByteArray line = LogRecord::RecordLine(seams->clock.now,
        { control<QLineEdit>(dialog, "eSNam")->text(), control<QLineEdit>(dialog, "eFNam")->text(),
            control<QLineEdit>(dialog, "eAge")->text(), dialog->currentPupil().monthsSinceBirthday,
            control<QLineEdit>(dialog, "eGrp")->text() },
        Operation::Multiplication, 47);
    QVERIFY(line.size() <= LogRecord::LongestLine);
}

void PupilDialogTest::filledInWithTheKeyboardAlone()
{
    // Tab enters each group of buttons at the chosen one, the arrow keys
    // choose another, and Tab leaves the group.
    openDialog();
    const auto key = [](Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); };
    // Focus starts in the first-name box, so the four texts go to first name, surname, group and
    // day, each followed by Tab.
    for (const char* text : { "Anna", "Smith", "6", "10" }) {
        type(QString::fromLatin1(text));
        key(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), control<QRadioButton>(dialog, "rbMNotGiven"));
    key(Qt::Key_Up);
    QVERIFY(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(12))->isChecked());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QRadioButton>(dialog, "rbOther"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog, "eAge"));
    type(QStringLiteral("9"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(dialog, "buDone"));
    // Space presses the focused Done button.
    key(Qt::Key_Space);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Anna Smith"));
    // Born 10 December, seen on 15 March: 3 months.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 3"));
}

void PupilDialogTest::quitLeavesNoPupil()
{
    openDialog();
    fill(Anna);
    clickDone();

    openDialog();
    click(control<QLineEdit>(dialog, "eFNam"));
    type(QStringLiteral("Dan"));
    // Button1 is the dialog's Quit.
    click(control<QPushButton>(dialog, "Button1"));
    QVERIFY(!dialog->isVisible());

    // Quit clears the pupil's name and group from the main window and disables Go.
    QCOMPARE(
        control<QLabel>(window, "laUser")->text(), QStringLiteral("Click \"Change User\" button"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QString());
    QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
    // The previous pupil's months and initials stay until the next Done.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 2"));
    QCOMPARE(window->pupilInitials(), QStringLiteral("AS"));
    // The boxes keep what was typed.
    QCOMPARE(control<QLineEdit>(dialog, "eFNam")->text(), QStringLiteral("Dan"));
    QCOMPARE(control<QLineEdit>(dialog, "eSNam")->text(), QString());
}

void PupilDialogTest::secondShowingStartsAfresh()
{
    openDialog();
    fill(Anna);
    // A fixed age this time, which the next showing must not keep.
    clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbAge%1").arg(11)));
    clickDone();

    openDialog();
    for (QLineEdit* box : { control<QLineEdit>(dialog, "eFNam"),
             control<QLineEdit>(dialog, "eSNam"), control<QLineEdit>(dialog, "eGrp"),
             control<QLineEdit>(dialog, "eDOM"), control<QLineEdit>(dialog, "eAge") })
        QCOMPARE(box->text(), QString());
    QVERIFY(control<QRadioButton>(dialog, "rbMNotGiven")->isChecked());
    QVERIFY(control<QRadioButton>(dialog, "rbOther")->isChecked());
    QVERIFY(control<QLineEdit>(dialog, "eAge")->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());

    // With "Other" and a typed age, the next showing keeps the age.
    fill(Anna);
    clickDone();
    openDialog();
    // Anna's age 9 was typed with Other, so it is kept; the names are not.
    QCOMPARE(control<QLineEdit>(dialog, "eAge")->text(), QStringLiteral("9"));
    QCOMPARE(control<QLineEdit>(dialog, "eFNam")->text(), QString());
    // Done stays disabled because five of the six are empty.
    QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());
}

void PupilDialogTest::testPupilFillsAndStays()
{
    openDialog();
    // Typed into the focused first-name box, these three letters fill in the test pupil.
    type(QStringLiteral("jyw"));

    // The test pupil: surname Testing, group TST, day 1, January, fixed age 8, with Done enabled.
    auto isTestPupil = [this] {
        return control<QLineEdit>(dialog, "eSNam")->text() == QLatin1String("Testing")
            && control<QLineEdit>(dialog, "eGrp")->text() == QLatin1String("TST")
            && control<QLineEdit>(dialog, "eDOM")->text() == QLatin1String("1")
            && control<QLineEdit>(dialog, "eAge")->text() == QLatin1String("8")
            && !control<QLineEdit>(dialog, "eAge")->isEnabled()
            && control<QRadioButton>(dialog, QStringLiteral("rbAge%1").arg(8))->isChecked()
            && control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(1))->isChecked()
            && dialog->currentPupil().birthMonth == 1
            && control<QPushButton>(dialog, "buDone")->isEnabled();
    };
    QVERIFY(isTestPupil());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(dialog, "buDone"));

    // Each change below is undone at once, so the test pupil stays.
    click(control<QLineEdit>(dialog, "eSNam"));
    type(QStringLiteral("x"));
    QVERIFY(isTestPupil());
    clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbAge%1").arg(12)));
    QVERIFY(isTestPupil());
    clickRadio(control<QRadioButton>(dialog, QStringLiteral("rbM%1").arg(6)));
    QVERIFY(isTestPupil());

    // "Other" brings age 8 back at once; the focus stays on Done.
    clickRadio(control<QRadioButton>(dialog, "rbOther"));
    QVERIFY(isTestPupil());
    // Other does not stay chosen; the fixed age 8 does.
    QVERIFY(!control<QRadioButton>(dialog, "rbOther")->isChecked());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(dialog, "buDone"));

    // Enter on the focused Done button leaves as a click does.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("jyw Testing"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QStringLiteral("TST"));
    // 1 January, seen on 15 March.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 2"));
    // The initials keep the case as typed: j from the first name, T from the surname.
    QCOMPARE(window->pupilInitials(), QStringLiteral("jT"));
}

void PupilDialogTest::leftOnlyThroughDoneOrQuit()
{
    // Drives the dialog from inside showModal: every way out but Done and Quit must leave it open
    // with the typed name.
    ModalDriver modals;
    bool stayedOpen = false;
    modals.once(isPupilDialog, [&stayedOpen](QWidget* modal) {
        auto* shown = static_cast<PupilDialog*>(modal);
        (void)QTest::qWaitFor([shown] { return shown->isActiveWindow(); });
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("Eve"));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        // With only a first name given Done is disabled, so Return must not leave either.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        shown->close(); // a close request from outside
        // The dialog must still be showing, with Eve kept, once Escape, Return and the close
        // request have been handled.
        stayedOpen = eventsHandled() && shown->isVisible()
            && control<QLineEdit>(shown, "eFNam")->text() == QLatin1String("Eve");
        // Quit is the way out, which lets showModal return.
        QTest::mouseClick(control<QPushButton>(shown, "Button1"), Qt::LeftButton);
    });
    // Returns only once the dialog has been left.
    dialog->showModal();
    QVERIFY(modals.unexpected().isEmpty());
    QVERIFY(stayedOpen);
    QCOMPARE(
        control<QLabel>(window, "laUser")->text(), QStringLiteral("Click \"Change User\" button"));
    // The main window is active again afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
}

// Creates the application and runs every slot of PupilDialogTest, with init and cleanup around
// each.
QTEST_MAIN(PupilDialogTest)
#include "tst_pupil_dialog.moc"
