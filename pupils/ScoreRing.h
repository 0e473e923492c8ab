// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Which row of each score grid the next finished batch fills. Each grid is a
// ring: once its last usable row is filled, entries start again at row 1, and
// the row after the newest entry is always left blank.
class ScoreRing {
public:
    struct Placement {
        int entryRow; // the row the new entry goes into
        int blankRow; // the row emptied after it: where the next entry will go
    };

    // Places the next entry of an operation: multiplication for 1, addition
    // for any other value.
    Placement Advance(int op);

    std::uint8_t AddScoreRow = 1;
    std::uint8_t MultScoreRow = 1;
    // The last row entries may use: 4 until the first activation, then 24.
    std::uint8_t ScoreRowCount = 4;
};
