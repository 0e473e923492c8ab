// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a batch without any window: what the key filter lets through,
// when a row is passed, the hint timer's rows, Enter's wiping carried into
// the next preview, the batch's seconds and when "Go!" may be pressed.
#include "drill/BatchModel.h"
#include "support/Question.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A model on a counter the test sets by hand, past the idle preview of
// start-up, as the program has it when the first pupil arrives.
struct Drill {
    explicit Drill(std::uint32_t seed = 4)
        : model(seed, [this] { return ticks; })
    {
        model.chooseOperation(Operation::Multiplication);
        model.forgetLastProblem();
    }

    // Types text into the current row's box one character at a time, through
    // the key filter, as the box passes each edit on.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            const int row = model.currentRow();
            QString boxText = model.row(row).boxText;
            switch (model.keyTyped(c)) {
            case BatchModel::KeyVerdict::Discard:
                continue;
            case BatchModel::KeyVerdict::Blank:
                boxText += QLatin1Char(' ');
                break;
            case BatchModel::KeyVerdict::Pass:
                if (c == QLatin1Char('\b'))
                    boxText.chop(1);
                else
                    boxText += c;
                break;
            }
            model.boxEdited(row, boxText);
        }
    }

    void answerUpTo(int lastRow)
    {
        // At most one answer a row, should an answer not pass its row.
        for (int k = 0;
             k < BatchModel::RowCount && model.currentRow() != 0 && model.currentRow() <= lastRow;
             ++k)
            type(model.row(model.currentRow()).answer);
    }

    std::uint32_t ticks = 5000;
    BatchModel model;
};

QString WrongAnswer(const QString& answer) { return QString::number(answer.toInt() + 1); }

} // namespace

class BatchModelTest : public QObject {
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void goLaysOutTwentyRows();
    void eachProblemSharesNothingWithTheOneBefore_data();
    void eachProblemSharesNothingWithTheOneBefore();
    void rowPassesOnlyAtItsAnswer_data();
    void rowPassesOnlyAtItsAnswer();
    void enterWipesTheBox();
    void hintTimerTick_data();
    void hintTimerTick();
    void enterBeforeATickEmptiesTheNextBox();
    void rowOneTimesOutOnlyInTheFirstBatch();
    void enterCarriesIntoThePreviewAndTheNextBatch();
    void batchSeconds_data();
    void batchSeconds();
    void goEnabled();
    void abandonLeavesNoTime();
    void eachRowsTimeAndTries_data();
    void eachRowsTimeAndTries();
};

void BatchModelTest::keyFilter_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<BatchModel::KeyVerdict>("verdict");
    using V = BatchModel::KeyVerdict;
    for (char c = '0'; c <= '9'; ++c)
        QTest::addRow("digit %c", c) << QChar::fromLatin1(c) << V::Pass;
    QTest::newRow("Q") << QChar(u'Q') << V::Pass;
    QTest::newRow("q") << QChar(u'q') << V::Pass;
    QTest::newRow("Backspace") << QChar(u'\b') << V::Pass;
    QTest::newRow("Enter") << QChar(u'\r') << V::Blank;
    for (const char c : { 'a', 'Z', 'x', '-', '.', ' ', '+', ',' })
        QTest::addRow("'%c'", c) << QChar::fromLatin1(c) << V::Discard;
    QTest::newRow("a letter beyond ASCII") << QChar(u'é') << V::Discard;
}

void BatchModelTest::keyFilter()
{
    QFETCH(QChar, key);
    QFETCH(BatchModel::KeyVerdict, verdict);
    Drill drill;
    QCOMPARE(drill.model.keyTyped(key), verdict);
}

void BatchModelTest::goLaysOutTwentyRows()
{
    Drill drill;
    QSignalSpy focus(&drill.model, &BatchModel::boxFocusRequested);
    drill.model.go();

    QVERIFY(drill.model.inBatch());
    QVERIFY(drill.model.batchLook());
    QCOMPARE(drill.model.currentRow(), 1);
    QVERIFY(!drill.model.goEnabled());
    QVERIFY(!drill.model.operationChoosable());
    for (int k = 1; k <= BatchModel::RowCount; ++k) {
        const BatchModel::Row& row = drill.model.row(k);
        QVERIFY(row.shown);
        QCOMPARE(row.boxEnabled, k == 1);
        QCOMPARE(row.boxText, k == 1 ? QString() : BatchModel::Unanswered);
        QVERIFY(row.question.endsWith(QLatin1String(" =")));
        QVERIFY(row.question.contains(QLatin1String(" x ")));
    }
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toInt(), 1);
}

void BatchModelTest::eachProblemSharesNothingWithTheOneBefore_data()
{
    QTest::addColumn<int>("row");
    for (int row = 1; row <= BatchModel::RowCount; ++row)
        QTest::addRow("row %d", row) << row;
}

void BatchModelTest::eachProblemSharesNothingWithTheOneBefore()
{
    // A change of operation makes a preview; "Go!" follows its last problem.
    QFETCH(int, row);
    Drill drill;
    drill.model.chooseOperation(Operation::Addition);
    const BatchModel::Row lastPreview = drill.model.row(4);
    drill.model.go();

    const BatchModel::Row& before = row == 1 ? lastPreview : drill.model.row(row - 1);
    const std::optional<Question> previous = parseQuestion(before.question);
    const std::optional<Question> current = parseQuestion(drill.model.row(row).question);
    QVERIFY2(previous && current, qPrintable(before.question + drill.model.row(row).question));
    QCOMPARE(current->sign, u'+');
    QVERIFY(current->a != previous->a);
    QVERIFY(current->b != previous->b);
    QVERIFY(drill.model.row(row).answer != before.answer);
}

void BatchModelTest::rowPassesOnlyAtItsAnswer_data()
{
    QTest::addColumn<QString>("typed"); // "A" stands for the answer
    QTest::addColumn<bool>("passed");
    QTest::addColumn<int>("row");
    const struct {
        const char* name;
        const char* typed;
        bool passed;
    } cases[] = { { "the answer", "A", true },
        { "wrong, taken back, then right", "W\b\b\bA", true }, { "a leading zero", "0A", false },
        { "Q before it", "QA", false }, { "wrong", "W", false } };
    for (const auto& c : cases)
        for (int row : { 1, 5, 10, 20 })
            QTest::addRow("%s, row %d", c.name, row)
                << QString::fromLatin1(c.typed) << c.passed << row;
}

void BatchModelTest::rowPassesOnlyAtItsAnswer()
{
    QFETCH(QString, typed);
    QFETCH(bool, passed);
    QFETCH(int, row);
    Drill drill;
    drill.model.go();
    drill.answerUpTo(row - 1);
    const QString answer = drill.model.row(row).answer;
    QString keys = typed;
    keys.replace(QLatin1Char('W'), WrongAnswer(answer)).replace(QLatin1Char('A'), answer);
    drill.type(keys);
    // A row whose answer is 0 passes at the leading zero itself.
    const bool expected = passed || (keys.startsWith(QLatin1Char('0')) && answer == u"0");
    QCOMPARE(!drill.model.row(row).shown, expected);
    if (!expected)
        QCOMPARE(drill.model.currentRow(), row);
}

void BatchModelTest::enterWipesTheBox()
{
    Drill drill;
    drill.model.go();
    const QString wrong = WrongAnswer(drill.model.row(1).answer);
    drill.type(wrong);
    QCOMPARE(drill.model.row(1).boxText, wrong);
    drill.type(QStringLiteral("\r"));
    QCOMPARE(drill.model.row(1).boxText, QString());
    drill.type(QStringLiteral("\r"));
    QCOMPARE(drill.model.row(1).boxText, QString());
    drill.answerUpTo(1);
    QCOMPARE(drill.model.currentRow(), 2);
}

void BatchModelTest::hintTimerTick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("passedOver");
    for (int row = 2; row <= 19; ++row)
        QTest::addRow("row %d", row) << row << (row != 10);
    QTest::newRow("row 20") << 20 << false;
}

void BatchModelTest::hintTimerTick()
{
    QFETCH(int, row);
    QFETCH(bool, passedOver);
    Drill drill;
    drill.model.go();
    drill.answerUpTo(row - 1);
    QSignalSpy restarted(&drill.model, &BatchModel::hintTimerRestarted);
    QSignalSpy boxTexts(&drill.model, &BatchModel::rowChanged);

    drill.model.hintTimerTicked();

    QCOMPARE(drill.model.currentRow(), passedOver ? row + 1 : row);
    QCOMPARE(drill.model.row(row).shown, !passedOver);
    if (passedOver) {
        // The pupil sees "-" in the box for an instant as the row goes.
        QCOMPARE(drill.model.row(row).boxText, QStringLiteral("-"));
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(drill.model.row(row + 1).boxText, QString());
    } else {
        QCOMPARE(boxTexts.count(), 0);
        // An earlier tick does not carry over to the next row.
        drill.answerUpTo(row);
        if (row == 10) {
            drill.type(QStringLiteral("Q"));
            QCOMPARE(drill.model.currentRow(), 11);
        }
    }
}

void BatchModelTest::enterBeforeATickEmptiesTheNextBox()
{
    // Enter is the last key typed on row 5; a tick passes row 5, and while
    // Enter is still the last key, row 6's "-" is wiped at once yet still passes.
    Drill drill;
    drill.model.go();
    drill.answerUpTo(4);
    drill.type(WrongAnswer(drill.model.row(5).answer));
    drill.type(QStringLiteral("\r"));
    drill.model.hintTimerTicked();
    QCOMPARE(drill.model.currentRow(), 6);
    QCOMPARE(drill.model.row(5).boxText, QString());
    drill.model.hintTimerTicked();
    QCOMPARE(drill.model.currentRow(), 7);
    QCOMPARE(drill.model.row(6).boxText, QString());
}

void BatchModelTest::rowOneTimesOutOnlyInTheFirstBatch()
{
    Drill drill;
    QVERIFY(drill.model.hintTimerRunning());
    drill.model.go();
    drill.model.hintTimerTicked();
    QCOMPARE(drill.model.row(1).boxText, QString());
    QCOMPARE(drill.model.currentRow(), 1);
    // Whatever changes the box next passes the row, wrong or not.
    drill.type(QStringLiteral("Q"));
    QCOMPARE(drill.model.currentRow(), 2);

    QSignalSpy stopped(&drill.model, &BatchModel::hintTimerStopped);
    drill.answerUpTo(20);
    QCOMPARE(stopped.count(), 1);
    drill.model.returnToIdle();
    drill.model.go();
    // The timer stays stopped until row 1 is passed by its answer.
    QVERIFY(!drill.model.hintTimerRunning());
    drill.answerUpTo(1);
    QVERIFY(drill.model.hintTimerRunning());
}

void BatchModelTest::enterCarriesIntoThePreviewAndTheNextBatch()
{
    Drill drill;
    drill.model.go();
    drill.answerUpTo(3);
    drill.type(QStringLiteral("\r"));
    drill.model.abandon();

    QVERIFY(!drill.model.inBatch());
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(drill.model.row(k).shown);
        QVERIFY(!drill.model.row(k).boxEnabled);
        QCOMPARE(drill.model.row(k).boxText, QString());
    }
    // Only a box whose text changes is wiped: rows 5 to 20 still hold " ?".
    drill.model.go();
    for (int k = 1; k <= BatchModel::RowCount; ++k)
        QCOMPARE(drill.model.row(k).boxText, k <= 4 ? QString() : BatchModel::Unanswered);
    // The next character typed ends it.
    drill.type(QStringLiteral("5"));
    drill.model.abandon();
    QCOMPARE(drill.model.row(1).boxText, BatchModel::Unanswered);
}

void BatchModelTest::batchSeconds_data()
{
    QTest::addColumn<std::uint32_t>("start");
    QTest::addColumn<std::uint32_t>("elapsed");
    QTest::addColumn<int>("seconds");
    QTest::newRow("under a second") << 5000u << 999u << 0;
    QTest::newRow("a second and a half") << 5000u << 1500u << 1;
    QTest::newRow("59.9 seconds") << 5000u << 59900u << 59;
    QTest::newRow("a minute") << 5000u << 60000u << 60;
    QTest::newRow("across the counter's wrap") << 0xFFFFF000u << 47000u << 47;
}

void BatchModelTest::batchSeconds()
{
    QFETCH(std::uint32_t, start);
    QFETCH(std::uint32_t, elapsed);
    QFETCH(int, seconds);
    Drill drill;
    drill.ticks = start;
    drill.model.go();
    drill.answerUpTo(19);
    QSignalSpy finished(&drill.model, &BatchModel::batchFinished);
    drill.ticks = start + elapsed;
    drill.answerUpTo(20);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), seconds);
    QCOMPARE(drill.model.currentRow(), 0);
    QVERIFY(!drill.model.inBatch());
    QVERIFY(!drill.model.hintTimerRunning());
    // The window reports the time first; the operation stays fixed until then.
    QVERIFY(!drill.model.operationChoosable());
    drill.model.returnToIdle();
    QVERIFY(drill.model.operationChoosable());
    QVERIFY(!drill.model.batchLook());
    QVERIFY(drill.model.goEnabled());
}

void BatchModelTest::goEnabled()
{
    Drill drill;
    QVERIFY(drill.model.goEnabled());

    drill.model.pupilLeft();
    QVERIFY(!drill.model.goEnabled());
    // Without a pupil a new preview leaves "Go!" disabled.
    drill.model.chooseOperation(Operation::Addition);
    QVERIFY(!drill.model.goEnabled());

    drill.model.pupilChosen();
    QVERIFY(drill.model.goEnabled());
    drill.model.chooseOperation(Operation::Multiplication);
    QVERIFY(drill.model.goEnabled());
}

void BatchModelTest::abandonLeavesNoTime()
{
    Drill drill;
    drill.model.go();
    drill.answerUpTo(7);
    QSignalSpy finished(&drill.model, &BatchModel::batchFinished);
    drill.model.abandon();

    QCOMPARE(finished.count(), 0);
    QVERIFY(!drill.model.inBatch());
    QVERIFY(!drill.model.hintTimerRunning());
    QVERIFY(drill.model.operationChoosable());
    QVERIFY(drill.model.goEnabled());
    for (int k = 5; k <= BatchModel::RowCount; ++k)
        QVERIFY(!drill.model.row(k).shown);
}

void BatchModelTest::eachRowsTimeAndTries_data()
{
    QTest::addColumn<int>("row");
    // "A" the answer, "W" a wrong answer, "T" a tick of the hint timer, "+"
    // a second passing; the rest typed as it stands.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<bool>("passedOver");

    QTest::newRow("answered") << 3 << "++A" << 2000 << 0 << false;
    QTest::newRow("a wrong answer taken back") << 3 << "+W\b\b\bA" << 1000 << 1 << false;
    QTest::newRow("two wrong answers") << 3 << "W\b\b\bW\b\b\bA" << 0 << 2 << false;
    QTest::newRow("a wrong answer wiped by Enter, then another")
        << 3 << "W\rW\b\b\bA" << 0 << 2 << false;
    QTest::newRow("a leading zero") << 3 << "0\bA" << 0 << 1 << false;
    QTest::newRow("passed over by the hint timer") << 5 << "+T" << 1000 << 0 << true;
    QTest::newRow("wrong, then passed over") << 5 << "WT" << 0 << 1 << true;
    QTest::newRow("row 10 waited on") << 10 << "+TT+A" << 2000 << 0 << false;
    QTest::newRow("row 1 answered") << 1 << "+A" << 1000 << 0 << false;
    QTest::newRow("row 1 passed by the first key after a tick") << 1 << "T+Q" << 1000 << 1 << true;
    QTest::newRow("row 20") << 20 << "+W\b\b\b+A" << 2000 << 1 << false;
}

void BatchModelTest::eachRowsTimeAndTries()
{
    QFETCH(int, row);
    QFETCH(QString, steps);
    QFETCH(int, milliseconds);
    QFETCH(int, wrongTries);
    QFETCH(bool, passedOver);

    Drill drill;
    drill.model.go();
    drill.answerUpTo(row - 1);
    const QString answer = drill.model.row(row).answer;
    for (const QChar step : steps) {
        if (step == u'+')
            drill.ticks += 1000;
        else if (step == u'T')
            drill.model.hintTimerTicked();
        else if (step == u'A')
            drill.type(answer);
        else if (step == u'W')
            drill.type(WrongAnswer(answer));
        else
            drill.type(step);
    }
    QVERIFY(!drill.model.row(row).shown);

    const BatchModel::Answer& got = drill.model.answers()[row - 1];
    QCOMPARE(int(got.milliseconds), milliseconds);
    QCOMPARE(int(got.wrongTries), wrongTries);
    QCOMPARE(got.passedOver, passedOver);
    // The operands are the row's problem.
    QVERIFY(drill.model.row(row).question.startsWith(QString::number(got.left)));
    QVERIFY(
        drill.model.row(row).question.endsWith(QString::number(got.right) + QStringLiteral(" =")));
    // The next row's time starts when this one was passed.
    if (row < BatchModel::RowCount) {
        drill.ticks += 700;
        drill.answerUpTo(row + 1);
        QCOMPARE(int(drill.model.answers()[row].milliseconds), 700);
    }
}

QTEST_GUILESS_MAIN(BatchModelTest)
#include "tst_batch_model.moc"
