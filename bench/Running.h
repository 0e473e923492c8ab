// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// What the offscreen benchmarks share: their counts, taken from the
// environment so that a quick run can make them small, and a stopwatch.
namespace bench {

inline int Count(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// The real windows, drawn into memory: no display needed, nothing shown.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Microseconds of a call on the wall clock, and on this thread's processor
// clock: on a busy machine the first includes waiting for a processor, the
// second does not.
struct Spent {
    double wall = 0;
    double cpu = 0;
    Spent& operator+=(const Spent& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

inline double ThreadCpuMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

template <typename Call> Spent Microseconds(Call&& call)
{
    const double cpuStart = ThreadCpuMicroseconds();
    QElapsedTimer timer;
    timer.start();
    call();
    const double wall = timer.nsecsElapsed() / 1000.0;
    return { wall, ThreadCpuMicroseconds() - cpuStart };
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "benchmark: %s\n", what);
    std::exit(1);
}

} // namespace bench
