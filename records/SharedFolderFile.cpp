// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a teacher's file in the shared folder (the class list, the
// practice settings) as NativeFile opens a file in a folder other accounts
// write in: no link followed, only a regular file, no pipe holding it up.
#include "records/SharedFolderFile.h"

#include "records/NativeFile.h"
#include "records/ResultsLog.h"

namespace SharedFolderFile {

Result Open(const QString& folder, const QString& name, QFile& file)
{
    NativeFile native;
    Result opened = native.openToRead({ folder, {}, name });
    if (opened.ok())
        return native.handTo(file);
    if (NativeFile::isMissing(opened))
        return Result::failure(ResultsLog::fileNotFoundText(), opened.code());
    return opened;
}

} // namespace SharedFolderFile
