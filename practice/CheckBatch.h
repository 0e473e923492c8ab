// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Check batches: in focused practice a pupil's first batch of an operation on
// a day is made by the random rules all the same, so that the times of those
// batches stay comparable from day to day. The rule needs nothing but the
// batches' days, times and operations, so the report can tell which batches
// were check batches from the log alone.

#include "drill/Operation.h"

#include <QtGlobal>

#include <span>
#include <vector>

namespace CheckBatch {

// A finished batch as the log has it.
struct BatchTime {
    qint64 day = 0; // days since 30 December 1899
    int thousandths = 0; // of the day
    Operation operation = Operation::Multiplication;
};

// Whether the pupil's next batch of operation, started on day today, is a
// check batch: none of the pupil's finished batches is of that operation on
// that day.
bool NextIsCheckBatch(std::span<const BatchTime> finished, qint64 today, Operation operation);

// For each of a pupil's batches, whether it was a check batch: the earliest
// of its operation on its day. Two in the same thousandth of a day go by
// their order in the list, which is the log's.
std::vector<bool> CheckBatches(std::span<const BatchTime> batches);

} // namespace CheckBatch
