// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built kxb36-report run as a teacher runs it, for the tests that read
// what it prints and how it ends.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

// The day the report takes for today in the tests: after every date in their
// logs, whatever the machine's clock says.
inline const QString TestToday = QStringLiteral("2026-12-14");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Whom the report runs as: the tests' own user, or a teacher's account,
// which a file's permission bits can keep out. Root reads every file
// whatever its bits say; as root, the teacher's run drops the two powers
// that allow it (with setpriv, from util-linux), so that a file or folder
// without read rights cannot be read by the report either.
enum class As { TestUser, Teacher };

// A run that does not end within 30 seconds, or crashes, has exit code -1.
inline Run Report(
    const QStringList& arguments, const QString& today = TestToday, As as = As::TestUser)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KXB36_TEST_TODAY"), today);
    process.setProcessEnvironment(environment);
    if (as == As::Teacher && ::geteuid() == 0)
        process.start(QStringLiteral("setpriv"),
            QStringList { QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                QStringLiteral("--"), QStringLiteral(KXB36_REPORT_PROGRAM) }
                + arguments);
    else
        process.start(QStringLiteral(KXB36_REPORT_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return Run {};
    return Run { process.exitCode(), process.readAllStandardOutput(),
        process.readAllStandardError() };
}
