// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's seconds per batch over the dates, as an inline SVG drawing: the
// page needs no script and no image file, and prints as it shows.

#include "report/Progress.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Report {

// The fluency guide: twenty problems at about three seconds each.
inline constexpr int GuideSeconds = 60;

// An <svg> element; title names the pupil for a screen reader.
QString ChartSvg(const Pupil& pupil, const QString& title);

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

// One point a week per operation: seconds per batch with the guide, or
// facts fluent (0 to 100) when fluent.
QString WeeklyChartSvg(const WeekSeries& series, const QString& title, bool fluent);

} // namespace Report
