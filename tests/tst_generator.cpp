// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ProblemGenerator.h"

#include <QRegularExpression>
#include <QTest>

#include <array>

namespace {

// One problem split into operands, numeric result and operation; every field is -1 when the
// question does not have the expected shape.
struct Parsed {
    int left, right, result;
    bool multiplication;
};

Parsed Parse(const TurProb& problem)
{
    // Accepts only "d x d =" or "d + d =" with single digits and single blanks.
    static const QRegularExpression shape(QStringLiteral("^([0-9]) ([x+]) ([0-9]) =$"));
    const auto match = shape.match(problem.Question);
    if (!match.hasMatch())
        return {-1, -1, -1, false};
    return {match.captured(1).toInt(), match.captured(3).toInt(), problem.Answer.toInt(),
            match.captured(2) == QLatin1String("x")};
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
    generator.Randomize(7);
    for (int i = 0; i < 2000; ++i) {
        // Every third problem is an addition and the rest are multiplications, so both operations
        // are checked against their answer texts.
        const int op = i % 3 == 0 ? OpAddition : OpMultiplication;
        const TurProb problem = generator.MakeProblem(op);
        const Parsed parsed = Parse(problem);
        QVERIFY2(parsed.left >= 0, qPrintable(problem.Question));
        QCOMPARE(parsed.multiplication, op == OpMultiplication);
        // The answer text must be the plain decimal result, with no padding.
        const int expected = op == OpAddition ? parsed.left + parsed.right : parsed.left * parsed.right;
        QCOMPARE(problem.Answer, QString::number(expected));
    }
}

void GeneratorTest::consecutiveProblemsShareNothing()
{
    ProblemGenerator generator;
    generator.Randomize(99);
    // Forgetting first means the first problem has no earlier problem to differ from.
    generator.ForgetLastProblem();
    Parsed previous = Parse(generator.MakeProblem(OpMultiplication));
    for (int i = 0; i < 50000; ++i) {
        // The operation changes now and then: the rules hold across the change.
        const int op = (i / 7) % 2 == 0 ? OpMultiplication : OpAddition;
        const TurProb problem = generator.MakeProblem(op);
        const Parsed current = Parse(problem);
        QVERIFY(current.left != previous.left);
        QVERIFY(current.right != previous.right);
        // Shows the question that broke the rule.
        QVERIFY2(current.result != previous.result, qPrintable(problem.Question));
        previous = current;
    }
}

void GeneratorTest::zeroAndOneComeHalfAsOften()
{
    ProblemGenerator generator;
    generator.Randomize(2024);
    std::array<int, 10> counts{};
    const int problems = 200000;
    for (int i = 0; i < problems; ++i) {
        // Passes 0 and 1 in turn as the operation; every problem adds two operand counts.
        const Parsed parsed = Parse(generator.MakeProblem(i % 2));
        ++counts[parsed.left];
        ++counts[parsed.right];
    }
    // Mean count of the digits 2 to 9, the reference for each ratio below.
    double othersMean = 0;
    for (int digit = 2; digit <= 9; ++digit)
        othersMean += counts[digit] / 8.0;
    // Alone, one draw gives 0 with 1/20 and 1 with 19/360 against 323/2880 for
    // each other digit: ratios of 0.446 and 0.471. The no-repeat rules shift
    // them a little; anything between 0.35 and 0.6 is "about half".
    for (int digit : {0, 1}) {
        const double ratio = counts[digit] / othersMean;
        QVERIFY2(ratio > 0.35 && ratio < 0.6, qPrintable(QString::number(ratio)));
    }
    // Digits 2 to 9 each stay within 10 per cent of their mean.
    for (int digit = 2; digit <= 9; ++digit)
        QVERIFY(std::abs(counts[digit] / othersMean - 1.0) < 0.1);
}

// With the last problem forgotten, repeats must become possible; a single seed cannot show this,
// so up to 400 seeds are tried, stopping once both a repeated left and a repeated right operand
// have been seen.
void GeneratorTest::firstProblemAfterForgettingIsFree()
{
    // After "7 x 8 =" the next problem may use 7, 8 and 56 again once the
    // generator has forgotten it: seen over many seeds, each comes up.
    bool sameLeft = false, sameRight = false;
    for (std::uint32_t seed = 0; seed < 400 && !(sameLeft && sameRight); ++seed) {
        ProblemGenerator generator;
        generator.Randomize(seed);
        const Parsed before = Parse(generator.MakeProblem(OpMultiplication));
        generator.ForgetLastProblem();
        const Parsed after = Parse(generator.MakeProblem(OpMultiplication));
        sameLeft = sameLeft || after.left == before.left;
        sameRight = sameRight || after.right == before.right;
    }
    QVERIFY(sameLeft);
    QVERIFY(sameRight);
}

// The generator needs no widgets, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
