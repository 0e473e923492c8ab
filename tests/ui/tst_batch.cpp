// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

struct Parsed {
    int left, right;
    QString result;
};

Parsed Parse(const QString& question)
{
    return { question.at(0).digitValue(), question.at(4).digitValue(), solve(question) };
}

// A wrong answer for a row: one more than the right one.
QString WrongAnswer(const QString& question)
{
    return QString::number(solve(question).toInt() + 1);
}

} // namespace

class BatchTest : public ProgramTest {
    Q_OBJECT

private slots:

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
    void clickGo();
    // Typed to whatever has the focus, as a pupil types.
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    void key(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    void answerRow(int k) { type(solve(problemLabel(window, k)->text())); }
    void answerRowsUpTo(int lastRow);
    void finishBatch();
};

void BatchTest::clickGo()
{
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
}

void BatchTest::answerRowsUpTo(int lastRow) { ::answerRowsUpTo(window, lastRow); }

void BatchTest::finishBatch()
{
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    QCOMPARE(window->batch().currentRow(), 0);
    // The main window takes over again once the time message has closed.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void BatchTest::goLaysOutTwentyNewProblems()
{
    clickGo();

    static const QRegularExpression multiplication(QStringLiteral("^[0-9] x [0-9] =$"));
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(problemLabel(window, k)->isVisible());
        QVERIFY(multiplication.match(problemLabel(window, k)->text()).hasMatch());
        QVERIFY(answerBox(window, k)->isVisible());
        QCOMPARE(answerBox(window, k)->isEnabled(), k == 1);
        QCOMPARE(answerBox(window, k)->text(), k == 1 ? QString() : QStringLiteral(" ?"));
    }
    QCOMPARE(QApplication::focusWidget(), answerBox(window, 1));
    QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(!control<QRadioButton>(window, "rbAdd")->isEnabled());
    QVERIFY(!control<QRadioButton>(window, "rbMult")->isEnabled());
    QCOMPARE(control<QLabel>(window, "laGo")->text(),
        QStringLiteral("There is no penalty for mistakes."));
    QVERIFY(
        control<QLabel>(window, "laGo")->palette().color(QPalette::Window) != QColor(0, 255, 0));
}

void BatchTest::firstProblemDiffersFromLastPreview()
{
    // A change of operation makes a preview bound by the rules; "Go!" follows it.
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {},
        QPoint(8, control<QRadioButton>(window, "rbAdd")->height() / 2));
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isChecked());
    const Parsed lastPreview = Parse(problemLabel(window, 4)->text());

    clickGo();

    const Parsed first = Parse(problemLabel(window, 1)->text());
    QVERIFY(first.left != lastPreview.left);
    QVERIFY(first.right != lastPreview.right);
    QVERIFY(first.result != lastPreview.result);
    for (int k = 2; k <= 20; ++k) {
        const Parsed before = Parse(problemLabel(window, k - 1)->text());
        const Parsed current = Parse(problemLabel(window, k)->text());
        QVERIFY(current.left != before.left && current.right != before.right
            && current.result != before.result);
    }
}

void BatchTest::rowPassesAtTheFirstMatchingChange()
{
    clickGo();
    for (int k = 1; k <= 6; ++k) {
        const QString answer = solve(problemLabel(window, k)->text());
        type(answer.chopped(1));
        QVERIFY(answerBox(window, k)->isVisible());
        type(answer.right(1));
        QVERIFY2(!answerBox(window, k)->isVisible(), qPrintable(answer));
        QVERIFY(!problemLabel(window, k)->isVisible());
        QCOMPARE(QApplication::focusWidget(), answerBox(window, k + 1));
        QVERIFY(answerBox(window, k + 1)->isEnabled());
        QCOMPARE(answerBox(window, k + 1)->text(), QString());
        QCOMPARE(window->batch().currentRow(), k + 1);
    }
}

void BatchTest::wrongAnswersStayAndEnterWipes()
{
    clickGo();
    const QString wrong = WrongAnswer(problemLabel(window, 1)->text());
    type(wrong);
    QCOMPARE(answerBox(window, 1)->text(), wrong);
    QVERIFY(answerBox(window, 1)->isVisible());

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

void BatchTest::leadingZeroNeverPasses()
{
    clickGo();
    int row = 1;
    while (solve(problemLabel(window, row)->text()) == QLatin1String("0"))
        answerRow(row++);
    type(QStringLiteral("0") + solve(problemLabel(window, row)->text()));
    QVERIFY(answerBox(window, row)->isVisible());
    QCOMPARE(window->batch().currentRow(), row);
}

void BatchTest::hintTimerPassesOnlyTheRowsItMay()
{
    clickGo();
    answerRow(1);
    for (int k = 2; k <= 20; ++k) {
        QCOMPARE(window->batch().currentRow(), k);
        tickHintTimer(window);
        const bool passedOver = k != 10 && k != 20;
        QCOMPARE(answerBox(window, k)->isVisible(), !passedOver);
        if (passedOver) {
            QCOMPARE(answerBox(window, k)->text(), QStringLiteral("-"));
            QCOMPARE(QApplication::focusWidget(), answerBox(window, k + 1));
            QVERIFY(control<QTimer>(window, "Timer1")->isActive());
        } else if (k == 10) {
            type(WrongAnswer(problemLabel(window, 10)->text()));
            QVERIFY(answerBox(window, 10)->isVisible());
            key(Qt::Key_Return);
            answerRow(10);
        }
    }
    QCOMPARE(window->batch().currentRow(), 20);
    finishBatch();
}

void BatchTest::hintTimerOnRowOneOnlyInTheFirstBatch()
{
    // First batch after start-up: the timer is still running at "Go!", and once
    // it has ticked, any key that changes box 1 passes row 1.
    clickGo();
    QVERIFY(control<QTimer>(window, "Timer1")->isActive());
    tickHintTimer(window);
    QCOMPARE(answerBox(window, 1)->text(), QString()); // nothing written on row 1
    type(WrongAnswer(problemLabel(window, 1)->text()).left(1));
    QCOMPARE(window->batch().currentRow(), 2);
    finishBatch();

    // Later batches: row 1 has no time limit and needs its answer.
    clickGo();
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
    type(WrongAnswer(problemLabel(window, 1)->text()));
    QCOMPARE(window->batch().currentRow(), 1);
    key(Qt::Key_Return);
    answerRow(1);
    QCOMPARE(window->batch().currentRow(), 2);
    QVERIFY(control<QTimer>(window, "Timer1")->isActive());
}

void BatchTest::tickOnRowTenDoesNotCarryToRowEleven()
{
    clickGo();
    answerRowsUpTo(9);
    tickHintTimer(window);
    QCOMPARE(window->batch().currentRow(), 10);
    answerRow(10);
    type(WrongAnswer(problemLabel(window, 11)->text()));
    QCOMPARE(window->batch().currentRow(), 11);
}

void BatchTest::enterBeforeATickEmptiesTheNextBox()
{
    // Enter is the last key typed on row 5; a tick passes row 5, and while
    // Enter is still the last key, row 6's "-" is wiped at once yet still passes.
    clickGo();
    answerRowsUpTo(4);
    type(WrongAnswer(problemLabel(window, 5)->text()));
    key(Qt::Key_Return);
    tickHintTimer(window);
    QCOMPARE(window->batch().currentRow(), 6);
    QCOMPARE(answerBox(window, 5)->text(), QString());
    tickHintTimer(window);
    QCOMPARE(window->batch().currentRow(), 7);
    QCOMPARE(answerBox(window, 6)->text(), QString());
}

void BatchTest::rowTwentyEndsTheBatch_data()
{
    QTest::addColumn<quint32>("startTicks");
    QTest::addColumn<quint32>("elapsed");
    QTest::addColumn<QString>("message");
    QTest::newRow("59.9 s") << 1000u << 59900u << "It took 59 seconds to answer the questions.";
    QTest::newRow("under a second")
        << 1000u << 999u << "It took 0 seconds to answer the questions.";
    // The message as it has always read, whatever the number.
    QTest::newRow("one second") << 1000u << 1500u << "It took 1 seconds to answer the questions.";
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
    seams->clock.ticks = startTicks + elapsed;

    QString shown;
    QPoint shownAt;
    bool idleWhileShown = true;
    modals->once(messageStartingWith(QStringLiteral("It took")), [&](QWidget* box) {
        shown = messageText(box);
        shownAt = box->frameGeometry().topLeft();
        idleWhileShown = control<QLabel>(window, "laGo")->text().startsWith(QStringLiteral("<<"));
        press(box, QMessageBox::Ok);
    });
    answerRow(20);
    QTRY_VERIFY(!shown.isEmpty());

    QCOMPARE(shown, message);
    QCOMPARE(shownAt, window->frameGeometry().topLeft() + QPoint(60, 120));
    QVERIFY(!idleWhileShown); // the window returns to idle only after the message
    QCOMPARE(
        control<QLabel>(window, "laGo")->text(), QStringLiteral("<<--- Click to start exercise."));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isEnabled()
        && control<QRadioButton>(window, "rbMult")->isEnabled());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(answerBox(window, k)->text(), QStringLiteral(" ?"));
    for (int k = 5; k <= 20; ++k)
        QVERIFY(!answerBox(window, k)->isVisible());
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
}

void BatchTest::operationChosenBetweenBatches()
{
    const QPoint onTheButton(8, control<QRadioButton>(window, "rbAdd")->height() / 2);
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {}, onTheButton);
    static const QRegularExpression addition(QStringLiteral("^[0-9] \\+ [0-9] =$"));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(addition.match(problemLabel(window, k)->text()).hasMatch());
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));

    // Clicking the operation already chosen changes nothing.
    const QString preview = problemLabel(window, 1)->text() + problemLabel(window, 4)->text();
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {}, onTheButton);
    QCOMPARE(problemLabel(window, 1)->text() + problemLabel(window, 4)->text(), preview);

    clickGo();
    for (int k = 1; k <= 20; ++k)
        QVERIFY(addition.match(problemLabel(window, k)->text()).hasMatch());
    QTest::mouseClick(control<QRadioButton>(window, "rbMult"), Qt::LeftButton, {}, onTheButton);
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isChecked()); // disabled during a batch
}

QTEST_MAIN(BatchTest)
#include "tst_batch.moc"
