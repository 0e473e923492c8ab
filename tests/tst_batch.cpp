// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// Digits and answer of one question as the batch window shows it; the answer stays text so that it
// can be compared with what a pupil types.
struct Parsed {
    int left, right;
    QString result;
};

// Reads the operands from the fixed positions 0 and 4, so "7 x 8 =" gives 7 and 8; this holds only
// while both operands are single digits, which goLaysOutTwentyNewProblems checks with its pattern.
// A character that is not a digit gives -1 from digitValue.
Parsed Parse(const QString& question)
{
    return {question.at(0).digitValue(), question.at(4).digitValue(), solve(question)};
}

// A wrong answer for a row: one more than the right one.
QString WrongAnswer(const QString& question)
{
    // For an answer n the text of n + 1 never begins with the text of n (for example 9 gives "10"
    // and 0 gives "1"), so typing it one key at a time never passes the row on the way.
    return QString::number(solve(question).toInt() + 1);
}

} // namespace

// Drives the main exercise window through batches of twenty rows; init gives every test a freshly
// started program, so no state carries over between test functions.
class BatchTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the seams and the modal driver before the program because startProgram takes both by
    // reference; the check on FirstActivation makes sure start-up has finished before a test
    // begins.
    void init();
    // Fails the test if any modal window appeared that no handler expected, then destroys the
    // objects in the reverse order of init, so the program goes before the seams and driver it
    // refers to.
    void cleanup();

    void goLaysOutTwentyNewProblems();
    void firstProblemDiffersFromLastPreview();
    void rowPassesAtTheFirstMatchingChange();
    void wrongAnswersStayAndEnterWipes();
    void filteredCharactersNeverReachTheBox();
    void leadingZeroNeverPasses();
    void hintTimerPassesOnlyTheRowsItMay();
    void hintTimerOnRowOneOnlyInTheFirstBatch();
    void tickOnRowTenDoesNotCarryToRowEleven();
    void enterBeforeATickEmptiesTheNextBox();
    void rowTwentyEndsTheBatch_data();
    void rowTwentyEndsTheBatch();
    void operationChosenBetweenBatches();

private:
    // Clicks "Go!", which lays out a new batch.
    void clickGo();
    // Typed to whatever has the focus, as a pupil types.
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    // Like type, a null widget sends the key to whatever has the focus.
    void key(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // Types the answer to row k into the focused widget, so it answers row k only while row k's
    // box has the focus.
    void answerRow(int k) { type(solve(window->la[k]->text())); }
    // Hands over to the shared helper with this test's window.
    void answerRowsUpTo(int lastRow);
    void finishBatch();

    // Test clock and other seams that the program reads; rowTwentyEndsTheBatch sets its tick
    // count.
    std::unique_ptr<TestSeams> seams;
    // Answers or records modal windows; cleanup checks it for any window that had no handler.
    std::unique_ptr<ModalDriver> modals;
    std::unique_ptr<Program> program;
    // Not owned: it points into program and becomes dangling once program is reset.
    TKXB36f1* window = nullptr;
};

void BatchTest::init()
{
    seams = std::make_unique<TestSeams>();
    modals = std::make_unique<ModalDriver>();
    program = startProgram(*seams, *modals);
    window = program->KXB36f1.get();
    QVERIFY(!window->FirstActivation);
}

void BatchTest::cleanup()
{
    QVERIFY2(modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(QLatin1Char('|'))));
    program.reset();
    modals.reset();
    seams.reset();
}

void BatchTest::clickGo()
{
    QTest::mouseClick(window->buGo, Qt::LeftButton);
}

void BatchTest::answerRowsUpTo(int lastRow)
{
    ::answerRowsUpTo(window, lastRow);
}

// Registers the answer to the time message before row 20 is answered, because the message is shown
// while row 20's answer is being handled. CurrentRow 0 afterwards means no row is current any
// more.
void BatchTest::finishBatch()
{
    modals->once(messageStartingWith(QStringLiteral("It took")),
                 [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    QCOMPARE(window->CurrentRow, 0);
    // The main window takes over again once the time message has closed.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void BatchTest::goLaysOutTwentyNewProblems()
{
    clickGo();

    static const QRegularExpression multiplication(QStringLiteral("^[0-9] x [0-9] =$"));
    // Every one of the twenty rows shows a one-digit multiplication, but only row 1's box is
    // enabled; the others wait with " ?".
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(window->la[k]->isVisible());
        QVERIFY(multiplication.match(window->la[k]->text()).hasMatch());
        QVERIFY(window->e[k]->isVisible());
        QCOMPARE(window->e[k]->isEnabled(), k == 1);
        QCOMPARE(window->e[k]->text(), k == 1 ? QString() : QStringLiteral(" ?"));
    }
    QCOMPARE(QApplication::focusWidget(), window->e[1]);
    // During a batch neither "Go!" nor the choice of operation can be used.
    QVERIFY(!window->buGo->isEnabled());
    QVERIFY(!window->rbAdd->isEnabled());
    QVERIFY(!window->rbMult->isEnabled());
    QCOMPARE(window->laGo->text(), QStringLiteral("There is no penalty for mistakes."));
    // The label must not be bright green while the batch is on.
    QVERIFY(window->laGo->palette().color(QPalette::Window) != QColor(0, 255, 0));
}

// A click on the operation changes the four-row preview; row 4 is its last row, and row 1 of the
// new batch must share no operand and no result with it.
void BatchTest::firstProblemDiffersFromLastPreview()
{
    // A change of operation makes a preview bound by the rules; "Go!" follows it.
    QTest::mouseClick(window->rbAdd, Qt::LeftButton, {}, QPoint(8, window->rbAdd->height() / 2));
    QVERIFY(window->rbAdd->isChecked());
    const Parsed lastPreview = Parse(window->la[4]->text());

    clickGo();

    const Parsed first = Parse(window->la[1]->text());
    QVERIFY(first.left != lastPreview.left);
    QVERIFY(first.right != lastPreview.right);
    QVERIFY(first.result != lastPreview.result);
    // The same rule holds between every pair of neighbouring rows of the batch.
    for (int k = 2; k <= 20; ++k) {
        const Parsed before = Parse(window->la[k - 1]->text());
        const Parsed current = Parse(window->la[k]->text());
        QVERIFY(current.left != before.left && current.right != before.right
                && current.result != before.result);
    }
}

// A row passes at the very keystroke that makes the box equal the answer: for "56" typing "5"
// leaves the row, "6" passes it. For a one-digit answer chopped(1) is empty and the first key
// already passes.
void BatchTest::rowPassesAtTheFirstMatchingChange()
{
    clickGo();
    for (int k = 1; k <= 6; ++k) {
        const QString answer = solve(window->la[k]->text());
        type(answer.chopped(1));
        QVERIFY(window->e[k]->isVisible());
        type(answer.right(1));
        QVERIFY2(!window->e[k]->isVisible(), qPrintable(answer));
        QVERIFY(!window->la[k]->isVisible());
        // On a pass, the focus moves to the next row, whose box becomes enabled and empty, and
        // CurrentRow follows.
        QCOMPARE(QApplication::focusWidget(), window->e[k + 1]);
        QVERIFY(window->e[k + 1]->isEnabled());
        QCOMPARE(window->e[k + 1]->text(), QString());
        QCOMPARE(window->CurrentRow, k + 1);
    }
}

// A wrong answer stays in the box and the row stays current; either Enter key wipes the box, and
// on an empty box does no harm.
void BatchTest::wrongAnswersStayAndEnterWipes()
{
    clickGo();
    const QString wrong = WrongAnswer(window->la[1]->text());
    type(wrong);
    QCOMPARE(window->e[1]->text(), wrong);
    QVERIFY(window->e[1]->isVisible());

    key(Qt::Key_Return);
    QCOMPARE(window->e[1]->text(), QString());
    key(Qt::Key_Enter); // the keypad's Enter, on an empty box
    QCOMPARE(window->e[1]->text(), QString());

    // After the wipe the right answer still passes row 1.
    answerRow(1);
    QVERIFY(!window->e[1]->isVisible());
}

// The characters in the first string never reach the box, while "Qq" does, so the filter lets some
// letters through.
void BatchTest::filteredCharactersNeverReachTheBox()
{
    clickGo();
    type(QStringLiteral("aZ-. ,x+"));
    QCOMPARE(window->e[1]->text(), QString());
    type(QStringLiteral("Qq"));
    QCOMPARE(window->e[1]->text(), QStringLiteral("Qq"));
    // Backspace removes only the last character, leaving "Q".
    key(Qt::Key_Backspace);
    QCOMPARE(window->e[1]->text(), QStringLiteral("Q"));
    // Keys that type no character keep their usual effect.
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    // Home then Delete removes the remaining "Q", so the box is empty again before row 1 is
    // answered.
    QCOMPARE(window->e[1]->text(), QString());
    answerRow(1);
    QCOMPARE(window->CurrentRow, 2);
}

// Typing a leading zero before the answer never passes a row, for example "07" when the answer is
// "7".
void BatchTest::leadingZeroNeverPasses()
{
    clickGo();
    int row = 1;
    // A row whose answer is "0" would pass on the first key, so such rows are answered first;
    // neighbouring answers always differ, so at most one row is skipped.
    while (solve(window->la[row]->text()) == QLatin1String("0"))
        answerRow(row++);
    type(QStringLiteral("0") + solve(window->la[row]->text()));
    // Both "0" and "0" followed by the answer differ from the answer, so the row stays.
    QVERIFY(window->e[row]->isVisible());
    QCOMPARE(window->CurrentRow, row);
}

// Calls the timer's slot directly instead of waiting for it; after row 1 is answered, each tick
// passes the current row, except on rows 10 and 20.
void BatchTest::hintTimerPassesOnlyTheRowsItMay()
{
    clickGo();
    answerRow(1);
    for (int k = 2; k <= 20; ++k) {
        QCOMPARE(window->CurrentRow, k);
        window->Timer1Timer();
        // Rows 10 and 20 are never passed by a tick, so their boxes stay visible.
        const bool passedOver = k != 10 && k != 20;
        QCOMPARE(window->e[k]->isVisible(), !passedOver);
        if (passedOver) {
            // A row passed by a tick shows "-", the focus moves to the next row and the timer goes
            // on running.
            QCOMPARE(window->e[k]->text(), QStringLiteral("-"));
            QCOMPARE(QApplication::focusWidget(), window->e[k + 1]);
            QVERIFY(window->Timer1->isActive());
        } else if (k == 10) {
            // Row 10 ignores the tick, still takes a wrong answer and a wipe, and then its right
            // answer.
            type(WrongAnswer(window->la[10]->text()));
            QVERIFY(window->e[10]->isVisible());
            key(Qt::Key_Return);
            answerRow(10);
        }
    }
    // Row 20 is still current after its tick; finishBatch then answers it and checks the end of
    // the batch.
    QCOMPARE(window->CurrentRow, 20);
    finishBatch();
}

// Row 1 is treated in two ways: only in the first batch is the timer already running at "Go!".
void BatchTest::hintTimerOnRowOneOnlyInTheFirstBatch()
{
    // First batch after start-up: the timer is still running at "Go!", and once
    // it has ticked, any key that changes box 1 passes row 1.
    clickGo();
    QVERIFY(window->Timer1->isActive());
    window->Timer1Timer();
    QCOMPARE(window->e[1]->text(), QString()); // nothing written on row 1
    // One character of a wrong answer is enough here, because after the tick any change of box 1
    // passes row 1.
    type(WrongAnswer(window->la[1]->text()).left(1));
    QCOMPARE(window->CurrentRow, 2);
    finishBatch();

    // Later batches: row 1 has no time limit and needs its answer.
    clickGo();
    // In a later batch the timer is stopped at "Go!" and starts only when row 1 is answered.
    QVERIFY(!window->Timer1->isActive());
    type(WrongAnswer(window->la[1]->text()));
    QCOMPARE(window->CurrentRow, 1);
    key(Qt::Key_Return);
    answerRow(1);
    QCOMPARE(window->CurrentRow, 2);
    QVERIFY(window->Timer1->isActive());
}

// A tick that comes while row 10 is current does not pass row 10, and it is not kept for the next
// row: row 11 then still needs its own answer.
void BatchTest::tickOnRowTenDoesNotCarryToRowEleven()
{
    clickGo();
    // Leaves row 10 current before the tick.
    answerRowsUpTo(9);
    window->Timer1Timer();
    QCOMPARE(window->CurrentRow, 10);
    answerRow(10);
    type(WrongAnswer(window->la[11]->text()));
    // The wrong answer leaves row 11 current.
    QCOMPARE(window->CurrentRow, 11);
}

void BatchTest::enterBeforeATickEmptiesTheNextBox()
{
    // Enter is the last key typed on row 5; a tick passes row 5, and while
    // Enter is still the last key, row 6's "-" is wiped at once yet still passes.
    clickGo();
    answerRowsUpTo(4);
    type(WrongAnswer(window->la[5]->text()));
    key(Qt::Key_Return);
    window->Timer1Timer();
    QCOMPARE(window->CurrentRow, 6);
    // Row 5 is passed with an empty box instead of "-", because Enter was the last key.
    QCOMPARE(window->e[5]->text(), QString());
    window->Timer1Timer();
    QCOMPARE(window->CurrentRow, 7);
    // No key has been typed since, so row 6 is also passed and left empty.
    QCOMPARE(window->e[6]->text(), QString());
}

// Each row gives the tick count at "Go!", the milliseconds until row 20 is answered and the
// message expected. Seconds are cut off, not rounded: 59900 ms gives 59 and 999 ms gives 0.
void BatchTest::rowTwentyEndsTheBatch_data()
{
    QTest::addColumn<quint32>("startTicks");
    QTest::addColumn<quint32>("elapsed");
    QTest::addColumn<QString>("message");
    QTest::newRow("59.9 s") << 1000u << 59900u << "It took 59 seconds to answer the questions.";
    QTest::newRow("under a second") << 1000u << 999u << "It took 0 seconds to answer the questions.";
    // 0xFFFFF000 + 8192 wraps to 0x1000 in 32 bits; the elapsed time is still 8192 ms, or 8
    // seconds, so the time difference has to be taken in unsigned 32-bit arithmetic.
    QTest::newRow("across the counter's wrap")
        << 0xFFFFF000u << 8192u << "It took 8 seconds to answer the questions.";
}

void BatchTest::rowTwentyEndsTheBatch()
{
    QFETCH(quint32, startTicks);
    QFETCH(quint32, elapsed);
    QFETCH(QString, message);
    // Setting the clock before "Go!" fixes the start time; setting it after row 19 fixes the time
    // read when row 20 passes.
    seams->clock.ticks = startTicks;
    clickGo();
    answerRowsUpTo(19);
    seams->clock.ticks = startTicks + elapsed;

    QString shown;
    QPoint shownAt;
    bool idleWhileShown = true;
    // Records the message text, where the box stands, and whether the window had already gone back
    // to idle (a label starting with "<<") while the message was shown.
    modals->once(messageStartingWith(QStringLiteral("It took")), [&](QWidget* box) {
        shown = messageText(box);
        shownAt = box->frameGeometry().topLeft();
        idleWhileShown = window->laGo->text().startsWith(QStringLiteral("<<"));
        press(box, QMessageBox::Ok);
    });
    answerRow(20);
    // Waits for the message box to be shown and answered.
    QTRY_VERIFY(!shown.isEmpty());

    QCOMPARE(shown, message);
    // The message box stands 60 pixels right of and 120 pixels below the window's top-left corner.
    QCOMPARE(shownAt, window->frameGeometry().topLeft() + QPoint(60, 120));
    QVERIFY(!idleWhileShown); // the window returns to idle only after the message
    QCOMPARE(window->laGo->text(), QStringLiteral("<<--- Click to start exercise."));
    QCOMPARE(QApplication::focusWidget(), window->buGo);
    QVERIFY(window->buGo->isEnabled());
    QVERIFY(window->rbAdd->isEnabled() && window->rbMult->isEnabled());
    // Back at idle, only rows 1 to 4 show a preview, each with " ?", rows 5 to 20 are hidden and
    // the timer is stopped.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(window->e[k]->text(), QStringLiteral(" ?"));
    for (int k = 5; k <= 20; ++k)
        QVERIFY(!window->e[k]->isVisible());
    QVERIFY(!window->Timer1->isActive());
}

// The operation can be chosen only between batches, and the previews follow the choice at once.
void BatchTest::operationChosenBetweenBatches()
{
    const QPoint onTheButton(8, window->rbAdd->height() / 2);
    QTest::mouseClick(window->rbAdd, Qt::LeftButton, {}, onTheButton);
    static const QRegularExpression addition(QStringLiteral("^[0-9] \\+ [0-9] =$"));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(addition.match(window->la[k]->text()).hasMatch());
    // After the click the main window is still active and the focus returns to "Go!".
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), window->buGo);

    // Clicking the operation already chosen changes nothing.
    const QString preview = window->la[1]->text() + window->la[4]->text();
    QTest::mouseClick(window->rbAdd, Qt::LeftButton, {}, onTheButton);
    QCOMPARE(window->la[1]->text() + window->la[4]->text(), preview);

    clickGo();
    for (int k = 1; k <= 20; ++k)
        QVERIFY(addition.match(window->la[k]->text()).hasMatch());
    QTest::mouseClick(window->rbMult, Qt::LeftButton, {}, onTheButton);
    // The radio buttons are disabled during a batch, so the click leaves addition chosen.
    QVERIFY(window->rbAdd->isChecked()); // disabled during a batch
}

QTEST_MAIN(BatchTest)
#include "tst_batch.moc"
