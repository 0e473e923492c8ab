// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a pupil's answers say about each fact, for focused practice and for
// the teacher's report: which facts are fluent, and how much the others are
// needed. One definition, used by both programs.
//
// A fact is an unordered pair of operands: 7 x 8 and 8 x 7 are one fact with
// one state, since practice carries over between the orders. There are 55 per
// operation. Counted for a pupil, a fact in both orders is two of the 100
// facts of the operation, a square (7 x 7) one: a pupil fluent in 7 x 8 knows
// two of the 100.
//
// Fluent: the last answer in each order (a square has one) was right, with
// no wrong try, within the threshold (3 s unless the school sets another),
// and the fact's first answer of the day was such an answer on at least two
// of the last three days the fact was answered. A fact slow again on two
// days stops being fluent even when its last answers were quick.
//
// Kept per pupil, operation and fact: the last five answers, the last answer
// in each order and the first answer of each of the last three days, 80 bytes
// in all, so a school's year (twenty million lines, a thousand pupils) takes
// under 10 MB. Each of these is "the latest few answers" in one fixed order
// of answers (day, time of day, row), and an answer found again is not kept
// twice, so the state of a set of lines is the same whatever order they come
// in, from however many files, and the states of two files merge into the
// state of both: merge() is exact. A cache can therefore keep one state per
// file and pupil, and merge them; a file that only grew adds its new lines to
// its state. (Unlike the report's counts, the same line twice is one answer:
// two batches in the same 86 seconds with the same fact in the same row, the
// same milliseconds and wrong tries, are taken as a copy.)

#include "drill/BatchModel.h"
#include "drill/FocusedSelection.h"
#include "drill/Operation.h"
#include "lines/FactRecord.h"

#include <QDataStream>

#include <array>
#include <cstdint>
#include <vector>

namespace Fluency {

inline constexpr int DefaultThresholdMilliseconds = 3000;
inline constexpr int RecentAnswers = 5;
inline constexpr int DaysKept = 3;
inline constexpr int FastDaysNeeded = 2;
inline constexpr int FactCount = 55; // unordered pairs of 0 to 9
inline constexpr int OrderedFactCount = 100;
// A pass-over weighs in the need at least as much as the hint timer's wait.
inline constexpr int PassedOverMilliseconds = BatchModel::HintMilliseconds;

// The fact of two operands, in either order: 0 to 54.
int FactIndex(int left, int right);
int Smaller(int fact);
int Larger(int fact);

// The numbers of the rules.
struct Rule {
    // An answer within this is quick enough (a teacher's setting; some
    // schools start at 6000).
    int thresholdMilliseconds = DefaultThresholdMilliseconds;
    // A target's need: the median of its last five times, plus this for each
    // wrong try and each pass-over among them.
    int penaltyMilliseconds = 2000;
    // A target answered right and quick today waits for tomorrow.
    bool restQuickToday = true;
};

// One answer, packed in 64 bits so that later answers are larger numbers:
// day and time of day, row, milliseconds (up to 65535), wrong tries (up to
// 63), the order shown, and whether it was passed over. 0: none.
class Answer {
public:
    Answer() = default;
    Answer(qint64 day, int thousandths, int row, std::uint32_t milliseconds,
        std::uint32_t wrongTries, bool passedOver, bool largerFirst);

    bool any() const { return bits_ != 0; }
    qint64 day() const { return when() / 1000; }
    std::uint32_t when() const
    {
        return static_cast<std::uint32_t>(bits_ >> 32);
    } // day * 1000 + thousandths
    int row() const { return static_cast<int>(bits_ >> 24 & 0xff); }
    int milliseconds() const { return static_cast<int>(bits_ >> 8 & 0xffff); }
    int wrongTries() const { return static_cast<int>(bits_ >> 2 & 0x3f); }
    bool largerFirst() const { return bits_ & 2; }
    bool passedOver() const { return bits_ & 1; }
    // Right, with no wrong try, within the threshold.
    bool quick(int thresholdMilliseconds) const
    {
        return any() && !passedOver() && wrongTries() == 0
            && milliseconds() <= thresholdMilliseconds;
    }
    // Grows with time: day, time of day and row.
    std::int64_t moment() const { return static_cast<std::int64_t>(bits_ >> 24); }
    std::uint64_t bits() const { return bits_; }
    static Answer fromBits(std::uint64_t bits)
    {
        Answer answer;
        answer.bits_ = bits;
        return answer;
    }
    friend auto operator<=>(const Answer&, const Answer&) = default;

private:
    std::uint64_t bits_ = 0;
};

// One fact of one pupil and operation.
class FactHistory {
public:
    void add(Answer answer);
    void merge(const FactHistory& other);

    bool seen() const { return recent_[0].any(); }
    Answer latest() const { return recent_[0]; }
    // Newest first; empty ones at the end.
    const std::array<Answer, RecentAnswers>& recent() const { return recent_; }
    bool fluent(int thresholdMilliseconds, bool square) const;
    // How much a target is needed, in milliseconds: the median of the last
    // five times (a pass-over at least PassedOverMilliseconds) plus the
    // penalty for each wrong try and pass-over among them. 0 when unseen.
    double need(int penaltyMilliseconds) const;

    friend bool operator==(const FactHistory&, const FactHistory&) = default;

private:
    friend QDataStream& operator<<(QDataStream& stream, const FactHistory& fact);
    friend QDataStream& operator>>(QDataStream& stream, FactHistory& fact);

    std::array<Answer, RecentAnswers> recent_ {}; // newest first
    std::array<Answer, 2> lastInOrder_ {}; // smaller operand first, larger first
    std::array<Answer, DaysKept> dayFirsts_ {}; // latest day first
};

// A pupil's facts of one operation.
class OperationFacts {
public:
    void add(int left, int right, Answer answer);
    void merge(const OperationFacts& other);

    const FactHistory& fact(int index) const { return facts_[index]; }
    bool fluent(int index, int thresholdMilliseconds) const;
    // Of the 100 facts of the operation, those fluent: a fact in both orders
    // counts twice, a square once.
    int fluentCount(int thresholdMilliseconds) const;
    // One candidate per fact for the focused selection of a batch on day
    // today (-1: none rest).
    std::vector<Focused::Candidate> candidates(const Rule& rule, qint64 today = -1) const;

    friend bool operator==(const OperationFacts&, const OperationFacts&) = default;

private:
    friend QDataStream& operator<<(QDataStream& stream, const OperationFacts& facts);
    friend QDataStream& operator>>(QDataStream& stream, OperationFacts& facts);

    std::array<FactHistory, FactCount> facts_;
};

// A pupil's facts of both operations, as built from their fact lines.
class PupilFacts {
public:
    // A line that read without fault.
    void add(const FactRecord::ReadLine& line);
    void add(Operation operation, qint64 day, int thousandths, int row, int left, int right,
        std::uint32_t milliseconds, std::uint32_t wrongTries, bool passedOver);
    void merge(const PupilFacts& other);

    const OperationFacts& of(Operation operation) const
    {
        return operations_[static_cast<int>(operation)];
    }

    friend bool operator==(const PupilFacts&, const PupilFacts&) = default;

private:
    friend QDataStream& operator<<(QDataStream& stream, const PupilFacts& facts);
    friend QDataStream& operator>>(QDataStream& stream, PupilFacts& facts);

    std::array<OperationFacts, 2> operations_;
};

// For a cache: a version, then per operation the facts answered and their
// answers. Reading sets the stream's status to ReadCorruptData on a form it
// does not know.
QDataStream& operator<<(QDataStream& stream, const PupilFacts& facts);
QDataStream& operator>>(QDataStream& stream, PupilFacts& facts);

} // namespace Fluency
