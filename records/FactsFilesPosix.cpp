// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a facts file on POSIX systems: below the shared folder each step is
// opened relative to the one before with O_NOFOLLOW, so a link put in place
// of a host folder or a facts file, even between listing and opening, is
// refused; O_NONBLOCK keeps a pipe from holding up the opening.
#include "records/FactsFiles.h"

#include "records/FactRecord.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FactsFiles {

namespace {

    constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    constexpr int FolderFlags = O_RDONLY | O_CLOEXEC | O_DIRECTORY;

    Opened Fault(int error)
    {
        return error == ENOENT || error == ENOTDIR ? Opened::Missing : Opened::Refused;
    }

} // namespace

Opened Open(const Place& place, QFile& file, Identity& identity, qint64& size)
{
    int fd = -1;
    if (place.sharedFolder.isEmpty()) {
        fd = ::open(QFile::encodeName(place.path).constData(), FileFlags);
    } else {
        // The shared folder itself is the administrator's, often a mount
        // point reached through a link: that one is followed.
        const int shared = ::open(QFile::encodeName(place.sharedFolder).constData(), FolderFlags);
        if (shared < 0)
            return Opened::Refused;
        const int host
            = ::openat(shared, QFile::encodeName(place.host).constData(), FolderFlags | O_NOFOLLOW);
        const int hostError = errno;
        ::close(shared);
        if (host < 0)
            return hostError == ENOENT ? Opened::Missing : Opened::Refused;
        fd = ::openat(host, FactRecord::FileName, FileFlags | O_NOFOLLOW);
        const int fileError = errno;
        ::close(host);
        if (fd < 0)
            return Fault(fileError);
    }
    if (fd < 0)
        return Fault(errno);
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Refused;
    }
    identity = { static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino) };
    size = static_cast<qint64>(status.st_size);
    return Opened::Ok;
}

} // namespace FactsFiles
