// SPDX-License-Identifier: GPL-3.0-or-later
// The results log on Linux and other POSIX systems: a file descriptor, an
// advisory lock (flock) and fsync.
#include "records/ResultsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A last line without its line end that is longer than this is no line the
// program wrote (LogRecord::LongestLine is far shorter): it is marked where
// it is rather than copied aside.
constexpr off_t MaxTornLength = 65536;

// How the log is opened. O_NONBLOCK only while it is looked at: opening a
// pipe or a device put at the log's path must not wait.
constexpr int LogFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK;

// Writes all of bytes from written on; false, with errno set, when the
// system takes no more.
bool WriteAll(int fd, const QByteArray& bytes, qsizetype& written)
{
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, bytes.size() - written);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        return false;
    }
    return true;
}

// A write past the account's file-size limit (ulimit -f) then fails with
// EFBIG, as on a full disk, and what went in of the line is taken back. The
// system's signal for it would end the program in the middle of a line, with
// the batch's facts and the quit record never written.
void KeepRunningPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

// Anything but a regular file at a path is refused: a pipe would take the
// records into the program's own buffer and stop it once that is full.
QString NotRegularFailure(mode_t mode)
{
    return S_ISDIR(mode) ? ResultsLog::ErrorText(EISDIR) : ResultsLog::NotRegularText();
}

bool IsDanglingLink(int folder, const char* name)
{
    struct stat status { };
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)
        && ::fstatat(folder, name, &status, 0) != 0 && errno == ENOENT;
}

// Opens the log for appending; created tells whether it was made just now.
// Only one of two copies starting at once can create it. noFollow is
// O_NOFOLLOW in a shared folder, where a link gives ELOOP.
int OpenOrCreate(int folder, const char* name, int noFollow, bool& created)
{
    created = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::openat(folder, name, LogFlags | noFollow);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // The account's umask and the folder's default rights decide who else
        // may read and write it, as for any file a program makes: in a shared
        // results folder every pupil account appends to the computer's log.
        const int made = ::openat(folder, name, LogFlags | noFollow | O_CREAT | O_EXCL, 0666);
        if (made >= 0) {
            created = true;
            return made;
        }
        if (errno != EEXIST)
            return -1;
        // A link to a log not made yet, as a teacher may set up for a pupil's
        // home folder: its target is made, as a missing log is.
        if (!noFollow && IsDanglingLink(folder, name)) {
            const int target = ::openat(folder, name, LogFlags | O_CREAT, 0644);
            created = target >= 0;
            return target;
        }
    }
    return -1;
}

// Makes a new file's name in its folder survive a power cut. A file system
// that cannot sync a folder (EINVAL) keeps names by other means.
int SyncFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno; }

// The same for a folder named by its path. A folder the user may write in but
// not read (mode 0300) cannot be opened to be synced: the file is made all
// the same, so that is no failure.
int SyncFolder(const QString& folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = SyncFolder(fd);
    ::close(fd);
    return error;
}

// The file a path names, links followed, or the path when there is none.
QString RealPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

// Opens the subfolder of the shared folder, following no link below the
// shared folder itself; made when missing and make is set. -1 with errno
// set when it cannot be, ELOOP for a link.
int OpenSubfolder(const QString& shared, const QString& subfolder, bool make)
{
    const int top
        = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0)
        return -1;
    const QByteArray name = QFile::encodeName(subfolder);
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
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

ResultsLog::~ResultsLog() { (void)close(); }

bool ResultsLog::isOpen() const { return fd_ >= 0; }

QString ResultsLog::open()
{
    if (fd_ >= 0)
        return {};
    return OpenPath();
}

QString ResultsLog::SharedFailure(int error, const QString& name) const
{
    switch (error) {
    case ELOOP:
        return LinkText(QDir::toNativeSeparators(name));
    case EMLINK:
        return HardLinkText(QDir::toNativeSeparators(name));
    default:
        return ErrorText(error);
    }
}

QString ResultsLog::OpenPath()
{
    KeepRunningPastFileSizeLimit();
    // The home folder's log by its path; a log in a shared folder by its name
    // in the subfolder, opened with no link followed.
    int folder = AT_FDCWD;
    QByteArray name = QFile::encodeName(path_);
    int noFollow = 0;
    QString failure;
    auto fail = [&](int error) {
        failure = inSharedFolder() ? SharedFailure(error, subfolder_ + QLatin1Char('/') + fileName_)
                                   : ErrorText(error);
    };
    if (inSharedFolder()) {
        folder = OpenSubfolder(folder_, subfolder_, true);
        if (folder < 0)
            return SharedFailure(errno, subfolder_);
        name = QFile::encodeName(fileName_);
        noFollow = O_NOFOLLOW;
    }
    // What is at the path is looked at before it is opened, since opening a
    // device can do things of its own, and again once it is open, in case it
    // was put there in between. In a shared folder a file with another name
    // too may be another account's own, linked in.
    auto refused = [&](const struct stat& status) {
        if (noFollow && S_ISLNK(status.st_mode))
            fail(ELOOP);
        else if (!S_ISREG(status.st_mode))
            failure = NotRegularFailure(status.st_mode);
        else if (noFollow && status.st_nlink > 1)
            fail(EMLINK);
        return !failure.isEmpty();
    };
    struct stat status { };
    int fd = -1;
    bool created = false;
    if (::fstatat(folder, name.constData(), &status, noFollow ? AT_SYMLINK_NOFOLLOW : 0) != 0
        || !refused(status)) {
        fd = OpenOrCreate(folder, name.constData(), noFollow, created);
        if (fd < 0)
            fail(errno);
    }
    int error = fd < 0 || ::fstat(fd, &status) == 0 ? 0 : errno;
    if (fd >= 0 && !error && refused(status)) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        if (folder != AT_FDCWD)
            ::close(folder);
        return failure;
    }
    if (!error) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    // A second copy of the program must not interleave its lines with ours.
    if (!error && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = errno;
    if (!error && created)
        error = folder != AT_FDCWD ? SyncFolder(folder)
                                   : SyncFolder(QFileInfo(RealPath(path_)).absolutePath());
    fd_ = fd;
    if (folder != AT_FDCWD)
        subfolderFd_ = folder;
    if (!error)
        error = SetTornLineAside();
    if (error) {
        (void)close();
        return ErrorText(error);
    }
    return {};
}

QString ResultsLog::FollowPath()
{
    struct stat open { };
    struct stat atPath { };
    if (::fstat(fd_, &open) != 0)
        return ErrorText(errno);
    int found = -1;
    int error = 0;
    if (inSharedFolder()) {
        // A link now at the subfolder or at the log is not the open file.
        const int folder = OpenSubfolder(folder_, subfolder_, false);
        found = folder < 0 ? -1
                           : ::fstatat(folder, QFile::encodeName(fileName_).constData(), &atPath,
                               AT_SYMLINK_NOFOLLOW);
        error = errno;
        if (folder >= 0)
            ::close(folder);
    } else {
        found = ::stat(QFile::encodeName(path_).constData(), &atPath);
        error = errno;
    }
    if (found == 0) {
        if (atPath.st_dev == open.st_dev && atPath.st_ino == open.st_ino)
            return {};
    } else if (error != ENOENT && error != ENOTDIR && !(inSharedFolder() && error == ELOOP)) {
        // Nothing can be told of the path: the open file is still the log.
        return {};
    }
    // Another file is at the path (an editor saved the log anew), or none
    // (it was deleted or moved away): the records follow the path, where a
    // teacher looks for them, not the old file.
    (void)close();
    lineStart_.clear();
    return OpenPath();
}

int ResultsLog::SetTornLineAside()
{
    lineStart_.clear();
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return errno;
    if (status.st_size == 0)
        return 0;
    // Nearly every log ends in a whole line, which its last two bytes tell.
    char last[2];
    const off_t lastLength = std::min<off_t>(status.st_size, 2);
    const ssize_t got = ::pread(fd_, last, lastLength, status.st_size - lastLength);
    if (got < 0)
        return errno;
    const QByteArray end(last, got);
    if (end.endsWith('\n') || end.endsWith('\r')) {
        lineStart_ = LineStartAfter(end);
        return 0;
    }

    // The last line was cut short, by a crash or a full disk: what is there
    // of it goes into the file beside the log, and out of the log.
    const off_t from = std::max<off_t>(0, status.st_size - MaxTornLength - 1);
    QByteArray tail(static_cast<qsizetype>(status.st_size - from), Qt::Uninitialized);
    for (qsizetype read = 0; read < tail.size();) {
        const ssize_t n = ::pread(fd_, tail.data() + read, tail.size() - read, from + read);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0) {
            tail.truncate(read);
            break;
        }
        read += n;
    }
    const qsizetype lineEnd = tail.lastIndexOf('\n');
    const QByteArray torn = tail.mid(lineEnd + 1);
    if ((lineEnd < 0 && from > 0) || !KeepAside(torn)
        || ::ftruncate(fd_, from + lineEnd + 1) != 0) {
        // Too long to be a record, or nothing can be written beside the log,
        // or the log cannot be cut: the line stays, marked.
        lineStart_ = LineStartAfter(torn);
        return 0;
    }
    return ::fsync(fd_) == 0 ? 0 : errno;
}

bool ResultsLog::KeepAside(const QByteArray& torn) const
{
    // Beside the file the home folder's log names, links followed; in a
    // shared folder, in the log's subfolder, following no link, as the log.
    const int folder = inSharedFolder() ? subfolderFd_ : AT_FDCWD;
    const QString aside = CutShortPath(inSharedFolder() ? path_ : RealPath(path_));
    const QByteArray name
        = QFile::encodeName(inSharedFolder() ? QFileInfo(aside).fileName() : aside);
    const int noFollow = inSharedFolder() ? O_NOFOLLOW : 0;
    struct stat status { };
    if (::fstatat(folder, name.constData(), &status, noFollow ? AT_SYMLINK_NOFOLLOW : 0) == 0
        && !S_ISREG(status.st_mode))
        return false;
    const int fd = ::openat(folder, name.constData(),
        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | noFollow, 0644);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    bool kept = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && (!noFollow || status.st_nlink == 1);
    if (kept) {
        // Marked too, so that it never reads as a record, should the file be
        // given to the progress report.
        kept = WriteAll(fd, torn + CutShortMark + LineEnd, written) && ::fsync(fd) == 0;
        if (!kept && written > 0 && ::ftruncate(fd, status.st_size) == 0)
            ::fsync(fd);
    }
    ::close(fd);
    if (kept && status.st_size == 0)
        folder != AT_FDCWD ? SyncFolder(folder) : SyncFolder(QFileInfo(aside).absolutePath());
    return kept;
}

QString ResultsLog::append(const QByteArray& line)
{
    if (fd_ < 0)
        return NotOpenText();
    if (const QString failure = FollowPath(); !failure.isEmpty())
        return failure;
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return ErrorText(errno);
    const QByteArray bytes = lineStart_ + line;
    // One write normally takes the whole line. Should the system take only
    // part of it, the rest follows at once, so that the line is either
    // completed or the reason it could not be is known.
    qsizetype written = 0;
    if (!WriteAll(fd_, bytes, written)) {
        const int error = errno;
        // What went in of the line is taken out again, so that it never reads
        // as a shorter batch (a time of 47 cut to 4). Should that fail too, the
        // next line starts after a mark on a line of its own.
        if (written > 0 && ::ftruncate(fd_, status.st_size) != 0)
            lineStart_ = LineStartAfter(bytes.left(written));
        return ErrorText(error);
    }
    lineStart_.clear();
    if (::fsync(fd_) != 0)
        return ErrorText(errno);
    return {};
}

QString ResultsLog::close()
{
    if (subfolderFd_ >= 0)
        ::close(subfolderFd_);
    subfolderFd_ = -1;
    if (fd_ < 0)
        return {};
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? QString() : ErrorText(errno);
}

QString ResultsLog::ErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return FileNotFoundText();
    case ENAMETOOLONG:
    case EISDIR:
        return InvalidFilenameText();
    case EMFILE:
    case ENFILE:
        return TooManyOpenFilesText();
    case EACCES:
    case EPERM:
    case EROFS:
    case EWOULDBLOCK: // the lock is held by another copy of the program
        return AccessDeniedText();
    default:
        return IoErrorText(error);
    }
}

bool ResultsLog::MayAppendTo(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    return ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
        && ::access(name.constData(), W_OK) == 0;
}

bool AccountLock::take()
{
    if (fd_ >= 0)
        return true;
    const int fd
        = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}

void AccountLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
