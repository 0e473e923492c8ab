// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LogFiles.h"

#include "records/FactRecord.h"
#include "records/LogRecord.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

namespace Report {

bool FindLogs(const QStringList& arguments, QStringList& logs, QString& error)
{
    for (const QString& argument : arguments) {
        if (!QFileInfo(argument).isDir()) {
            logs << argument;
            continue;
        }
        // Links are not followed, so a link back up cannot loop; the name is
        // matched in any case, as a copy from another system may spell it.
        QStringList found;
        QDirIterator it(argument,
            { QLatin1String(LogRecord::FileName), QLatin1String(FactRecord::FileName) },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        if (found.isEmpty()) {
            error = QCoreApplication::translate(
                "Report", "no results log (%1) or facts file (%2) found in %3")
                        .arg(QLatin1String(LogRecord::FileName),
                            QLatin1String(FactRecord::FileName), argument);
            return false;
        }
        found.sort();
        logs << found;
    }
    return true;
}

} // namespace Report
