// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the facts files say about each pupil: per operation and fact, the
// last five answers and the last day the fact was passed over. Kept per
// pupil and fact, never per line, so that a school's year of facts files
// takes no more memory than a week's.

#include "lines/FactRecord.h"
#include "practice/FactHistory.h"
#include "report/Progress.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace Report {

inline constexpr int FactCount = FactRecord::OperandCount * FactRecord::OperandCount;
// A fact is the left operand times ten plus the right one: 7 x 8 is 78.
inline int FactNumber(int left, int right) { return left * FactRecord::OperandCount + right; }
// "7 × 8", "7 + 8".
QString FactText(Operation operation, int fact);

// The fluency guide per fact, and the time past which a fact needs attention.
inline constexpr int GuideMilliseconds = 3000;
inline constexpr int SlowMilliseconds = 6000;
// How many of a fact's latest answers its recent time is taken from.
inline constexpr int RecentAnswers = 5;
// How far back "passed over lately" looks from the last day of a pupil's facts.
inline constexpr int PassedOverDays = 14;

// Where fact lines go once read: the figures for the page, or the rows for
// a spreadsheet.
class FactSink {
public:
    virtual ~FactSink() = default;
    // A line that read as a fact, of the pupil numbered by Progress, from the
    // file-th file read.
    virtual void add(std::uint32_t pupil, const FactRecord::ReadLine& line, int file) = 0;
};

// A recent time: the median of a fact's latest answers, where a pass-over is
// slower than any answer. A fact with no answer has none.
struct RecentTime {
    int answers = 0; // how many it is taken from, up to RecentAnswers
    int passedOver = 0; // how many of those were passed over
    bool slowest = false; // the median is a pass-over
    double milliseconds = 0;

    bool any() const { return answers > 0; }
    // Passed-over facts first, then by time; facts without answers last.
    bool slowerThan(const RecentTime& other) const;
    bool over(int limit) const { return any() && (slowest || milliseconds > limit); }
};

// The median of some recent times (of a group's pupils), a pass-over slowest.
RecentTime MedianOf(std::vector<RecentTime> times);

// One answer as kept: the line's identity, so that a line found again counts
// as the rule for repeated lines says. Small, since a year's lines pass
// through these by the million.
struct KeptAnswer {
    // The day, the thousandths of the day, the row and, lowest, whether it
    // was passed over: later is larger.
    std::uint64_t order;
    std::uint32_t milliseconds;
    std::uint16_t wrongTries; // more than 65535 count as 65535
    std::uint8_t times; // in the file that holds it most often, up to 255
    std::uint8_t timesInFile; // in the file being read

    bool passedOver() const { return order & 1; }
    bool sameLine(const KeptAnswer& other) const
    {
        return order == other.order && milliseconds == other.milliseconds
            && wrongTries == other.wrongTries;
    }
};

static_assert(sizeof(KeptAnswer) == 16);

// A pupil's facts of one operation.
class FactAnswers {
public:
    // An answer of the file-th file read.
    void add(int fact, const KeptAnswer& answer, std::int32_t day, std::int32_t file);
    bool any() const { return lastDay_ >= 0; }
    std::int32_t firstDay() const { return firstDay_; }
    std::int32_t lastDay() const { return lastDay_; }
    RecentTime recentTime(int fact) const;
    // The last day the fact was passed over, or -1.
    std::int32_t lastPassedOver(int fact) const { return facts_[fact].lastPassedOver; }

private:
    struct Fact {
        // The small fields first, so that a fact's first cache line holds
        // them and its newest answers.
        std::uint8_t kept = 0;
        std::int32_t file = -1; // the file the answers' timesInFile count in
        std::int32_t lastPassedOver = -1;
        // Newest first. Never more than RecentAnswers: an older line is let go
        // once newer ones make up RecentAnswers answers.
        std::array<KeptAnswer, RecentAnswers> latest;
    };
    std::array<Fact, FactCount> facts_;
    std::int32_t firstDay_ = -1;
    std::int32_t lastDay_ = -1;
};

// Weeks start on Monday; week n holds the days WeekStart(n) to WeekStart(n) + 6.
inline std::int32_t WeekOf(qint64 day)
{
    // Day 2 (1 January 1900) was a Monday; floor division for days before it.
    const qint64 shifted = day - 2;
    return static_cast<std::int32_t>(shifted >= 0 ? shifted / 7 : (shifted - 6) / 7);
}
inline qint64 WeekStart(std::int32_t week) { return qint64(week) * 7 + 2; }

// A pupil's facts of one operation as focused practice sees them
// (Fluency), kept week by week: the lines of each week in a state of their
// own. Since states merge exactly whatever order the lines came in, the
// state at the end of any week is the merge of the weeks up to it.
class FluencyWeeks {
public:
    void add(std::int32_t week, int left, int right, Fluency::Answer answer);
    bool any() const { return !weeks_.empty(); }
    // The facts fluent (of 100) at the end of a week.
    struct Point {
        std::int32_t week;
        int fluent;
    };
    struct Merged {
        // Per week from the first with an answer to the last.
        std::vector<Point> fluentByWeek;
        // Every answer up to now.
        std::unique_ptr<Fluency::OperationFacts> now;
    };
    // The weeks merged, with the threshold of a fluent fact. Once all lines
    // are in.
    Merged merged(int thresholdMilliseconds) const;

private:
    std::int32_t firstWeek_ = 0;
    std::vector<std::unique_ptr<Fluency::OperationFacts>> weeks_; // from firstWeek_ on
    Fluency::OperationFacts* last_ = nullptr; // the week of the last answer
    std::int32_t lastWeek_ = INT32_MIN;
};

class FactFigures : public FactSink {
public:
    void add(std::uint32_t pupil, const FactRecord::ReadLine& line, int file) override;

    // The pupil's facts of the operation, or null when there are none.
    const FactAnswers* of(std::uint32_t pupil, Operation operation) const;
    // The same as focused practice sees them, or null.
    const FluencyWeeks* fluency(std::uint32_t pupil, Operation operation) const;
    // Fact lines read, every one, repeats included.
    qint64 lines() const { return lines_; }
    // The first and last days in any facts file, -1 when none was read.
    std::int32_t firstDay() const { return firstDay_; }
    std::int32_t lastDay() const { return lastDay_; }

private:
    // By pupil number, then operation; allocated for pupils with facts only.
    std::vector<std::array<std::unique_ptr<FactAnswers>, OperationCount>> pupils_;
    std::vector<std::array<std::unique_ptr<FluencyWeeks>, OperationCount>> fluency_;
    qint64 lines_ = 0;
    std::int32_t firstDay_ = -1;
    std::int32_t lastDay_ = -1;
};

} // namespace Report
