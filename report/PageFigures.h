// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one step that works out every figure the page and the sheets show,
// before a line of them is written: per pupil from their own batches and
// facts, then per group from its pupils' figures, then the page's. The
// writers only put them in words and markup.

#include "report/GroupFigures.h"
#include "report/LogFiles.h"
#include "report/LogReader.h"
#include "report/PupilFigures.h"

#include "pupils/ClassList.h"

#include <QDate>
#include <QStringList>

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

// The class list's pupils matched with those of progress as pupils are
// (PupilKey): by surname, first name and group, or, for a pupil the list
// gives without a group, by the name in any group.
ClassListMatch MatchClassList(const Progress& progress, const QList<ClassList::Entry>& classList);

// What a teacher should look into before trusting the figures: the files
// and folders that could not be read, whose results are missing, and the
// files with lines dated after today, whose computers' clocks were wrong.
struct ToCheck {
    QDate today = QDate::currentDate();
    std::vector<DatedAhead> clocks;
    std::vector<Unread> unread;
    ClassListMatch classList;
};

// The pupils named "SURNAME, FIRST NAME" (or "SURNAME" for a pupil with no
// first name), in every group, or "SURNAME, FIRST NAME, GROUP"; split as a
// line of the class list is, so that a surname with a comma in it goes in
// double quotes or between semicolons ("García, Jr; Lucía"); matched as
// pupils are (PupilKey); in the page's order.
std::vector<const Pupil*> PupilsNamed(const Progress& progress, const QString& name);

struct PageFigures {
    // The logs as the teacher named them, and what they hold.
    QStringList logs;
    qint64 batches = 0;
    qint64 firstDay = -1; // of a batch; -1 without batches
    qint64 lastDay = -1;
    qint64 repeatedLines = 0;
    // The facts files, and what they hold: no facts without one.
    bool withFacts = false;
    QStringList factsFiles;
    qint64 factLines = 0;
    std::int32_t factsFirstDay = -1;
    std::int32_t factsLastDay = -1;
    // The first week of the facts files, to which the overview compares.
    std::int32_t firstFactsWeek = 0;
    int thresholdMilliseconds = Fluency::DefaultThresholdMilliseconds;
    bool focused = false;
    QuietRule quiet;
    ToCheck check;
    std::vector<PassedOver> passedOver;
    qint64 passedOverLines = 0;
    // Every pupil, in the page's order, and the groups of them.
    std::vector<PupilFigures> pupils;
    std::vector<GroupFigures> groups;
};

PageFigures PageFiguresOf(const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts, const ToCheck& check);

// A pupil's sheet for their parents: their figures and the facts to
// practise at home, per operation.
struct SheetFigures {
    PupilFigures pupil;
    std::array<std::vector<FactToTeach>, OperationCount> home;
};

// How many facts a sheet gives to practise at home, per operation.
inline constexpr int FactsToPractise = 10;

struct SheetsFigures {
    std::vector<SheetFigures> sheets;
    bool focused = false;
};

SheetsFigures SheetsFiguresOf(
    const Progress& progress, const std::vector<const Pupil*>& pupils, const FactsInput& facts);

// The grids' rows: every pupil with facts, in the page's order.
std::vector<PupilFigures> GridsFiguresOf(const Progress& progress, const FactsInput& facts);

} // namespace Report
