// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/CheckBatch.h"

#include <algorithm>
#include <tuple>

namespace CheckBatch {

// True when no finished batch has both this operation and this day, so an empty list makes the
// next batch a check batch.
bool NextIsCheckBatch(std::span<const BatchTime> finished, qint64 today, Operation operation)
{
    return std::none_of(finished.begin(), finished.end(),
        [&](const BatchTime& batch) { return batch.operation == operation && batch.day == today; });
}

std::vector<bool> CheckBatches(std::span<const BatchTime> batches)
{
    // In order of day, operation and time: the first of each day and
    // operation is the check batch.
    std::vector<std::size_t> order(batches.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&](std::size_t i) {
        // The index as the last key makes every key distinct, so two batches in the same
        // thousandth keep their list order even though std::sort is not stable.
        return std::tuple(batches[i].day, batches[i].operation, batches[i].thousandths, i);
    };
    std::sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<bool> check(batches.size(), false);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const BatchTime& batch = batches[order[k]];
        // A batch is a check batch when it comes first in the sorted order or the batch before it
        // differs in day or operation.
        check[order[k]] = k == 0 || batches[order[k - 1]].day != batch.day
            || batches[order[k - 1]].operation != batch.operation;
    }
    return check;
}

} // namespace CheckBatch
