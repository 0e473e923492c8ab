// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/NextBatch.h"

#include "drill/FocusedSelection.h"

namespace NextBatch {

// Stops at the first fact whose latest answer falls on today; latest() is asked only of facts
// already seen, so unseen ones are skipped.
bool PractisedOn(const Fluency::PupilFacts& facts, Operation operation, qint64 today)
{
    const Fluency::OperationFacts& ofOperation = facts.of(operation);
    for (int fact = 0; fact < Fluency::FactCount; ++fact) {
        if (ofOperation.fact(fact).seen() && ofOperation.fact(fact).latest().day() == today)
            return true;
    }
    return false;
}

QList<Problem> Choose(const PracticeSettings& settings, const Fluency::PupilFacts* facts,
    Operation operation, qint64 today, std::mt19937& engine)
{
    // An empty list leaves the batch to the random rules: random mode, unreadable facts, or no
    // answer today, which makes this the day's check batch.
    if (settings.mode != PracticeSettings::Mode::Focused || !facts
        || !PractisedOn(*facts, operation, today))
        return {};
    // Candidates are judged against the pupil's own threshold as of today.
    Fluency::Rule rule;
    rule.thresholdMilliseconds = settings.thresholdMilliseconds;
    Focused::Settings selection;
    selection.focusOperands = settings.focusOf(operation);
    return Focused::SelectBatch(
        facts->of(operation).candidates(rule, today), operation, selection, engine);
}

} // namespace NextBatch
