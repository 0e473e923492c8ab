// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files as the tests write and read them, and the troubles a file can meet
// that a test puts in a program's way: a named pipe or a device where a file
// is looked for, a link, rights that keep a file or folder from being read or
// written, a limit on a file's size (a full disk, as far as a program can
// tell) or on the files open. Header only, without windows, for every tier.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// What the file at path holds: "<none>" where there is no file, and
// "<unreadable>" where one cannot be read, so that neither passes for an
// empty file.
inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    return QFileInfo::exists(path) ? QByteArrayLiteral("<unreadable>")
                                   : QByteArrayLiteral("<none>");
}

// Writes bytes as the whole of the file at path, made or replaced; false
// where it cannot.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same for the file name in dir: its path, or empty where it cannot be
// written.
inline QString WriteFileIn(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return WriteFile(path, bytes) ? path : QString();
}

#ifndef Q_OS_WIN

// What a regular file at path holds, no link followed: "<none>" where there is
// nothing, "<not a file>" where a link, a folder or anything else is.
inline QByteArray RegularContents(const QString& path)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "<none>";
    return S_ISREG(status.st_mode) ? Contents(path) : QByteArray("<not a file>");
}

// A named pipe at path, where a program looks for a file: opening it to read
// waits for a writer, and one to write for a reader.
inline bool MakePipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A link at path to target as written, so that a relative target stays
// relative to the link's folder; target need not exist.
inline bool MakeLink(const QString& target, const QString& path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
        == 0;
}

// Sets the rights of the file or folder at path, such as 0444 for a read-only
// file or 0300 for a folder that can be written but not read.
inline bool SetRights(const QString& path, mode_t rights)
{
    return ::chmod(QFile::encodeName(path).constData(), rights) == 0;
}

// Lowers one of the process's limits for as long as it lives: RLIMIT_FSIZE,
// the largest file it may write (0 or a few bytes: a full disk), or
// RLIMIT_NOFILE, the files it may have open. The system's signal for a write
// past the file-size limit (SIGXFSZ) is left as it is: the programs' own
// files ignore it, so that the write fails instead ("I/O error 27").
class ProcessLimit {
public:
    ProcessLimit(int resource, rlim_t soft)
        : resource_(resource)
    {
        ::getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        ::setrlimit(resource_, &lowered);
    }
    ~ProcessLimit() { ::setrlimit(resource_, &saved_); }
    ProcessLimit(const ProcessLimit&) = delete;
    ProcessLimit& operator=(const ProcessLimit&) = delete;

private:
    int resource_;
    rlimit saved_ {};
};

#endif
