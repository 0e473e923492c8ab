// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/ResultsLog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The number a write to a log that is not open has always reported.
constexpr int NotOpenError = 103;

const QByteArray CrLf = QByteArrayLiteral("\r\n");

// What the next line must start with, when the file ends in tail, so that it
// starts on a line of its own. A line that lost only its LF gets it back; a
// line ended by an editor with a bare LF is already ended.
QByteArray LineStartAfter(const QByteArray& tail)
{
    if (tail.isEmpty() || tail.endsWith('\n'))
        return {};
    if (tail.endsWith('\r'))
        return QByteArrayLiteral("\n");
    return CrLf;
}

// Opens the log for appending; created tells whether it was made just now.
// Only one of two copies starting at once can create it.
int OpenOrCreate(const QByteArray& path, bool& created)
{
    created = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // The account's umask and the folder's default rights decide who else
        // may read and write it, as for any file a program makes: in a shared
        // results folder every pupil account appends to the computer's log.
        const int made
            = ::open(path.constData(), O_RDWR | O_APPEND | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
        if (made >= 0) {
            created = true;
            return made;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Makes the new file's name in its folder survive a power cut. A file system
// that cannot sync a folder (EINVAL) keeps names by other means.
int SyncFolder(const QString& folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

ResultsLog::ResultsLog(QString path)
    : path_(std::move(path))
{
}

ResultsLog::~ResultsLog()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString ResultsLog::open()
{
    if (fd_ >= 0)
        return {};
    bool created = false;
    const int fd = OpenOrCreate(QFile::encodeName(path_), created);
    if (fd < 0)
        return ErrorText(errno);
    // A second copy of the program must not interleave its lines with ours.
    int error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (!error && created)
        error = SyncFolder(QFileInfo(path_).absolutePath());
    fd_ = fd;
    if (!error)
        error = FindTornLine();
    if (error) {
        ::close(fd_);
        fd_ = -1;
        return ErrorText(error);
    }
    return {};
}

int ResultsLog::FindTornLine()
{
    lineStart_.clear();
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode) || status.st_size == 0)
        return 0;
    char tail[2];
    const off_t length = status.st_size >= 2 ? 2 : 1;
    const ssize_t read = ::pread(fd_, tail, length, status.st_size - length);
    if (read < 0)
        return errno;
    lineStart_ = LineStartAfter(QByteArray(tail, read));
    return 0;
}

QString ResultsLog::append(const QByteArray& line)
{
    if (fd_ < 0)
        return NotOpenText();
    const QByteArray bytes = lineStart_ + line;
    // One write normally takes the whole line. Should the system take only
    // part of it, the rest follows at once, so that the line is either
    // completed or the reason it could not be is known.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + written, bytes.size() - written);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const int error = n < 0 ? errno : EIO;
        if (written > 0)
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
        return QStringLiteral("File not found");
    case ENAMETOOLONG:
    case EISDIR:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EWOULDBLOCK: // the lock is held by another copy of the program
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(error);
    }
}

QString ResultsLog::NotOpenText() { return ErrorText(NotOpenError); }
