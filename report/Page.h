// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two things the report writes: a self-contained HTML page for reading
// and printing, and CSV rows for a spreadsheet.

#include "report/FactSections.h"
#include "report/LogFiles.h"
#include "report/LogReader.h"
#include "report/Progress.h"

#include <QDate>
#include <QIODevice>
#include <QStringList>

#include "pupils/ClassList.h"

#include <vector>

namespace Report {

// A pupil of the class list given without a group, whose name pupils of
// several groups have practised under.
struct InSeveralGroups {
    ClassList::Entry entry;
    // Those groups, as the page shows them, in its order.
    QStringList groups;
};

// The class list against the files read.
struct ClassListMatch {
    // The class list's pupils with no batch in the files read, in its order.
    std::vector<ClassList::Entry> neverPractised;
    // Those without a group who match pupils of more than one group, in its
    // order.
    std::vector<InSeveralGroups> inSeveralGroups;
};

// What a teacher should look into before trusting the figures: the files
// and folders that could not be read, whose results are missing, and the
// files with lines dated after today, whose computers' clocks were wrong.
struct ToCheck {
    QDate today = QDate::currentDate();
    std::vector<DatedAhead> clocks;
    std::vector<Unread> unread;
    ClassListMatch classList;
};

// The class list's pupils matched with those of progress as pupils are
// (PupilKey): by surname, first name and group, or, for a pupil the list
// gives without a group, by the name in any group.
ClassListMatch MatchClassList(const Progress& progress, const QList<ClassList::Entry>& classList);

// The page, UTF-8: the files and folders not read, and the files' computers
// whose clocks to check; per group a
// table of its pupils, who needs attention, the group's facts, and a chart
// and the facts per pupil; then the lines passed over. logs are the files as
// the teacher named them.
void WriteHtml(QIODevice& out, const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts = {},
    const ToCheck& check = {});

// The pupils named "SURNAME, FIRST NAME" (or "SURNAME" for a pupil with no
// first name), in every group, or "SURNAME, FIRST NAME, GROUP"; split as a
// line of the class list is, so that a surname with a comma in it goes in
// double quotes or between semicolons ("García, Jr; Lucía"); matched as
// pupils are (PupilKey); in the page's order.
std::vector<const Pupil*> PupilsNamed(const Progress& progress, const QString& name);

// A sheet per pupil for their parents, each on one printed page: their
// trend, their grids and the facts to practise at home.
void WriteSheets(QIODevice& out, const Progress& progress, const std::vector<const Pupil*>& pupils,
    const FactsInput& facts);

// "check the clock of the computer that wrote FILE: ...", for standard error.
QString ClockText(const DatedAhead& clock, QDate today);

// A field of a CSV row that holds what was typed (a name, a group): quoted
// as RFC 4180 says where it needs quotes, and marked with a ' before it,
// and quoted, where a spreadsheet could take it for a formula.
QString CsvField(const QString& text);

// One row per batch, UTF-8 with a byte order mark so that spreadsheets take
// the names' accents as they are.
void WriteCsv(QIODevice& out, const Progress& progress);

} // namespace Report
