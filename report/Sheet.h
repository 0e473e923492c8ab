// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sheet per pupil for their parents, each on one printed page: their
// trend, their grids and the facts to practise at home.

#include "report/PageFigures.h"

#include <QIODevice>

namespace Report {

void WriteSheets(QIODevice& out, const SheetsFigures& sheets);

} // namespace Report
