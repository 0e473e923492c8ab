// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/FactHistory.h"

#include <algorithm>

namespace Fluency {

namespace {

    // The facts in the order 0+0, 0+1, ... 0+9, 1+1, ... 9+9.
    struct FactTable {
        // index[a][b] and index[b][a] name the same fact, and smaller and larger give its operands
        // back. The loops number the pairs with a <= b in order: 0+0 is 0, 0+9 is 9, 1+1 is 10,
        // 7+8 is 50 and 9+9 is 54.
        std::array<std::array<std::uint8_t, 10>, 10> index {};
        std::array<std::uint8_t, FactCount> smaller {};
        std::array<std::uint8_t, FactCount> larger {};
        FactTable()
        {
            int fact = 0;
            for (int a = 0; a < 10; ++a) {
                for (int b = a; b < 10; ++b) {
                    index[a][b] = index[b][a] = static_cast<std::uint8_t>(fact);
                    smaller[fact] = static_cast<std::uint8_t>(a);
                    larger[fact] = static_cast<std::uint8_t>(b);
                    ++fact;
                }
            }
        }
    };

    const FactTable& Table()
    {
        static const FactTable table;
        return table;
    }

    // Puts answer among the latest few, newest first, unless it is already
    // there or older than all of them.
    template <std::size_t N> void KeepLatest(std::array<Answer, N>& latest, Answer answer)
    {
        // latest is kept newest first, with empty answers, which compare lowest, at the end. So
        // the first kept answer not newer than answer marks its place. For example, 50, 40, 30,
        // none, none with answer 35 stops at 30 and gives 50, 40, 35, 30, none. When all slots
        // hold newer answers, answer is dropped; when an equal answer is already kept, a line read
        // twice counts once.
        const auto at = std::find_if(
            latest.begin(), latest.end(), [&](Answer kept) { return kept <= answer; });
        if (at == latest.end() || *at == answer)
            return;
        std::move_backward(at, latest.end() - 1, latest.end());
        *at = answer;
    }

    // The first answer of each of the latest days, latest day first.
    void KeepDayFirst(std::array<Answer, DaysKept>& firsts, Answer answer)
    {
        const auto sameDay = std::find_if(firsts.begin(), firsts.end(),
            [&](Answer kept) { return kept.any() && kept.day() == answer.day(); });
        // Of two answers on one day the earlier one stays, in whatever order they arrive.
        if (sameDay != firsts.end()) {
            *sameDay = std::min(*sameDay, answer);
            return;
        }
        // A new day goes before the first empty slot or earlier day, and the oldest day falls off.
        // A day older than all three kept days is ignored.
        const auto at = std::find_if(firsts.begin(), firsts.end(),
            [&](Answer kept) { return !kept.any() || kept.day() < answer.day(); });
        if (at == firsts.end())
            return;
        std::move_backward(at, firsts.end() - 1, firsts.end());
        *at = answer;
    }

} // namespace

// There is no range check: operands must be 0 to 9 and facts 0 to 54.
int FactIndex(int left, int right) { return Table().index[left][right]; }
int Smaller(int fact) { return Table().smaller[fact]; }
int Larger(int fact) { return Table().larger[fact]; }

Answer::Answer(qint64 day, int thousandths, int row, std::uint32_t milliseconds,
    std::uint32_t wrongTries, bool passedOver, bool largerFirst)
{
    // day * 1000 + thousandths takes the top 32 bits, so comparing bits compares time first and
    // then row. Below that come the row in 8 bits, the milliseconds capped at 65535 in 16, the
    // wrong tries capped at 63 in 6, then larger-first and passed-over.
    const auto when
        = static_cast<std::uint64_t>(day) * 1000 + static_cast<std::uint64_t>(thousandths);
    bits_ = when << 32 | static_cast<std::uint64_t>(row & 0xff) << 24
        | static_cast<std::uint64_t>(std::min<std::uint32_t>(milliseconds, 0xffff)) << 8
        | static_cast<std::uint64_t>(std::min<std::uint32_t>(wrongTries, 0x3f)) << 2
        | (largerFirst ? 2u : 0u) | (passedOver ? 1u : 0u);
}

void FactHistory::add(Answer answer)
{
    if (!answer.any())
        return;
    KeepLatest(recent_, answer);
    // Slot 1 holds the latest answer shown larger first and slot 0 the latest shown smaller first;
    // max keeps the later one.
    Answer& inOrder = lastInOrder_[answer.largerFirst() ? 1 : 0];
    inOrder = std::max(inOrder, answer);
    KeepDayFirst(dayFirsts_, answer);
}

void FactHistory::merge(const FactHistory& other)
{
    // Each of the other's kept answers goes through the same keeping rules, which depend only on
    // the order of answers, so the result equals having added both sets of lines.
    for (const Answer answer : other.recent_)
        if (answer.any())
            KeepLatest(recent_, answer);
    for (int order = 0; order < 2; ++order)
        lastInOrder_[order] = std::max(lastInOrder_[order], other.lastInOrder_[order]);
    for (const Answer answer : other.dayFirsts_)
        if (answer.any())
            KeepDayFirst(dayFirsts_, answer);
}

bool FactHistory::fluent(int thresholdMilliseconds, bool square) const
{
    if (!lastInOrder_[0].quick(thresholdMilliseconds))
        return false;
    // A square is never shown larger first, because left > right cannot hold for it, so its slot 1
    // stays empty and is not checked.
    if (!square && !lastInOrder_[1].quick(thresholdMilliseconds))
        return false;
    // Empty day slots are not quick. For example, quick, slow and quick on the three days count 2,
    // which meets FastDaysNeeded.
    return std::count_if(dayFirsts_.begin(), dayFirsts_.end(), [&](Answer first) {
        return first.quick(thresholdMilliseconds);
    }) >= FastDaysNeeded;
}

double FactHistory::need(int penaltyMilliseconds) const
{
    std::array<int, RecentAnswers> times {};
    int count = 0;
    int slips = 0;
    for (const Answer answer : recent_) {
        // Empty answers sit only at the end of recent_, so the first empty one ends the list.
        if (!answer.any())
            break;
        times[count++] = answer.passedOver()
            ? std::max(answer.milliseconds(), PassedOverMilliseconds)
            : answer.milliseconds();
        slips += answer.wrongTries() + (answer.passedOver() ? 1 : 0);
    }
    if (count == 0)
        return 0;
    std::sort(times.begin(), times.begin() + count);
    // An odd count takes the middle time and an even count the mean of the two middle times. For
    // example, times of 1800, 2400 with one wrong try, and 1500 sort to 1500, 1800, 2400, giving a
    // median of 1800; one slip at 2000 brings it to 3800.
    const double median
        = count % 2 ? times[count / 2] : (times[count / 2 - 1] + times[count / 2]) / 2.0;
    return median + static_cast<double>(slips) * penaltyMilliseconds;
}

void OperationFacts::add(int left, int right, Answer answer)
{
    // Both orders of a pair go to one history, and the answer keeps which order was shown.
    facts_[FactIndex(left, right)].add(answer);
}

void OperationFacts::merge(const OperationFacts& other)
{
    for (int i = 0; i < FactCount; ++i)
        facts_[i].merge(other.facts_[i]);
}

bool OperationFacts::fluent(int index, int thresholdMilliseconds) const
{
    return facts_[index].fluent(thresholdMilliseconds, Smaller(index) == Larger(index));
}

int OperationFacts::fluentCount(int thresholdMilliseconds) const
{
    int count = 0;
    for (int i = 0; i < FactCount; ++i)
        if (fluent(i, thresholdMilliseconds))
            count += Smaller(i) == Larger(i) ? 1 : 2;
    return count;
}

std::vector<Focused::Candidate> OperationFacts::candidates(const Rule& rule, qint64 today) const
{
    std::vector<Focused::Candidate> candidates(FactCount);
    for (int i = 0; i < FactCount; ++i) {
        const FactHistory& fact = facts_[i];
        Focused::Candidate& candidate = candidates[i];
        candidate.smaller = static_cast<std::uint8_t>(Smaller(i));
        candidate.larger = static_cast<std::uint8_t>(Larger(i));
        candidate.fluent = fluent(i, rule.thresholdMilliseconds);
        candidate.unseen = !fact.seen();
        candidate.passedOverLast = fact.latest().passedOver();
        candidate.need = fact.need(rule.penaltyMilliseconds);
        // A fact rests only when it is not yet fluent and its latest answer was quick on day
        // today.
        candidate.resting = rule.restQuickToday && !candidate.fluent && fact.latest().day() == today
            && fact.latest().quick(rule.thresholdMilliseconds);
        // -1 marks a fact never answered; otherwise a later answer gives a larger value.
        candidate.lastSeen = fact.seen() ? fact.latest().moment() : -1;
        candidate.lastShownLargerFirst = fact.latest().largerFirst();
    }
    return candidates;
}

void PupilFacts::add(const FactRecord::ReadLine& line)
{
    if (line.fault != FactRecord::LineFault::None)
        return;
    // Operation 'A' is addition, and any other letter is multiplication.
    add(line.operation == 'A' ? Operation::Addition : Operation::Multiplication, line.day,
        line.thousandths, line.row, line.left, line.right, line.milliseconds, line.wrongTries,
        line.passedOver);
}

void PupilFacts::add(Operation operation, qint64 day, int thousandths, int row, int left, int right,
    std::uint32_t milliseconds, std::uint32_t wrongTries, bool passedOver)
{
    // The order shown is taken from the operands: larger first when left > right.
    operations_[static_cast<int>(operation)].add(left, right,
        Answer(day, thousandths, row, milliseconds, wrongTries, passedOver, left > right));
}

void PupilFacts::merge(const PupilFacts& other)
{
    for (int i = 0; i < 2; ++i)
        operations_[i].merge(other.operations_[i]);
}

// ---- The cache's form ----

namespace {
    // Written before each pupil's facts. Reading any other value marks the stream corrupt.
    constexpr quint8 FormVersion = 1;
}

QDataStream& operator<<(QDataStream& stream, const FactHistory& fact)
{
    // Each history is ten numbers, the five recent, two in-order and three day-first answers, in
    // the order operator>> reads them back.
    for (const Answer answer : fact.recent_)
        stream << quint64(answer.bits());
    for (const Answer answer : fact.lastInOrder_)
        stream << quint64(answer.bits());
    for (const Answer answer : fact.dayFirsts_)
        stream << quint64(answer.bits());
    return stream;
}

QDataStream& operator>>(QDataStream& stream, FactHistory& fact)
{
    // Every slot is overwritten, so nothing of fact's earlier state survives a read.
    auto read = [&](auto& answers) {
        for (Answer& answer : answers) {
            quint64 bits = 0;
            stream >> bits;
            answer = Answer::fromBits(bits);
        }
    };
    read(fact.recent_);
    read(fact.lastInOrder_);
    read(fact.dayFirsts_);
    return stream;
}

// Only the facts answered: a bit per fact, then theirs.
QDataStream& operator<<(QDataStream& stream, const OperationFacts& facts)
{
    // Bit i is set for each fact answered, and 55 bits fit in 64. A fact never answered writes
    // nothing.
    quint64 answered = 0;
    for (int i = 0; i < FactCount; ++i)
        if (facts.facts_[i].seen())
            answered |= quint64(1) << i;
    stream << answered;
    for (int i = 0; i < FactCount; ++i)
        if (answered >> i & 1)
            stream << facts.facts_[i];
    return stream;
}

QDataStream& operator>>(QDataStream& stream, OperationFacts& facts)
{
    quint64 answered = 0;
    stream >> answered;
    // A bit at FactCount or above cannot come from operator<<, so the stream is marked corrupt
    // before facts is changed.
    if (answered >> FactCount) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // Cleared so that facts missing from the mask stay unanswered; a stream error stops the loop.
    facts = OperationFacts();
    for (int i = 0; i < FactCount && stream.status() == QDataStream::Ok; ++i)
        if (answered >> i & 1)
            stream >> facts.facts_[i];
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const PupilFacts& facts)
{
    stream << FormVersion;
    for (const OperationFacts& operation : facts.operations_)
        stream << operation;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, PupilFacts& facts)
{
    quint8 version = 0;
    stream >> version;
    // On a wrong version, facts is left as it was and nothing more is read.
    if (version != FormVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    for (OperationFacts& operation : facts.operations_)
        stream >> operation;
    return stream;
}

} // namespace Fluency
