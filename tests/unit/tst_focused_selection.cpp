// SPDX-License-Identifier: GPL-3.0-or-later
// The focused batch: which facts its twenty rows hold, in which order, and
// in which order of operands.
#include "drill/FocusedSelection.h"
#include "support/Question.h"

#include <QPoint>
#include <QSet>
#include <QTest>

#include <random>

using Focused::Candidate;

namespace {

// M and A shorten the two operations that the data rows and calls below use.
constexpr auto M = Operation::Multiplication;
constexpr auto A = Operation::Addition;

// Gives one key for a fact whatever the order of its operands: 7 and 3 give 3 * 10 + 7 = 37, as do
// 3 and 7. With operands 0 to 9 each unordered pair has its own key, and 0 with 0 gives 0.
int FactOf(int left, int right) { return std::min(left, right) * 10 + std::max(left, right); }
int FactOf(const Problem& problem) { return FactOf(problem.left, problem.right); }

// Every fact of an operation, unseen targets.
std::vector<Candidate> AllFacts()
{
    // Starting b at a takes each unordered pair once, with smaller <= larger: 10 + 9 + ... + 1 =
    // 55 facts.
    std::vector<Candidate> facts;
    for (int a = 0; a < 10; ++a) {
        for (int b = a; b < 10; ++b) {
            Candidate fact;
            fact.smaller = static_cast<std::uint8_t>(a);
            fact.larger = static_cast<std::uint8_t>(b);
            fact.unseen = true;
            facts.push_back(fact);
        }
    }
    return facts;
}

// Matches by the order-free key, so a problem's left and right find their fact in either order. It
// returns a reference that callers change, and qFatal ends the run when no fact matches.
Candidate& Find(std::vector<Candidate>& facts, int left, int right)
{
    for (Candidate& fact : facts)
        if (FactOf(fact.smaller, fact.larger) == FactOf(left, right))
            return fact;
    qFatal("no such fact");
}

// A pupil part of the way: some facts fluent, last seen at various times,
// the others targets with various needs, a few never seen.
std::vector<Candidate> MidwayFacts(std::mt19937& engine, int fluentShare)
{
    // About one fact in ten is drawn unseen and skips the other draws. Each seen fact gets
    // lastSeen 0 to 99999, a random last order, fluency with a chance of fluentShare percent and
    // need 1000 to 9999. Every draw advances the caller's engine, so the rounds of a loop get
    // different states.
    std::vector<Candidate> facts = AllFacts();
    for (Candidate& fact : facts) {
        fact.unseen = engine() % 10 == 0;
        if (fact.unseen)
            continue;
        fact.lastSeen = engine() % 100000;
        fact.lastShownLargerFirst = engine() % 2;
        fact.fluent = static_cast<int>(engine() % 100) < fluentShare;
        fact.need = 1000 + engine() % 9000;
    }
    return facts;
}

// Targets are the facts not fluent, keyed by FactOf; the tests count the other rows as reviews.
QSet<int> TargetFacts(const std::vector<Candidate>& facts)
{
    QSet<int> targets;
    for (const Candidate& fact : facts)
        if (!fact.fluent)
            targets.insert(FactOf(fact.smaller, fact.larger));
    return targets;
}

// Counts the rows of a batch whose fact is a target, in either operand order.
int TargetRows(const QList<Problem>& batch, const std::vector<Candidate>& facts)
{
    const QSet<int> targets = TargetFacts(facts);
    return static_cast<int>(std::count_if(batch.begin(), batch.end(),
        [&](const Problem& problem) { return targets.contains(FactOf(problem)); }));
}

// Counts neighbouring pairs that Focused::Clash flags: n rows give n - 1 pairs, and a batch of 0
// or 1 row gives 0.
int Clashes(Operation operation, const QList<Problem>& batch)
{
    int clashes = 0;
    for (qsizetype i = 1; i < batch.size(); ++i)
        clashes += Focused::Clash(operation, batch[i - 1], batch[i]) ? 1 : 0;
    return clashes;
}

} // namespace

class FocusedSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void problemTexts();
    void rowsForTargetsAndReviews_data();
    void rowsForTargetsAndReviews();
    void eachFactAtMostOnce();
    void mostNeededTargetsFirst();
    void passedOverFactsComeBack();
    void targetsFromTheFocusOnly_data();
    void targetsFromTheFocusOnly();
    void reviewsLongestUnseenFirst();
    void clashRule_data();
    void clashRule();
    void neighboursShareNothing_data();
    void neighboursShareNothing();
    void ordersTakeTurns();
    void sameSeedSameBatch();
};

// Each batch is drawn from all 55 facts, unseen, with default settings. Every question has to
// parse back to its own operands and sign, and the answer has to be the product or the sum.
void FocusedSelectionTest::problemTexts()
{
    std::mt19937 engine(1);
    for (const Operation operation : { M, A }) {
        const QList<Problem> batch
            = Focused::SelectBatch(AllFacts(), operation, Focused::Settings(), engine);
        QCOMPARE(batch.size(), Focused::RowCount);
        for (const Problem& problem : batch) {
            const std::optional<Question> question = parseQuestion(problem.question);
            QVERIFY2(question, qPrintable(problem.question));
            QCOMPARE(question->a, problem.left);
            QCOMPARE(question->b, problem.right);
            QCOMPARE(question->sign, operation == M ? QChar(u'x') : QChar(u'+'));
            QCOMPARE(problem.answer,
                QString::number(
                    operation == M ? problem.left * problem.right : problem.left + problem.right));
        }
    }
    // The text form itself: operand, sign, operand and "=" separated by spaces.
    QCOMPARE(MakeProblem(M, 7, 8).question, QStringLiteral("7 x 8 ="));
    QCOMPARE(MakeProblem(A, 3, 9).answer, QStringLiteral("12"));
}

void FocusedSelectionTest::rowsForTargetsAndReviews_data()
{
    QTest::addColumn<int>("targetRows");
    QTest::addColumn<int>("fluent"); // of the 55 facts, the rest targets
    QTest::addColumn<int>("expectedTargets");

    // Trace: 55 facts, 30 fluent, so 25 targets: 10 target rows and 10 reviews.
    QTest::newRow("half and half") << 10 << 30 << 10;
    QTest::newRow("eight target rows") << 8 << 30 << 8;
    // Only 4 targets are left, so only 4 rows are targets and the other 16 review.
    QTest::newRow("few targets left: the rest review") << 10 << 51 << 4;
    // 6 fluent facts fill only 6 review rows, so 14 rows are targets.
    QTest::newRow("few fluent facts: further targets") << 10 << 6 << 14;
    QTest::newRow("a new pupil: all targets") << 10 << 0 << 20;
    QTest::newRow("all fluent: all reviews") << 10 << 55 << 0;
}

void FocusedSelectionTest::rowsForTargetsAndReviews()
{
    QFETCH(int, targetRows);
    QFETCH(int, fluent);
    QFETCH(int, expectedTargets);
    std::mt19937 engine(7);
    std::vector<Candidate> facts = AllFacts();
    // Every fact is seen, each with its own lastSeen and the same need, so which facts are fluent
    // is the only thing that differs between rows of the table.
    for (std::size_t i = 0; i < facts.size(); ++i) {
        facts[i].unseen = false;
        facts[i].lastSeen = static_cast<std::int64_t>(i);
        facts[i].need = 5000;
    }
    // The shuffle runs before fluency is marked, so the first `fluent` facts in shuffled order
    // become the fluent ones, not the facts with a 0.
    std::shuffle(facts.begin(), facts.end(), engine);
    for (int i = 0; i < fluent; ++i)
        facts[static_cast<std::size_t>(i)].fluent = true;
    Focused::Settings settings;
    settings.targetRows = targetRows;
    const QList<Problem> batch = Focused::SelectBatch(facts, M, settings, engine);
    QCOMPARE(batch.size(), 20);
    QCOMPARE(TargetRows(batch, facts), expectedTargets);
}

void FocusedSelectionTest::eachFactAtMostOnce()
{
    std::mt19937 engine(11);
    // Over 300 rounds the fluent share runs from 0 to 99 percent and the operation alternates. A
    // fact shown as 3 x 7 and again as 7 x 3 counts as a repeat, because the key ignores order.
    for (int round = 0; round < 300; ++round) {
        const std::vector<Candidate> facts = MidwayFacts(engine, round % 100);
        const QList<Problem> batch = Focused::SelectBatch(facts, round % 2 ? A : M, {}, engine);
        QSet<int> seen;
        for (const Problem& problem : batch) {
            QVERIFY2(!seen.contains(FactOf(problem)), qPrintable(problem.question));
            seen.insert(FactOf(problem));
        }
        // Twenty distinct keys also prove that the batch has twenty rows.
        QCOMPARE(seen.size(), 20);
    }
}

void FocusedSelectionTest::mostNeededTargetsFirst()
{
    std::mt19937 engine(3);
    // Facts 0 to 29 are targets and the rest fluent. Need rises with the index, 1000 + 100 * i, so
    // fact 29 (3900) is the most needed.
    std::vector<Candidate> facts = AllFacts();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        facts[i].unseen = false;
        facts[i].lastSeen = 10;
        facts[i].fluent = i >= 30;
        facts[i].need = static_cast<double>(1000 + i * 100);
    }
    // The two most needed answered right and quick today: they rest, after
    // the other targets.
    facts[29].resting = true;
    facts[28].resting = true;
    // Two never answered: they come before any answered target.
    Find(facts, 0, 0).unseen = true;
    // In AllFacts order these are facts 0 and 1, both targets.
    Find(facts, 0, 0).need = 0;
    Find(facts, 0, 1).unseen = true;
    Find(facts, 0, 1).need = 0;
    const QList<Problem> batch = Focused::SelectBatch(facts, M, {}, engine);
    // Trace: of targets 0 to 29, facts 0 and 1 are unseen and 28 and 29 rest, which leaves 2 to
    // 27. The default ten target rows hold the 2 unseen facts, then 8 by need.
    QSet<int> expected { FactOf(0, 0), FactOf(0, 1) };
    // The 8 most needed of the other 26 targets: facts 20 to 27.
    for (std::size_t i = 20; i < 28; ++i)
        expected.insert(FactOf(facts[i].smaller, facts[i].larger));
    const QSet<int> allTargets = TargetFacts(facts);
    QSet<int> targets;
    for (const Problem& problem : batch)
        if (allTargets.contains(FactOf(problem)))
            targets.insert(FactOf(problem));
    // Only the set of target rows is compared, not their order. A resting fact, or a lower-need
    // fact taken instead, makes the sets differ.
    QCOMPARE(targets, expected);
}

void FocusedSelectionTest::passedOverFactsComeBack()
{
    std::mt19937 engine(4);
    std::vector<Candidate> facts = AllFacts();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        facts[i].unseen = false;
        facts[i].lastSeen = 10;
        // Need falls with the index, so facts 40 to 51 are the least needed of all.
        facts[i].need = static_cast<double>(20000 - i * 100);
    }
    // Twelve facts passed over at their last answer, least needed of all, most
    // of them outside the focus: all twelve come back, over ten target rows.
    QSet<int> passed;
    // In AllFacts order, indices 40 to 51 are 5-5 to 5-9, 6-6 to 6-9 and 7-7 to 7-9. Only 5-9, 6-9
    // and 7-9 hold a 9.
    for (std::size_t i = 40; i < 52; ++i) {
        facts[i].passedOverLast = true;
        passed.insert(FactOf(facts[i].smaller, facts[i].larger));
    }
    Focused::Settings settings;
    // Bit n of focusOperands stands for operand n, as inFocus below reads it: 1 << 9 puts the
    // facts with a 9 in the focus.
    settings.focusOperands = 1 << 9;
    const QList<Problem> batch = Focused::SelectBatch(facts, M, settings, engine);
    QSet<int> shown;
    for (const Problem& problem : batch)
        shown.insert(FactOf(problem));
    // contains with a set checks that every passed-over fact is among the rows shown.
    QVERIFY(shown.contains(passed));
}

void FocusedSelectionTest::targetsFromTheFocusOnly_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("fluentShare");

    // 0xf << 6 sets bits 6 to 9, and 0b11 sets bits 0 and 1.
    QTest::newRow("facts with a 7") << (1 << 7) << 60;
    QTest::newRow("the 6 to 9 tables") << (0xf << 6) << 60;
    QTest::newRow("facts with a 0 or 1") << 0b11 << 60;
    // Fewer fluent facts than review rows.
    QTest::newRow("facts with a 9, few fluent") << (1 << 9) << 10;
    QTest::newRow("the 6 to 9 tables, few fluent") << (0xf << 6) << 10;
}

// Target rows hold facts of the focus, up to ten; the other rows review.
// Where there are too few fluent facts to review, further facts of the focus
// come first, and only then facts outside it, standing in for reviews.
void FocusedSelectionTest::targetsFromTheFocusOnly()
{
    QFETCH(int, focus);
    QFETCH(int, fluentShare);
    std::mt19937 engine(17);
    for (int round = 0; round < 100; ++round) {
        std::vector<Candidate> facts = MidwayFacts(engine, fluentShare);
        // No fact is passed over, so no fact that comes back can add to the counts below.
        for (Candidate& fact : facts)
            fact.passedOverLast = false;
        // A fact is in the focus when either of its operands has its bit set.
        auto inFocus = [&](int a, int b) { return (focus >> a & 1) || (focus >> b & 1); };
        int focusTargets = 0;
        int fluent = 0;
        for (const Candidate& fact : facts) {
            focusTargets += !fact.fluent && inFocus(fact.smaller, fact.larger);
            fluent += fact.fluent;
        }
        Focused::Settings settings;
        settings.focusOperands = static_cast<std::uint16_t>(focus);
        const QList<Problem> batch = Focused::SelectBatch(facts, M, settings, engine);
        int targetsInFocus = 0;
        int targetsOutside = 0;
        int reviews = 0;
        for (const Problem& problem : batch) {
            const Candidate& fact = Find(facts, problem.left, problem.right);
            if (fact.fluent)
                ++reviews;
            else if (inFocus(problem.left, problem.right))
                ++targetsInFocus;
            else
                ++targetsOutside;
        }
        // Trace with 4 focus targets and 5 fluent facts: firstTargets 4, reviews min(5, 16) = 5,
        // targetsInFocus min(4, 15) = 4, and targetsOutside 11 fills the rest.
        const int firstTargets = std::min(focusTargets, 10);
        QCOMPARE(reviews, std::min(fluent, 20 - firstTargets));
        QCOMPARE(targetsInFocus, std::min(focusTargets, 20 - reviews));
        QCOMPARE(targetsOutside, 20 - reviews - targetsInFocus);
    }
}

void FocusedSelectionTest::reviewsLongestUnseenFirst()
{
    std::mt19937 engine(8);
    std::vector<Candidate> facts = AllFacts();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        facts[i].unseen = false;
        // Indices 0, 5, ..., 50 are the 11 targets. With 11 targets there are 10 target rows, so
        // 10 rows review.
        facts[i].fluent = i % 5 != 0; // 44 fluent, 11 targets
        // 37 and 55 share no factor, so i * 37 % 55 takes every value 0 to 54 once, and no two
        // facts share a lastSeen.
        facts[i].lastSeen = static_cast<std::int64_t>((i * 37) % 55) * 1000;
    }
    std::vector<std::int64_t> fluentSeen;
    for (const Candidate& fact : facts)
        if (fact.fluent)
            fluentSeen.push_back(fact.lastSeen);
    std::sort(fluentSeen.begin(), fluentSeen.end());
    const QList<Problem> batch = Focused::SelectBatch(facts, M, {}, engine);
    std::vector<std::int64_t> reviewed;
    for (const Problem& problem : batch) {
        const Candidate& fact = Find(facts, problem.left, problem.right);
        if (fact.fluent)
            reviewed.push_back(fact.lastSeen);
    }
    std::sort(reviewed.begin(), reviewed.end());
    QCOMPARE(reviewed.size(), std::size_t(10));
    // Both lists are sorted, so the reviews have to be exactly the ten fluent facts seen longest
    // ago.
    QVERIFY(std::equal(reviewed.begin(), reviewed.end(), fluentSeen.begin()));
}

void FocusedSelectionTest::clashRule_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QPoint>("one");
    QTest::addColumn<QPoint>("other");
    QTest::addColumn<bool>("clash");
    QTest::newRow("nothing shared") << M << QPoint(2, 3) << QPoint(4, 5) << false;
    QTest::newRow("the same left operand") << M << QPoint(7, 2) << QPoint(7, 5) << true;
    QTest::newRow("the same right operand") << M << QPoint(2, 9) << QPoint(6, 9) << true;
    // 7 x 8 then 8 x 3 shares the 8, which moves from right to left.
    QTest::newRow("an operand changing place") << M << QPoint(7, 8) << QPoint(8, 3) << true;
    // 6 x 4 and 3 x 8 both make 24.
    QTest::newRow("the same product") << M << QPoint(6, 4) << QPoint(3, 8) << true;
    QTest::newRow("the same sum") << A << QPoint(4, 5) << QPoint(3, 6) << true;
    // 4 + 5 = 9 against 3 + 7 = 10, with no operand shared.
    QTest::newRow("a sum and nothing shared") << A << QPoint(4, 5) << QPoint(3, 7) << false;
    QTest::newRow("an operand shared in a sum") << A << QPoint(5, 1) << QPoint(3, 5) << true;
}

void FocusedSelectionTest::clashRule()
{
    QFETCH(Operation, operation);
    QFETCH(QPoint, one);
    QFETCH(QPoint, other);
    QFETCH(bool, clash);
    const Problem first = MakeProblem(operation, one.x(), one.y());
    const Problem second = MakeProblem(operation, other.x(), other.y());
    QCOMPARE(Focused::Clash(operation, first, second), clash);
    // Both orders are checked, so Clash has to give the same answer whichever problem comes first.
    QCOMPARE(Focused::Clash(operation, second, first), clash);
}

void FocusedSelectionTest::neighboursShareNothing_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("fluentShare");

    QTest::newRow("multiplication") << int(M) << 0 << 50;
    QTest::newRow("addition") << int(A) << 0 << 50;
    QTest::newRow("new pupil, multiplication") << int(M) << 0 << 0;
    QTest::newRow("new pupil, addition") << int(A) << 0 << 0;
    QTest::newRow("all fluent") << int(M) << 0 << 100;
    // Ten targets with a 7 each: only a strict turn with reviews keeps them
    // apart.
    QTest::newRow("facts with a 7") << int(M) << (1 << 7) << 80;
    QTest::newRow("the 6 to 9 tables") << int(M) << (0xf << 6) << 60;
}

// Whenever the facts allow an order without any shared operand or result,
// the batch has one. The states here all allow one (the neighbours of a 7
// fact can always be reviews without a 7).
void FocusedSelectionTest::neighboursShareNothing()
{
    QFETCH(int, operation);
    QFETCH(int, focus);
    QFETCH(int, fluentShare);
    std::mt19937 engine(21);
    Focused::Settings settings;
    settings.focusOperands = static_cast<std::uint16_t>(focus);
    for (int round = 0; round < 200; ++round) {
        std::vector<Candidate> facts = MidwayFacts(engine, fluentShare);
        // For the 7 row the random fluency is overwritten: the ten facts with a 7 (0-7 to 7-7, 7-8
        // and 7-9) are targets and all others fluent. None is unseen.
        if (focus == 1 << 7) {
            // Every fact with a 7 a target, and every other fact fluent.
            for (Candidate& fact : facts) {
                fact.fluent = fact.smaller != 7 && fact.larger != 7;
                fact.unseen = false;
            }
        }
        const QList<Problem> batch
            = Focused::SelectBatch(facts, static_cast<Operation>(operation), settings, engine);
        QCOMPARE(batch.size(), 20);
        // Over 200 states, any two neighbouring rows sharing an operand or a result fail.
        QCOMPARE(Clashes(static_cast<Operation>(operation), batch), 0);
    }
}

void FocusedSelectionTest::ordersTakeTurns()
{
    std::mt19937 engine(9);
    std::vector<Candidate> facts = AllFacts();
    for (Candidate& fact : facts) {
        fact.unseen = false;
        fact.lastSeen = 5;
        // The parity of the sum decides each fact's last order, so the batch has both.
        fact.lastShownLargerFirst = (fact.smaller + fact.larger) % 2;
    }
    // Twenty facts only, so that every one is in the batch.
    facts.resize(20);
    const QList<Problem> batch = Focused::SelectBatch(facts, M, {}, engine);
    for (const Problem& problem : batch) {
        const Candidate& fact = Find(facts, problem.left, problem.right);
        // Doubles look the same in either order.
        if (fact.smaller == fact.larger)
            continue;
        // Shown in the other order than the last time.
        QCOMPARE(problem.left > problem.right, !fact.lastShownLargerFirst);
    }

    // Fed back batch after batch, each fact comes in both orders in turn.
    std::vector<Candidate> few = AllFacts();
    // Without doubles, the first 20 facts are 0-1 to 0-9, 1-2 to 1-9 and 2-3 to 2-5.
    few.erase(std::remove_if(few.begin(), few.end(),
                  [](const Candidate& fact) { return fact.smaller == fact.larger; }),
        few.end());
    few.resize(20);
    QMap<int, QList<bool>> shownLargerFirst;
    for (int round = 0; round < 4; ++round) {
        // With exactly 20 facts, each batch holds all of them, and each row's order and time are
        // written back as its last showing.
        for (const Problem& problem : Focused::SelectBatch(few, M, {}, engine)) {
            Candidate& fact = Find(few, problem.left, problem.right);
            fact.lastSeen = round;
            fact.unseen = false;
            fact.lastShownLargerFirst = problem.left > problem.right;
            shownLargerFirst[FactOf(problem)].append(problem.left > problem.right);
        }
    }
    // All 20 facts show up in all 4 rounds, and each one's order flips every round.
    QCOMPARE(shownLargerFirst.size(), 20);
    for (const QList<bool>& orders : shownLargerFirst) {
        QCOMPARE(orders.size(), 4);
        for (qsizetype i = 1; i < orders.size(); ++i)
            QVERIFY(orders[i] != orders[i - 1]);
    }
}

void FocusedSelectionTest::sameSeedSameBatch()
{
    std::mt19937 stateEngine(2);
    const std::vector<Candidate> facts = MidwayFacts(stateEngine, 50);
    std::mt19937 one(77), other(77);
    // Two engines with the same seed and the same state have to give the same questions row by
    // row.
    const QList<Problem> first = Focused::SelectBatch(facts, M, {}, one);
    const QList<Problem> second = Focused::SelectBatch(facts, M, {}, other);
    for (qsizetype i = 0; i < first.size(); ++i)
        QCOMPARE(first[i].question, second[i].question);
}

QTEST_GUILESS_MAIN(FocusedSelectionTest)
#include "tst_focused_selection.moc"
