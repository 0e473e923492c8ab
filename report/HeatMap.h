// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 10 x 10 grid of recent times per fact, left operand by right operand, as
// an inline SVG drawing with its legend. The colours grow darker as the time
// grows, so that the grid reads in grey and for colour-blind eyes too, and
// each cell holds its number.

#include "report/FactFigures.h"

#include <QString>

#include <array>

namespace Report {

using FactGrid = std::array<RecentTime, FactCount>;

// The grid of a pupil's facts of one operation.
FactGrid GridOf(const FactAnswers& answers);

// What a cell shows: seconds to one decimal below 10, whole above, "P" for a
// fact mostly passed over, nothing for a fact not yet answered.
QString CellText(const RecentTime& time);

// Per cell, whether the fact is fluent (Fluency).
using FluentCells = std::array<bool, FactCount>;

// An <svg> element; title names the grid for a screen reader. A fluent
// cell, where fluent is given, has a heavy frame and a tick, so that it
// shows in grey too.
QString HeatMapSvg(Operation operation, const FactGrid& grid, const QString& title,
    const FluentCells* fluent = nullptr);

} // namespace Report
