// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a facts file on Windows: the file is opened itself rather than
// what a link or junction at its place leads to (FILE_FLAG_OPEN_REPARSE_POINT),
// and refused when it is one; a host folder that is one is refused too. The
// share mode lets the computer writing the file go on writing it.
#include "records/FactsFiles.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace FactsFiles {

namespace {

    std::wstring NativePath(const QString& path)
    {
        return QDir::toNativeSeparators(path).toStdWString();
    }

    bool Missing(DWORD error)
    {
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }

} // namespace

Opened Open(const Place& place, QFile& file, Identity& identity, qint64& size)
{
    if (!place.sharedFolder.isEmpty()) {
        const DWORD host = ::GetFileAttributesW(
            NativePath(QDir(place.sharedFolder).filePath(place.host)).c_str());
        if (host == INVALID_FILE_ATTRIBUTES)
            return Missing(::GetLastError()) ? Opened::Missing : Opened::Refused;
        if (host & FILE_ATTRIBUTE_REPARSE_POINT || !(host & FILE_ATTRIBUTE_DIRECTORY))
            return Opened::Refused;
    }
    const DWORD flags = place.sharedFolder.isEmpty()
        ? FILE_ATTRIBUTE_NORMAL
        : FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE handle = ::CreateFileW(NativePath(place.path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Missing(::GetLastError()) ? Opened::Missing : Opened::Refused;
    BY_HANDLE_FILE_INFORMATION info {};
    LARGE_INTEGER length {};
    if (!::GetFileInformationByHandle(handle, &info) || !::GetFileSizeEx(handle, &length)
        || ::GetFileType(handle) != FILE_TYPE_DISK
        || info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        return Opened::Refused;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return Opened::Refused;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return Opened::Refused;
    }
    identity = { info.dwVolumeSerialNumber,
        static_cast<quint64>(info.nFileIndexHigh) << 32 | info.nFileIndexLow };
    size = length.QuadPart;
    return Opened::Ok;
}

} // namespace FactsFiles
