// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FactFigures.h"

#include "report/Median.h"

#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace Report {

// The fact number splits back into its operands: with OperandCount ten, fact 78 gives "7 × 8" for
// multiplication and "7 + 8" for addition.
QString FactText(Operation operation, int fact)
{
    return QString::number(fact / FactRecord::OperandCount)
        % (operation == Addition ? QStringLiteral(" + ") : QStringLiteral(" \u00d7 "))
        % QString::number(fact % FactRecord::OperandCount);
}

bool RecentTime::slowerThan(const RecentTime& other) const
{
    // A fact with answers comes before one without. Two facts without answers compare equal on
    // every field, so neither is slower and a sort keeps their order.
    if (any() != other.any())
        return any();
    if (slowest != other.slowest)
        return slowest;
    return milliseconds > other.milliseconds;
}

namespace {

    constexpr double PassedOverValue = std::numeric_limits<double>::infinity();

    // The median of values, where a pass-over (infinity) in the middle makes
    // the median a pass-over.
    RecentTime RecentTimeOf(std::vector<double>& values)
    {
        RecentTime time;
        if (values.empty())
            return time;
        // A pass-over stands as infinity, so it sits above every timed answer among the values.
        const double median = Median(values);
        time.answers = static_cast<int>(values.size());
        time.passedOver
            = static_cast<int>(std::count(values.begin(), values.end(), PassedOverValue));
        time.slowest = median == PassedOverValue;
        // When the median is a pass-over, milliseconds stays 0, so callers test slowest before
        // reading the time.
        time.milliseconds = time.slowest ? 0 : median;
        return time;
    }

} // namespace

RecentTime MedianOf(std::vector<RecentTime> times)
{
    std::vector<double> values;
    for (const RecentTime& time : times) {
        // Times without answers, such as a pupil who never met the fact, are left out rather than
        // counted as zero. A median that was a pass-over goes back in as infinity.
        if (time.any())
            values.push_back(time.slowest ? PassedOverValue : time.milliseconds);
    }
    return RecentTimeOf(values);
}

void FactAnswers::add(int number, const KeptAnswer& answer, std::int32_t day, std::int32_t file)
{
    // -1 marks "no day yet", so the first answer sets firstDay_ outright instead of taking a
    // minimum with -1.
    firstDay_ = firstDay_ < 0 ? day : std::min(firstDay_, day);
    lastDay_ = std::max(lastDay_, day);
    Fact& fact = facts_[number];
    if (answer.passedOver())
        fact.lastPassedOver = std::max(fact.lastPassedOver, day);
    // timesInFile counts only within the file being read, so it restarts whenever the fact's
    // answers come from another file.
    if (fact.file != file) {
        fact.file = file;
        for (int i = 0; i < fact.kept; ++i)
            fact.latest[i].timesInFile = 0;
    }

    const auto begin = fact.latest.begin();
    const auto end = begin + fact.kept;
    const auto same
        = std::find_if(begin, end, [&](const KeptAnswer& kept) { return kept.sameLine(answer); });
    if (same != end) {
        // A line found again: it counts as often as in the file that holds it
        // most often, so that a log copied twice counts once.
        if (same->timesInFile < UINT8_MAX)
            ++same->timesInFile;
        // For example, a log copied twice has line X once in file 0 and once in file 1. Each
        // file's count reaches 1, and times stays max(1, 1) = 1. The same line twice within one
        // file gives times 2.
        same->times = std::max(same->times, same->timesInFile);
    } else {
        // latest is newest first, so the first kept answer with a smaller order is where the new
        // one goes in.
        const auto at = std::find_if(
            begin, end, [&](const KeptAnswer& kept) { return kept.order < answer.order; });
        // find_if returns latest.end() only when all RecentAnswers places are taken and every kept
        // answer is newer than this one.
        if (at == fact.latest.end())
            return; // older than RecentAnswers answers already kept
        // When all places are taken, the oldest answer falls off.
        const auto last = fact.kept < RecentAnswers ? end : end - 1;
        // This shifts the entries from at onward one place toward the end. When the array is full,
        // last is end - 1, so the oldest is overwritten.
        std::move_backward(at, last, last + 1);
        *at = answer;
        at->times = 1;
        at->timesInFile = 1;
        fact.kept = static_cast<std::uint8_t>(std::min<int>(fact.kept + 1, RecentAnswers));
    }
    // Let the oldest go once the newer ones make up RecentAnswers answers.
    int newer = 0;
    // For example, with kept times {3, 2, 1}, the sum reaches 5 at i = 1, so kept becomes 2. The
    // final entry is never tested on its own.
    for (int i = 0; i + 1 < fact.kept; ++i) {
        newer += fact.latest[i].times;
        if (newer >= RecentAnswers) {
            fact.kept = static_cast<std::uint8_t>(i + 1);
            break;
        }
    }
}

RecentTime FactAnswers::recentTime(int number) const
{
    const Fact& fact = facts_[number];
    std::vector<double> values;
    // Each kept answer counts as often as its times, newest first, up to RecentAnswers values. A
    // line seen three times fills three of the five places.
    for (int i = 0; i < fact.kept && values.size() < RecentAnswers; ++i) {
        const KeptAnswer& answer = fact.latest[i];
        for (int n = 0; n < answer.times && values.size() < RecentAnswers; ++n)
            values.push_back(answer.passedOver() ? PassedOverValue : answer.milliseconds);
    }
    return RecentTimeOf(values);
}

void FactFigures::add(std::uint32_t pupil, const FactRecord::ReadLine& line, int file)
{
    ++lines_;
    if (pupil >= pupils_.size())
        pupils_.resize(pupil + 1);
    const Operation operation = line.operation == 'A' ? Addition : Multiplication;
    std::unique_ptr<FactAnswers>& answers = pupils_[pupil][operation];
    if (!answers)
        answers = std::make_unique<FactAnswers>();
    const auto day = static_cast<std::int32_t>(line.day);
    const std::uint64_t when = static_cast<std::uint64_t>(line.day) * 1000
        + static_cast<std::uint64_t>(line.thousandths);
    // Order packs time, row and the pass-over bit so that later sorts larger. For example, day 10
    // at thousandth 250 gives when 10250 and 10250 << 6 = 656000. Row 3 adds 6 for 656006, and a
    // pass-over adds 1 for 656007.
    const KeptAnswer answer { when << 6 | static_cast<std::uint64_t>(line.row) << 1
            | (line.passedOver ? 1 : 0),
        line.milliseconds,
        static_cast<std::uint16_t>(std::min<std::uint32_t>(line.wrongTries, UINT16_MAX)), 1, 1 };
    answers->add(FactNumber(line.left, line.right), answer, day, file);
    if (pupil >= fluency_.size())
        fluency_.resize(pupil + 1);
    std::unique_ptr<FluencyWeeks>& weeks = fluency_[pupil][operation];
    if (!weeks)
        weeks = std::make_unique<FluencyWeeks>();
    weeks->add(WeekOf(line.day), line.left, line.right,
        Fluency::Answer(line.day, line.thousandths, line.row, line.milliseconds, line.wrongTries,
            line.passedOver, line.left > line.right));
    // These are the days of every pupil's fact lines together, unlike the per-operation range kept
    // in FactAnswers.
    firstDay_ = firstDay_ < 0 ? day : std::min(firstDay_, day);
    lastDay_ = std::max(lastDay_, day);
}

const FluencyWeeks* FactFigures::fluency(std::uint32_t pupil, Operation operation) const
{
    // Null also comes back for a pupil inside the vector who has no answers of this operation.
    return pupil < fluency_.size() ? fluency_[pupil][operation].get() : nullptr;
}

void FluencyWeeks::add(std::int32_t week, int left, int right, Fluency::Answer answer)
{
    // A file holds weeks in order: the week of the line before, mostly.
    if (week != lastWeek_) {
        if (weeks_.empty()) {
            firstWeek_ = week;
        } else if (week < firstWeek_) {
            // For example, with firstWeek_ 10, three weeks held and week 8 arriving, the new
            // vector has 5 places. The old weeks move to places 2 to 4. last_ stays valid, since
            // only the owning pointers move.
            std::vector<std::unique_ptr<Fluency::OperationFacts>> weeks(
                size_t(firstWeek_ - week) + weeks_.size());
            std::move(weeks_.begin(), weeks_.end(), weeks.end() - weeks_.size());
            weeks_ = std::move(weeks);
            firstWeek_ = week;
        }
        const auto index = size_t(week - firstWeek_);
        // Weeks between answered ones stay null until an answer of theirs arrives.
        if (index >= weeks_.size())
            weeks_.resize(index + 1);
        if (!weeks_[index])
            weeks_[index] = std::make_unique<Fluency::OperationFacts>();
        last_ = weeks_[index].get();
        lastWeek_ = week;
    }
    last_->add(left, right, answer);
}

FluencyWeeks::Merged FluencyWeeks::merged(int thresholdMilliseconds) const
{
    Merged merged { {}, std::make_unique<Fluency::OperationFacts>() };
    merged.fluentByWeek.reserve(weeks_.size());
    for (size_t i = 0; i < weeks_.size(); ++i) {
        if (weeks_[i])
            merged.now->merge(*weeks_[i]);
        merged.fluentByWeek.push_back(
            Point { firstWeek_ + std::int32_t(i), merged.now->fluentCount(thresholdMilliseconds) });
    }
    return merged;
}

const FactAnswers* FactFigures::of(std::uint32_t pupil, Operation operation) const
{
    return pupil < pupils_.size() ? pupils_[pupil][operation].get() : nullptr;
}

} // namespace Report
