// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FactGrid.h"

#include <algorithm>

namespace Report {

FactGrid GridOf(const FactAnswers& answers)
{
    // Each of the FactCount facts gets its recent time, including facts with no answers, which
    // stay empty.
    FactGrid grid;
    for (int fact = 0; fact < FactCount; ++fact)
        grid[fact] = answers.recentTime(fact);
    return grid;
}

// Every pointer in grids is dereferenced, so none may be null. A fact no pupil answered comes out
// empty.
FactGrid MedianGrid(const std::vector<const FactGrid*>& grids)
{
    FactGrid median;
    for (int fact = 0; fact < FactCount; ++fact) {
        std::vector<RecentTime> times;
        times.reserve(grids.size());
        for (const FactGrid* grid : grids)
            times.push_back((*grid)[fact]);
        median[fact] = MedianOf(std::move(times));
    }
    return median;
}

std::vector<int> SlowestFacts(const FactGrid& grid, size_t count)
{
    std::vector<int> facts;
    for (int fact = 0; fact < FactCount; ++fact) {
        if (grid[fact].any())
            facts.push_back(fact);
    }
    // The stable sort keeps the lower fact number first among equal times. A count of 0 gives an
    // empty list.
    std::stable_sort(
        facts.begin(), facts.end(), [&](int a, int b) { return grid[a].slowerThan(grid[b]); });
    if (facts.size() > count)
        facts.resize(count);
    return facts;
}

} // namespace Report
