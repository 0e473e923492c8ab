// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LogFiles.h"

#include "lines/FactRecord.h"
#include "lines/LogRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Report {

namespace {

    namespace fs = std::filesystem;

    // A path as the file system takes it, and back, byte for byte where the
    // system's names are bytes.
    fs::path ToPath(const QString& path)
    {
#ifdef Q_OS_WIN
        return fs::path(path.toStdWString());
#else
        return fs::path(QFile::encodeName(path).toStdString());
#endif
    }

    QString FromPath(const fs::path& path)
    {
#ifdef Q_OS_WIN
        return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
        return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
    }

    bool IsLogOrFacts(const QString& name)
    {
        // Matched in any case, as a copy from another system may spell it.
        return name.compare(QLatin1String(LogRecord::FileName), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(FactRecord::FileName), Qt::CaseInsensitive) == 0;
    }

    // Every log and facts file under folder, whatever kind of file it is,
    // so that a device or a pipe under a log's name is named as not read.
    // Links to folders are not followed, so a link back up cannot loop;
    // hidden folders are left alone.
    void Walk(const fs::path& folder, QStringList& found, std::vector<Unread>& unread)
    {
        std::error_code error;
        fs::directory_iterator it(folder, error);
        for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
            const fs::directory_entry& entry = *it;
            const QString name = FromPath(entry.path().filename());
            std::error_code typeError;
            if (fs::is_directory(entry.symlink_status(typeError))) {
                if (!name.startsWith(QLatin1Char('.')))
                    Walk(entry.path(), found, unread);
            } else if (IsLogOrFacts(name)) {
                found << FromPath(entry.path());
            }
        }
        if (error)
            unread.push_back(
                Unread { FromPath(folder), QString::fromLocal8Bit(error.message().c_str()) });
    }

} // namespace

Result FindLogs(const QStringList& arguments, QStringList& logs, std::vector<Unread>& unread)
{
    for (const QString& argument : arguments) {
        if (!QFileInfo(argument).isDir()) {
            logs << argument;
            continue;
        }
        QStringList found;
        const size_t unreadBefore = unread.size();
        Walk(ToPath(argument), found, unread);
        if (found.isEmpty() && unread.size() == unreadBefore) {
            return Result::failure(QCoreApplication::translate(
                "Report", "no results log (%1) or facts file (%2) found in %3")
                                       .arg(QLatin1String(LogRecord::FileName),
                                           QLatin1String(FactRecord::FileName), argument));
        }
        found.sort();
        logs << found;
    }
    return {};
}

} // namespace Report
