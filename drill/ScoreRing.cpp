// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ScoreRing.h"

ScoreRing::Placement ScoreRing::advance(Operation operation)
{
    std::uint8_t& row = operation == Operation::Multiplication ? multiplicationRow_ : additionRow_;
    const int entryRow = row;
    // With lastRow_ 4, entries go 1, 2, 3, 4, 1; row 4's entry blanks row 1.
    ++row;
    if (row > lastRow_)
        row = 1;
    return { entryRow, row };
}
