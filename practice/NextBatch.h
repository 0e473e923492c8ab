// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Operation.h"
#include "drill/ProblemGenerator.h"
#include "practice/FactHistory.h"
#include "practice/PracticeSettings.h"

#include <QList>

#include <random>

// Which problems a pupil's next batch has. Random practice, a check batch
// (the pupil's first batch of the operation today, so that batch times stay
// comparable from day to day) and a pupil whose facts could not be read all
// follow the random rules, which the batch model draws itself; any other
// batch of focused practice is chosen from the pupil's own facts.
namespace NextBatch {

// Whether the pupil answered a fact of operation on day today: a batch of it
// was finished today.
bool PractisedOn(const Fluency::PupilFacts& facts, Operation operation, qint64 today);

// The twenty problems of a focused batch, or none where the random rules
// hold. facts: null when the pupil's facts could not be read (yet).
QList<Problem> Choose(const PracticeSettings& settings, const Fluency::PupilFacts* facts,
    Operation operation, qint64 today, std::mt19937& engine);

} // namespace NextBatch
