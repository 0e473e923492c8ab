// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/OutputLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace Report {

namespace {

    std::filesystem::path ToPath(const QString& path)
    {
#ifdef Q_OS_WIN
        // On Windows the path goes over as wide characters; elsewhere QFile::encodeName gives the
        // bytes the file system uses, as Qt's own file calls do.
        return std::filesystem::path(path.toStdWString());
#else
        return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
    }

} // namespace

QString FreshNameBeside(const QString& path)
{
    const QFileInfo place(path);
    // Tries random base-36 suffixes until one names nothing; isSymbolicLink is checked as well
    // because exists() follows a link and is false for a dangling one.
    for (;;) {
        const QString name = QLatin1Char('.') + place.fileName() + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QFileInfo fresh(place.dir().filePath(name));
        if (!fresh.exists() && !fresh.isSymbolicLink())
            return fresh.filePath();
    }
}

Result RenameOverLink(const QString& from, const QString& link)
{
    // rename(2), or MoveFileEx on Windows: the name is replaced, not what a
    // link there leads to.
    std::error_code error;
    // The error_code form reports a failure instead of throwing.
    std::filesystem::rename(ToPath(from), ToPath(link), error);
    if (error)
        return Result::failure(QString::fromLocal8Bit(error.message()), error.value());
    return {};
}

} // namespace Report
