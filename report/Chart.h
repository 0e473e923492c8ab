// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's seconds per batch over the dates, as an inline SVG drawing: the
// page needs no script and no image file, and prints as it shows.

#include "report/Progress.h"

#include <QString>

namespace Report {

// The fluency guide: twenty problems at about three seconds each.
inline constexpr int GuideSeconds = 60;

// An <svg> element; title names the pupil for a screen reader.
QString ChartSvg(const Pupil& pupil, const QString& title);

} // namespace Report
