// SPDX-License-Identifier: GPL-3.0-or-later
// The results log: one record written by the main window as at the end of a
// batch, synced to the disk before the pupil goes on. The log lives in
// TMPDIR, which must be on the machine's disk, not in memory (tmpfs), for the
// sync to mean anything.
//
// Counts: BENCH_RECORDS records (default 300). Prints one row.
#include "Running.h"
#include "Stats.h"

#include "records/ResultsLog.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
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
    return 0;
}
