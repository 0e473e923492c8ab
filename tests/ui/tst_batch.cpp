// SPDX-License-Identifier: GPL-3.0-or-later
// A batch in the main window: keys reaching the boxes, the focus, what is
// shown at each step, and the hint timer and the time message as wired to
// the batch. The batch's rules themselves are tst_batch_model's.
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The sign of a problem as shown, or "none" for another text.
QString SignOf(const QString& shown)
{
    // The sign is returned as a one-character string, so several rows can be joined into one
    // string and compared, as in "++++".
    const std::optional<Question> question = parseQuestion(shown);
    return question ? QString(question->sign) : QStringLiteral("none");
}

// A wrong answer for a row: one more than the right one.
QString WrongAnswer(const QString& question)
{
    // Example: "7 x 8 =" solves to "56", and "57" is returned.
    return QString::number(solve(question).toInt() + 1);
}

} // namespace

class BatchTest : public ProgramTest {
    Q_OBJECT

private slots:

    void goLaysOutTwentyNewProblems();
    void rowPassesAtTheFirstMatchingChange_data();
    void rowPassesAtTheFirstMatchingChange();
    void wrongAnswersStayAndEnterWipes();
    void filteredCharactersNeverReachTheBox();
    void hintTimerPassesOnlyTheRowsItMay_data();
    void hintTimerPassesOnlyTheRowsItMay();
    void hintTimerOnRowOneOnlyInTheFirstBatch();
    void rowTwentyEndsTheBatch_data();
    void rowTwentyEndsTheBatch();
    void operationChosenBetweenBatches();

private:
    void clickGo();
    // Typed to whatever has the focus, as a pupil types.
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    // With a null target the key goes to the focused widget, the way a real keypress would.
    void key(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // The solution is typed wherever the focus is, so row k's box only receives it when row k is
    // the current row.
    void answerRow(int k) { type(solve(problemLabel(window, k)->text())); }
    void answerRowsUpTo(int lastRow);
    void finishBatch();
};

void BatchTest::clickGo()
{
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
}

// The :: prefix calls the free helper from the test support code. An unqualified call would find
// this member first and call itself.
void BatchTest::answerRowsUpTo(int lastRow) { ::answerRowsUpTo(window, lastRow); }

void BatchTest::finishBatch()
{
    // The once-handler must be registered before row 20 is answered, because answering row 20
    // raises the time message.
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    // A current row of 0 means no batch is running.
    QCOMPARE(window->batch().currentRow(), 0);
    // The main window takes over again once the time message has closed.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
}

void BatchTest::goLaysOutTwentyNewProblems()
{
    clickGo();

    // Each row as seen, so that a failure names its row.
    QStringList shown, expected;
    for (int k = 1; k <= 20; ++k) {
        // Each row is rendered as one string, so a mismatch in the list comparison names the row
        // that differs.
        shown << QStringLiteral("row %1: %2 %3, box %4 %5 \"%6\"")
                     .arg(k)
                     .arg(problemLabel(window, k)->isVisible() ? "shown" : "hidden")
                     .arg(SignOf(problemLabel(window, k)->text()))
                     .arg(answerBox(window, k)->isVisible() ? "shown" : "hidden")
                     .arg(answerBox(window, k)->isEnabled() ? "enabled" : "disabled")
                     .arg(answerBox(window, k)->text());
        // Expected: every row shows a multiplication problem. Box 1 is enabled and empty; boxes 2
        // to 20 are disabled and show " ?", giving `box shown disabled " ?"`.
        expected << QStringLiteral("row %1: shown x, box shown %2 \"%3\"")
                        .arg(k)
                        .arg(k == 1 ? "enabled" : "disabled")
                        .arg(k == 1 ? QString() : QStringLiteral(" ?"));
    }
    QCOMPARE(shown, expected);
    QCOMPARE(QApplication::focusWidget(), answerBox(window, 1));
    QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(!control<QRadioButton>(window, "rbAdd")->isEnabled());
    QVERIFY(!control<QRadioButton>(window, "rbMult")->isEnabled());
    QCOMPARE(control<QLabel>(window, "laGo")->text(),
        QStringLiteral("There is no penalty for mistakes."));
    // During a batch the laGo label must not have a pure green background.
    QVERIFY(
        control<QLabel>(window, "laGo")->palette().color(QPalette::Window) != QColor(0, 255, 0));
}

void BatchTest::rowPassesAtTheFirstMatchingChange_data()
{
    QTest::addColumn<int>("row");
    for (int row = 1; row <= 6; ++row)
        QTest::addRow("row %d", row) << row;
}

void BatchTest::rowPassesAtTheFirstMatchingChange()
{
    QFETCH(int, row);
    clickGo();
    answerRowsUpTo(row - 1);
    const QString answer = solve(problemLabel(window, row)->text());
    // Typing all but the last character must leave the row unpassed. Example: for "56", "5" keeps
    // the box and "6" passes it. For a one-digit answer nothing is typed here.
    type(answer.chopped(1));
    QVERIFY(answerBox(window, row)->isVisible());
    type(answer.right(1));
    QVERIFY2(!answerBox(window, row)->isVisible(), qPrintable(answer));
    QVERIFY(!problemLabel(window, row)->isVisible());
    // Passing a row moves the focus to an enabled, empty box on the next row and advances
    // currentRow by one.
    QCOMPARE(QApplication::focusWidget(), answerBox(window, row + 1));
    QVERIFY(answerBox(window, row + 1)->isEnabled());
    QCOMPARE(answerBox(window, row + 1)->text(), QString());
    QCOMPARE(window->batch().currentRow(), row + 1);
}

void BatchTest::wrongAnswersStayAndEnterWipes()
{
    clickGo();
    const QString wrong = WrongAnswer(problemLabel(window, 1)->text());
    type(wrong);
    QCOMPARE(answerBox(window, 1)->text(), wrong);
    QVERIFY(answerBox(window, 1)->isVisible());

    // Return wipes a wrong answer. Keypad Enter is then tried on the already empty box and must
    // leave it empty.
    key(Qt::Key_Return);
    QCOMPARE(answerBox(window, 1)->text(), QString());
    key(Qt::Key_Enter); // the keypad's Enter, on an empty box
    QCOMPARE(answerBox(window, 1)->text(), QString());

    answerRow(1);
    QVERIFY(!answerBox(window, 1)->isVisible());
}

void BatchTest::filteredCharactersNeverReachTheBox()
{
    clickGo();
    // None of these characters may reach the box, yet "Qq" is accepted as typed.
    type(QStringLiteral("aZ-. ,x+"));
    QCOMPARE(answerBox(window, 1)->text(), QString());
    type(QStringLiteral("Qq"));
    QCOMPARE(answerBox(window, 1)->text(), QStringLiteral("Qq"));
    key(Qt::Key_Backspace);
    QCOMPARE(answerBox(window, 1)->text(), QStringLiteral("Q"));
    // Keys that type no character keep their usual effect.
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    QCOMPARE(answerBox(window, 1)->text(), QString());
    answerRow(1);
    QCOMPARE(window->batch().currentRow(), 2);
}

void BatchTest::hintTimerPassesOnlyTheRowsItMay_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("passedOver");
    // Every row from 2 to 20 is tried. Only rows 10 and 20 are expected to hold out against the
    // timer tick.
    for (int row = 2; row <= 20; ++row)
        QTest::addRow("row %d", row) << row << (row != 10 && row != 20);
}

void BatchTest::hintTimerPassesOnlyTheRowsItMay()
{
    QFETCH(int, row);
    QFETCH(bool, passedOver);
    clickGo();
    answerRowsUpTo(row - 1);
    QCOMPARE(window->batch().currentRow(), row);
    // A single tick hides a passed-over row's box, leaves "-" in it and moves the focus on. The
    // timer stays active for the next row.
    tickHintTimer(window);
    QCOMPARE(answerBox(window, row)->isVisible(), !passedOver);
    if (passedOver) {
        QCOMPARE(answerBox(window, row)->text(), QStringLiteral("-"));
        QCOMPARE(QApplication::focusWidget(), answerBox(window, row + 1));
        QVERIFY(control<QTimer>(window, "Timer1")->isActive());
        return;
    }
    // Row 10 and row 20 wait for their answers, which the keys still give.
    type(WrongAnswer(problemLabel(window, row)->text()));
    QVERIFY(answerBox(window, row)->isVisible());
    key(Qt::Key_Return);
    // After the wrong answer is wiped, row 20 is still current. finishBatch answers it and handles
    // the time message.
    if (row == 20) {
        finishBatch();
        return;
    }
    answerRow(row);
    QCOMPARE(window->batch().currentRow(), row + 1);
}

void BatchTest::hintTimerOnRowOneOnlyInTheFirstBatch()
{
    // First batch after start-up: the timer is still running at "Go!", and once
    // it has ticked, any key that changes box 1 passes row 1.
    clickGo();
    QVERIFY(control<QTimer>(window, "Timer1")->isActive());
    tickHintTimer(window);
    // On row 1 the tick writes nothing, yet the first character typed passes the row even though
    // it is wrong.
    QCOMPARE(answerBox(window, 1)->text(), QString()); // nothing written on row 1
    type(WrongAnswer(problemLabel(window, 1)->text()).left(1));
    QCOMPARE(window->batch().currentRow(), 2);
    finishBatch();

    // Later batches: row 1 has no time limit and needs its answer.
    clickGo();
    // In a later batch the timer is not running at Go!, so row 1 waits for its right answer. The
    // timer starts once row 2 is current.
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
    type(WrongAnswer(problemLabel(window, 1)->text()));
    QCOMPARE(window->batch().currentRow(), 1);
    key(Qt::Key_Return);
    answerRow(1);
    QCOMPARE(window->batch().currentRow(), 2);
    QVERIFY(control<QTimer>(window, "Timer1")->isActive());
}

void BatchTest::rowTwentyEndsTheBatch_data()
{
    // The clock seam counts in unsigned 32-bit ticks. The test moves it from startTicks by elapsed
    // before the last row.
    QTest::addColumn<quint32>("startTicks");
    QTest::addColumn<quint32>("elapsed");
    QTest::addColumn<QString>("message");
    // Whole seconds are expected, with the fraction dropped: 59900 gives 59, 999 gives 0, 1500
    // gives 1.
    QTest::newRow("59.9 s") << 1000u << 59900u << "It took 59 seconds to answer the questions.";
    QTest::newRow("under a second")
        << 1000u << 999u << "It took 0 seconds to answer the questions.";
    // The message as it has always read, whatever the number.
    QTest::newRow("one second") << 1000u << 1500u << "It took 1 seconds to answer the questions.";
    // 0xFFFFF000 plus 8192 wraps past 2^32 to 0x1000. The expected "8 seconds" holds only if the
    // elapsed time is taken as the wrapped unsigned difference.
    QTest::newRow("across the counter's wrap")
        << 0xFFFFF000u << 8192u << "It took 8 seconds to answer the questions.";
}

void BatchTest::rowTwentyEndsTheBatch()
{
    QFETCH(quint32, startTicks);
    QFETCH(quint32, elapsed);
    QFETCH(QString, message);
    seams->clock.ticks = startTicks;
    clickGo();
    answerRowsUpTo(19);
    // The clock is moved before row 20 is answered, because answering row 20 is what ends the
    // batch and reads the time.
    seams->clock.ticks = startTicks + elapsed;

    QString shown;
    QPoint shownAt;
    bool idleWhileShown = true;
    // The handler records the text and position of the message while it is on screen. It also
    // records whether laGo already shows the idle "<<" text, then presses OK.
    modals->once(messageStartingWith(QStringLiteral("It took")), [&](QWidget* box) {
        shown = messageText(box);
        shownAt = box->frameGeometry().topLeft();
        idleWhileShown = control<QLabel>(window, "laGo")->text().startsWith(QStringLiteral("<<"));
        press(box, QMessageBox::Ok);
    });
    answerRow(20);
    // The message may be shown after answerRow returns, so the test waits for the handler to run,
    // bounded by HangBound.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), HangBound);

    QCOMPARE(shown, message);
    // The message box is expected 60 pixels right of and 120 below the main window's frame corner.
    QCOMPARE(shownAt, window->frameGeometry().topLeft() + QPoint(60, 120));
    QVERIFY(!idleWhileShown); // the window returns to idle only after the message
    QCOMPARE(
        control<QLabel>(window, "laGo")->text(), QStringLiteral("<<--- Click to start exercise."));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isEnabled()
        && control<QRadioButton>(window, "rbMult")->isEnabled());
    QStringList boxes, expected;
    for (int k = 1; k <= 20; ++k) {
        boxes << QStringLiteral("row %1: %2")
                     .arg(k)
                     .arg(answerBox(window, k)->isVisible()
                             ? QLatin1Char('"') + answerBox(window, k)->text() + QLatin1Char('"')
                             : QStringLiteral("hidden"));
        // After the batch, boxes 1 to 4 show " ?" again and the rest are hidden.
        expected << QStringLiteral("row %1: %2")
                        .arg(k)
                        .arg(k <= 4 ? QStringLiteral("\" ?\"") : QStringLiteral("hidden"));
    }
    QCOMPARE(boxes, expected);
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
}

void BatchTest::operationChosenBetweenBatches()
{
    const QPoint onTheButton(8, control<QRadioButton>(window, "rbAdd")->height() / 2);
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {}, onTheButton);
    // Concatenates the signs of the first rows, with "none" for any label that does not parse.
    auto signs = [this](int rows) {
        QString shown;
        for (int k = 1; k <= rows; ++k)
            shown += SignOf(problemLabel(window, k)->text());
        return shown;
    };
    // Choosing addition replaces the four sample problems with additions, leaves the main window
    // active and puts the focus on Go!.
    QCOMPARE(signs(4), QStringLiteral("++++"));
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));

    // Clicking the operation already chosen changes nothing.
    const QString preview = problemLabel(window, 1)->text() + problemLabel(window, 4)->text();
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {}, onTheButton);
    QCOMPARE(problemLabel(window, 1)->text() + problemLabel(window, 4)->text(), preview);

    clickGo();
    QCOMPARE(signs(20), QString(20, u'+'));
    QTest::mouseClick(control<QRadioButton>(window, "rbMult"), Qt::LeftButton, {}, onTheButton);
    // The radio buttons are disabled during a batch, so clicking rbMult leaves addition chosen.
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isChecked()); // disabled during a batch
}

QTEST_MAIN(BatchTest)
#include "tst_batch.moc"
