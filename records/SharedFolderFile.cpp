// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a teacher's file in the shared folder (the class list, the
// practice settings) as NativeFile opens a file in a folder other accounts
// write in: no link followed, only a regular file, no pipe holding it up.
#include "records/SharedFolderFile.h"

#include "records/NativeFile.h"
#include "records/ResultsLog.h"

namespace SharedFolderFile {

Opened Open(const QString& folder, const QString& name, QFile& file, QString& why)
{
    NativeFile native;
    Result opened = native.openToRead({ folder, {}, name });
    if (opened.ok())
        opened = native.handTo(file);
    if (opened.ok())
        return Opened::Ok;
    if (NativeFile::IsMissing(opened)) {
        why = ResultsLog::FileNotFoundText();
        return Opened::Missing;
    }
    why = opened.error();
    return Opened::Refused;
}

} // namespace SharedFolderFile
