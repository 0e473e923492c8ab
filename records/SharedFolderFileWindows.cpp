// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a teacher's file in the shared folder (the class list, the
// practice settings) on Windows: in the shared folder the file itself is
// opened rather than what a link or junction at its place leads to
// (FILE_FLAG_OPEN_REPARSE_POINT), and refused when it is one. The share mode
// lets the teacher's editor go on saving it.
#include "records/SharedFolderFile.h"

#include "records/ResultsLog.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace SharedFolderFile {

Opened Open(const QString& folder, const QString& name, QFile& file, QString& why)
{
    const QString path = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const DWORD flags = folder.isEmpty() ? FILE_ATTRIBUTE_NORMAL
                                         : FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE handle = ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        why = ResultsLog::ErrorText(error);
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Opened::Missing
                                                                              : Opened::Refused;
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(handle, &info) || ::GetFileType(handle) != FILE_TYPE_DISK
        || info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
        why = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? ResultsLog::LinkText(name)
                                                                   : ResultsLog::NotRegularText();
        ::CloseHandle(handle);
        return Opened::Refused;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        why = ResultsLog::IoErrorText(ERROR_INVALID_HANDLE);
        ::CloseHandle(handle);
        return Opened::Refused;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::_close(fd);
        return Opened::Refused;
    }
    return Opened::Ok;
}

} // namespace SharedFolderFile
