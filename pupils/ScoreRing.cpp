// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/ScoreRing.h"

// Advance wraps the row to 1 once it passes ScoreRowCount: with 4, an entry in row 4 returns {4,
// 1}.
ScoreRing::Placement ScoreRing::Advance(int op)
{
    std::uint8_t& row = op == 1 ? MultScoreRow : AddScoreRow;
    const int entryRow = row;
    ++row;
    if (row > ScoreRowCount)
        row = 1;
    return {entryRow, row};
}
