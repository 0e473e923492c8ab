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

bool IsDanglingLink(const QByteArray& path)
{
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode)
        && ::stat(path.constData(), &status) != 0 && errno == ENOENT;
}

// Opens the log for appending; created tells whether it was made just now.
// Only one of two copies starting at once can create it.
int OpenOrCreate(const QByteArray& path, bool& created)
{
    created = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), LogFlags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // The account's umask and the folder's default rights decide who else
        // may read and write it, as for any file a program makes: in a shared
        // results folder every pupil account appends to the computer's log.
        const int made = ::open(path.constData(), LogFlags | O_CREAT | O_EXCL, 0666);
        if (made >= 0) {
            created = true;
            return made;
        }
        if (errno != EEXIST)
            return -1;
        // A link to a log not made yet, as a teacher may set up for a shared
        // folder: its target is made, as a missing log is.
        if (IsDanglingLink(path)) {
            const int target = ::open(path.constData(), LogFlags | O_CREAT, 0644);
            created = target >= 0;
            return target;
        }
    }
    return -1;
}

// Makes a new file's name in its folder survive a power cut. A file system
// that cannot sync a folder (EINVAL) keeps names by other means. A folder the
// user may write in but not read (mode 0300) cannot be opened to be synced:
// the file is made all the same, so that is no failure.
int SyncFolder(const QString& folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// The file a path names, links followed, or the path when there is none.
QString RealPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

} // namespace

ResultsLog::~ResultsLog()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ResultsLog::isOpen() const { return fd_ >= 0; }

QString ResultsLog::open()
{
    if (fd_ >= 0)
        return {};
    return OpenPath();
}

QString ResultsLog::OpenPath()
{
    KeepRunningPastFileSizeLimit();
    const QByteArray path = QFile::encodeName(path_);
    // What is at the path is looked at before it is opened, since opening a
    // device can do things of its own, and again once it is open, in case it
    // was put there in between.
    struct stat status { };
    if (::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularFailure(status.st_mode);
    bool created = false;
    const int fd = OpenOrCreate(path, created);
    if (fd < 0)
        return ErrorText(errno);
    int error = ::fstat(fd, &status) == 0 ? 0 : errno;
    if (!error && !S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotRegularFailure(status.st_mode);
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
        error = SyncFolder(QFileInfo(RealPath(path_)).absolutePath());
    fd_ = fd;
    if (!error)
        error = SetTornLineAside();
    if (error) {
        ::close(fd_);
        fd_ = -1;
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
    if (::stat(QFile::encodeName(path_).constData(), &atPath) == 0) {
        if (atPath.st_dev == open.st_dev && atPath.st_ino == open.st_ino)
            return {};
    } else if (errno != ENOENT && errno != ENOTDIR) {
        // Nothing can be told of the path: the open file is still the log.
        return {};
    }
    // Another file is at the path (an editor saved the log anew), or none
    // (it was deleted or moved away): the records follow the path, where a
    // teacher looks for them, not the old file.
    ::close(fd_);
    fd_ = -1;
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
    const QString aside = CutShortPath(RealPath(path_));
    const QByteArray name = QFile::encodeName(aside);
    struct stat status { };
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return false;
    const int fd
        = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    bool kept = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (kept) {
        // Marked too, so that it never reads as a record, should the file be
        // given to the progress report.
        kept = WriteAll(fd, torn + CutShortMark + LineEnd, written) && ::fsync(fd) == 0;
        if (!kept && written > 0 && ::ftruncate(fd, status.st_size) == 0)
            ::fsync(fd);
    }
    ::close(fd);
    if (kept && status.st_size == 0)
        SyncFolder(QFileInfo(aside).absolutePath());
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

QString ResultsLog::MakeFolder(const QString& folder)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        return ErrorText(errno);
    return {};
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
