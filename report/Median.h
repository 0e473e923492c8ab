// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one median of the report's figures, and the quantiles of a spread.

#include <algorithm>
#include <vector>

namespace Report {

// The middle of values, or the mean of the two middle ones; values are
// sorted in place. There must be at least one.
template <typename Value> double Median(std::vector<Value>& values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle]) : (values[middle - 1] + values[middle]) / 2.0;
}

// The value at a share of sorted values (0: the least, 1: the most), between
// two neighbours where it falls between them.
template <typename Value> double Quantile(const std::vector<Value>& sorted, double share)
{
    const double at = share * double(sorted.size() - 1);
    const auto low = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - double(low));
}

} // namespace Report
