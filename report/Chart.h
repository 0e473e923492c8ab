// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lines over the dates, as inline SVG drawings: the page needs no script and
// no image file, and prints as it shows.

#include "report/Markup.h"
#include "report/Progress.h"
#include "report/Trend.h"

#include <QString>

namespace Report {

// A pupil's seconds per batch over the dates, an <svg> element; title names
// the pupil for a screen reader.
QString ChartSvg(const Pupil& pupil, const QString& title);

// One point a week per operation: seconds per batch with the guide, or
// facts fluent (0 to 100) when fluent.
void WriteWeeklyChart(Markup& markup, const WeekSeries& series, const QString& title, bool fluent);

} // namespace Report
