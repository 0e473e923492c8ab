// SPDX-License-Identifier: GPL-3.0-or-later
// Which batches of focused practice follow the random rules (the first of the
// day, a pupil whose facts could not be read) and which are the pupil's own.
#include "practice/NextBatch.h"

#include <QSet>
#include <QTest>

namespace {

constexpr qint64 Today = 46000;

// A pupil who answered every multiplication fact yesterday, quickly but for
// 6 x 7, 7 x 8 and 8 x 6, and, today, optionally a batch of one operation.
Fluency::PupilFacts SlowOnThree(std::optional<Operation> todays)
{
    Fluency::PupilFacts facts;
    int row = 0;
    for (int left = 0; left <= 9; ++left) {
        for (int right = left; right <= 9; ++right) {
            const bool slow = (left == 6 && right == 7) || (left == 7 && right == 8)
                || (left == 6 && right == 8);
            facts.add(Operation::Multiplication, Today - 1, 400, row++ % 20 + 1, left, right,
                slow ? 9000 : 1500, 0, false);
        }
    }
    if (todays)
        facts.add(*todays, Today, 300, 1, 2, 3, 1200, 0, false);
    return facts;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Operation>)

class NextBatchTest : public QObject {
    Q_OBJECT

private slots:
    void whichBatchesFollowTheRandomRules_data();
    void whichBatchesFollowTheRandomRules();
    void focusedBatchTurnsTheSlowFacts();
    void groupFocusChoosesTheTargets();
};

void NextBatchTest::whichBatchesFollowTheRandomRules_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("factsRead");
    QTest::addColumn<std::optional<Operation>>("todays");
    QTest::addColumn<bool>("ownBatch");
    const auto none = std::optional<Operation>();
    QTest::newRow("random practice")
        << false << true << std::optional(Operation::Multiplication) << false;
    QTest::newRow("facts not read") << true << false << none << false;
    QTest::newRow("first batch of the day: a check batch") << true << true << none << false;
    QTest::newRow("only addition today: still a check batch")
        << true << true << std::optional(Operation::Addition) << false;
    QTest::newRow("second batch of the day")
        << true << true << std::optional(Operation::Multiplication) << true;
}

void NextBatchTest::whichBatchesFollowTheRandomRules()
{
    QFETCH(bool, focused);
    QFETCH(bool, factsRead);
    QFETCH(std::optional<Operation>, todays);
    QFETCH(bool, ownBatch);
    PracticeSettings settings;
    settings.mode = focused ? PracticeSettings::Mode::Focused : PracticeSettings::Mode::Random;
    const Fluency::PupilFacts facts = SlowOnThree(todays);
    std::mt19937 engine(7);
    const QList<Problem> problems = NextBatch::Choose(
        settings, factsRead ? &facts : nullptr, Operation::Multiplication, Today, engine);
    QCOMPARE(problems.size(), ownBatch ? 20 : 0);
}

void NextBatchTest::focusedBatchTurnsTheSlowFacts()
{
    PracticeSettings settings;
    settings.mode = PracticeSettings::Mode::Focused;
    const Fluency::PupilFacts facts = SlowOnThree(Operation::Multiplication);
    std::mt19937 engine(11);
    QStringList first;
    for (const Problem& problem :
        NextBatch::Choose(settings, &facts, Operation::Multiplication, Today, engine))
        first << problem.question;
    for (const QString& slow : { "6 x 7 =", "7 x 8 =", "6 x 8 =" }) {
        const QString turned = QStringLiteral("%1 x %2 =").arg(slow[4]).arg(slow[0]);
        // Yesterday's order was smaller first: today's is the other.
        QVERIFY2(first.contains(turned), qPrintable(first.join(", ")));
    }
}

void NextBatchTest::groupFocusChoosesTheTargets()
{
    PracticeSettings settings;
    settings.mode = PracticeSettings::Mode::Focused;
    settings.focus[static_cast<int>(Operation::Multiplication)] = 1 << 2; // facts with a 2
    const Fluency::PupilFacts facts = SlowOnThree(Operation::Multiplication);
    std::mt19937 engine(3);
    const QList<Problem> problems
        = NextBatch::Choose(settings, &facts, Operation::Multiplication, Today, engine);
    QCOMPARE(problems.size(), 20);
    // Every fact with a 2 is a target; the slow facts lie outside the focus
    // and, the most needed of all, are the last to fill a free row.
    QSet<int> withATwo;
    for (const Problem& problem : problems) {
        const QSet<int> operands = { problem.left, problem.right };
        QVERIFY2(operands != QSet<int>({ 6, 7 }) && operands != QSet<int>({ 7, 8 })
                && operands != QSet<int>({ 6, 8 }),
            qPrintable(problem.question));
        if (operands.contains(2))
            withATwo.insert(problem.left * problem.right * 100 + problem.left + problem.right);
    }
    QCOMPARE(withATwo.size(), 10);
}

QTEST_GUILESS_MAIN(NextBatchTest)
#include "tst_next_batch.moc"
