// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The twenty problems of a focused batch: about half of the rows for the
// pupil's target facts, most needed first, the rest reviewing fluent facts,
// longest unseen first. A fact is an unordered pair of operands: 7 x 8 and
// 8 x 7 are one fact, shown in turn in both orders.
//
// The selection knows nothing of files: it is given one candidate per fact,
// worked out from the pupil's answers (practice/FactHistory.h does that), and
// a seeded engine, so that the same state and seed give the same batch.

#include "drill/Operation.h"
#include "drill/ProblemGenerator.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace Focused {

inline constexpr int RowCount = 20;

// One fact of the operation as the selection sees it.
struct Candidate {
    std::uint8_t smaller = 0; // 0 to 9
    std::uint8_t larger = 0; // smaller to 9
    bool fluent = false; // a review; otherwise a target
    // Targets are taken in this order: a fact passed over at its last answer,
    // then facts never answered, then the others by need, largest first, and
    // last the resting ones by need.
    bool passedOverLast = false;
    bool unseen = false;
    // Answered right and quick today already: another answer today tells
    // nothing new, since a fact becomes fluent by its first answer on a
    // second day.
    bool resting = false;
    double need = 0;
    // When the fact was last answered, as a number that grows with time; -1
    // never. Reviews are taken longest unseen first.
    std::int64_t lastSeen = -1;
    // The order it was last shown in: false smaller first (3 x 7), true larger
    // first (7 x 3). The next appearance shows the other.
    bool lastShownLargerFirst = false;
};

struct Settings {
    // Rows given to targets; the rest review. More rows go to targets when
    // more facts were passed over at their last answer, so that each of
    // them comes back in the next batch.
    int targetRows = 10;
    // A group focus: bit d set takes targets only from the facts with an
    // operand d (1 << 7: the facts with a 7; bits 6 to 9: the 6 to 9 tables).
    // 0: every fact. Reviews come from every fact either way, and a fact
    // passed over at its last answer comes back whatever the focus.
    std::uint16_t focusOperands = 0;
};

// Whether two neighbouring rows share an operand (in either place) or a
// result, which the batch avoids wherever the choice of order allows.
bool Clash(Operation operation, const Problem& one, const Problem& other);

// The twenty problems. facts holds each fact of the operation once (55 of
// them); with fewer than twenty, facts repeat.
//
// Each fact comes at most once. The rows go first to the targets in the
// focus, up to targetRows (and to every fact passed over at its last
// answer); then to fluent facts, longest unseen first; rows
// still free (a pupil with few fluent facts) go to further targets of the
// focus, most needed first, and then to facts outside it, least needed first,
// which stand in for reviews. So a new pupil gets a batch of targets, and a
// pupil fluent in everything a batch of reviews.
QList<Problem> SelectBatch(const std::vector<Candidate>& facts, Operation operation,
    const Settings& settings, std::mt19937& engine);

} // namespace Focused
