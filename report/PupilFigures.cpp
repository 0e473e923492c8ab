// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PupilFigures.h"

#include <algorithm>

namespace Report {

QuietRule QuietRuleOf(const FactsInput& facts)
{
    // A given date sets the first day to its day count, with the files' last day kept for counting
    // quiet days.
    if (facts.notPractisedSince.isValid())
        return { LogRecord::DayCount(facts.notPractisedSince), true, facts.lastDayOfPractice };
    // Without a date, the rule starts at the first of the last QuietDays days: a last day of
    // practice of 100 gives 94, so days 94 to 100 make seven.
    return { facts.lastDayOfPractice - (QuietDays - 1), false, facts.lastDayOfPractice };
}

PupilInput PupilInputOf(const Progress& progress, const FactsInput& facts)
{
    // firstFactsWeek is 0 when no facts file was read.
    return { &progress, &facts, QuietRuleOf(facts),
        facts.figures ? WeekOf(facts.figures->firstDay()) : 0 };
}

namespace {

    // The seconds of the latest LatestBatches batches, where every one of them
    // is slower than the guide; else none.
    std::vector<int> SlowBatches(const std::vector<Batch>& batches)
    {
        // With fewer than LatestBatches batches, all of them are checked; with none, the loop does
        // not run.
        const size_t latest = std::min<size_t>(LatestBatches, batches.size());
        std::vector<int> seconds;
        for (size_t i = batches.size() - latest; i < batches.size(); ++i) {
            // One batch at or under the guide empties the whole list: seconds 70, 65 and 80 give
            // all three, while 70, 55 and 80 give none.
            if (batches[i].seconds <= GuideSeconds)
                return {};
            seconds.push_back(batches[i].seconds);
        }
        return seconds;
    }

    std::unique_ptr<const GridFigures> GridFiguresOf(
        const FactAnswers& answers, const FluencyWeeks* weeks, const PupilInput& input)
    {
        auto figures = std::make_unique<GridFigures>();
        figures->grid = GridOf(answers);
        figures->lastDay = answers.lastDay();
        // Counts PassedOverDays back from the pupil's last day of facts, both ends included.
        figures->passedOverFrom = answers.lastDay() - (PassedOverDays - 1);
        for (int fact = 0; fact < FactCount; ++fact) {
            if (answers.lastPassedOver(fact) >= figures->passedOverFrom)
                figures->passedOverLately.push_back({ fact, answers.lastPassedOver(fact) });
        }
        // A stable sort, so facts passed over on the same day keep their fact order.
        std::stable_sort(figures->passedOverLately.begin(), figures->passedOverLately.end(),
            [](const auto& a, const auto& b) { return a.day > b.day; });
        // Without fluency history, only the grid and the passed-over list are filled in; fluent
        // stays all false and fluentCount stays 0.
        if (!weeks)
            return figures;

        // Fluent, learning or not yet seen, as focused practice takes it.
        const int threshold = input.facts->thresholdMilliseconds;
        const FluencyWeeks::Merged merged = weeks->merged(threshold);
        const Fluency::OperationFacts& state = *merged.now;
        // The grid numbers a fact by its two operands, first times OperandCount plus second;
        // Fluency::FactIndex is given the operands apart.
        for (int fact = 0; fact < FactCount; ++fact)
            figures->fluent[fact] = state.fluent(Fluency::FactIndex(fact / FactRecord::OperandCount,
                                                     fact % FactRecord::OperandCount),
                threshold);
        figures->fluentCount = state.fluentCount(threshold);
        for (const FluencyWeeks::Point& point : merged.fluentByWeek) {
            figures->fluentByWeek.push_back(WeekValue { point.week, double(point.fluent) });
            // Stays 0 when the pupil has no point in that week.
            if (point.week == input.firstFactsWeek)
                figures->fluentInFirstWeek = point.fluent;
        }
        const Fluency::Rule rule;
        for (int fact = 0; fact < Fluency::FactCount; ++fact) {
            const Fluency::FactHistory& history = state.fact(fact);
            FactNeed& need = figures->needs[fact];
            need.seen = history.seen();
            need.time = history.need(0);
            need.fluent = state.fluent(fact, threshold);
            // An unseen fact weighs as much as the threshold itself.
            need.weight = need.seen ? history.need(rule.penaltyMilliseconds) : threshold;
        }
        return figures;
    }

    // The one rule of who needs attention, and why.
    Needs NeedsOf(const PupilFigures& figures, const QuietRule& quiet)
    {
        Needs needs;
        for (int operation = 0; operation < OperationCount; ++operation) {
            needs.slowBatches[operation] = SlowBatches(figures.pupil->batches[operation]);
            const GridFigures* facts = figures.operations[operation].facts.get();
            // Without facts of the operation, the loop runs over an empty list and slowFacts stays
            // empty.
            for (int fact : facts ? SlowestFacts(facts->grid, FactCount) : std::vector<int>()) {
                // Only facts over SlowMilliseconds are kept, in the order SlowestFacts gives them.
                if (facts->grid[fact].over(SlowMilliseconds))
                    needs.slowFacts[operation].push_back(fact);
            }
        }
        // A pupil with no day at all (-1) is never counted quiet.
        needs.quiet = figures.lastDay >= 0 && figures.lastDay < quiet.from;
        // Without a given day, a pupil last seen on 90 in files ending on 100 has a first day of
        // 94, is quiet and has quietDays 10; a given day later than the files' end makes the count
        // run to that day.
        const qint64 upTo
            = quiet.given ? std::max<qint64>(quiet.lastDay, quiet.from) : quiet.lastDay;
        needs.quietDays = upTo - figures.lastDay;
        return needs;
    }

} // namespace

// Reads only this pupil's batches and facts plus the shared input; needs come last because NeedsOf
// reads the grids and lastDay filled in by the loop.
PupilFigures PupilFiguresOf(const Pupil& pupil, const PupilInput& input)
{
    const FactsInput& facts = *input.facts;
    PupilFigures figures;
    figures.pupil = &pupil;
    figures.number = input.progress->numberOf(pupil);
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        const std::vector<Batch>& batches = pupil.batches[operation];
        OperationFigures& of = figures.operations[operation];
        of.batches = FiguresOf(batches);
        of.weeklySeconds = WeeklyMedianSeconds({ &batches }, facts.focused);
        // The last batch is the latest in time once Progress::finish() has sorted them.
        if (!batches.empty())
            figures.lastDay = std::max<qint64>(figures.lastDay, batches.back().day);
        const FactAnswers* answers
            = facts.figures ? facts.figures->of(figures.number, kind) : nullptr;
        if (!answers)
            continue;
        // A null fluency pointer leaves only the grid and passed-over facts filled.
        of.facts = GridFiguresOf(*answers, facts.figures->fluency(figures.number, kind), input);
        figures.lastDay = std::max<qint64>(figures.lastDay, answers->lastDay());
    }
    figures.needs = NeedsOf(figures, input.quiet);
    return figures;
}

} // namespace Report
