// SPDX-License-Identifier: GPL-3.0-or-later
// A native file on Windows: a HANDLE whose share mode keeps every other copy
// of the program from writing while this one has the file open (other
// programs may still read it), FILE_FLAG_OPEN_REPARSE_POINT in a shared
// folder so that a link or a junction is opened itself and refused, one
// checked WriteFile and FlushFileBuffers for fsync.
#include "files/NativeFile.h"

#include "files/FileErrors.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::wstring NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE OpenShared(const QString& path, DWORD access, DWORD creation, DWORD share, DWORD flags = 0)
{
    return ::CreateFileW(NativePath(path).c_str(), access, share, nullptr, creation,
        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// The file's identity on its volume, to tell whether the file at a path is
// still the one that is open.
bool IdentityOf(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    return ::GetFileInformationByHandle(file, &info) != 0;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
}

int LastError() { return static_cast<int>(::GetLastError()); }

// In a shared folder, what was opened with FILE_FLAG_OPEN_REPARSE_POINT is
// taken only when it is no link, and a file to be written only when it has no
// other name, which may be another account's own; a folder's count of names
// says nothing of another account.
Result RefusalInSharedFolder(HANDLE file, const FilePlace& place, bool write)
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (!IdentityOf(file, info))
        return NativeFile::failed(LastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return NativeFile::refused(NativeFile::LinkFound, place);
    if (write && info.nNumberOfLinks > 1)
        return NativeFile::refused(NativeFile::OtherNameFound, place);
    return {};
}

// Windows has no pipes or devices at ordinary paths, but \\.\ names reach
// them: only a file on a disk is taken.
Result RefusalOfType(HANDLE file, const FilePlace& place)
{
    switch (::GetFileType(file)) {
    case FILE_TYPE_DISK:
        return {};
    case FILE_TYPE_PIPE:
        return NativeFile::refused(NativeFile::PipeFound, place);
    case FILE_TYPE_CHAR:
        return NativeFile::refused(NativeFile::DeviceFound, place);
    default:
        return NativeFile::refused(NativeFile::OtherFound, place);
    }
}

// The subfolder of a file in a shared folder, held open while the file is
// opened in it so that it cannot be swapped for a link meanwhile; made when
// missing and make is set.
class Subfolder {
public:
    Subfolder() = default;
    ~Subfolder()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
    Subfolder(const Subfolder&) = delete;
    Subfolder& operator=(const Subfolder&) = delete;

    Result open(const FilePlace& place, bool make)
    {
        if (!place.inSharedFolder() || place.subfolder.isEmpty())
            return {};
        const FilePlace named { place.folder, place.subfolder, {} };
        const QString path = QDir(place.folder).filePath(place.subfolder);
        if (make && !::CreateDirectoryW(NativePath(path).c_str(), nullptr)
            && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return NativeFile::failed(LastError(), named);
        handle = OpenShared(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
            FILE_SHARE_READ | FILE_SHARE_WRITE,
            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle == INVALID_HANDLE_VALUE)
            return NativeFile::failed(LastError(), named);
        return RefusalInSharedFolder(handle, named, false);
    }

    HANDLE handle = INVALID_HANDLE_VALUE;
};

bool SizeOf(HANDLE file, qint64& size)
{
    LARGE_INTEGER value {};
    if (!::GetFileSizeEx(file, &value))
        return false;
    size = value.QuadPart;
    return true;
}

} // namespace

NativeFile::~NativeFile() { (void)close(); }

bool NativeFile::isOpen() const { return handle_ != nullptr; }

Result NativeFile::failed(int error, const FilePlace&)
{
    return Result::failure(errorText(error), error);
}

Result NativeFile::openToRead(const FilePlace& place)
{
    (void)close();
    Subfolder subfolder;
    if (Result opened = subfolder.open(place, false); !opened.ok())
        return opened;
    // The share mode lets the program writing the file, or a teacher's
    // editor, go on with it.
    HANDLE file = OpenShared(place.path(), GENERIC_READ, OPEN_EXISTING,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        place.inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    if (file == INVALID_HANDLE_VALUE) {
        const int error = LastError();
        // A folder cannot be opened as a file at all: its failure is worded as
        // the system's, and its code says what was found.
        const DWORD attributes = ::GetFileAttributesW(NativePath(place.path()).c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return Result::failure(errorText(error), FolderFound);
        return failed(error, place);
    }
    handle_ = file;
    Result looked = place.inSharedFolder() ? RefusalInSharedFolder(file, place, false) : Result();
    if (looked.ok())
        looked = RefusalOfType(file, place);
    if (!looked.ok())
        (void)close();
    return looked;
}

Result NativeFile::openToAppend(const FilePlace& place, bool /*own*/, bool& made)
{
    (void)close();
    made = false;
    Subfolder subfolder;
    if (Result opened = subfolder.open(place, true); !opened.ok())
        return opened;
    const DWORD attributes = ::GetFileAttributesW(NativePath(place.path()).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return refused(FolderFound, place);
    // Other programs may read the file while it is open, a teacher's editor
    // or the progress report; a second copy of the program cannot open it to
    // write, so its lines never mix with ours.
    HANDLE file = OpenShared(place.path(), GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS,
        FILE_SHARE_READ, place.inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    if (file == INVALID_HANDLE_VALUE)
        return failed(LastError(), place);
    made = ::GetLastError() != ERROR_ALREADY_EXISTS;
    handle_ = file;
    Result looked = place.inSharedFolder() ? RefusalInSharedFolder(file, place, true) : Result();
    if (looked.ok())
        looked = RefusalOfType(file, place);
    if (!looked.ok())
        (void)close();
    return looked;
}

// The share mode given at the opening already keeps other copies out.
Result NativeFile::lock() { return {}; }

// NTFS keeps a new file's name with the file's own data once it is flushed.
Result NativeFile::syncName(const FilePlace&) { return {}; }

Result NativeFile::openAsLock(const QString& path)
{
    (void)close();
    // Shared with no one: a second copy cannot open it while this one lives.
    HANDLE file = OpenShared(path, GENERIC_READ, OPEN_ALWAYS, 0);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? refused(HeldElsewhere, {})
                                                           : failed(LastError());
    handle_ = file;
    const Result looked = RefusalOfType(file, {});
    if (!looked.ok())
        (void)close();
    return looked;
}

Result NativeFile::size(qint64& size) const
{
    return SizeOf(handle_, size) ? Result() : failed(LastError());
}

Result NativeFile::identity(FileIdentity& identity) const
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (!IdentityOf(handle_, info))
        return failed(LastError());
    identity = { info.dwVolumeSerialNumber,
        static_cast<quint64>(info.nFileIndexHigh) << 32 | info.nFileIndexLow };
    return {};
}

Result NativeFile::readAt(qint64 offset, QByteArray& bytes) const
{
    for (qsizetype read = 0; read < bytes.size();) {
        OVERLAPPED at {};
        at.Offset = static_cast<DWORD>((offset + read) & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>((offset + read) >> 32);
        DWORD got = 0;
        if (!::ReadFile(
                handle_, bytes.data() + read, static_cast<DWORD>(bytes.size() - read), &got, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                bytes.truncate(read);
                return {};
            }
            return failed(LastError());
        }
        if (got == 0) {
            bytes.truncate(read);
            return {};
        }
        read += got;
    }
    return {};
}

Result NativeFile::append(const QByteArray& bytes, qsizetype& written)
{
    written = 0;
    LARGE_INTEGER none {};
    if (!::SetFilePointerEx(handle_, none, nullptr, FILE_END))
        return failed(LastError());
    while (written < bytes.size()) {
        DWORD n = 0;
        if (!::WriteFile(handle_, bytes.constData() + written,
                static_cast<DWORD>(bytes.size() - written), &n, nullptr))
            return failed(LastError());
        if (n == 0)
            return failed(ERROR_WRITE_FAULT);
        written += n;
    }
    return {};
}

Result NativeFile::truncate(qint64 size)
{
    LARGE_INTEGER to {};
    to.QuadPart = size;
    return ::SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle_)
        ? Result()
        : failed(LastError());
}

Result NativeFile::sync() { return ::FlushFileBuffers(handle_) ? Result() : failed(LastError()); }

Result NativeFile::close()
{
    if (!handle_)
        return {};
    const bool closed = ::CloseHandle(handle_);
    handle_ = nullptr;
    return closed ? Result() : failed(LastError());
}

Result NativeFile::comparedWith(const FilePlace& place, AtPlace& at) const
{
    BY_HANDLE_FILE_INFORMATION open {};
    if (!IdentityOf(handle_, open))
        return failed(LastError());
    // Asking only for the file's attributes opens it whatever its share mode.
    // In a shared folder a link now at the file, or at its subfolder, is not
    // the open file.
    const DWORD subfolder = place.inSharedFolder() && !place.subfolder.isEmpty()
        ? ::GetFileAttributesW(NativePath(QDir(place.folder).filePath(place.subfolder)).c_str())
        : 0;
    HANDLE atPlace = INVALID_HANDLE_VALUE;
    if (subfolder == INVALID_FILE_ATTRIBUTES || !(subfolder & FILE_ATTRIBUTE_REPARSE_POINT))
        atPlace = OpenShared(place.path(), FILE_READ_ATTRIBUTES, OPEN_EXISTING,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            FILE_FLAG_BACKUP_SEMANTICS
                | (place.inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0));
    else
        ::SetLastError(ERROR_PATH_NOT_FOUND);
    if (atPlace != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION there {};
        const bool same = IdentityOf(atPlace, there) && SameFile(open, there);
        ::CloseHandle(atPlace);
        at = same ? AtPlace::Same : AtPlace::Other;
        return {};
    }
    const DWORD error = ::GetLastError();
    at = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? AtPlace::Other
                                                                        : AtPlace::Unknown;
    return {};
}

Result NativeFile::handTo(QFile& file)
{
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        (void)close();
        return failed(ERROR_INVALID_HANDLE);
    }
    // The descriptor owns the handle from here on.
    handle_ = nullptr;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString why = file.errorString();
        ::_close(fd);
        return Result::failure(why);
    }
    return {};
}

bool NativeFile::isMissing(const Result& result)
{
    return result.code() == ERROR_FILE_NOT_FOUND || result.code() == ERROR_PATH_NOT_FOUND;
}

QString NativeFile::errorText(int error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileErrors::FileNotFoundText();
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_PATHNAME:
        return FileErrors::InvalidFilenameText();
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileErrors::TooManyOpenFilesText();
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: // another copy of the program has the file open
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return FileErrors::AccessDeniedText();
    default:
        return FileErrors::IoErrorText(error);
    }
}

// Qt's words for the error, as QFile::errorString() gives them.
QString NativeFile::systemText(int error) { return qt_error_string(error); }

bool NativeFile::mayAppendTo(const QString& path)
{
    const DWORD attributes = ::GetFileAttributesW(NativePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    HANDLE file = OpenShared(path, FILE_APPEND_DATA, OPEN_EXISTING,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(file);
    return true;
}
