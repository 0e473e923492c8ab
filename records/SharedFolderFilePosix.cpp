// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a teacher's file in the shared folder (the class list, the
// practice settings) on POSIX systems: in the shared folder the file is
// opened relative to the folder with O_NOFOLLOW, so a link put in its place,
// even just before the opening, is refused; O_NONBLOCK keeps a pipe from
// holding up the opening.
#include "records/SharedFolderFile.h"

#include "records/ResultsLog.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SharedFolderFile {

namespace {

    constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

    Opened Failure(int error, const QString& name, QString& why)
    {
        if (error == ENOENT || error == ENOTDIR) {
            why = ResultsLog::FileNotFoundText();
            return Opened::Missing;
        }
        why = error == ELOOP ? ResultsLog::LinkText(name) : ResultsLog::ErrorText(error);
        return Opened::Refused;
    }

} // namespace

Opened Open(const QString& folder, const QString& name, QFile& file, QString& why)
{
    int fd = -1;
    if (folder.isEmpty()) {
        fd = ::open(QFile::encodeName(name).constData(), FileFlags);
    } else {
        // The shared folder itself is the administrator's, often a mount
        // point reached through a link: that one is followed.
        const int shared
            = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
        if (shared < 0)
            return Failure(errno, name, why);
        fd = ::openat(shared, QFile::encodeName(name).constData(), FileFlags | O_NOFOLLOW);
        const int error = errno;
        ::close(shared);
        errno = error;
    }
    if (fd < 0)
        return Failure(errno, name, why);
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = ResultsLog::NotRegularText();
        ::close(fd);
        return Opened::Refused;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::close(fd);
        return Opened::Refused;
    }
    return Opened::Ok;
}

} // namespace SharedFolderFile
