// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A trend by week, per operation: the median seconds of a batch and the
// facts fluent at the week's end, of a pupil or of a group.

#include "report/FactFigures.h"
#include "report/Progress.h"

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace Report {

// A value of one week (see WeekOf).
struct WeekValue {
    std::int32_t week;
    double value;
};
using WeekSeries = std::array<std::vector<WeekValue>, OperationCount>;

// The median seconds of the batches of each week with any, over lists of
// batches of one operation (a pupil's, or each of a group's pupils'). With
// checkOnly, only check batches count (CheckBatch: a pupil's first of the
// operation on a day), the ones focused practice leaves random, so that
// weeks stay comparable.
std::vector<WeekValue> WeeklyMedianSeconds(
    const std::vector<const std::vector<Batch>*>& lists, bool checkOnly);

// The median over pupils of their facts fluent (each a week at a time from
// their first answer to their last), week by week from the first week of
// any of them to the last: 0 before a pupil's first answer, and as at their
// last after it.
std::vector<WeekValue> MedianFluentWeeks(const std::vector<const std::vector<WeekValue>*>& pupils);

} // namespace Report
