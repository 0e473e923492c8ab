// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/FocusedSelection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <numeric>

namespace Focused {

namespace {

    int Result(Operation operation, int left, int right)
    {
        return operation == Operation::Addition ? left + right : left * right;
    }

    bool InFocus(const Candidate& fact, std::uint16_t focus)
    {
        return focus == 0 || (focus >> fact.smaller & 1) || (focus >> fact.larger & 1);
    }

    // Targets in the order they are taken; ties in a random order, so that
    // equal facts take turns.
    bool MoreNeeded(const Candidate* one, const Candidate* other)
    {
        if (one->passedOverLast != other->passedOverLast)
            return one->passedOverLast;
        if (one->unseen != other->unseen)
            return one->unseen;
        if (one->resting != other->resting)
            return other->resting;
        return one->need > other->need;
    }

    // What two neighbouring rows have in common, weighted: the same operand in
    // the same place or the same result (which the random batches never
    // allow) weighs more than an operand that changes place (7 x 8, 8 x 3).
    int ClashCost(Operation operation, const Problem& one, const Problem& other)
    {
        int cost = 0;
        if (one.left == other.left)
            cost += 2;
        if (one.right == other.right)
            cost += 2;
        if (Result(operation, one.left, one.right) == Result(operation, other.left, other.right))
            cost += 2;
        if (one.left == other.right)
            ++cost;
        if (one.right == other.left)
            ++cost;
        return cost;
    }

    // A search for an order of the rows in which no neighbours have anything
    // in common: a path through every row, each step to a row that shares
    // nothing with the one before, the rows with fewest such steps left
    // tried first. Gives up after a bounded number of steps.
    class ClashFreeSearch {
    public:
        ClashFreeSearch(const std::vector<std::uint32_t>& free, std::mt19937& engine)
            : free_(free)
            , engine_(engine)
        {
        }

        bool find(std::vector<int>& order)
        {
            const int n = static_cast<int>(free_.size());
            std::vector<int> starts(n);
            std::iota(starts.begin(), starts.end(), 0);
            std::shuffle(starts.begin(), starts.end(), engine_);
            std::stable_sort(starts.begin(), starts.end(),
                [&](int a, int b) { return std::popcount(free_[a]) < std::popcount(free_[b]); });
            steps_ = 0;
            for (const int start : starts) {
                path_.assign(1, start);
                if (extend(1u << start)) {
                    order = path_;
                    return true;
                }
                if (steps_ > StepLimit)
                    break;
            }
            return false;
        }

    private:
        static constexpr int StepLimit = 4000;

        bool extend(std::uint32_t used)
        {
            const int n = static_cast<int>(free_.size());
            if (static_cast<int>(path_.size()) == n)
                return true;
            if (++steps_ > StepLimit)
                return false;
            const int last = path_.back();
            const std::uint32_t all = (n == 32 ? 0 : (1u << n)) - 1;
            const std::uint32_t left = all & ~used;
            // A row left that shares something with every other row left
            // and with the last one can never be placed.
            for (std::uint32_t rest = left; rest; rest &= rest - 1) {
                const int row = std::countr_zero(rest);
                if ((free_[row] & (left | 1u << last)) == 0)
                    return false;
            }
            std::array<std::pair<int, int>, RowCount> next;
            int count = 0;
            for (std::uint32_t options = free_[last] & left; options; options &= options - 1) {
                const int row = std::countr_zero(options);
                next[count++] = { std::popcount(free_[row] & left), row };
            }
            std::shuffle(next.begin(), next.begin() + count, engine_);
            std::stable_sort(next.begin(), next.begin() + count,
                [](const auto& a, const auto& b) { return a.first < b.first; });
            for (int i = 0; i < count; ++i) {
                path_.push_back(next[i].second);
                if (extend(used | 1u << next[i].second))
                    return true;
                path_.pop_back();
                if (steps_ > StepLimit)
                    return false;
            }
            return false;
        }

        const std::vector<std::uint32_t>& free_;
        std::mt19937& engine_;
        std::vector<int> path_;
        int steps_ = 0;
    };

    // The rows in an order with as little in common between neighbours as
    // the facts allow: an order without any clash where the search finds
    // one, else random greedy runs, each taking next the row that has least
    // in common with the one before, then swaps that lower the cost.
    QList<Problem> Arrange(
        const std::vector<Problem>& rows, Operation operation, std::mt19937& engine)
    {
        const int n = static_cast<int>(rows.size());
        std::vector<std::array<int, RowCount>> cost(n);
        std::vector<std::uint32_t> free(n, 0);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                cost[i][j] = ClashCost(operation, rows[i], rows[j]);
                if (i != j && cost[i][j] == 0)
                    free[i] |= 1u << j;
            }
        }
        auto total = [&](const std::vector<int>& order) {
            int sum = 0;
            for (int i = 1; i < n; ++i)
                sum += cost[order[i - 1]][order[i]];
            return sum;
        };

        std::vector<int> best(n);
        std::iota(best.begin(), best.end(), 0);
        int bestCost = total(best);
        if (bestCost > 0 && ClashFreeSearch(free, engine).find(best))
            bestCost = 0;
        constexpr int Runs = 40;
        std::vector<int> order;
        std::vector<int> ties;
        for (int run = 0; run < Runs && bestCost > 0; ++run) {
            std::vector<bool> used(n, false);
            order.clear();
            order.push_back(std::uniform_int_distribution<int>(0, n - 1)(engine));
            used[order.back()] = true;
            while (static_cast<int>(order.size()) < n) {
                int lowest = INT_MAX;
                ties.clear();
                for (int j = 0; j < n; ++j) {
                    if (used[j])
                        continue;
                    const int c = cost[order.back()][j];
                    if (c < lowest) {
                        lowest = c;
                        ties.clear();
                    }
                    if (c == lowest)
                        ties.push_back(j);
                }
                const int next
                    = ties[std::uniform_int_distribution<std::size_t>(0, ties.size() - 1)(engine)];
                used[next] = true;
                order.push_back(next);
            }
            const int c = total(order);
            if (c < bestCost) {
                bestCost = c;
                best = order;
            }
        }
        // Swaps of two rows while one lowers the cost.
        for (bool better = bestCost > 0; better;) {
            better = false;
            for (int i = 0; i < n && bestCost > 0; ++i) {
                for (int j = i + 1; j < n && bestCost > 0; ++j) {
                    std::swap(best[i], best[j]);
                    const int c = total(best);
                    if (c < bestCost) {
                        bestCost = c;
                        better = true;
                    } else {
                        std::swap(best[i], best[j]);
                    }
                }
            }
        }

        QList<Problem> batch;
        batch.reserve(n);
        for (const int i : best)
            batch.append(rows[i]);
        return batch;
    }

} // namespace

bool Clash(Operation operation, const Problem& one, const Problem& other)
{
    return ClashCost(operation, one, other) > 0;
}

QList<Problem> SelectBatch(const std::vector<Candidate>& facts, Operation operation,
    const Settings& settings, std::mt19937& engine)
{
    if (facts.empty())
        return {};
    std::vector<const Candidate*> shuffled;
    shuffled.reserve(facts.size());
    for (const Candidate& fact : facts)
        shuffled.push_back(&fact);
    std::shuffle(shuffled.begin(), shuffled.end(), engine);

    // A fact passed over comes back in the next batch whatever the focus: the
    // pupil has just shown it is not known.
    std::vector<const Candidate*> focusTargets, otherTargets, reviews;
    for (const Candidate* fact : shuffled) {
        if (fact->fluent)
            reviews.push_back(fact);
        else if (fact->passedOverLast || InFocus(*fact, settings.focusOperands))
            focusTargets.push_back(fact);
        else
            otherTargets.push_back(fact);
    }
    std::stable_sort(focusTargets.begin(), focusTargets.end(), MoreNeeded);
    std::stable_sort(otherTargets.begin(), otherTargets.end(),
        [](const Candidate* one, const Candidate* other) { return MoreNeeded(other, one); });
    std::stable_sort(
        reviews.begin(), reviews.end(), [](const Candidate* one, const Candidate* other) {
            return one->lastSeen < other->lastSeen;
        });

    const auto passedOver = std::count_if(focusTargets.begin(), focusTargets.end(),
        [](const Candidate* fact) { return fact->passedOverLast; });
    const auto targetRows = std::clamp<std::size_t>(
        std::max<std::size_t>(std::max(settings.targetRows, 0), passedOver), 0, RowCount);

    std::vector<const Candidate*> chosen;
    chosen.reserve(RowCount);
    auto take
        = [&](const std::vector<const Candidate*>& from, std::size_t& next, std::size_t upTo) {
              while (chosen.size() < upTo && next < from.size())
                  chosen.push_back(from[next++]);
          };
    std::size_t nextTarget = 0, nextReview = 0, nextOther = 0;
    take(focusTargets, nextTarget, targetRows);
    take(reviews, nextReview, RowCount);
    take(focusTargets, nextTarget, RowCount);
    take(otherTargets, nextOther, RowCount);
    // Fewer than twenty facts given: they come round again.
    for (std::size_t i = 0; chosen.size() < RowCount; ++i)
        chosen.push_back(chosen[i]);

    std::vector<Problem> rows;
    rows.reserve(RowCount);
    std::vector<int> timesShown(facts.size(), 0);
    for (const Candidate* fact : chosen) {
        // A fact never shown starts in either order; after that the orders
        // take turns, within a batch too when a fact comes round again.
        bool largerFirst = fact->lastSeen < 0 ? std::bernoulli_distribution(0.5)(engine)
                                              : !fact->lastShownLargerFirst;
        if (timesShown[fact - facts.data()]++ % 2)
            largerFirst = !largerFirst;
        rows.push_back(largerFirst ? MakeProblem(operation, fact->larger, fact->smaller)
                                   : MakeProblem(operation, fact->smaller, fact->larger));
    }
    return Arrange(rows, operation, engine);
}

} // namespace Focused
