// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for one computer's copy of the program in the shared folder's
// test: reads the same settings, writes results records through the same
// code as fast as it can, and says on standard output which records are
// written, one number a line, until it is killed.
//   kxb36_log_driver SETTINGS HOME HOST RUN
#include "lines/LogRecord.h"
#include "log/ComputerLog.h"
#include "log/LogLocation.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fputs("usage: kxb36_log_driver SETTINGS HOME HOST RUN\n", stderr);
        return 2;
    }
    const QString& host = arguments[3];
    const QString& run = arguments[4];
    // The account's lock in its home folder: each home stands for an account.
    ComputerLog log(arguments[2], LogLocation::SharedFolder(arguments[1]), host, arguments[2]);
    auto report = [](const ComputerLog::Outcome& outcome) {
        for (const QString& text : { outcome.folderMissed, outcome.result.error() })
            if (!text.isEmpty())
                std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        return outcome.result.ok();
    };
    if (!report(log.open()))
        return 1;
    // Bounded all the same, should the test that kills it be gone.
    for (int batch = 1; batch <= 10000000; ++batch) {
        // Every record unique: the host as surname, run and batch as first name.
        const LogRecord::PupilDetails pupil { host, run + QLatin1Char('.') + QString::number(batch),
            QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("6") };
        const QByteArray line = LogRecord::RecordLine(
            QDateTime::currentDateTime(), pupil, Operation::Multiplication, 1 + batch % 300);
        if (!report(log.append(line)))
            return 1;
        std::printf("%d\n", batch);
        std::fflush(stdout);
    }
    return 3;
}
