// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the page, the sheet and the grids' rows show of one pupil,
// worked out from that pupil's batches and facts alone: so that pupils can
// be worked out each on their own, in any order.

#include "practice/FactHistory.h"
#include "report/FactFigures.h"
#include "report/FactGrid.h"
#include "report/Progress.h"
#include "report/Trend.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Report {

// How many days without practice put a pupil on the list, counted back from
// the last day of practice in the files.
inline constexpr int QuietDays = 7;
// How many of a pupil's latest batches of an operation must all be slower
// than the guide.
inline constexpr int LatestBatches = 3;

// What the report was given besides the pupils' batches.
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

// Who has not practised lately: the first day a pupil should have practised
// on. The same for every pupil, so it is worked out once.
struct QuietRule {
    qint64 from = 0;
    // The day was given (--not-practised-since); else it is the first of the
    // last QuietDays days of the files, which end on lastDay.
    bool given = false;
    qint64 lastDay = -1;
};

QuietRule QuietRuleOf(const FactsInput& facts);

// Why a pupil needs attention: the one rule that the overview's ranking and
// each group's list put in their words.
struct Needs {
    // Per operation, the seconds of the latest LatestBatches batches (all of
    // them, when fewer) where every one is slower than the guide; else none.
    std::array<std::vector<int>, OperationCount> slowBatches;
    // Per operation, the facts with a recent time over SlowMilliseconds,
    // slowest first.
    std::array<std::vector<int>, OperationCount> slowFacts;
    // Not practised since the quiet rule's day: on the list.
    bool quiet = false;
    // The days from the last day practised to the last day of the files
    // (or to the day given, where that is later).
    qint64 quietDays = 0;
};

// A fact as the facts to teach next weigh it (Fluency's fact index).
struct FactNeed {
    bool fluent = false;
    bool seen = false;
    double time = 0; // the median of its last five times (need without penalty)
    double weight = 0; // its need with the penalty, or the threshold when not seen
};

// A pupil's facts of one operation: the grid and what goes with it.
struct GridFigures {
    FactGrid grid;
    FluentCells fluent {};
    int fluentCount = 0; // of 100
    // At the end of each week from the pupil's first answer to their last,
    // and of the first week of the facts files (0 before their first answer).
    std::vector<WeekValue> fluentByWeek;
    int fluentInFirstWeek = 0;
    std::array<FactNeed, Fluency::FactCount> needs;
    // Every fact passed over in the last PassedOverDays days of the pupil's
    // facts, from passedOverFrom to lastDay, the latest first.
    struct PassedOver {
        int fact;
        std::int32_t day;
    };
    std::int32_t lastDay = -1;
    std::int32_t passedOverFrom = -1;
    std::vector<PassedOver> passedOverLately;
};

struct OperationFigures {
    Figures batches;
    std::vector<WeekValue> weeklySeconds;
    // Null when the pupil has no facts of the operation.
    std::unique_ptr<const GridFigures> facts;
};

struct PupilFigures {
    const Pupil* pupil = nullptr;
    std::uint32_t number = 0; // in Progress
    std::array<OperationFigures, OperationCount> operations;
    // The last day the pupil practised, in the logs or the facts files; -1
    // when none.
    qint64 lastDay = -1;
    Needs needs;

    // Facts fluent of 100, -1 without facts of the operation.
    int fluent(Operation operation) const
    {
        return operations[operation].facts ? operations[operation].facts->fluentCount : -1;
    }
};

// What every pupil's figures are worked out with: the same for all.
struct PupilInput {
    const Progress* progress = nullptr;
    const FactsInput* facts = nullptr;
    QuietRule quiet;
    // The first week of the facts files, to which the overview compares.
    std::int32_t firstFactsWeek = 0;
};

PupilInput PupilInputOf(const Progress& progress, const FactsInput& facts);

PupilFigures PupilFiguresOf(const Pupil& pupil, const PupilInput& input);

} // namespace Report
