// SPDX-License-Identifier: GPL-3.0-or-later
// A native file on Linux and other POSIX systems: a file descriptor, opened
// relative to its folder with O_NOFOLLOW below a shared folder, an advisory
// lock (flock) and fsync.
#include "files/NativeFile.h"

#include "files/FileErrors.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NONBLOCK only while what was opened is looked at: opening a pipe or a
// device put at the file's path must not wait. O_NOCTTY: a terminal put
// there must not become the program's own.
constexpr int ReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr int AppendFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A write past the account's file-size limit (ulimit -f) then fails with
// EFBIG, as on a full disk, and what went in of a line is taken back. The
// system's signal for it would end the program in the middle of a line, with
// the batch's facts and the quit record never written.
void KeepRunningPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

// Anything but a regular file is refused: a pipe would take the records into
// the program's own buffer and stop it once that is full, and a device or a
// pipe read may never end.
NativeFile::Refusal KindFound(mode_t mode)
{
    if (S_ISDIR(mode))
        return NativeFile::FolderFound;
    if (S_ISFIFO(mode))
        return NativeFile::PipeFound;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NativeFile::DeviceFound;
    if (S_ISLNK(mode))
        return NativeFile::LinkFound;
    return NativeFile::OtherFound;
}

// A folder opened to open a file in; AT_FDCWD for a path of the user's own.
class Folder {
public:
    Folder() = default;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    int fd = AT_FDCWD;
};

bool IsDanglingLink(int folder, const char* name)
{
    struct stat status { };
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)
        && ::fstatat(folder, name, &status, 0) != 0 && errno == ENOENT;
}

// Opens a file for appending; made tells whether it was made just now. Only
// one of two copies starting at once can make it. noFollow is O_NOFOLLOW in a
// shared folder, where a link gives ELOOP.
int OpenOrCreate(int folder, const char* name, int noFollow, mode_t mode, bool& made)
{
    made = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::openat(folder, name, AppendFlags | noFollow);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // The account's umask and the folder's default rights decide who else
        // may read and write it, as for any file a program makes: in a shared
        // results folder every pupil account appends to the computer's log.
        const int fresh = ::openat(folder, name, AppendFlags | noFollow | O_CREAT | O_EXCL, mode);
        if (fresh >= 0) {
            made = true;
            return fresh;
        }
        if (errno != EEXIST)
            return -1;
        // A link to a log not made yet, as a teacher may set up for a pupil's
        // home folder: its target is made, as a missing log is.
        if (!noFollow && IsDanglingLink(folder, name)) {
            const int target = ::openat(folder, name, AppendFlags | O_CREAT, 0644);
            made = target >= 0;
            return target;
        }
    }
    return -1;
}

// Makes a new file's name in its folder survive a power cut. A file system
// that cannot sync a folder (EINVAL) keeps names by other means.
int SyncFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno; }

// Opens the shared folder's subfolder, following no link below the shared
// folder itself; made when missing and make is set. The shared folder itself
// when there is no subfolder. -1 with errno set when it cannot be, ELOOP for
// a link.
int OpenSubfolder(const QString& shared, const QString& subfolder, bool make)
{
    const int top = ::open(QFile::encodeName(shared).constData(), FolderFlags);
    if (top < 0 || subfolder.isEmpty())
        return top;
    const QByteArray name = QFile::encodeName(subfolder);
    constexpr int Flags = FolderFlags | O_NOFOLLOW;
    int fd = ::openat(top, name.constData(), Flags);
    int error = errno;
    if (fd < 0 && error == ENOENT && make) {
        const bool made = ::mkdirat(top, name.constData(), 0777) == 0;
        fd = made || errno == EEXIST ? ::openat(top, name.constData(), Flags) : -1;
        error = errno;
        // The system gives a new folder the shared folder's set-group-ID bit;
        // its sticky bit, which keeps one pupil account from deleting or
        // replacing another's files, is given here. Should that fail, the
        // folder serves all the same.
        struct stat shared { };
        struct stat own { };
        if (made && fd >= 0 && ::fstat(top, &shared) == 0 && (shared.st_mode & S_ISVTX)
            && ::fstat(fd, &own) == 0)
            (void)::fchmod(fd, (own.st_mode & 07777) | S_ISVTX);
    }
    // A link opened as a folder with O_NOFOLLOW gives ENOTDIR.
    struct stat status { };
    if (fd < 0 && error == ENOTDIR
        && ::fstatat(top, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISLNK(status.st_mode))
        error = ELOOP;
    ::close(top);
    errno = error;
    return fd;
}

} // namespace

NativeFile::~NativeFile() { (void)close(); }

bool NativeFile::isOpen() const { return fd_ >= 0; }

Result NativeFile::failed(int error, const FilePlace& place)
{
    if (error == ELOOP && place.inSharedFolder())
        return refused(LinkFound, place);
    return Result::failure(errorText(error), error);
}

namespace {

// The subfolder of a file in a shared folder, or the current folder for a
// path of the user's own.
Result OpenFolderOf(const FilePlace& place, bool make, Folder& folder)
{
    if (!place.inSharedFolder())
        return {};
    folder.fd = OpenSubfolder(place.folder, place.subfolder, make);
    if (folder.fd < 0)
        return NativeFile::failed(errno, { place.folder, place.subfolder, {} });
    return {};
}

} // namespace

namespace {

// In a shared folder a file to be written with another name too may be
// another account's own, linked in.
Result RefusalOf(const struct stat& status, const FilePlace& place, bool write)
{
    if (!S_ISREG(status.st_mode))
        return NativeFile::refused(KindFound(status.st_mode), place);
    if (write && place.inSharedFolder() && status.st_nlink > 1)
        return NativeFile::refused(NativeFile::OtherNameFound, place);
    return {};
}

// Looks again at what was opened, and lets reads and writes wait for the disk
// again, as they should.
Result LookAt(int fd, const FilePlace& place, bool write)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return NativeFile::failed(errno);
    if (Result refused = RefusalOf(status, place, write); !refused.ok())
        return refused;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return NativeFile::failed(errno);
    return {};
}

} // namespace

Result NativeFile::openToRead(const FilePlace& place)
{
    (void)close();
    Folder folder;
    if (Result opened = OpenFolderOf(place, false, folder); !opened.ok())
        return opened;
    return openToReadIn(folder.fd, place);
}

Result NativeFile::openToReadIn(int folder, const FilePlace& place)
{
    const QByteArray name = QFile::encodeName(place.name);
    const int noFollow = place.inSharedFolder() ? O_NOFOLLOW : 0;
    // What is there is looked at before it is opened, since opening a device
    // can do things of its own, and again once it is open, in case it was put
    // there in between.
    struct stat status { };
    if (::fstatat(folder, name.constData(), &status, noFollow ? AT_SYMLINK_NOFOLLOW : 0) == 0)
        if (Result refused = RefusalOf(status, place, false); !refused.ok())
            return refused;
    fd_ = ::openat(folder, name.constData(), ReadFlags | noFollow);
    if (fd_ < 0)
        return failed(errno, place);
    if (Result looked = LookAt(fd_, place, false); !looked.ok()) {
        (void)close();
        return looked;
    }
    return {};
}

Result NativeFile::openToAppend(const FilePlace& place, bool own, bool& made)
{
    (void)close();
    made = false;
    KeepRunningPastFileSizeLimit();
    Folder folder;
    if (Result opened = OpenFolderOf(place, true, folder); !opened.ok())
        return opened;
    const QByteArray name = QFile::encodeName(place.name);
    const int noFollow = place.inSharedFolder() ? O_NOFOLLOW : 0;
    struct stat status { };
    if (::fstatat(folder.fd, name.constData(), &status, noFollow ? AT_SYMLINK_NOFOLLOW : 0) == 0)
        if (Result refused = RefusalOf(status, place, true); !refused.ok())
            return refused;
    fd_ = OpenOrCreate(folder.fd, name.constData(), noFollow, own ? 0644 : 0666, made);
    if (fd_ < 0)
        return failed(errno, place);
    if (Result looked = LookAt(fd_, place, true); !looked.ok()) {
        (void)close();
        return looked;
    }
    return {};
}

Result NativeFile::lock()
{
    // A second copy of the program must not interleave its lines with ours.
    return ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? Result() : failed(errno);
}

Result NativeFile::syncName(const FilePlace& place)
{
    int error = 0;
    if (place.inSharedFolder()) {
        const int folder = OpenSubfolder(place.folder, place.subfolder, false);
        if (folder < 0)
            return failed(errno, { place.folder, place.subfolder, {} });
        error = SyncFolder(folder);
        ::close(folder);
    } else {
        // A folder the user may write in but not read (mode 0300) cannot be
        // opened to be synced: the file is made all the same, so that is no
        // failure.
        const QString path = QFileInfo(NativeFile::realPath(place.name)).absolutePath();
        const int folder = ::open(QFile::encodeName(path).constData(), FolderFlags);
        if (folder < 0)
            return {};
        error = SyncFolder(folder);
        ::close(folder);
    }
    return error ? failed(error) : Result();
}

Result NativeFile::openAsLock(const QString& path)
{
    (void)close();
    // A file of the account's own. flock, since the system lets the lock go
    // with the file's last descriptor, even when the program is killed.
    const int fd = ::open(QFile::encodeName(path).constData(), ReadFlags | O_CREAT, 0600);
    if (fd < 0)
        return failed(errno);
    if (Result looked = LookAt(fd, {}, false); !looked.ok()) {
        ::close(fd);
        return looked;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? refused(HeldElsewhere, {}) : failed(error);
    }
    fd_ = fd;
    return {};
}

Result NativeFile::size(qint64& size) const
{
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return failed(errno);
    size = status.st_size;
    return {};
}

Result NativeFile::identity(FileIdentity& identity) const
{
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return failed(errno);
    identity = { static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino) };
    return {};
}

Result NativeFile::readAt(qint64 offset, QByteArray& bytes) const
{
    // pread, so that reading the end of the log leaves where the next line
    // goes to O_APPEND alone.
    for (qsizetype read = 0; read < bytes.size();) {
        const ssize_t n = ::pread(fd_, bytes.data() + read, bytes.size() - read, offset + read);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno);
        if (n == 0) {
            bytes.truncate(read);
            break;
        }
        read += n;
    }
    return {};
}

Result NativeFile::append(const QByteArray& bytes, qsizetype& written)
{
    // One write normally takes all. Should the system take only part, the
    // rest follows at once, so that the bytes are either all written or the
    // reason they could not be is known. O_APPEND puts them at the end.
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + written, bytes.size() - written);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return failed(n == 0 ? EIO : errno);
    }
    return {};
}

Result NativeFile::truncate(qint64 size)
{
    // The file stays the one that is open and locked; only its end goes.
    return ::ftruncate(fd_, size) == 0 ? Result() : failed(errno);
}

Result NativeFile::sync() { return ::fsync(fd_) == 0 ? Result() : failed(errno); }

Result NativeFile::close()
{
    if (fd_ < 0)
        return {};
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? Result() : failed(errno);
}

Result NativeFile::comparedWith(const FilePlace& place, AtPlace& at) const
{
    struct stat open { };
    struct stat atPlace { };
    if (::fstat(fd_, &open) != 0)
        return failed(errno);
    int found = -1;
    int error = 0;
    if (place.inSharedFolder()) {
        // A link now at the subfolder or at the file is not the open file.
        const int folder = OpenSubfolder(place.folder, place.subfolder, false);
        found = folder < 0 ? -1
                           : ::fstatat(folder, QFile::encodeName(place.name).constData(), &atPlace,
                               AT_SYMLINK_NOFOLLOW);
        error = errno;
        if (folder >= 0)
            ::close(folder);
    } else {
        found = ::stat(QFile::encodeName(place.name).constData(), &atPlace);
        error = errno;
    }
    if (found == 0)
        at = atPlace.st_dev == open.st_dev && atPlace.st_ino == open.st_ino ? AtPlace::Same
                                                                            : AtPlace::Other;
    else if (error == ENOENT || error == ENOTDIR || (place.inSharedFolder() && error == ELOOP))
        at = AtPlace::Other;
    else
        at = AtPlace::Unknown;
    return {};
}

Result NativeFile::handTo(QFile& file)
{
    // QFile takes the descriptor over and closes it; until it has, it is ours.
    if (!file.open(fd_, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString why = file.errorString();
        (void)close();
        return Result::failure(why);
    }
    fd_ = -1;
    return {};
}

bool NativeFile::isMissing(const Result& result)
{
    return result.code() == ENOENT || result.code() == ENOTDIR;
}

QString NativeFile::errorText(int error)
{
    switch (error) {
    case ENOENT:
        return FileErrors::FileNotFoundText();
    case ENAMETOOLONG:
    case EISDIR:
        return FileErrors::InvalidFilenameText();
    case EMFILE:
    case ENFILE:
        return FileErrors::TooManyOpenFilesText();
    case EACCES:
    case EPERM:
    case EROFS:
    case EWOULDBLOCK: // the lock is held by another copy of the program
        return FileErrors::AccessDeniedText();
    default:
        return FileErrors::IoErrorText(error);
    }
}

QString NativeFile::systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool NativeFile::mayAppendTo(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    return ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
        && ::access(name.constData(), W_OK) == 0;
}
