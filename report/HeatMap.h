// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 10 x 10 grid of recent times per fact, left operand by right operand, as
// an inline SVG drawing with its legend. The colours grow darker as the time
// grows, so that the grid reads in grey and for colour-blind eyes too, and
// each cell holds its number.

#include "report/FactGrid.h"
#include "report/Markup.h"

#include <QString>

namespace Report {

// What a cell shows: seconds to one decimal below 10, whole above, "P" for a
// fact mostly passed over, nothing for a fact not yet answered.
QString CellText(const RecentTime& time);

// An <svg> element; title names the grid for a screen reader. A fluent
// cell, where fluent is given, has a heavy frame and a tick, so that it
// shows in grey too.
void WriteHeatMap(Markup& markup, Operation operation, const FactGrid& grid, const QString& title,
    const FluentCells* fluent = nullptr);
// The same as a text of its own.
QString HeatMapSvg(Operation operation, const FactGrid& grid, const QString& title,
    const FluentCells* fluent = nullptr);

} // namespace Report
