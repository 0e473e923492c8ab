// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page a teacher reads or prints: self-contained HTML that only puts the
// page's figures (PageFigures) in words and markup.

#include "report/Markup.h"
#include "report/PageFigures.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <vector>

namespace Report {

// The page, UTF-8: the files and folders not read, and the files' computers
// whose clocks to check; per group a table of its pupils, who needs
// attention, the group's facts, and a chart and the facts per pupil; then
// the lines passed over.
void WritePage(QIODevice& out, const PageFigures& page);

// The same, its figures worked out from the files read first. logs are the
// files as the teacher named them.
void WriteHtml(QIODevice& out, const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts = {},
    const ToCheck& check = {});

// The page's head with its style, up to its <body>, for the page and the
// sheets.
void WriteHead(Markup& markup, const QString& title);

} // namespace Report
