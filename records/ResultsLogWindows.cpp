// SPDX-License-Identifier: GPL-3.0-or-later
// The results log on Windows: a file HANDLE whose share mode keeps every
// other copy of the program from writing while this one has it open (other
// programs may still read it), one checked WriteFile and FlushFileBuffers a
// line.
#include "records/ResultsLog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <windows.h>

namespace {

// A last line without its line end that is longer than this is no line the
// program wrote: it is marked where it is rather than copied aside.
constexpr qint64 MaxTornLength = 65536;

std::wstring NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE OpenShared(const QString& path, DWORD access, DWORD creation, DWORD share, DWORD flags = 0)
{
    return ::CreateFileW(NativePath(path).c_str(), access, share, nullptr, creation,
        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// What a log in a shared folder finds in its way: a link (a symbolic link or
// a junction, both reparse points), or a file with another name too.
constexpr DWORD LinkFound = ERROR_CANT_RESOLVE_FILENAME;
constexpr DWORD OtherNameFound = ERROR_TOO_MANY_LINKS;

// The file's identity on its volume, to tell whether the file at the log's
// path is still the one that is open.
bool IdentityOf(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    return ::GetFileInformationByHandle(file, &info) != 0;
}

// In a shared folder, a file opened with FILE_FLAG_OPEN_REPARSE_POINT is
// taken only when it is no link and has no other name; otherwise why not.
DWORD RefusedInSharedFolder(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (!IdentityOf(file, info))
        return ::GetLastError();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return LinkFound;
    return info.nNumberOfLinks > 1 ? OtherNameFound : 0;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
}

bool SizeOf(HANDLE file, qint64& size)
{
    LARGE_INTEGER value {};
    if (!::GetFileSizeEx(file, &value))
        return false;
    size = value.QuadPart;
    return true;
}

bool CutTo(HANDLE file, qint64 size)
{
    LARGE_INTEGER to {};
    to.QuadPart = size;
    return ::SetFilePointerEx(file, to, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
}

// Reads length bytes from offset; false, with the last error set, on failure.
bool ReadAt(HANDLE file, qint64 offset, QByteArray& bytes)
{
    for (qsizetype read = 0; read < bytes.size();) {
        OVERLAPPED at {};
        at.Offset = static_cast<DWORD>((offset + read) & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>((offset + read) >> 32);
        DWORD got = 0;
        if (!::ReadFile(
                file, bytes.data() + read, static_cast<DWORD>(bytes.size() - read), &got, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) {
                bytes.truncate(read);
                return true;
            }
            return false;
        }
        if (got == 0) {
            bytes.truncate(read);
            return true;
        }
        read += got;
    }
    return true;
}

// Writes all of bytes at the file's end; written tells how many went in.
bool AppendAll(HANDLE file, const QByteArray& bytes, qsizetype& written)
{
    LARGE_INTEGER none {};
    if (!::SetFilePointerEx(file, none, nullptr, FILE_END))
        return false;
    while (written < bytes.size()) {
        DWORD n = 0;
        if (!::WriteFile(file, bytes.constData() + written,
                static_cast<DWORD>(bytes.size() - written), &n, nullptr))
            return false;
        if (n == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += n;
    }
    return true;
}

} // namespace

ResultsLog::~ResultsLog()
{
    if (file_)
        ::CloseHandle(file_);
}

bool ResultsLog::isOpen() const { return file_ != nullptr; }

QString ResultsLog::open()
{
    if (file_)
        return {};
    return OpenPath();
}

QString ResultsLog::SharedFailure(int error, const QString& name) const
{
    switch (static_cast<DWORD>(error)) {
    case LinkFound:
        return LinkText(QDir::toNativeSeparators(name));
    case OtherNameFound:
        return HardLinkText(QDir::toNativeSeparators(name));
    default:
        return ErrorText(error);
    }
}

QString ResultsLog::OpenPath()
{
    // In a shared folder, the subfolder is held open while the log is opened
    // in it, so that it cannot be swapped for a link meanwhile.
    HANDLE subfolder = INVALID_HANDLE_VALUE;
    const QString logName = subfolder_ + QLatin1Char('/') + fileName_;
    if (inSharedFolder()) {
        const QString path = QDir(folder_).filePath(subfolder_);
        if (!::CreateDirectoryW(NativePath(path).c_str(), nullptr)
            && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return SharedFailure(static_cast<int>(::GetLastError()), subfolder_);
        subfolder = OpenShared(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
            FILE_SHARE_READ | FILE_SHARE_WRITE,
            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        if (subfolder == INVALID_HANDLE_VALUE)
            return SharedFailure(static_cast<int>(::GetLastError()), subfolder_);
        if (const DWORD refused = RefusedInSharedFolder(subfolder);
            refused && refused != OtherNameFound) {
            ::CloseHandle(subfolder);
            return SharedFailure(static_cast<int>(refused), subfolder_);
        }
    }
    const auto closeSubfolder = [&] {
        if (subfolder != INVALID_HANDLE_VALUE)
            ::CloseHandle(subfolder);
    };
    const DWORD attributes = ::GetFileAttributesW(NativePath(path_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        closeSubfolder();
        return InvalidFilenameText();
    }
    // Other programs may read the log while it is open, a teacher's editor
    // or the progress report; a second copy of the program cannot open it to
    // write, so its lines never mix with ours.
    HANDLE file = OpenShared(path_, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_SHARE_READ,
        inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    if (file == INVALID_HANDLE_VALUE) {
        const int error = static_cast<int>(::GetLastError());
        closeSubfolder();
        return inSharedFolder() ? SharedFailure(error, logName) : ErrorText(error);
    }
    if (inSharedFolder()) {
        if (const DWORD refused = RefusedInSharedFolder(file)) {
            ::CloseHandle(file);
            closeSubfolder();
            return SharedFailure(static_cast<int>(refused), logName);
        }
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        closeSubfolder();
        return NotRegularText();
    }
    file_ = file;
    // The cut-short file is made in the subfolder still held.
    const int error = SetTornLineAside();
    closeSubfolder();
    if (error) {
        ::CloseHandle(file_);
        file_ = nullptr;
        return ErrorText(error);
    }
    return {};
}

QString ResultsLog::FollowPath()
{
    BY_HANDLE_FILE_INFORMATION open {};
    if (!IdentityOf(file_, open))
        return ErrorText(static_cast<int>(::GetLastError()));
    // Asking only for the file's attributes opens it whatever its share mode.
    // In a shared folder a link now at the log, or at its subfolder, is not
    // the open file.
    const DWORD subfolder = inSharedFolder()
        ? ::GetFileAttributesW(NativePath(QDir(folder_).filePath(subfolder_)).c_str())
        : 0;
    HANDLE atPath = INVALID_HANDLE_VALUE;
    if (subfolder == INVALID_FILE_ATTRIBUTES || !(subfolder & FILE_ATTRIBUTE_REPARSE_POINT))
        atPath = OpenShared(path_, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            FILE_FLAG_BACKUP_SEMANTICS | (inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0));
    else
        ::SetLastError(ERROR_PATH_NOT_FOUND);
    if (atPath != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION there {};
        const bool same = IdentityOf(atPath, there) && SameFile(open, there);
        ::CloseHandle(atPath);
        if (same)
            return {};
    } else {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return {};
    }
    // Another file is at the path, or none: the records follow the path,
    // where a teacher looks for them.
    ::CloseHandle(file_);
    file_ = nullptr;
    lineStart_.clear();
    return OpenPath();
}

int ResultsLog::SetTornLineAside()
{
    lineStart_.clear();
    qint64 size = 0;
    if (!SizeOf(file_, size))
        return static_cast<int>(::GetLastError());
    if (size == 0)
        return 0;
    QByteArray end(std::min<qint64>(size, 2), Qt::Uninitialized);
    if (!ReadAt(file_, size - end.size(), end))
        return static_cast<int>(::GetLastError());
    if (end.endsWith('\n') || end.endsWith('\r')) {
        lineStart_ = LineStartAfter(end);
        return 0;
    }

    // The last line was cut short, by a crash or a full disk: what is there
    // of it goes into the file beside the log, and out of the log.
    const qint64 from = std::max<qint64>(0, size - MaxTornLength - 1);
    QByteArray tail(static_cast<qsizetype>(size - from), Qt::Uninitialized);
    if (!ReadAt(file_, from, tail))
        return static_cast<int>(::GetLastError());
    const qsizetype lineEnd = tail.lastIndexOf('\n');
    const QByteArray torn = tail.mid(lineEnd + 1);
    if ((lineEnd < 0 && from > 0) || !KeepAside(torn) || !CutTo(file_, from + lineEnd + 1)) {
        lineStart_ = LineStartAfter(torn);
        return 0;
    }
    return ::FlushFileBuffers(file_) ? 0 : static_cast<int>(::GetLastError());
}

bool ResultsLog::KeepAside(const QByteArray& torn) const
{
    const QString aside = CutShortPath(QFileInfo(path_).absoluteFilePath());
    // In a shared folder, as the log: no link, no file with another name.
    HANDLE file = OpenShared(aside, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_SHARE_READ,
        inSharedFolder() ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    qint64 size = 0;
    qsizetype written = 0;
    bool kept = ::GetFileType(file) == FILE_TYPE_DISK && SizeOf(file, size)
        && (!inSharedFolder() || RefusedInSharedFolder(file) == 0);
    if (kept) {
        kept = AppendAll(file, torn + CutShortMark + LineEnd, written) && ::FlushFileBuffers(file);
        if (!kept && written > 0 && CutTo(file, size))
            ::FlushFileBuffers(file);
    }
    ::CloseHandle(file);
    return kept;
}

QString ResultsLog::append(const QByteArray& line)
{
    if (!file_)
        return NotOpenText();
    if (const QString failure = FollowPath(); !failure.isEmpty())
        return failure;
    qint64 size = 0;
    if (!SizeOf(file_, size))
        return ErrorText(static_cast<int>(::GetLastError()));
    const QByteArray bytes = lineStart_ + line;
    qsizetype written = 0;
    if (!AppendAll(file_, bytes, written)) {
        const int error = static_cast<int>(::GetLastError());
        // What went in of the line is taken out again, so that it never reads
        // as a shorter batch; should that fail too, the next line starts
        // after a mark on a line of its own.
        if (written > 0 && !CutTo(file_, size))
            lineStart_ = LineStartAfter(bytes.left(written));
        return ErrorText(error);
    }
    lineStart_.clear();
    if (!::FlushFileBuffers(file_))
        return ErrorText(static_cast<int>(::GetLastError()));
    return {};
}

QString ResultsLog::close()
{
    if (!file_)
        return {};
    const bool closed = ::CloseHandle(file_);
    file_ = nullptr;
    return closed ? QString() : ErrorText(static_cast<int>(::GetLastError()));
}

QString ResultsLog::ErrorText(int error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileNotFoundText();
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_PATHNAME:
        return InvalidFilenameText();
    case ERROR_TOO_MANY_OPEN_FILES:
        return TooManyOpenFilesText();
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: // another copy of the program has the log open
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return AccessDeniedText();
    default:
        return IoErrorText(error);
    }
}

bool ResultsLog::MayAppendTo(const QString& path)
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

bool AccountLock::take()
{
    if (file_)
        return true;
    // Shared with no one: a second copy cannot open it while this one lives.
    HANDLE file = OpenShared(path_, GENERIC_READ, OPEN_ALWAYS, 0);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() != ERROR_SHARING_VIOLATION;
    file_ = file;
    return true;
}

void AccountLock::release()
{
    if (file_)
        ::CloseHandle(file_);
    file_ = nullptr;
}
