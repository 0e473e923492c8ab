// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Trend.h"

#include "practice/CheckBatch.h"
#include "report/Median.h"

#include <algorithm>

namespace Report {

// Pairs each counted batch with its week, sorts the pairs by week and takes the median of each run
// of equal weeks. A week with no counted batch gets no entry, so the result rises by week and may
// skip weeks.
std::vector<WeekValue> WeeklyMedianSeconds(
    const std::vector<const std::vector<Batch>*>& lists, bool checkOnly)
{
    // (week, seconds) of every batch counted, then the median of each week.
    std::vector<std::pair<std::int32_t, int>> times;
    for (const std::vector<Batch>* batches : lists) {
        std::vector<bool> check;
        if (checkOnly) {
            std::vector<CheckBatch::BatchTime> when;
            when.reserve(batches->size());
            for (const Batch& batch : *batches)
                when.push_back(CheckBatch::BatchTime { batch.day, batch.thousandths });
            // check holds one flag per batch, in the same order, so check[i] below belongs to
            // (*batches)[i]; it is worked out for each list on its own.
            check = CheckBatch::CheckBatches(when);
        }
        for (size_t i = 0; i < batches->size(); ++i) {
            if (!checkOnly || check[i])
                times.emplace_back(WeekOf((*batches)[i].day), (*batches)[i].seconds);
        }
    }
    // Only the week is compared, which is enough to put every batch of a week next to the others
    // for the grouping loop.
    std::sort(
        times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WeekValue> medians;
    std::vector<int> seconds;
    for (auto begin = times.begin(); begin != times.end();) {
        seconds.clear();
        auto end = begin;
        // end stops at the first pair of a later week. With weeks 5, 5, 7, the first group takes
        // two values and the next starts at week 7.
        for (; end != times.end() && end->first == begin->first; ++end)
            seconds.push_back(end->second);
        medians.push_back(WeekValue { begin->first, Median(seconds) });
        begin = end;
    }
    return medians;
}

// Each pupil's series must hold at least one week and one entry per week from front().week on,
// because a value is found by its offset from the pupil's first week.
std::vector<WeekValue> MedianFluentWeeks(const std::vector<const std::vector<WeekValue>*>& pupils)
{
    if (pupils.empty())
        return {};
    std::int32_t first = INT32_MAX, last = INT32_MIN;
    for (const std::vector<WeekValue>* weeks : pupils) {
        first = std::min(first, weeks->front().week);
        last = std::max(last, weeks->back().week);
    }
    std::vector<std::vector<int>> values(size_t(last - first + 1));
    for (const std::vector<WeekValue>* weeks : pupils) {
        for (std::int32_t week = first; week <= last; ++week) {
            // For a pupil with weeks 10 to 12 in a range of 8 to 14, weeks 8 and 9 give 0, weeks
            // 10 to 12 give their own values, and weeks 13 and 14 take week 12's value through the
            // clamp.
            const std::int32_t at = std::clamp(week, weeks->front().week, weeks->back().week);
            values[size_t(week - first)].push_back(week < weeks->front().week
                    ? 0
                    : int((*weeks)[size_t(at - weeks->front().week)].value));
        }
    }
    std::vector<WeekValue> medians;
    for (size_t i = 0; i < values.size(); ++i)
        medians.push_back(WeekValue { first + std::int32_t(i), Median(values[i]) });
    return medians;
}

} // namespace Report
