// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 10 x 10 grid of recent times per fact, left operand by right operand:
// worked out once per pupil and operation, and once per group from its
// pupils' grids.

#include "report/FactFigures.h"

#include <array>
#include <vector>

namespace Report {

using FactGrid = std::array<RecentTime, FactCount>;
// Per cell, whether the fact is fluent (Fluency).
using FluentCells = std::array<bool, FactCount>;

// The grid of a pupil's facts of one operation.
FactGrid GridOf(const FactAnswers& answers);

// Per fact, the median of the grids' times (MedianOf): a group's grid.
FactGrid MedianGrid(const std::vector<const FactGrid*>& grids);

// The facts answered, in order of their recent time, slowest first, up to
// count.
std::vector<int> SlowestFacts(const FactGrid& grid, size_t count);

} // namespace Report
