// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built kxb36-report run as a teacher runs it, for the tests that read
// what it prints and how it ends.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// The day the report takes for today in the tests: after every date in their
// logs, whatever the machine's clock says.
inline const QString TestToday = QStringLiteral("2026-12-14");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A run that does not end within 30 seconds, or crashes, has exit code -1.
inline Run Report(const QStringList& arguments, const QString& today = TestToday)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KXB36_TEST_TODAY"), today);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KXB36_REPORT_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return Run {};
    return Run { process.exitCode(), process.readAllStandardOutput(),
        process.readAllStandardError() };
}
