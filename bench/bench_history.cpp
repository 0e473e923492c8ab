// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' facts read for focused practice from a school year in the
// shared results folder: thirty computers' facts files, twenty million fact
// lines of a thousand pupils in forty groups, who mostly use the five
// computers of their group's room and now and then another.
//
//   1. The first read, with an empty cache: time, peak extra memory, and the
//      longest the main thread went without running its timer meanwhile.
//   2. One more batch appended to a computer's file, then a refresh: the
//      work between a pupil's Done and "Go!" being ready, each of
//      BENCH_HISTORY_REFRESHES times (100); and the batch just written
//      counted and the pupil's facts looked up, as the window does.
//   3. A new start from the cache.
//   4. One computer's file replaced: the facts merged anew from the cache.
//   5. The history closed during a first read: how long it takes to go.
//
// Counts: BENCH_HISTORY_LINES fact lines (20,000,000), BENCH_HISTORY_REFRESHES.
// The files go in a temporary folder under TMPDIR (about 1 GB at full size);
// they are read back from the disk cache, having just been written.
#include "Running.h"
#include "Stats.h"

#include "lines/FactRecord.h"
#include "practice/PracticeHistory.h"
#include "pupils/PupilKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

constexpr int Computers = 30;
constexpr int Pupils = 1000;
constexpr int Groups = 40;
constexpr int Rooms = 6;
constexpr int ComputersPerRoom = Computers / Rooms;
constexpr int SchoolDays = 200;

// Kibibytes of a line of /proc/self/status.
qint64 StatusKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Starts a measurement of the peak: the high-water mark set back to what is
// resident now, with freed memory given back first.
qint64 ResetPeak()
{
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return StatusKiB("VmRSS:");
}

double PeakMiB(qint64 baseKiB) { return (StatusKiB("VmHWM:") - baseKiB) / 1024.0; }

QString HostName(int computer)
{
    return QString("room%1-pc%2")
        .arg(computer / ComputersPerRoom + 1)
        .arg(computer % ComputersPerRoom + 1);
}

struct School {
    std::vector<QByteArray> names; // surname^first name^group
    std::vector<int> rooms;
    std::mt19937 engine { 36 };

    School()
    {
        for (int p = 0; p < Pupils; ++p) {
            const int group = p % Groups;
            names.push_back("Pupil" + QByteArray::number(p) + "^Alex^" + QByteArray::number(group));
            rooms.push_back(group % Rooms);
        }
    }

    int computerOf(int pupil)
    {
        if (engine() % 100 < 15)
            return static_cast<int>(engine() % Computers);
        return rooms[static_cast<std::size_t>(pupil)] * ComputersPerRoom
            + static_cast<int>(engine() % ComputersPerRoom);
    }

    // A batch's twenty lines as the program writes them.
    QByteArray batch(int pupil, qint64 day, int thousandths)
    {
        const char operation = engine() % 100 < 65 ? 'M' : 'A';
        QByteArray lines;
        char line[256];
        for (int row = 1; row <= 20; ++row) {
            const unsigned milliseconds = 700 + engine() % 6000 + (engine() % 20 == 0 ? 9000 : 0);
            const bool passedOver = milliseconds > 15000 && row != 1 && row != 10 && row != 20;
            const int length = std::snprintf(line, sizeof line,
                "%lld^%d^%s^%c^%d^%u^%u^%u^%u^%c\r\n", static_cast<long long>(day), thousandths,
                names[static_cast<std::size_t>(pupil)].constData(), operation, row,
                static_cast<unsigned>(engine() % 10), static_cast<unsigned>(engine() % 10),
                passedOver ? 15000u : milliseconds, engine() % 12 == 0 ? 1u : 0u,
                passedOver ? 'P' : 'R');
            lines.append(line, length);
        }
        return lines;
    }
};

// The year's files; their bytes in all.
qint64 WriteYear(School& school, const QString& shared, qint64 lines)
{
    std::vector<std::unique_ptr<QFile>> files;
    for (int c = 0; c < Computers; ++c) {
        QDir().mkpath(shared + "/" + HostName(c));
        files.push_back(
            std::make_unique<QFile>(shared + "/" + HostName(c) + "/" + FactRecord::FileName));
        if (!files.back()->open(QIODevice::WriteOnly))
            bench::Fail("cannot write the year's facts files");
    }
    const qint64 batches = std::max<qint64>(1, lines / 20);
    qint64 bytes = 0;
    for (qint64 b = 0; b < batches; ++b) {
        const qint64 day = 46272 + b * SchoolDays / batches * 7 / 5;
        const int pupil = static_cast<int>(school.engine() % Pupils);
        const QByteArray block = school.batch(pupil, day, 350 + static_cast<int>(b % 600));
        bytes += files[static_cast<std::size_t>(school.computerOf(pupil))]->write(block);
    }
    return bytes;
}

double CacheBytes(const QString& folder)
{
    double bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += static_cast<double>(file.size());
    return bytes;
}

// Milliseconds from refresh() to refreshed(), and of the process's processor
// time meanwhile (the worker's, the main thread waiting), with the longest
// the main thread waited to run a 5 ms timer meanwhile. On a busy machine
// the first stretches, the second much less.
struct Refresh {
    double milliseconds = 0;
    double processor = 0;
    double longestPause = 0;
};

double ProcessCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Refresh Refreshed(PracticeHistory& history)
{
    QEventLoop loop;
    QObject::connect(&history, &PracticeHistory::refreshed, &loop, &QEventLoop::quit);
    QElapsedTimer beat;
    double longest = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    QElapsedTimer timer;
    const double cpu = ProcessCpuMilliseconds();
    timer.start();
    beat.start();
    ticks.start();
    history.refresh();
    loop.exec();
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    longest = std::max(longest, beat.nsecsElapsed() / 1e6);
    return { milliseconds, ProcessCpuMilliseconds() - cpu, longest };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const qint64 lines = bench::Count("BENCH_HISTORY_LINES", 20000000);
    const int refreshes = bench::Count("BENCH_HISTORY_REFRESHES", 100);

    QTemporaryDir work;
    if (!work.isValid())
        bench::Fail("no temporary folder");
    const QString home = work.filePath("home");
    const QString shared = work.filePath("shared");
    const QString cache = work.filePath("cache");
    QDir().mkpath(home);
    School school;
    const qint64 bytes = WriteYear(school, shared, lines);

    // 0. A first read stopped part-way, as when the program is closed during
    // it: how long the history takes to go (with a cache of its own, so that
    // the first read below starts from nothing).
    double destroyMilliseconds = 0;
    {
        auto stopped
            = std::make_unique<PracticeHistory>(home, shared, work.filePath("stopped-cache"));
        stopped->refresh();
        QEventLoop loop;
        QTimer::singleShot(std::min<qint64>(1000, 1 + lines / 20000), &loop, &QEventLoop::quit);
        loop.exec();
        destroyMilliseconds = bench::Microseconds([&] { stopped.reset(); }).wall / 1000;
    }

    // 1. The first read. The extra memory is counted from before the
    // history was made.
    const qint64 before = ResetPeak();
    qint64 base = before;
    auto history = std::make_unique<PracticeHistory>(home, shared, cache);
    const Refresh first = Refreshed(*history);
    const double firstPeak = PeakMiB(base);
    if (!history->ready() || history->lastBytesRead() != bytes)
        bench::Fail("the first read did not read every facts file");
    bench::PrintRow(
        QString("Practice history, first read of a school year in the shared folder "
                "(%1 computers, %2 fact lines, %3 pupils, %4 MB, from the disk cache): "
                "time / processor time; peak extra memory; longest wait of the main thread "
                "meanwhile")
            .arg(Computers)
            .arg(lines)
            .arg(Pupils)
            .arg(bytes / 1000000)
            .toStdString(),
        bench::Format("%.1f s", first.milliseconds / 1000) + " / "
            + bench::Format("%.1f s", first.processor / 1000) + "; "
            + bench::Format("%.0f MiB", firstPeak) + "; "
            + bench::Format("%.0f ms", first.longestPause),
        "—", "responsive; under 64 MiB");

    // 2. A batch at a time: appended, counted at once, then the refresh.
    ResetPeak();
    std::vector<double> refreshTimes;
    std::vector<double> refreshCpu;
    std::vector<double> lookups;
    for (int r = 0; r < refreshes; ++r) {
        const int pupil = static_cast<int>(school.engine() % Pupils);
        const QByteArray block
            = school.batch(pupil, 46272 + SchoolDays * 7 / 5 + r / 20, 300 + r % 600);
        QFile file(shared + "/" + HostName(school.computerOf(pupil)) + "/" + FactRecord::FileName);
        if (!file.open(QIODevice::Append) || file.write(block) != block.size())
            bench::Fail("cannot append a batch");
        file.close();
        const QList<QByteArray> fields = school.names[static_cast<std::size_t>(pupil)].split('^');
        const QString key = PupilKey::KeyOfFields(fields[0], fields[1], fields[2]);
        std::optional<Fluency::PupilFacts> facts;
        lookups.push_back(bench::Microseconds([&] {
            history->addBlock(block);
            facts = history->pupil(key);
        }).wall);
        if (!facts)
            bench::Fail("a pupil's facts not found");
        const Refresh refresh = Refreshed(*history);
        refreshTimes.push_back(refresh.milliseconds);
        refreshCpu.push_back(refresh.processor);
        if (history->lastBytesRead() != block.size())
            bench::Fail("a refresh read more than the batch appended");
    }
    const double refreshPeak = PeakMiB(before);
    bench::PrintRow(
        QString("Practice history, refresh after one more batch appended, cache warm "
                "(%1 refreshes): median / 99th percentile, ms, and of processor time; peak "
                "extra memory")
            .arg(refreshes)
            .toStdString(),
        bench::Format("%.1f", bench::Median(refreshTimes)) + " / "
            + bench::Format("%.1f", bench::Percentile(refreshTimes, 0.99)) + ", "
            + bench::Format("%.1f", bench::Median(refreshCpu)) + " / "
            + bench::Format("%.1f", bench::Percentile(refreshCpu, 0.99)) + "; "
            + bench::Format("%.0f MiB", refreshPeak),
        "—", "under 100 ms at the 99th percentile");
    bench::PrintRow(
        "Practice history, a batch just written counted and the pupil's facts looked up: "
        "median / most, µs",
        bench::Format("%.0f", bench::Median(lookups)) + " / "
            + bench::Format("%.0f", bench::Percentile(lookups, 1)),
        "—", "under 1000");

    // 3. A new start from the cache.
    history.reset();
    base = ResetPeak();
    history = std::make_unique<PracticeHistory>(home, shared, cache);
    const Refresh start = Refreshed(*history);
    const double startPeak = PeakMiB(base);
    if (!history->ready())
        bench::Fail("the start from the cache is not ready");
    bench::PrintRow(
        "Practice history, a new start from the cache: time / processor time until ready; "
        "bytes of facts files read; peak extra memory; the cache's size on disk",
        bench::Format("%.0f ms", start.milliseconds) + " / "
            + bench::Format("%.0f ms", start.processor) + "; "
            + bench::Format("%.0f", static_cast<double>(history->lastBytesRead())) + "; "
            + bench::Format("%.0f MiB", startPeak) + "; "
            + bench::Format("%.0f MB", CacheBytes(cache) / 1e6),
        "—", "—");

    // 4. One computer's file replaced by a copy of itself: read anew, the
    // others' facts merged from the cache.
    const QString replaced = shared + "/" + HostName(0) + "/" + FactRecord::FileName;
    if (!QFile::copy(replaced, replaced + ".new") || !QFile::remove(replaced)
        || !QFile::rename(replaced + ".new", replaced))
        bench::Fail("cannot replace a facts file");
    ResetPeak();
    const Refresh rebuild = Refreshed(*history);
    const double rebuildPeak = PeakMiB(base);
    if (!history->ready())
        bench::Fail("the history after a file replaced is not ready");
    bench::PrintRow(
        QString("Practice history, one computer's file replaced (%1 MB): the facts merged "
                "anew, time / processor time; peak extra memory")
            .arg(QFileInfo(replaced).size() / 1000000)
            .toStdString(),
        bench::Format("%.0f ms", rebuild.milliseconds) + " / "
            + bench::Format("%.0f ms", rebuild.processor) + "; "
            + bench::Format("%.0f MiB", rebuildPeak),
        "—", "—");
    bench::PrintRow("Practice history, closed during its first read: ms until it is gone",
        bench::Format("%.0f", destroyMilliseconds), "—", "no hang");
    return 0;
}
