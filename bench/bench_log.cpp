// SPDX-License-Identifier: GPL-3.0-or-later
// The results log: one record written by the main window as at the end of a
// batch, synced to the disk before the pupil goes on. The log lives in
// TMPDIR, which must be on the machine's disk, not in memory (tmpfs), for the
// sync to mean anything.
//
// Then the block of twenty fact lines that follows a finished batch's record,
// written and synced to the facts file the same way.
//
// Counts: BENCH_RECORDS records and blocks (default 300). Prints two rows.
#include "Running.h"
#include "Stats.h"

#include "lines/FactRecord.h"
#include "log/ResultsLog.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    bench::UseOffscreenPlatform();
    QApplication application(argc, argv);
    const int records = bench::Count("BENCH_RECORDS", 300);

    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    const QString logPath = seams.logFolder.filePath(QStringLiteral("KXB36Data.txt"));
    if (window->firstActivationPending() || !QFileInfo::exists(logPath))
        bench::Fail("the program did not open its results log");
    const QStorageInfo storage(seams.logFolder.path());
    const QByteArray fileSystem = storage.fileSystemType();
    if (fileSystem == "tmpfs" || fileSystem == "ramfs")
        std::fprintf(stderr, "benchmark: the log is in memory (%s), not on a disk\n",
            fileSystem.constData());

    // A failing write says so in a message box; the clock warning is one already.
    const qsizetype boxesBefore = modals.seen().size();
    std::vector<double> times;
    for (int r = 0; r < records; ++r)
        times.push_back(bench::Microseconds([window] { window->writeLogRecord(47); }).wall);
    if (modals.seen().size() != boxesBefore)
        bench::Fail("writing the log failed");
    const qint64 size = QFileInfo(logPath).size();
    if (size < records * 20)
        bench::Fail("the log holds fewer records than were written");

    bench::PrintRow("Log record written with its sync, µs: median / 99th pct. of "
            + std::to_string(records) + " records, on " + fileSystem.toStdString(),
        bench::Format("%.0f", bench::Median(times)) + " / "
            + bench::Format("%.0f", bench::Percentile(times, 0.99)),
        "—", "—");

    // The facts file beside the log, as the end of a batch writes it.
    ResultsLog facts(seams.logFolder.filePath(QLatin1String(FactRecord::FileName)));
    if (!facts.open().ok())
        bench::Fail("the facts file did not open");
    QList<FactRecord::Fact> block;
    for (int row = 1; row <= 20; ++row)
        block.append(
            { row, row % 10, (row * 7) % 10, 1500u + row * 100, row % 3 == 0 ? 1u : 0u, row == 5 });
    const LogRecord::PupilDetails pupil = { QStringLiteral("Smith"), QStringLiteral("Alex"),
        QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("6") };
    std::vector<double> blockTimes;
    for (int r = 0; r < records; ++r) {
        blockTimes.push_back(bench::Microseconds([&] {
            const Result appended = facts.append(
                FactRecord::BlockLines(seams.clock.now, pupil, Operation::Multiplication, block));
            if (!appended.ok())
                bench::Fail("writing the facts file failed");
        }).wall);
    }
    bench::PrintRow("Facts block (20 lines) written with its sync, µs: median / 99th pct. of "
            + std::to_string(records) + " blocks",
        bench::Format("%.0f", bench::Median(blockTimes)) + " / "
            + bench::Format("%.0f", bench::Percentile(blockTimes, 0.99)),
        "—", "p99 < 1000");
    return 0;
}
