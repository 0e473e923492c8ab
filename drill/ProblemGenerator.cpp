// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ProblemGenerator.h"

// Reseeding restarts the whole sequence, so the same seed gives the same problems after it.
void ProblemGenerator::seed(std::uint32_t seed) { engine_.seed(seed); }

int ProblemGenerator::random(int n)
{
    // n must be at least 1; random(2) gives 0 or 1, an even chance.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::uint8_t ProblemGenerator::drawOperand()
{
    int x = random(OperandLimit);
    // 0 and 1 are each given a second chance to become another digit, which
    // makes them about half as frequent as 2..9.
    if (x == 0 && random(2) == 1)
        x = random(9) + 1;
    // A 0 that was redrawn as 1 faces this check too, so it may move on again to 2..9.
    if (x == 1 && random(2) == 1)
        x = random(8) + 2;
    return static_cast<std::uint8_t>(x);
}

Problem MakeProblem(Operation operation, int left, int right)
{
    const bool addition = operation == Operation::Addition;
    return { QString::number(left) + (addition ? QStringLiteral(" + ") : QStringLiteral(" x "))
            + QString::number(right) + QStringLiteral(" ="),
        QString::number(addition ? left + right : left * right), left, right };
}

Problem ProblemGenerator::makeProblem(Operation operation)
{
    const bool addition = operation == Operation::Addition;
    std::uint8_t a, b, r;
    // The inner loops redraw each operand until it differs from the previous one, and the outer
    // loop redraws both until the result differs too; the last values start at 0, so without
    // forgetLastProblem the first problem avoids 0 everywhere.
    do {
        do
            a = drawOperand();
        while (a == lastLeft_);
        do
            b = drawOperand();
        while (b == lastRight_);
        // At most 18 or 81, so a result always fits and never equals None.
        r = static_cast<std::uint8_t>(addition ? a + b : a * b);
    } while (r == lastResult_);

    lastLeft_ = a;
    lastRight_ = b;
    lastResult_ = r;

    return MakeProblem(operation, a, b);
}

void ProblemGenerator::forgetLastProblem()
{
    // None is 255, which no operand or result reaches, so the next draws pass every check.
    lastLeft_ = None;
    lastRight_ = None;
    lastResult_ = None;
}
