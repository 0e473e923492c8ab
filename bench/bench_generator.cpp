// SPDX-License-Identifier: GPL-3.0-or-later
// The problem generator on its own: how many problems it makes a second,
// every redraw that keeps a problem from repeating the one before included.
//
// Counts: BENCH_PROBLEMS problems of each operation (default 2,000,000).
// Prints one row.
#include "Running.h"
#include "Stats.h"

#include "drill/ProblemGenerator.h"

#include <QElapsedTimer>

#include <string>

namespace {

double ProblemsPerSecond(Operation op, int problems)
{
    ProblemGenerator generator;
    generator.seed(12345);
    qsizetype characters = 0;
    QElapsedTimer timer;
    timer.start();
    for (int p = 0; p < problems; ++p) {
        const Problem problem = generator.makeProblem(op);
        characters += problem.question.size() + problem.answer.size();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Each problem has at least "0 + 0 =" and one digit of answer.
    if (characters < 8LL * problems)
        bench::Fail("the generator made short problems");
    return problems / seconds;
}

} // namespace

int main()
{
    const int problems = bench::Count("BENCH_PROBLEMS", 2000000);
    const double multiplication = ProblemsPerSecond(Operation::Multiplication, problems);
    const double addition = ProblemsPerSecond(Operation::Addition, problems);
    bench::PrintRow("Generator, millions of problems a second, redraws included: "
                    "multiplication / addition",
        bench::Format("%.1f", multiplication / 1e6) + " / " + bench::Format("%.1f", addition / 1e6),
        "—", "—");
    return 0;
}
