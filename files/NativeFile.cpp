// SPDX-License-Identifier: GPL-3.0-or-later
// What a native file does alike on every system: where a place is, and the
// words of a refusal.
#include "files/NativeFile.h"

#include "files/FileErrors.h"

#include <QDir>
#include <QFileInfo>

QString FilePlace::path() const
{
    if (!inSharedFolder())
        return name;
    return QDir(folder).filePath(subfolder.isEmpty() ? name : subfolder + QLatin1Char('/') + name);
}

FilePlace FilePlace::beside(const QString& fileName) const
{
    if (inSharedFolder())
        return { folder, subfolder, fileName };
    return { {}, {}, QFileInfo(NativeFile::realPath(name)).dir().filePath(fileName) };
}

QString NativeFile::realPath(const QString& path)
{
    // A link to a file not made yet names no file until it is made.
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

Result NativeFile::openInto(const FilePlace& place, QFile& file)
{
    NativeFile native;
    const Result opened = native.openToRead(place);
    return opened.ok() ? native.handTo(file) : opened;
}

Result NativeFile::refused(Refusal why, const FilePlace& place)
{
    const QString shown = QDir::toNativeSeparators(place.subfolder.isEmpty() ? place.name
            : place.name.isEmpty()                                           ? place.subfolder
                                   : place.subfolder + QLatin1Char('/') + place.name);
    switch (why) {
    case LinkFound:
        return Result::failure(FileErrors::LinkText(shown), why);
    case OtherNameFound:
        return Result::failure(FileErrors::HardLinkText(shown), why);
    case HeldElsewhere:
        return Result::failure(FileErrors::AccessDeniedText(), why);
    default:
        return Result::failure(FileErrors::NotRegularText(), why);
    }
}
