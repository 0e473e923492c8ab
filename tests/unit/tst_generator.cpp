// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ProblemGenerator.h"
#include "support/Question.h"

#include <QTest>

#include <array>

namespace {

// Operands and result of a parsed problem, with -1 in all three when the text does not parse.
struct Parsed {
    int left, right, result;
    bool multiplication;
};

// A text that does not parse or whose sign is neither x nor + gives -1s; the result comes from the
// answer text through toInt.
Parsed Parse(const Problem& problem)
{
    const std::optional<Question> question = parseQuestion(problem.question);
    if (!question || (question->sign != u'x' && question->sign != u'+'))
        return { -1, -1, -1, false };
    return { question->a, question->b, problem.answer.toInt(), question->sign == u'x' };
}

} // namespace

class GeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void questionAndAnswerTexts();
    void consecutiveProblemsShareNothing();
    void zeroAndOneComeHalfAsOften();
    void firstProblemAfterForgettingIsFree();
};

void GeneratorTest::questionAndAnswerTexts()
{
    ProblemGenerator generator;
    generator.seed(7);
    for (int i = 0; i < 2000; ++i) {
        // One problem in three is an addition.
        const Operation op = i % 3 == 0 ? Operation::Addition : Operation::Multiplication;
        const Problem problem = generator.makeProblem(op);
        const Parsed parsed = Parse(problem);
        QVERIFY2(parsed.left >= 0, qPrintable(problem.question));
        QCOMPARE(parsed.multiplication, op == Operation::Multiplication);
        const int expected
            = op == Operation::Addition ? parsed.left + parsed.right : parsed.left * parsed.right;
        QCOMPARE(problem.answer, QString::number(expected));
    }
}

void GeneratorTest::consecutiveProblemsShareNothing()
{
    ProblemGenerator generator;
    generator.seed(99);
    // Forgetting first means nothing before the first problem limits it.
    generator.forgetLastProblem();
    Parsed previous = Parse(generator.makeProblem(Operation::Multiplication));
    for (int i = 0; i < 50000; ++i) {
        // The operation changes now and then: the rules hold across the change.
        const Operation op = (i / 7) % 2 == 0 ? Operation::Multiplication : Operation::Addition;
        const Problem problem = generator.makeProblem(op);
        const Parsed current = Parse(problem);
        // Left, right and result each have to differ from the problem before, including across a
        // change of operation.
        QVERIFY(current.left != previous.left);
        QVERIFY(current.right != previous.right);
        QVERIFY2(current.result != previous.result, qPrintable(problem.question));
        previous = current;
    }
}

void GeneratorTest::zeroAndOneComeHalfAsOften()
{
    ProblemGenerator generator;
    generator.seed(2024);
    std::array<int, 10> counts {};
    const int problems = 200000;
    for (int i = 0; i < problems; ++i) {
        const Parsed parsed
            = Parse(generator.makeProblem(i % 2 ? Operation::Multiplication : Operation::Addition));
        // Each problem counts both of its operands, so 200000 problems give 400000 counts.
        ++counts[parsed.left];
        ++counts[parsed.right];
    }
    double othersMean = 0;
    // The mean count of the digits 2 to 9 is the standard each digit is measured against.
    for (int digit = 2; digit <= 9; ++digit)
        othersMean += counts[digit] / 8.0;
    // Alone, one draw gives 0 with 1/20 and 1 with 19/360 against 323/2880 for
    // each other digit: ratios of 0.446 and 0.471. The no-repeat rules shift
    // them a little; anything between 0.35 and 0.6 is "about half".
    for (int digit : { 0, 1 }) {
        const double ratio = counts[digit] / othersMean;
        QVERIFY2(ratio > 0.35 && ratio < 0.6, qPrintable(QString::number(ratio)));
    }
    for (int digit = 2; digit <= 9; ++digit)
        QVERIFY(std::abs(counts[digit] / othersMean - 1.0) < 0.1);
}

void GeneratorTest::firstProblemAfterForgettingIsFree()
{
    // After "7 x 8 =" the next problem may use 7, 8 and 56 again once the
    // generator has forgotten it: seen over many seeds, each comes up.
    bool sameLeft = false, sameRight = false;
    // Stops early once both operands have repeated at least once; 400 seeds is the most it tries.
    for (std::uint32_t seed = 0; seed < 400 && !(sameLeft && sameRight); ++seed) {
        ProblemGenerator generator;
        generator.seed(seed);
        const Parsed before = Parse(generator.makeProblem(Operation::Multiplication));
        generator.forgetLastProblem();
        // A repeat here is allowed only because forgetLastProblem came between the two problems.
        const Parsed after = Parse(generator.makeProblem(Operation::Multiplication));
        sameLeft = sameLeft || after.left == before.left;
        sameRight = sameRight || after.right == before.right;
    }
    QVERIFY(sameLeft);
    QVERIFY(sameRight);
}

QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
