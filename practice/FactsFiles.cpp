// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/FactsFiles.h"

#include "files/TeacherFiles.h"
#include "lines/FactRecord.h"

#include <QDir>
#include <QFileInfo>

namespace FactsFiles {

Listing List(const QString& homeFolder, const QString& sharedFolder)
{
    Listing listing;
    if (!homeFolder.isEmpty())
        listing.places.append({ QDir(homeFolder).filePath(FactRecord::FileName), {}, {} });
    if (sharedFolder.isEmpty())
        return listing;
    const QDir shared(sharedFolder);
    if (!shared.exists() || !shared.isReadable()) {
        listing.complete = false;
        return listing;
    }
    const QFileInfoList entries = shared.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymbolicLink() || entry.isJunction()) {
            // A link to a folder where a computer's folder belongs is not
            // followed; a link to anything else is no computer's.
            if (entry.isDir())
                listing.complete = false;
            continue;
        }
        // The teacher's folder holds no computer's facts.
        if (!entry.isDir() || entry.fileName() == QLatin1String(TeacherFiles::FolderName))
            continue;
        listing.places.append({ QDir(entry.filePath()).filePath(FactRecord::FileName), sharedFolder,
            entry.fileName() });
    }
    return listing;
}

Opened Open(const Place& place, QFile& file, Identity& identity, qint64& size)
{
    // Below the shared folder each step is opened without following a link,
    // so a link put in place of a host folder or a facts file, even between
    // listing and opening, is refused.
    NativeFile native;
    const Result opened = place.sharedFolder.isEmpty()
        ? native.openToRead({ {}, {}, place.path })
        : native.openToRead(
            { place.sharedFolder, place.host, QLatin1String(FactRecord::FileName) });
    if (!opened.ok())
        return NativeFile::isMissing(opened) ? Opened::Missing : Opened::Refused;
    if (!native.identity(identity).ok() || !native.size(size).ok() || !native.handTo(file).ok())
        return Opened::Refused;
    return Opened::Ok;
}

} // namespace FactsFiles
