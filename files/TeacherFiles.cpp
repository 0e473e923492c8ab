// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a teacher's file in the teacher's folder, and the text it holds.
#include "files/TeacherFiles.h"

#include "files/NativeFile.h"
#include "lines/LineCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

namespace TeacherFiles {

// A missing file gives an empty Opened, with no path and no failure, so callers treat it as no
// file at all rather than as one passed over; otherwise the path names what openTrusted blamed, or
// else the file itself.
Opened Open(const QString& sharedFolder, const QString& name, QFile& file)
{
    const FilePlace place { sharedFolder, QLatin1String(FolderName), name };
    NativeFile native;
    QString faulty;
    Result opened = native.openTrusted(place, faulty);
    if (NativeFile::isMissing(opened))
        return {};
    if (opened.ok())
        opened = native.handTo(file);
    return { QDir::toNativeSeparators(faulty.isEmpty() ? place.path() : faulty), opened };
}

QList<Opened> FoundOutside(const QString& sharedFolder)
{
    QList<Opened> found;
    for (const char* name : { PracticeSettingsName, ClassListName, ClassSpreadsheetName }) {
        const FilePlace place { sharedFolder, {}, QLatin1String(name) };
        // Only a name for which ownerOf gives an owner is listed, and each listed one is refused
        // outright, whoever that owner is.
        const QString owner = NativeFile::ownerOf(place);
        if (owner.isEmpty())
            continue;
        found.append({ QDir::toNativeSeparators(place.path()),
            Result::failure(QCoreApplication::translate("TeacherFiles",
                "owned by %1, in the shared folder, where every pupil account can write: a "
                "teacher's file is read only from %2")
                                .arg(owner, QLatin1String(FolderName))) });
    }
    return found;
}

QString Decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.sliced(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8)(bytes.sliced(3));
    // Without a byte order mark the whole file is tried as UTF-8 in one call; a single invalid
    // sequence anywhere sends all of it to Windows-1252, so no file is decoded half one way and
    // half the other.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? LineCodec::FromWindows1252(bytes) : text;
}

} // namespace TeacherFiles
