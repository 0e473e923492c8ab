// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built kxb36-report run as a teacher runs it, for the tests that read
// what it prints and how it ends.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A run that does not end within 30 seconds, or crashes, has exit code -1.
inline Run Report(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(KXB36_REPORT_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return Run {};
    return Run { process.exitCode(), process.readAllStandardOutput(),
        process.readAllStandardError() };
}
