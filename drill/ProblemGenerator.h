// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <random>

// One problem as the pupil sees it and the text that answers it.
struct TurProb {
    QString Question; // "7 x 8 =", "3 + 9 ="
    QString Answer;   // "56", "12", "0": decimal digits, no leading zeros
};

enum OpModeValue : int { OpAddition = 0, OpMultiplication = 1 };

// Makes single-digit problems. The digits 0 and 1 come about half as often as
// the others, and no problem shares its left operand, right operand or result
// with the one made just before it, whoever asked for that one.
class ProblemGenerator {
public:
    static constexpr std::uint8_t None = 255;

    // Seeds the pseudo-random numbers; done once at start-up.
    void Randomize(std::uint32_t seed);

    // op must be OpAddition or OpMultiplication.
    TurProb MakeProblem(int op);

    // Forgets the previous problem: the next one is free of the no-repeat rules.
    void ForgetLastProblem();

    // A uniform pseudo-random integer from 0 to n - 1.
    int Random(int n);

    std::uint8_t LastLeft = 0;
    std::uint8_t LastRight = 0;
    std::uint8_t LastResult = 0;
    std::uint8_t OperandLimit = 10;

private:
    std::uint8_t DrawOperand();

    std::mt19937 engine_;
};
