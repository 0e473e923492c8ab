// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's parts about facts: each pupil's grids with their slowest facts,
// each group's grids with its hardest facts, and the group's short list of
// pupils who need attention.

#include "report/FactFigures.h"
#include "report/Progress.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace Report {

// How many days without practice put a pupil on the list, counted back from
// the last day of practice in the files.
inline constexpr int QuietDays = 7;
// How many of a pupil's latest batches of an operation must all be slower
// than the guide.
inline constexpr int LatestBatches = 3;

struct FactsInput {
    const FactFigures* figures = nullptr; // null when no facts file was read
    QStringList files; // the facts files, as the teacher named them
    // Pupils who have not practised on this day or since need attention;
    // null for the last QuietDays days of the data.
    QDate notPractisedSince;
    // The last day of practice in the files that is not after today (see
    // LogReader::lastDayOfPractice), -1 when none.
    qint64 lastDayOfPractice = -1;
    // A fact is fluent as focused practice takes it (Fluency), with this
    // threshold: the shared folder's kxb36-practice.ini, or 3 s.
    int thresholdMilliseconds = Fluency::DefaultThresholdMilliseconds;
    // Focused practice is on, so only check batches give comparable times.
    bool focused = false;
};

// "Smith, Alex", escaped for the page.
QString NameHtml(const Pupil& pupil);
// The last day the pupil practised, in the logs or the facts files; -1 when none.
qint64 LastDayOf(const Progress& progress, const Pupil& pupil, const FactsInput& facts);

// The page's style for these parts.
extern const char FactsStyle[];

// What the facts files hold, and from when: for the summary at the top.
QString FactsSummaryHtml(const FactsInput& facts);

// Who has not practised lately: the first day a pupil should have practised
// on, and the rule as the page words it. The same for every group, so it is
// worked out once a page: over all pupils, it would cost groups times pupils.
struct QuietRule {
    qint64 from = 0;
    QString text;
};

QuietRule QuietRuleOf(const FactsInput& facts);

// A group's "needs attention" list and, with facts, its grids and hardest
// facts. group holds the pupils in the order the page shows them.
QString GroupFactsHtml(const Progress& progress, const std::vector<const Pupil*>& group,
    const FactsInput& facts, const QuietRule& quiet);

// A pupil's grids, each with the slowest facts and the facts passed over
// lately beside it; empty when the pupil has no facts.
QString PupilFactsHtml(const Progress& progress, const Pupil& pupil, const FactsInput& facts);

} // namespace Report
