// SPDX-License-Identifier: GPL-3.0-or-later
// Random against focused practice, played by simulated pupils, and the time
// the focused selection takes for one batch.
//
// The pupil is declarative memory as in the ACT-R work on spacing (Pavlik and
// Anderson 2005): each practice of a fact leaves a trace, the fact's
// activation is m = ln sum (t - t_j)^-d_j, and a trace made while the fact is
// strong decays faster, d_j = c e^m(t_j) + a; time between batches counts at
// a fortieth. A fact is retrieved when m plus logistic noise is over tau, in
// 1 s + e^-m s; otherwise the pupil gives up on retrieving (1 s + e^-tau s,
// about 3 s) and works the answer out: counting on from the larger addend, or
// skip counting, with about one answer in seven wrong and worked out again.
// The hint timer passes a row after 15 s (rows 10 and 20 wait). 7 x 8 and
// 8 x 7 are one memory. Each pupil starts with some practice behind them,
// much for facts with a 0, 1, 2 or 5 and small squares, little for 6 to 9
// times 6 to 9. Three batches a school day, no weekends.
//
// The batches are made by the program's own code: twenty problems of the
// problem generator for random practice; for focused practice the check-batch
// rule, the pupil's fact state built from the lines the batches would write,
// and the focused selection. After each batch the pupil is asked, without
// practice in between, how fast each fact would come a week later; the
// pupil is done when every one of the 100 facts would take under 3 s.
//
// The same is played with ACT-R's plain decay (d = 0.5 for every trace), in
// which spacing helps less.
//
// Counts: BENCH_PUPILS simulated pupils (20), BENCH_PRACTICE_BATCHES the most
// batches a pupil plays (600), BENCH_SELECTIONS timed selections (2000),
// BENCH_FACT_LINES fact lines read into pupils' states (1,000,000).
//
//   bench_practice               both tables
//   bench_practice --row         the selection's and the fact lines' rows, for
//                                bench/run's table
//   bench_practice --simulation  the simulation's table only
//   bench_practice --tune        the search over the rule's numbers instead
#include "Running.h"
#include "Stats.h"

#include "drill/FocusedSelection.h"
#include "drill/ProblemGenerator.h"
#include "practice/CheckBatch.h"
#include "practice/FactBook.h"
#include "practice/FactHistory.h"

#include <QList>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---- The simulated pupil's memory ----

constexpr double DecayBase = 0.177; // a
constexpr double DecayScale = 0.217; // c
constexpr double Threshold = -0.704; // tau
constexpr double Noise = 0.25; // s
constexpr double BetweenBatches = 0.025; // h: time away from practice counts this much
constexpr double PlainDecay = 0.5;
constexpr double Week = 7 * 86400 * BetweenBatches;
// 1 s + e^-m s under 3 s.
const double Under3Seconds = -std::log(2.0);
constexpr double HintSeconds = 15;

enum class Decay { Spacing, Plain };

class Memory {
public:
    double activation(double now) const
    {
        double sum = 0;
        for (const Trace& trace : traces_) {
            const double age = std::max(now - trace.time, 0.5);
            sum += trace.decay == PlainDecay ? 1 / std::sqrt(age)
                                             : std::exp(-trace.decay * std::log(age));
        }
        return sum > 0 ? std::log(sum) : -std::numeric_limits<double>::infinity();
    }

    void practise(double now, Decay decay)
    {
        const double decayRate = decay == Decay::Plain
            ? PlainDecay
            : DecayScale * std::exp(activation(now)) + DecayBase;
        traces_.push_back({ now, decayRate });
    }

private:
    struct Trace {
        double time;
        double decay;
    };
    std::vector<Trace> traces_;
};

// ---- The rules played ----

struct Rule {
    std::string name;
    bool focused = false;
    int targetRows = 10;
    int penaltyMilliseconds = 2000;
    bool rest = false;
};

struct Outcome {
    int batchesToAll = -1; // -1: not within the most batches played
    int underAt30 = 0; // of the 100 facts, under 3 s a week after batch 30
    int underAtEnd = 0; // the same after the last batch played
};

// How much practice a pupil has had with a fact before: traces.
int PriorPractice(Operation operation, int smaller, int larger)
{
    if (operation == Operation::Multiplication) {
        const auto easy = [](int x) { return x == 0 || x == 1 || x == 2 || x == 5; };
        if (easy(smaller) || easy(larger) || (smaller == larger && larger <= 5))
            return 10;
        if (smaller >= 6)
            return 1;
        return 3;
    }
    if (smaller <= 2 || smaller == larger || smaller + larger == 10)
        return 10;
    if (smaller >= 5 && smaller + larger >= 12)
        return 1;
    return 3;
}

std::array<bool, Fluency::FactCount> Filled(bool value)
{
    std::array<bool, Fluency::FactCount> array;
    array.fill(value);
    return array;
}

class Pupil {
public:
    Pupil(Operation operation, Decay decay, const Rule& rule, std::uint32_t seed)
        : operation_(operation)
        , decay_(decay)
        , rule_(rule)
        , engine_(seed)
        , selection_(seed ^ 0x5bd1e995u)
    {
        generator_.seed(seed);
        // Pupils differ in how fast they count and how much they practised.
        countingSpeed_ = std::uniform_real_distribution<double>(0.8, 1.25)(engine_);
        const double practised = std::uniform_real_distribution<double>(0.6, 1.4)(engine_);
        // The earlier practice, spread over the last sixty school days.
        const double span = 60 * 86400 * BetweenBatches;
        for (int fact = 0; fact < Fluency::FactCount; ++fact) {
            const int count = std::max(1,
                static_cast<int>(std::lround(practised
                    * PriorPractice(operation, Fluency::Smaller(fact), Fluency::Larger(fact)))));
            std::vector<double> times(count);
            for (double& time : times)
                time = -std::uniform_real_distribution<double>(86400 * BetweenBatches, span)(
                    engine_);
            std::sort(times.begin(), times.end());
            for (const double time : times)
                memory_[fact].practise(time, decay);
        }
    }

    Outcome play(int mostBatches)
    {
        Outcome outcome;
        // Batches at 9:00, 11:00 and 14:00, Monday to Friday.
        constexpr std::array<int, 3> Hours { 9, 11, 14 };
        qint64 day = 46000; // a Monday
        int weekday = 0;
        for (int batch = 0; batch < mostBatches; ++batch) {
            const int slot = batch % 3;
            if (batch > 0) {
                double hours = slot == 0 ? 24 - Hours[2] + Hours[0] : Hours[slot] - Hours[slot - 1];
                if (slot == 0) {
                    ++day;
                    if (++weekday == 5) {
                        weekday = 0;
                        day += 2;
                        hours += 48;
                    }
                }
                now_ += hours * 3600 * BetweenBatches;
            }
            const int thousandths = Hours[slot] * 1000 / 24;
            playBatch(day, thousandths);
            const bool all = allUnder(batch + 1 == 30 ? &outcome.underAt30 : nullptr);

            if (all && outcome.batchesToAll < 0)
                outcome.batchesToAll = batch + 1;
            if (outcome.batchesToAll >= 0 && batch + 1 >= 30)
                break;
        }
        allUnder(&outcome.underAtEnd);
        return outcome;
    }

    // The figure of the last batch played, for the tuning's own checks.
    const Fluency::PupilFacts& facts() const { return facts_; }

private:
    QList<Problem> makeBatch(qint64 day)
    {
        const bool check = CheckBatch::NextIsCheckBatch(batches_, day, operation_);
        QList<Problem> batch;
        if (!rule_.focused || check) {
            for (int row = 0; row < Focused::RowCount; ++row)
                batch.append(generator_.makeProblem(operation_));
            return batch;
        }
        Focused::Settings settings;
        settings.targetRows = rule_.targetRows;
        const Fluency::Rule rule { Fluency::DefaultThresholdMilliseconds, rule_.penaltyMilliseconds,
            rule_.rest };
        return Focused::SelectBatch(
            facts_.of(operation_).candidates(rule, day), operation_, settings, selection_);
    }

    // Seconds to work a fact out, and whether the result is wrong.
    double workOut(int left, int right)
    {
        const int smaller = std::min(left, right);
        double seconds;
        if (operation_ == Operation::Addition)
            seconds = 0.3 + 0.4 * smaller;
        else
            seconds = smaller <= 1 ? 0.5 : 0.9 * smaller;
        return seconds * countingSpeed_ * std::lognormal_distribution<double>(0, 0.2)(engine_);
    }

    void playBatch(qint64 day, int thousandths)
    {
        const QList<Problem> batch = makeBatch(day);
        std::uniform_real_distribution<double> uniform(1e-9, 1 - 1e-9);
        for (int row = 1; row <= batch.size(); ++row) {
            const Problem& problem = batch[row - 1];
            const int fact = Fluency::FactIndex(problem.left, problem.right);
            Memory& memory = memory_[fact];
            const double u = uniform(engine_);
            const double activation = memory.activation(now_) + Noise * std::log(u / (1 - u));
            double seconds;
            int wrongTries = 0;
            if (activation > Threshold) {
                seconds = 1 + std::exp(-activation);
            } else {
                seconds = 1 + std::exp(-Threshold) + workOut(problem.left, problem.right);
                while (std::bernoulli_distribution(0.15)(engine_) && wrongTries < 5) {
                    ++wrongTries;
                    seconds += workOut(problem.left, problem.right);
                }
            }
            const bool passedOver = seconds > HintSeconds && row != 10 && row != 20;
            if (passedOver)
                seconds = HintSeconds;
            now_ += seconds;
            if (!passedOver)
                memory.practise(now_, decay_);
            practised_[fact] = true;
            facts_.add(operation_, day, thousandths, row, problem.left, problem.right,
                static_cast<std::uint32_t>(seconds * 1000), static_cast<std::uint32_t>(wrongTries),
                passedOver);
        }
        batches_.push_back({ day, thousandths, operation_ });
    }

    // Whether every fact would come in under 3 s a week from now; counts
    // the facts that would when under is given. A fact found slow stays slow
    // until it is practised again (without practice activation only falls),
    // which spares working out the others most of the time.
    bool allUnder(int* under)
    {
        for (int fact = 0; fact < Fluency::FactCount; ++fact)
            if (practised_[fact])
                under_[fact] = memory_[fact].activation(now_ + Week) > Under3Seconds;
        practised_.fill(false);
        if (!under && std::find(under_.begin(), under_.end(), false) != under_.end())
            return false;
        bool all = true;
        int count = 0;
        for (int fact = 0; fact < Fluency::FactCount; ++fact) {
            under_[fact] = memory_[fact].activation(now_ + Week) > Under3Seconds;
            all = all && under_[fact];
            if (under_[fact])
                count += Fluency::Smaller(fact) == Fluency::Larger(fact) ? 1 : 2;
        }
        if (under)
            *under = count;
        return all;
    }

    Operation operation_;
    Decay decay_;
    Rule rule_;
    std::mt19937 engine_;
    std::mt19937 selection_;
    ProblemGenerator generator_;
    double countingSpeed_ = 1;
    double now_ = 0;
    std::array<Memory, Fluency::FactCount> memory_;
    // Not known at the start: every fact is worked out after the first batch.
    std::array<bool, Fluency::FactCount> under_ = Filled(true);
    std::array<bool, Fluency::FactCount> practised_ {};
    Fluency::PupilFacts facts_;
    std::vector<CheckBatch::BatchTime> batches_;
};

// ---- The figures ----

struct Figures {
    std::vector<Outcome> outcomes;
    int reached() const
    {
        return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(),
            [](const Outcome& outcome) { return outcome.batchesToAll >= 0; }));
    }
    // The median pupil's batches; not reached counts as more than any.
    double medianBatches() const
    {
        std::vector<double> batches;
        for (const Outcome& outcome : outcomes)
            batches.push_back(outcome.batchesToAll >= 0 ? outcome.batchesToAll
                                                        : std::numeric_limits<double>::infinity());
        return bench::Median(batches);
    }
    double medianUnderAt30() const
    {
        std::vector<double> under;
        for (const Outcome& outcome : outcomes)
            under.push_back(outcome.underAt30);
        return bench::Median(under);
    }
    double medianUnderAtEnd() const
    {
        std::vector<double> under;
        for (const Outcome& outcome : outcomes)
            under.push_back(outcome.underAtEnd);
        return bench::Median(under);
    }
};

// The pupils played on both processors; pupil p has the same seed under
// every rule, so that the rules meet the same pupils.
Figures Play(Operation operation, Decay decay, const Rule& rule, int pupils, int mostBatches)
{
    Figures figures;
    figures.outcomes.resize(static_cast<std::size_t>(pupils));
    auto work = [&](int first) {
        for (int p = first; p < pupils; p += 2)
            figures.outcomes[static_cast<std::size_t>(p)]
                = Pupil(operation, decay, rule, 1000u + static_cast<std::uint32_t>(p))
                      .play(mostBatches);
    };
    std::thread other(work, 1);
    work(0);
    other.join();

    return figures;
}

std::string BatchesText(const Figures& figures, int pupils)
{
    const double median = figures.medianBatches();
    if (std::isinf(median))
        return "not reached (" + std::to_string(figures.reached()) + "/" + std::to_string(pupils)
            + ")";
    return bench::Format("%.0f", median) + " (" + std::to_string(figures.reached()) + "/"
        + std::to_string(pupils) + ")";
}

const char* OperationText(Operation operation)
{
    return operation == Operation::Addition ? "addition" : "multiplication";
}

// A pupil part of the way, for timing the selection: ninety batches of
// multiplication played under the focused rule.
Fluency::PupilFacts MidwayPupil(const Rule& rule)
{
    Pupil pupil(Operation::Multiplication, Decay::Spacing, rule, 4242);
    pupil.play(90);
    return pupil.facts();
}

double SelectionMicroseconds(const Rule& rule, int selections)
{
    const Fluency::PupilFacts facts = MidwayPupil(rule);
    const Fluency::Rule numbers { Fluency::DefaultThresholdMilliseconds, rule.penaltyMilliseconds };
    Focused::Settings settings;
    settings.targetRows = rule.targetRows;
    std::mt19937 engine(1);
    std::vector<double> times;
    qsizetype rows = 0;
    for (int i = 0; i < selections; ++i) {
        const bench::Spent spent = bench::Microseconds([&] {
            rows += Focused::SelectBatch(facts.of(Operation::Multiplication).candidates(numbers),
                Operation::Multiplication, settings, engine)
                        .size();
        });
        times.push_back(spent.cpu);
    }
    if (rows != qsizetype(selections) * Focused::RowCount)
        bench::Fail("a focused batch without twenty rows");
    return bench::Median(times);
}

// Fact lines read into every pupil's fact state, as focused practice and the
// report read a school's facts files: a thousand pupils, twenty lines a batch.
// Millions of lines a second, and the bytes the states take per pupil.
std::pair<double, double> FactLinesPerSecond(int lines)
{
    constexpr int Pupils = 1000;
    std::vector<QByteArray> names;
    for (int p = 0; p < Pupils; ++p)
        names.push_back("Pupil" + QByteArray::number(p) + "^Alex^" + QByteArray::number(p % 40));
    std::mt19937 engine(3);
    QByteArray line;
    FactBook book;
    double seconds = 0;
    for (int done = 0; done < lines;) {
        // A batch's twenty lines, made outside the clock.
        std::vector<QByteArray> batch;
        const int pupil = static_cast<int>(engine() % Pupils);
        const qint64 day = 46000 + done / (Pupils * 60);
        for (int row = 1; row <= 20 && done < lines; ++row, ++done) {
            line = QByteArray::number(day) + '^' + QByteArray::number(300 + row) + '^'
                + names[static_cast<std::size_t>(pupil)] + (engine() % 2 ? "^M^" : "^A^")
                + QByteArray::number(row) + '^' + QByteArray::number(engine() % 10) + '^'
                + QByteArray::number(engine() % 10) + '^'
                + QByteArray::number(800 + engine() % 9000) + '^'
                + QByteArray::number(engine() % 8 == 0 ? 1 : 0) + (engine() % 30 ? "^R" : "^P");
            batch.push_back(line);
        }
        seconds += bench::Microseconds([&] {
            for (const QByteArray& each : batch)
                book.add(FactRecord::ReadFact(each));
        }).cpu
            / 1e6;
    }
    if (book.keys().size() != Pupils && lines >= 100 * Pupils)
        bench::Fail("the fact lines did not reach every pupil");
    return { lines / seconds / 1e6, static_cast<double>(sizeof(Fluency::PupilFacts)) };
}

void Tune(int pupils, int mostBatches)
{
    std::printf("| Target rows | Penalty, ms | Quick today rests | Decay | Operation | Batches to "
                "all 100 | Under 3 s after 30 |\n|---|---|---|---|---|---|---|\n");
    for (const Operation operation : { Operation::Multiplication, Operation::Addition }) {
        for (const int targetRows : { 4, 6, 8, 10, 12, 14, 16, 20 }) {
            for (const int penalty : { 0, 2000, 5000 }) {
                for (const bool rest : { false, true }) {
                    const Rule rule { "", true, targetRows, penalty, rest };
                    const Figures figures
                        = Play(operation, Decay::Spacing, rule, pupils, mostBatches);
                    std::printf("| %d | %d | %s | spacing | %s | %s | %.0f |\n", targetRows,
                        penalty, rest ? "yes" : "no", OperationText(operation),
                        BatchesText(figures, pupils).c_str(), figures.medianUnderAt30());
                    std::fflush(stdout);
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int pupils = bench::Count("BENCH_PUPILS", 20);
    const int mostBatches = std::max(30, bench::Count("BENCH_PRACTICE_BATCHES", 600));
    const int selections = bench::Count("BENCH_SELECTIONS", 2000);
    const int factLines = bench::Count("BENCH_FACT_LINES", 1000000);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--tune") {
        Tune(pupils, mostBatches);
        return 0;
    }
    if (!mode.empty() && mode != "--row" && mode != "--simulation") {
        std::fprintf(stderr, "usage: bench_practice [--row | --simulation | --tune]\n");
        return 2;
    }

    // The rule as first set down, and as the simulation has it better: a
    // target already answered right and quick today rests until tomorrow.
    const Rule random { "random", false };
    const Rule reference { "focused, 10 target rows, penalty 2 s", true, 10, 2000, false };
    const Rule tuned { "focused, 10 target rows, penalty 2 s, quick today rests", true, 10, 2000,
        true };
    auto rows = [&] {
        bench::PrintRow("Focused batch chosen from a pupil's fact state (90 batches in), µs",
            bench::Format("%.0f", SelectionMicroseconds(tuned, selections)), "—", "—");
        const auto [perSecond, bytes] = FactLinesPerSecond(factLines);
        bench::PrintRow("Fact lines read into 1000 pupils' fact states, millions a second; "
                        "bytes of state per pupil",
            bench::Format("%.1f", perSecond) + "; " + bench::Format("%.0f", bytes), "—", "—");
    };
    if (mode == "--row") {
        rows();
        return 0;
    }
    std::printf("Simulated pupils, %d each: median batches until all 100 facts would take under "
                "3 s a week after the last practice (pupils who got there within %d batches), "
                "and the median of the facts that would after 30 batches and after the last "
                "batch played.\n\n",
        pupils, mostBatches);
    std::printf("| Operation | Decay | Rule | Batches to all 100 | Under 3 s after 30 | Under 3 s "
                "at the end | Focused / random |\n|---|---|---|---|---|---|---|\n");
    for (const Operation operation : { Operation::Multiplication, Operation::Addition }) {
        for (const Decay decay : { Decay::Spacing, Decay::Plain }) {
            const Figures randomFigures = Play(operation, decay, random, pupils, mostBatches);
            const double randomMedian = randomFigures.medianBatches();
            for (const Rule* rule : { &random, &reference, &tuned }) {
                const Figures figures = rule == &random
                    ? randomFigures
                    : Play(operation, decay, *rule, pupils, mostBatches);
                const double median = figures.medianBatches();
                const std::string ratio
                    = rule == &random || std::isinf(median) || std::isinf(randomMedian)
                    ? "—"
                    : bench::Format("%.2f", median / randomMedian);
                std::printf("| %s | %s | %s | %s | %.0f | %.0f | %s |\n", OperationText(operation),
                    decay == Decay::Spacing ? "spacing (a = 0.177, c = 0.217)" : "plain (d = 0.5)",
                    rule->name.c_str(), BatchesText(figures, pupils).c_str(),
                    figures.medianUnderAt30(), figures.medianUnderAtEnd(), ratio.c_str());
                std::fflush(stdout);
            }
        }
    }
    if (mode == "--simulation")
        return 0;
    std::printf("\n| What | kxb36 | floor | goal |\n|---|---|---|---|\n");
    rows();
    return 0;
}
