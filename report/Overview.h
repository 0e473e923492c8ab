// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's first part, what a teacher reads in half a minute: per group
// how many facts its pupils know by heart and how far they have come, its
// pupils ranked by need with the reason in a few words, and the facts to
// teach next. Each printed on one page.

#include "report/FactSections.h"
#include "report/Progress.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace Report {

// How many facts of the group to teach next, per operation.
inline constexpr int FactsToTeach = 5;

// The page's groups, each its pupils in the page's order.
using Groups = std::vector<std::vector<const Pupil*>>;

// The id of the group's detailed section, for links to it.
QString GroupAnchor(int group);
// "Group 4A", escaped; "No group given" for a blank one.
QString GroupHeadingHtml(QByteArrayView group);

// The facts of the operation most needed by the group's pupils not fluent
// in them: their need (FactHistory::need) summed, a fact not met counting as
// one at the threshold. As fact indexes of Fluency (smaller operand
// first); up to count.
struct FactToTeach {
    int fact; // Fluency's index
    int needing; // pupils not fluent in it
    double medianMilliseconds; // of the last five times of those who met it; -1: none did
};

std::vector<FactToTeach> FactsToTeachNext(const Progress& progress,
    const std::vector<const Pupil*>& group, const FactsInput& facts, Operation operation,
    int count);

// A pupil's trend by week, per operation: the median seconds of a batch
// (check batches only when focused practice is on) and the facts fluent, in
// words and in two charts.
QString PupilTrendHtml(const Progress& progress, const Pupil& pupil, const FactsInput& facts);
// The same for a group: the median over its batches, and over its pupils.
QString GroupTrendHtml(
    const Progress& progress, const std::vector<const Pupil*>& group, const FactsInput& facts);

// The contents and an overview per group, written to out.
void WriteOverview(QIODevice& out, const Progress& progress, const Groups& groups,
    const FactsInput& facts, const QuietRule& quiet);

} // namespace Report
