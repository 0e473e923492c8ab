// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A trend by week, per operation, as the page and the sheet show it: in
// words ("multiplication since 2026-09-14: 92 s to 64 s a batch, 31 to 57
// facts fluent") and in two charts.

#include "report/Markup.h"
#include "report/PupilFigures.h"
#include "report/Trend.h"

#include <QString>

namespace Report {

// name says whose trend it is, for the charts' titles; focused: the seconds
// are of check batches only.
void WriteTrend(Markup& markup, const WeekSeries& seconds, const WeekSeries& fluent,
    const QString& name, bool focused);

// A pupil's trend.
void WritePupilTrend(Markup& markup, const PupilFigures& pupil, bool focused);

} // namespace Report
