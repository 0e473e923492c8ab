// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Operation.h"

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

    // Places the next entry of an operation.
    Placement advance(Operation operation);

    // The last row entries may use: 4 until the first activation, then the
    // grid's last row.
    int lastRow() const { return lastRow_; }
    void setLastRow(std::uint8_t row) { lastRow_ = row; }

private:
    std::uint8_t additionRow_ = 1;
    std::uint8_t multiplicationRow_ = 1;
    std::uint8_t lastRow_ = 4;
};
