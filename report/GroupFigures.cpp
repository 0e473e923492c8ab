// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/GroupFigures.h"

#include "report/Median.h"

#include <algorithm>

namespace Report {

// Works out a group's figures from its pupils' figures, one operation at a time: the spread of
// facts fluent, the facts to teach next, the median grid with its hardest facts, and the weekly
// series. Each helper reads only the pupils with grid figures for the operation, and returns empty
// or null when none has them. The ranking runs last because it compares each pupil with the
// group's median of facts fluent.
std::vector<FactToTeach> FactsToTeachNext(
    const std::vector<const PupilFigures*>& pupils, Operation operation, int count)
{
    // Per fact, the pupils not fluent in it, and their need summed, so that
    // a fact many pupils are slow on comes before one a few are slower on,
    // or one many are not fluent in yet quick on. A fact not yet met weighs
    // as one at the threshold.
    std::array<int, Fluency::FactCount> needing {};
    std::array<double, Fluency::FactCount> need {};
    // times gathers every pupil who has met the fact, fluent or not, while needing and need count
    // only the pupils not fluent in it.
    std::array<std::vector<double>, Fluency::FactCount> times;
    bool any = false;
    for (const PupilFigures* pupil : pupils) {
        const GridFigures* facts = pupil->operations[operation].facts.get();
        if (!facts)
            continue;
        any = true;
        for (int fact = 0; fact < Fluency::FactCount; ++fact) {
            const FactNeed& of = facts->needs[fact];
            if (of.seen)
                times[fact].push_back(of.time);
            if (of.fluent)
                continue;
            ++needing[fact];
            need[fact] += of.weight;
        }
    }
    // When no pupil has facts of the operation, the result is empty rather than a list of facts
    // nobody needs.
    if (!any)
        return {};
    std::vector<int> order;
    for (int fact = 0; fact < Fluency::FactCount; ++fact) {
        if (needing[fact] > 0)
            order.push_back(fact);
    }
    // Most need first; the stable sort keeps fact order among equal needs, and facts no pupil
    // needs were left out above.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return need[a] > need[b]; });
    if (order.size() > size_t(count))
        order.resize(size_t(count));
    std::vector<FactToTeach> next;
    for (int fact : order)
        next.push_back(
            FactToTeach { fact, needing[fact], times[fact].empty() ? -1 : Median(times[fact]) });
    return next;
}

namespace {

    // Of the operations with facts, the share fluent; 0 without facts.
    double ShareFluent(const PupilFigures& pupil)
    {
        int known = 0, of = 0;
        for (int operation = 0; operation < OperationCount; ++operation) {
            // A negative fluent count means no facts of that operation, which then stays out of
            // both sums; with 60 fluent in one operation only, the share is 60 over
            // OrderedFactCount.
            if (const int count = pupil.fluent(static_cast<Operation>(operation)); count >= 0) {
                known += count;
                of += Fluency::OrderedFactCount;
            }
        }
        return of > 0 ? double(known) / of : 0;
    }

    std::optional<FluentSpread> SpreadOf(
        const std::vector<const PupilFigures*>& pupils, Operation operation)
    {
        std::vector<int> now, first;
        for (const PupilFigures* pupil : pupils) {
            if (const GridFigures* facts = pupil->operations[operation].facts.get()) {
                now.push_back(facts->fluentCount);
                first.push_back(facts->fluentInFirstWeek);
            }
        }
        if (now.empty())
            return {};
        FluentSpread spread;
        spread.median = Median(now);
        spread.lowerQuartile = Quantile(now, 0.25);
        spread.upperQuartile = Quantile(now, 0.75);
        spread.least = now.front();
        spread.most = now.back();
        spread.firstWeekMedian = Median(first);
        return spread;
    }

    // Ranked by need: the most reasons first, then the fewest facts fluent.
    std::vector<RankedPupil> Ranked(const std::vector<const PupilFigures*>& pupils,
        const std::array<std::optional<FluentSpread>, OperationCount>& fluent)
    {
        std::vector<RankedPupil> ranked;
        for (const PupilFigures* pupil : pupils) {
            // reasons adds one for being quiet, one per operation for being far behind, one per
            // operation for slow batches, and one for slow facts of either operation.
            RankedPupil entry { pupil, {}, 0 };
            const Needs& needs = pupil->needs;
            entry.reasons += needs.quiet;
            for (int operation = 0; operation < OperationCount; ++operation) {
                const int count = pupil->fluent(static_cast<Operation>(operation));
                // Far behind means fewer than half the group's median fluent count: with a median
                // of 40, 19 or fewer facts. A pupil without facts of the operation is never far
                // behind.
                entry.farBehind[operation]
                    = fluent[operation] && count >= 0 && count < fluent[operation]->median / 2;
                entry.reasons += entry.farBehind[operation];
                entry.reasons += !needs.slowBatches[operation].empty();
            }
            entry.reasons
                += !needs.slowFacts[Addition].empty() || !needs.slowFacts[Multiplication].empty();
            ranked.push_back(entry);
        }
        // More reasons first; on a tie the lower share fluent comes first, and the stable sort
        // keeps page order among full ties.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            if (a.reasons != b.reasons)
                return a.reasons > b.reasons;
            return ShareFluent(*a.pupil) < ShareFluent(*b.pupil);
        });
        return ranked;
    }

    std::unique_ptr<const GroupGrid> GridOfGroup(
        const std::vector<const PupilFigures*>& pupils, Operation operation)
    {
        std::vector<const FactGrid*> grids;
        for (const PupilFigures* pupil : pupils) {
            if (const GridFigures* facts = pupil->operations[operation].facts.get())
                grids.push_back(&facts->grid);
        }
        if (grids.empty())
            return nullptr;
        auto group = std::make_unique<GroupGrid>();
        group->pupils = int(grids.size());
        group->median = MedianGrid(grids);
        for (int fact = 0; fact < FactCount; ++fact) {
            // overGuide counts, per fact, the pupils whose recent time is over the guide.
            for (const FactGrid* grid : grids)
                group->overGuide[fact] += (*grid)[fact].over(GuideMilliseconds);
        }
        group->hardest = SlowestFacts(group->median, 5);
        return group;
    }

} // namespace

GroupFigures GroupFiguresOf(std::vector<const PupilFigures*> pupils, bool focused)
{
    GroupFigures group;
    group.pupils = std::move(pupils);
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        group.fluent[operation] = SpreadOf(group.pupils, kind);
        group.teachNext[operation] = FactsToTeachNext(group.pupils, kind, FactsToTeach);
        group.grids[operation] = GridOfGroup(group.pupils, kind);
        // Every pupil's batches go into the weekly seconds, but only pupils with facts go into the
        // fluent series and the count of pupils with facts.
        std::vector<const std::vector<Batch>*> batches;
        std::vector<const std::vector<WeekValue>*> fluent;
        for (const PupilFigures* pupil : group.pupils) {
            batches.push_back(&pupil->pupil->batches[operation]);
            if (const GridFigures* facts = pupil->operations[operation].facts.get()) {
                ++group.pupilsWithFacts[operation];
                fluent.push_back(&facts->fluentByWeek);
            }
        }
        group.weeklySeconds[operation] = WeeklyMedianSeconds(batches, focused);
        group.fluentByWeek[operation] = MedianFluentWeeks(fluent);
    }
    // Ranked reads the fluent spreads, so it must run after the loop has filled them.
    group.ranked = Ranked(group.pupils, group.fluent);
    return group;
}

} // namespace Report
