// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ProblemGenerator.h"

void ProblemGenerator::Randomize(std::uint32_t seed)
{
    engine_.seed(seed);
}

int ProblemGenerator::Random(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::uint8_t ProblemGenerator::DrawOperand()
{
    int x = Random(OperandLimit);
    // 0 and 1 are each given a second chance to become another digit, which
    // makes them about half as frequent as 2..9.
    if (x == 0 && Random(2) == 1)
        x = Random(9) + 1;
    if (x == 1 && Random(2) == 1)
        x = Random(8) + 2;
    return static_cast<std::uint8_t>(x);
}

TurProb ProblemGenerator::MakeProblem(int op)
{
    std::uint8_t a, b, r;
    do {
        do
            a = DrawOperand();
        while (a == LastLeft);
        do
            b = DrawOperand();
        while (b == LastRight);
        r = static_cast<std::uint8_t>(op == OpAddition ? a + b : a * b);
    } while (r == LastResult);

    LastLeft = a;
    LastRight = b;
    LastResult = r;

    const QString operatorText = op == OpAddition ? QStringLiteral(" + ") : QStringLiteral(" x ");
    return {QString::number(a) + operatorText + QString::number(b) + QStringLiteral(" ="),
            QString::number(r)};
}

void ProblemGenerator::ForgetLastProblem()
{
    LastLeft = None;
    LastRight = None;
    LastResult = None;
}
