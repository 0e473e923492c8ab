// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the page shows of one group, worked out from its pupils'
// figures: how far they have come, who needs attention most, its grids and
// hardest facts, the facts to teach next, and its trend.

#include "report/PupilFigures.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Report {

// How many facts of the group to teach next, per operation.
inline constexpr int FactsToTeach = 5;

// A fact of the operation most needed by the pupils not fluent in it: their
// need (FactHistory::need) summed, a fact not met counting as one at the
// threshold.
struct FactToTeach {
    int fact; // Fluency's index (smaller operand first)
    int needing; // pupils not fluent in it
    double medianMilliseconds; // of the last five times of those who met it; -1: none did
};

// The facts to teach next to pupils, up to count, the most needed first;
// none when no pupil has facts of the operation.
std::vector<FactToTeach> FactsToTeachNext(
    const std::vector<const PupilFigures*>& pupils, Operation operation, int count);

// The facts fluent over the group's pupils with facts of an operation, now
// and at the end of the first week of the facts files.
struct FluentSpread {
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    int least = 0;
    int most = 0;
    double firstWeekMedian = 0;
};

// A pupil of the group in the order of need, with the group's own reason:
// far behind it, fewer than half its median of facts fluent.
struct RankedPupil {
    const PupilFigures* pupil = nullptr;
    std::array<bool, OperationCount> farBehind {};
    int reasons = 0; // the reasons the overview gives
};

// The group's facts of one operation: per fact the median of its pupils'
// recent times, and how many of them are over the guide.
struct GroupGrid {
    int pupils = 0; // with facts of the operation
    FactGrid median;
    std::array<int, FactCount> overGuide {};
    std::vector<int> hardest; // the slowest medians
};

struct GroupFigures {
    // The group's pupils in the page's order.
    std::vector<const PupilFigures*> pupils;
    std::array<std::optional<FluentSpread>, OperationCount> fluent;
    std::vector<RankedPupil> ranked;
    std::array<std::vector<FactToTeach>, OperationCount> teachNext;
    std::array<int, OperationCount> pupilsWithFacts {};
    // Null where no pupil of the group has facts of the operation.
    std::array<std::unique_ptr<const GroupGrid>, OperationCount> grids;
    // Per week: the median seconds over the group's batches, and the median
    // over its pupils of the facts fluent.
    WeekSeries weeklySeconds;
    WeekSeries fluentByWeek;

    QByteArrayView group() const { return pupils.front()->pupil->group; }
};

// pupils: the group's, in the page's order; focused: only check batches
// count for the weekly seconds.
GroupFigures GroupFiguresOf(std::vector<const PupilFigures*> pupils, bool focused);

} // namespace Report
