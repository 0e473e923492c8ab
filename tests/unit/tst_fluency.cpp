// SPDX-License-Identifier: GPL-3.0-or-later
// The fluency rule, the need, the pupil's fact state read in any order and
// merged, the pupil key and the check-batch rule.
#include "practice/CheckBatch.h"
#include "practice/FactBook.h"
#include "practice/FactHistory.h"
#include "pupils/PupilKey.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>
#include <random>

using Fluency::PupilFacts;

namespace {

// A pupil's answers written one a line, "day time left op right ms" and then
// "w2" for two wrong tries or "P" for a pass-over: "3 400 7x8 2500 w1".
// The row is the line's place in the day, as in a batch.
struct Line {
    // Day number, and the time as thousandths of that day, as in a facts line.
    qint64 day;
    int thousandths;
    // Set by Lines from a running counter, not read from the text.
    int row;
    int left, right;
    // Multiplication unless the text has "+" between the digits.
    Operation operation;
    std::uint32_t milliseconds;
    // Line {} leaves this 0 and passedOver false unless an extra word sets them.
    std::uint32_t wrongTries;
    bool passedOver;
};

// Splits the text at ";" skipping empty parts, so "" gives an empty list; each item must have at
// least four words, or parts[3] is read past the end.
QList<Line> Lines(const QString& text)
{
    QList<Line> lines;
    int row = 0;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // simplified() trims and collapses runs of blanks, so items written after "; " split
        // cleanly on single spaces.
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        Line line {};
        line.day = parts[0].toLongLong();
        line.thousandths = parts[1].toInt();
        // QChar::digitValue gives -1 for a non-digit, so the third word must be digit, sign,
        // digit, as in "7x8".
        line.left = parts[2].at(0).digitValue();
        line.operation
            = parts[2].at(1) == QLatin1Char('+') ? Operation::Addition : Operation::Multiplication;
        line.right = parts[2].at(2).digitValue();
        line.milliseconds = parts[3].toUInt();
        // Extras after the milliseconds: "P" sets the pass-over, any other word has its first
        // character dropped and the rest read as the count, so "w2" gives 2.
        for (const QString& extra : parts.mid(4)) {
            if (extra == QLatin1String("P"))
                line.passedOver = true;
            else
                line.wrongTries = extra.mid(1).toUInt();
        }
        // The counter runs over the whole text, not per day: the first item gets 1 % 20 + 1 = 2,
        // the 19th 20, the 20th 1, so rows stay from 1 to 20.
        line.row = ++row % 20 + 1;
        lines.append(line);
    }
    return lines;
}

// Adds every line, in list order, to a fresh PupilFacts; the order tests below rely on the result
// not depending on that order.
PupilFacts Facts(const QList<Line>& lines)
{
    PupilFacts facts;
    for (const Line& l : lines)
        facts.add(l.operation, l.day, l.thousandths, l.row, l.left, l.right, l.milliseconds,
            l.wrongTries, l.passedOver);
    return facts;
}

// Looks at multiplication only, so addition answers never make a fact fluent here; threshold is in
// milliseconds.
bool Fluent(const PupilFacts& facts, int left, int right, int threshold)
{
    return facts.of(Operation::Multiplication).fluent(Fluency::FactIndex(left, right), threshold);
}

} // namespace

// QTest runs each _data slot to fill the table of the slot of the same name, which then runs once
// per row.
class FluencyTest : public QObject {
    Q_OBJECT

private slots:
    void fluent_data();
    void fluent();
    void oneFactForBothOrders();
    void fluentFactsOfTheHundred();
    void need_data();
    void need();
    void candidatesForTheSelection();
    void anyOrderAndMergeGiveTheSameState();
    void cacheFormRoundTrip();
    void bookReadsFactLines();
    void pupilKey_data();
    void pupilKey();
    void checkBatches_data();
    void checkBatches();
    void nextIsCheckBatch();
};

// clang-format off
void FluencyTest::fluent_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("fluent");

    // Both orders of 7 x 8 on days 1 and 2, every answer under 3000 ms.
    const QString twoDays = QStringLiteral("1 400 7x8 2500; 1 400 8x7 2200; 2 400 7x8 2400;"
                                           " 2 400 8x7 2900");
    QTest::newRow("both orders quick on two days")
        << twoDays << 3000 << true;
    // An answer of exactly the threshold counts as quick.
    QTest::newRow("at the threshold is quick")
        << "1 400 7x8 3000; 1 400 8x7 3000; 2 400 7x8 3000; 2 400 8x7 3000" << 3000 << true;
    // A later 8 x 7 answer one millisecond over the threshold: the latest answer of an order
    // decides.
    QTest::newRow("one order slow at its last answer")
        << twoDays + "; 2 420 8x7 3001" << 3000 << false;
    // Only 7 x 8 is ever shown, on three days; 8 x 7 never, so not fluent.
    QTest::newRow("one order never shown")
        << "1 400 7x8 2000; 2 400 7x8 2000; 3 400 7x8 2000" << 3000 << false;
    // A wrong try at the latest answer fails the fact even at 1500 ms.
    QTest::newRow("a wrong try at the last answer")
        << twoDays + "; 2 420 7x8 1500 w1" << 3000 << false;
    // The latest 8 x 7 is passed over.
    QTest::newRow("passed over at the last answer")
        << twoDays + "; 2 420 8x7 15000 P" << 3000 << false;
    // The wrong try at 410 on day 1 is followed by a quick right answer at 420, so the fact is
    // fluent.
    QTest::newRow("a wrong try earlier, right and quick since")
        << "1 400 7x8 2000; 1 400 8x7 2000; 1 410 7x8 2000 w1; 1 420 7x8 2000; 2 400 7x8 2000; 2 400 8x7 2000"
        << 3000 << true;
    // Five quick answers, all on day 1: one day is not enough.
    QTest::newRow("quick on one day only, however often")
        << "1 400 7x8 2000; 1 400 8x7 2000; 1 450 7x8 2000; 1 450 8x7 2000; 1 500 7x8 2000" << 3000
        << false;
    // Day 2 starts with 3500 ms, so its quick later answers do not make it a second day.
    QTest::newRow("a day's first answer slow, later ones quick")
        << "1 400 7x8 2000; 1 400 8x7 2000; 2 400 7x8 3500; 2 450 7x8 2000; 2 450 8x7 2000" << 3000
        << false;
    // Day 3's first answer, 8 x 7 at 2000 ms, gives the second day the previous row lacked.
    QTest::newRow("the first of the day quick on a third day")
        << "1 400 7x8 2000; 1 400 8x7 2000; 2 400 7x8 3500; 2 450 7x8 2000; 2 450 8x7 2000; 3 400 8x7 2000"
        << 3000 << true;
    // Days 3 and 4 each start slow (4000 and 5000 ms) before a quick answer.
    QTest::newRow("slow again on two of the last three days")
        << twoDays + "; 3 400 7x8 4000; 3 450 7x8 2000; 4 400 8x7 5000; 4 450 8x7 2000" << 3000
        << false;
    // The same 4500 ms answers fail at a 3000 threshold and pass at 6000; 6500 fails at 6000.
    QTest::newRow("4.5 s answers at 3 s")
        << "1 400 7x8 4500; 1 400 8x7 4500; 2 400 7x8 4500; 2 400 8x7 4500" << 3000 << false;
    QTest::newRow("4.5 s answers at 6 s")
        << "1 400 7x8 4500; 1 400 8x7 4500; 2 400 7x8 4500; 2 400 8x7 4500" << 6000 << true;
    QTest::newRow("6.5 s answers at 6 s")
        << "1 400 7x8 6500; 1 400 8x7 6500; 2 400 7x8 6500; 2 400 8x7 6500" << 6000 << false;
    // 7 x 7 has no second order to wait for, so two days of it suffice.
    QTest::newRow("a square has one order")
        << "1 400 7x7 2000; 2 400 7x7 2000" << 3000 << true;
    QTest::newRow("a square on one day")
        << "1 400 7x7 2000; 1 500 7x7 2000" << 3000 << false;
    // Lines from two computers read one file after the other: the latest
    // answer is the latest in time, not the last read.
    QTest::newRow("a later day read before an earlier one")
        << "2 400 7x8 2000; 2 400 8x7 2000; 1 400 7x8 2000; 1 400 8x7 9000" << 3000 << true;
    // The 9000 ms answer is read first but is day 2's latest, so it decides.
    QTest::newRow("a slow answer later in the day read first")
        << "2 600 8x7 9000; 1 400 7x8 2000; 1 400 8x7 2000; 2 400 7x8 2000; 2 400 8x7 2000" << 3000
        << false;
    // No lines: fluent() falls back on 7 x 8.
    QTest::newRow("never answered")
        << "" << 3000 << false;
    // "+" lines are addition, and Fluent asks about multiplication.
    QTest::newRow("addition is another fact")
        << "1 400 7+8 2000; 1 400 8+7 2000; 2 400 7+8 2000; 2 400 8+7 2000" << 3000 << false;
}
// clang-format on

void FluencyTest::fluent()
{
    QFETCH(QString, answers);
    QFETCH(int, threshold);
    QFETCH(bool, fluent);
    // The fact of the first answer; 7 x 8 when there is none.
    const QList<Line> lines = Lines(answers);
    // Positional fields: day 0, time 0, row 0, left 7, right 8.
    const Line first = lines.isEmpty() ? Line { 0, 0, 0, 7, 8, {}, 0, 0, false } : lines.first();
    QCOMPARE(Fluent(Facts(lines), first.left, first.right, threshold), fluent);
}

void FluencyTest::oneFactForBothOrders()
{
    const PupilFacts facts = Facts(Lines(QStringLiteral("1 400 3x9 2000; 1 400 9x3 2000;"
                                                        " 2 400 3x9 2000; 2 400 9x3 2000")));
    QVERIFY(Fluent(facts, 3, 9, 3000));
    QVERIFY(Fluent(facts, 9, 3, 3000));
    // FactIndex ignores the order of its operands.
    QCOMPARE(Fluency::FactIndex(3, 9), Fluency::FactIndex(9, 3));
    QVERIFY(Fluency::FactIndex(3, 9) != Fluency::FactIndex(3, 8));
    // Every fact has a number of its own, and it gives back its operands.
    QList<int> seen;
    // Only pairs with a <= b, one per fact, each of whose indexes must be distinct and below
    // FactCount.
    for (int a = 0; a < 10; ++a) {
        for (int b = a; b < 10; ++b) {
            const int fact = Fluency::FactIndex(a, b);
            QVERIFY(fact >= 0 && fact < Fluency::FactCount);
            QVERIFY(!seen.contains(fact));
            seen.append(fact);
            // Smaller and Larger undo FactIndex.
            QCOMPARE(Fluency::Smaller(fact), a);
            QCOMPARE(Fluency::Larger(fact), b);
        }
    }
}

void FluencyTest::fluentFactsOfTheHundred()
{
    // 7 x 8 in both orders and 7 x 7 fluent; 3 x 4 in one order only.
    const PupilFacts facts = Facts(
        Lines(QStringLiteral("1 400 7x8 2000; 1 400 8x7 2000; 2 400 7x8 2000; 2 400 8x7 2000;"
                             " 1 400 7x7 2000; 2 400 7x7 2000; 1 400 3x4 2000; 2 400 3x4 2000")));
    // 3 counts 7 x 8 and 8 x 7 as two of the hundred and 7 x 7 as one; 3 x 4 was shown in one
    // order only.
    QCOMPARE(facts.of(Operation::Multiplication).fluentCount(3000), 3);
    QCOMPARE(facts.of(Operation::Addition).fluentCount(3000), 0);

    // Every ordered pair, 0 to 9 by 0 to 9, at 1000 ms on days 1 and 2: 200 lines.
    QString all;
    for (int day = 1; day <= 2; ++day)
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                all += QStringLiteral("%1 400 %2x%3 1000;").arg(day).arg(a).arg(b);
    QCOMPARE(Facts(Lines(all)).of(Operation::Multiplication).fluentCount(3000), 100);
}

void FluencyTest::need_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("penalty");
    QTest::addColumn<double>("need");

    // No answers give a need of 0.
    QTest::newRow("never answered") << "" << 2000 << 0.0;
    // One answer: its time is the need.
    QTest::newRow("one answer") << "1 400 7x8 4200" << 2000 << 4200.0;
    // Both orders feed one fact: the last five are 1000, 5000, 3000, 4000, 2000, median 3000; the
    // two 9000s are older.
    QTest::newRow("median of the last five, not of older ones")
        << "1 400 7x8 9000; 1 410 7x8 9000; 2 400 7x8 1000; 2 410 8x7 5000; 2 420 7x8 3000;"
           " 2 430 8x7 4000; 2 440 7x8 2000"
        << 2000 << 3000.0;
    // Sorted 1000, 2000, 4000, 8000: (2000 + 4000) / 2 = 3000.
    QTest::newRow("median of four: the middle two's mean")
        << "1 400 7x8 1000; 1 410 7x8 2000; 1 420 7x8 4000; 1 430 7x8 8000" << 2000 << 3000.0;
    // The median time is 3000, and the three wrong tries in the window add 3 x 2000: 9000.
    QTest::newRow("each wrong try adds the penalty")
        << "1 400 7x8 3000 w2; 1 410 7x8 3000; 1 420 7x8 3000 w1" << 2000 << 9000.0;
    // The expected value fits both pass-overs counted as 15000 ms: median of 2000, 15000, 15000 is
    // 15000, plus 2 x 1000.
    QTest::newRow("a pass-over is at least the hint time and adds the penalty")
        << "1 400 7x8 2000; 1 410 7x8 12000 P; 1 420 7x8 2000 P" << 1000 << 17000.0;
    // With a penalty of 0 wrong tries add nothing.
    QTest::newRow("no penalty") << "1 400 7x8 3000 w2; 1 410 7x8 3000" << 0 << 3000.0;
    // Six answers: the w3 answer is the oldest and falls outside the last five.
    QTest::newRow("a wrong try fallen out of the last five")
        << "1 400 7x8 3000 w3; 1 410 7x8 3000; 1 420 7x8 3000; 1 430 7x8 3000; 1 440 7x8 3000;"
           " 1 450 7x8 3000"
        << 2000 << 3000.0;
}

void FluencyTest::need()
{
    QFETCH(QString, answers);
    QFETCH(int, penalty);
    QFETCH(double, need);
    const PupilFacts facts = Facts(Lines(answers));
    // need returns a double compared exactly, so the expected values are whole milliseconds.
    QCOMPARE(
        facts.of(Operation::Multiplication).fact(Fluency::FactIndex(7, 8)).need(penalty), need);
}

void FluencyTest::candidatesForTheSelection()
{
    const PupilFacts facts = Facts(Lines(QStringLiteral(
        "1 400 7x8 2000; 1 400 8x7 2000; 2 400 7x8 2000; 2 400 8x7 2000; 2 400 6x9 5000;"
        " 2 450 4x3 2000; 2 460 9x6 4000 P")));
    // One candidate per fact index, so the lambda below can index by FactIndex.
    const std::vector<Focused::Candidate> candidates
        = facts.of(Operation::Multiplication).candidates(Fluency::Rule { 3000, 2000 });
    QCOMPARE(candidates.size(), std::size_t(Fluency::FactCount));
    auto of = [&](int left, int right) { return candidates[Fluency::FactIndex(left, right)]; };
    QVERIFY(of(7, 8).fluent);
    QCOMPARE(of(7, 8).smaller, 7);
    QCOMPARE(of(7, 8).larger, 8);
    // 8 x 7 was the last shown: larger operand first.
    QVERIFY(of(7, 8).lastShownLargerFirst);
    QVERIFY(!of(6, 9).fluent);
    QVERIFY(of(6, 9).passedOverLast);
    // The last five of 6 x 9 are 5000 and the pass-over 9 x 6, taken as 15000: their mean 10000,
    // plus one 2000 penalty.
    QCOMPARE(of(6, 9).need, (5000 + 15000) / 2.0 + 2000);
    QVERIFY(!of(3, 4).passedOverLast);
    // 3 x 4 was shown only as 4 x 3.
    QVERIFY(of(3, 4).lastShownLargerFirst);
    // lastSeen follows time: 7 x 8 last at day 2, 400; 4 x 3 at 450; 9 x 6 at 460.
    QVERIFY(of(3, 4).lastSeen > of(7, 8).lastSeen);
    QVERIFY(of(6, 9).lastSeen > of(3, 4).lastSeen);
    QVERIFY(of(2, 2).unseen);
    // Unseen facts give -1.
    QCOMPARE(of(2, 2).lastSeen, -1);
    QVERIFY(!of(3, 4).unseen);

    // On day 2 a target answered right and quick that day rests; on day 3
    // it does not, nor does a slow target or a fluent fact.
    const auto day2 = facts.of(Operation::Multiplication).candidates(Fluency::Rule(), 2);
    QVERIFY(day2[Fluency::FactIndex(3, 4)].resting);
    // 6 x 9 was slow and passed over on day 2, so it does not rest.
    QVERIFY(!day2[Fluency::FactIndex(6, 9)].resting);
    QVERIFY(!day2[Fluency::FactIndex(7, 8)].resting);
    const auto day3 = facts.of(Operation::Multiplication).candidates(Fluency::Rule(), 3);
    QVERIFY(!day3[Fluency::FactIndex(3, 4)].resting);
    Fluency::Rule noRest;
    // With restQuickToday off, not even 3 x 4 rests on day 2.
    noRest.restQuickToday = false;
    QVERIFY(!facts.of(Operation::Multiplication)
                 .candidates(noRest, 2)[Fluency::FactIndex(3, 4)]
                 .resting);
}

// Lines from several files come in any order: the state is the same, and
// merging the states of two halves gives the state of the whole, as does
// reading a file twice.
void FluencyTest::anyOrderAndMergeGiveTheSameState()
{
    // Fixed seed 5, so the lines and shuffles are the same on each run.
    std::mt19937 engine(5);
    QList<Line> lines;
    for (int batch = 0; batch < 120; ++batch) {
        for (int row = 1; row <= 20; ++row) {
            Line line {};
            // Three batches a day at 350, 450 and 550 thousandths, over 40 days from 40000; even
            // batches multiplication, odd addition.
            line.day = 40000 + batch / 3;
            line.thousandths = 350 + batch % 3 * 100;
            line.row = row;
            line.left = static_cast<int>(engine() % 10);
            line.right = static_cast<int>(engine() % 10);
            line.operation = batch % 2 ? Operation::Addition : Operation::Multiplication;
            line.milliseconds = 800 + engine() % 6000;
            // About one answer in 7 has a wrong try, one in 23 a pass-over.
            line.wrongTries = engine() % 7 == 0 ? 1 : 0;
            line.passedOver = engine() % 23 == 0;
            lines.append(line);
        }
    }
    const PupilFacts inOrder = Facts(lines);
    for (int round = 0; round < 5; ++round) {
        QList<Line> shuffled = lines;
        // The shuffle draws from the same engine, so each round gets a different order.
        std::shuffle(shuffled.begin(), shuffled.end(), engine);
        // Reading order does not change the state.
        QVERIFY(Facts(shuffled) == inOrder);
        const qsizetype half = shuffled.size() / 2;
        PupilFacts merged = Facts(shuffled.mid(half));
        // Merging the two halves' states gives the whole.
        merged.merge(Facts(shuffled.first(half)));
        QVERIFY(merged == inOrder);
        // Merging a state equal to its own changes nothing.
        merged.merge(inOrder);
        QVERIFY(merged == inOrder);
    }
    // Every line read twice gives the same state, so duplicates add nothing.
    QVERIFY(Facts(lines + lines) == inOrder);
    // Dropping one line does change the state, so the equality checks above can fail.
    QVERIFY(!(Facts(lines.first(lines.size() - 1)) == inOrder));
}

void FluencyTest::cacheFormRoundTrip()
{
    // Cases a round trip must keep: a 70000 ms answer, an addition pass-over and fact 0 x 0 at the
    // day's last thousandth.
    const PupilFacts facts = Facts(Lines(QStringLiteral(
        "1 400 7x8 2000; 1 400 8x7 2000 w1; 2 400 7x8 70000; 2 400 9+9 2500 P; 3 999 0x0 1")));
    QByteArray bytes;
    {
        // The block closes the write stream before bytes is read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << facts;
    }
    PupilFacts back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == facts);
    // Reading uses every byte written, with nothing left over.
    QVERIFY(in.atEnd());

    // A form of another version is not taken for this one.
    QByteArray other = bytes;
    // A changed first byte makes the read set ReadCorruptData.
    other[0] = 99;
    QDataStream wrong(other);
    PupilFacts none;
    wrong >> none;
    QCOMPARE(wrong.status(), QDataStream::ReadCorruptData);
    // Cut short.
    QDataStream cut(bytes.left(bytes.size() - 3));
    // Three bytes short, the read must not report Ok.
    cut >> none;
    QVERIFY(cut.status() != QDataStream::Ok);
}

void FluencyTest::bookReadsFactLines()
{
    FactBook book;
    // Two lines of group 6 differ only in the case and blanks of the names; one line is of group
    // 7; the last two are faulty.
    const QByteArray lines[] = {
        "40000^400^Smith^Alex^6^M^1^7^8^2000^0^R", "40000^400^smith ^ALEX^6^M^2^8^7^2000^0^R",
        "40001^400^Smith^Alex^6^M^1^7^8^2000^0^R", "40001^400^Smith^Alex^6^M^2^8^7^2100^0^R",
        "40001^400^Smith^Alex^7^M^2^8^7^2100^0^R",
        "40001^400^Smith^Alex^6^M^2^8^7^2100^0", // too few fields
        "40002^400^Smith^Alex^6^M^2^8^7^9000^0^R^", // too many fields
    };
    for (const QByteArray& line : lines)
        book.add(FactRecord::ReadFact(line));
    // Group 6's spellings make one pupil, group 7 another.
    QCOMPARE(book.keys().size(), 2);
    const auto* alex = book.pupil(
        PupilKey::Key(QStringLiteral("Smith"), QStringLiteral("Alex"), QStringLiteral("6")));
    QVERIFY(alex);
    QVERIFY(Fluent(*alex, 7, 8, 3000));
    const auto* other = book.pupil(
        PupilKey::Key(QStringLiteral("Smith"), QStringLiteral("Alex"), QStringLiteral("7")));
    QVERIFY(other);
    // Group 7 has one answer on one day.
    QVERIFY(!Fluent(*other, 7, 8, 3000));
    // An unknown key gives null.
    QVERIFY(!book.pupil(QStringLiteral("nobody")));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << book;
    }
    FactBook back;
    QDataStream in(bytes);
    in >> back;
    // The keys come back in the same order.
    QCOMPARE(back.keys(), book.keys());
    QVERIFY(*back.pupil(book.keys()[0]) == *alex);
}

// clang-format off
void FluencyTest::pupilKey_data()
{
    QTest::addColumn<QStringList>("one");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("same");

    const QStringList alex { "Smith", "Alex", "6" };
    QTest::newRow("as typed")
        << alex << alex << true;
    // Case does not matter.
    QTest::newRow("case")
        << alex << QStringList { "SMITH", "alex", "6" } << true;
    // Blanks around a field do not matter.
    QTest::newRow("blanks around")
        << alex << QStringList { "  Smith ", "Alex\t", " 6" } << true;
    // Runs of blanks inside count as one, and the group's case does not matter.
    QTest::newRow("blanks repeated")
        << QStringList { "van der Berg", "Ann Marie", "4b" }
        << QStringList { "van  der   Berg", "Ann  Marie", "4B" } << true;
    // Composed and decomposed accents give the same key.
    QTest::newRow("NFC and NFD")
        << QStringList { "Ib\u00e1\u00f1ez", "Bego\u00f1a", "6" }
        << QStringList { "Iba\u0301n\u0303ez", "Begon\u0303a", "6" } << true;
    // Case and decomposition together.
    QTest::newRow("capital accented, decomposed")
        << QStringList { "\u00c9mile", "Zo\u00eb", "6" }
        << QStringList { "e\u0301MILE", "ZOE\u0308", "6" } << true;
    // The group is part of the key.
    QTest::newRow("different groups")
        << alex << QStringList { "Smith", "Alex", "7" } << false;
    QTest::newRow("a blank inside differs")
        << alex << QStringList { "Smi th", "Alex", "6" } << false;
    // Fields are compared in place, so swapping names differs.
    QTest::newRow("names swapped")
        << alex << QStringList { "Alex", "Smith", "6" } << false;
    // A word moved to another field gives another pupil.
    QTest::newRow("a name moved across fields")
        << QStringList { "Ann Marie", "Lee", "6" } << QStringList { "Ann", "Marie Lee", "6" }
        << false;
    // An accent is not dropped.
    QTest::newRow("accent or none")
        << QStringList { "Jos\u00e9", "Ana", "6" } << QStringList { "Jose", "Ana", "6" } << false;
    // Letters the log's code page lacks still tell two pupils apart.
    QTest::newRow("letters past the code page")
        << QStringList { "Tr\u1ea7n", "H\u1eb1ng", "4A" }
        << QStringList { "Tr\u1ea7n", "H\u1ee9ng", "4A" } << false;
    QTest::newRow("an emoji or another")
        << QStringList { "Lee", "Bo\U0001F600", "4A" }
        << QStringList { "Lee", "Bo\U0001F601", "4A" } << false;
    QTest::newRow("a letter past the code page, or \"?\"")
        << QStringList { "\u0141ukasz", "Jan", "4A" } << QStringList { "?ukasz", "Jan", "4A" }
        << false;
    // Characters that do not show make no second pupil.
    QTest::newRow("soft hyphen, zero-width space, byte order mark")
        << QStringList { "Khan", "Aisha", "4A" }
        << QStringList { "Kh\u00adan", "Ai\u200bsha\ufeff", "4\u200dA" } << true;
    QTest::newRow("direction override and isolate")
        << QStringList { "Khan", "Aisha", "4A" }
        << QStringList { "\u202eKhan\u202c", "\u2067Aisha\u2069", "4A" } << true;
    // The zero-width space goes, leaving a run of blanks that counts as one.
    QTest::newRow("a zero-width space between words")
        << QStringList { "van der Berg", "Ann", "6" }
        << QStringList { "van \u200b der Berg", "Ann", "6" } << true;
}
// clang-format on

void FluencyTest::pupilKey()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, other);
    QFETCH(bool, same);
    QCOMPARE(
        PupilKey::Key(one[0], one[1], one[2]) == PupilKey::Key(other[0], other[1], other[2]), same);
    // The log's bytes give the key of the text they hold.
    const auto fromBytes = [](const QStringList& texts) {
        return PupilKey::KeyOfFields(LogRecord::ToWindows1252(texts[0]),
            LogRecord::ToWindows1252(texts[1]), LogRecord::ToWindows1252(texts[2]));
    };
    // Each row also needs the key built from ToWindows1252 bytes to equal the key of the text,
    // even for letters the code page lacks.
    QCOMPARE(fromBytes(other), PupilKey::Key(other[0], other[1], other[2]));
    QCOMPARE(fromBytes(one) == fromBytes(other), same);
}

using CheckBatch::BatchTime;
// Lets a QList<BatchTime> be a column of the test table.
Q_DECLARE_METATYPE(QList<BatchTime>)

// clang-format off
void FluencyTest::checkBatches_data()
{
    QTest::addColumn<QList<BatchTime>>("batches");
    QTest::addColumn<QList<bool>>("check");
    constexpr auto A = Operation::Addition;
    constexpr auto M = Operation::Multiplication;

    // Only the day's earliest batch of an operation is a check batch.
    QTest::newRow("three on a day")
        << QList<BatchTime> { { 100, 400, M }, { 100, 410, M }, { 100, 600, M } }
        << QList<bool> { true, false, false };
    // Addition and multiplication each have their own check batch per day.
    QTest::newRow("each operation has its own")
        << QList<BatchTime> { { 100, 400, M }, { 100, 410, A }, { 100, 420, M }, { 100, 430, A } }
        << QList<bool> { true, true, false, false };
    // A new day starts afresh.
    QTest::newRow("a new day")
        << QList<BatchTime> { { 100, 900, M }, { 101, 100, M } } << QList<bool> { true, true };
    // Time decides, not list order: day 101's earliest is at 300, day 100's at 400.
    QTest::newRow("files out of time order")
        << QList<BatchTime> { { 101, 500, M }, { 100, 600, M }, { 101, 300, M }, { 100, 400, M } }
        << QList<bool> { false, false, true, true };
    // A tie in time goes to the earlier in the list.
    QTest::newRow("two in one thousandth go by the log's order")
        << QList<BatchTime> { { 100, 400, M }, { 100, 400, M } } << QList<bool> { true, false };
    QTest::newRow("none")
        << QList<BatchTime> {} << QList<bool> {};
}
// clang-format on

void FluencyTest::checkBatches()
{
    QFETCH(QList<BatchTime>, batches);
    QFETCH(QList<bool>, check);
    // One flag per batch, in the order given.
    const std::vector<bool> found = CheckBatch::CheckBatches(batches);
    QCOMPARE(QList<bool>(found.begin(), found.end()), check);
    // The next-batch question agrees with the rule for every batch, asked
    // with the batches that came before it.
    for (qsizetype i = 0; i < batches.size(); ++i) {
        QList<BatchTime> before;
        for (qsizetype j = 0; j < batches.size(); ++j) {
            // Earlier by day, then thousandths, then list position for ties, as in the tie row
            // above.
            const bool earlier = batches[j].day < batches[i].day
                || (batches[j].day == batches[i].day
                    && (batches[j].thousandths < batches[i].thousandths
                        || (batches[j].thousandths == batches[i].thousandths && j < i)));
            if (earlier)
                before.append(batches[j]);
        }
        // Asked with only the earlier batches, NextIsCheckBatch must give the same answer
        // CheckBatches gave.
        QCOMPARE(
            CheckBatch::NextIsCheckBatch(before, batches[i].day, batches[i].operation), check[i]);
    }
}

void FluencyTest::nextIsCheckBatch()
{
    constexpr auto A = Operation::Addition;
    constexpr auto M = Operation::Multiplication;
    const QList<BatchTime> finished { { 99, 800, M }, { 100, 400, A } };
    // Day 100 has had addition but no multiplication yet.
    QVERIFY(CheckBatch::NextIsCheckBatch(finished, 100, M));
    // Day 100's addition is already done.
    QVERIFY(!CheckBatch::NextIsCheckBatch(finished, 100, A));
    // Day 101 has had nothing.
    QVERIFY(CheckBatch::NextIsCheckBatch(finished, 101, A));
    // With no batches the next is always a check batch.
    QVERIFY(CheckBatch::NextIsCheckBatch({}, 100, M));
}

// A QCoreApplication main, as no widgets are needed.
QTEST_GUILESS_MAIN(FluencyTest)
#include "tst_fluency.moc"
