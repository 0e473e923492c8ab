// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Operation.h"

#include <QString>

#include <cstdint>
#include <random>

// One problem as the pupil sees it and the text that answers it.
struct Problem {
    QString question; // "7 x 8 =", "3 + 9 ="
    QString answer; // "56", "12", "0": decimal digits, no leading zeros
    int left = 0;
    int right = 0;
};

// The problem left operation right, as every batch shows it: "7 x 8 =",
// "3 + 9 =", with its answer.
Problem MakeProblem(Operation operation, int left, int right);

// Makes single-digit problems. The digits 0 and 1 come about half as often as
// the others, and no problem shares its left operand, right operand or result
// with the one made just before it, whoever asked for that one.
class ProblemGenerator {
public:
    // Seeds the pseudo-random numbers; done once at start-up.
    void seed(std::uint32_t seed);

    Problem makeProblem(Operation operation);

    // Forgets the previous problem: the next one is free of the no-repeat rules.
    void forgetLastProblem();

private:
    static constexpr std::uint8_t None = 255;
    static constexpr int OperandLimit = 10;

    // A uniform pseudo-random integer from 0 to n - 1.
    int random(int n);
    std::uint8_t drawOperand();

    std::mt19937 engine_;
    std::uint8_t lastLeft_ = 0;
    std::uint8_t lastRight_ = 0;
    std::uint8_t lastResult_ = 0;
};
