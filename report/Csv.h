// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows for a spreadsheet: UTF-8 with a byte order mark, so that
// spreadsheets take the names' accents as they are, and CR LF line ends.

#include "report/Progress.h"
#include "report/PupilFigures.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace Report {

// A field of a CSV row that holds what was typed (a name, a group): quoted
// as RFC 4180 says where it needs quotes, and marked with a ' before it,
// and quoted, where a spreadsheet could take it for a formula.
QString CsvField(const QString& text);

// The surname, first name and group fields of a pupil's rows.
QString PupilFields(const Pupil& pupil);

// One row per batch, pupils in the page's order.
void WriteCsv(QIODevice& out, const Progress& progress);

// One row per pupil, operation and fact (all 100 of each operation the
// pupil has facts of), as the grids show them: the recent median time, the
// answers it is taken from, and whether the fact is fluent (Fluency), being
// learnt or not seen. pupils in the page's order.
void WriteGridsCsv(QIODevice& out, const std::vector<PupilFigures>& pupils);

} // namespace Report
