// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Where a file is. With no folder, name is a path of the user's own and links
// are followed: the home folder's log, a teacher's copy of a log. Otherwise
// folder is one that other accounts write in too, the shared results folder:
// folder itself is the administrator's and may be a link, as a mount point
// may, but below it no link is followed, so that no other account can have a
// file of its own read or written in this one's place. subfolder (empty for
// none) is the computer's folder in it.
struct FilePlace {
    QString folder;
    QString subfolder;
    QString name;

    bool inSharedFolder() const { return !folder.isEmpty(); }
    QString path() const;
    // The file called fileName in the same folder, reached the same way; for
    // a path of the user's own, in the folder of the file it names, links
    // followed.
    FilePlace beside(const QString& fileName) const;
};

// The file a path leads to: a file replaced under the same name (sed -i, a
// copy put back) has another identity. POSIX: device and inode; Windows:
// volume serial number and file index.
struct FileIdentity {
    quint64 volume = 0;
    quint64 file = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// One open file, as thin as the system allows: opened safely, read at an
// offset, appended to, cut, synced. Only a regular file is ever taken, never a
// pipe or a device, which could hold the program up or do things of their own
// when opened; in a shared folder neither a link nor a file with another name
// too is taken. NativeFilePosix.cpp and NativeFileWindows.cpp say how.
//
// A failure's code() is the system's number of the error, or one of the
// reasons below, which are never a system's number.
class NativeFile {
public:
    enum Refusal : int {
        FolderFound = -1,
        PipeFound = -2,
        DeviceFound = -3,
        OtherFound = -4, // a socket, or anything else that is no file
        LinkFound = -5, // in a shared folder
        OtherNameFound = -6, // a hard link, in a shared folder
        HeldElsewhere = -7, // a lock another copy of the program holds
        Untrusted = -8, // a teacher's file or folder that others could have written
    };

    NativeFile() = default;
    ~NativeFile();
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    bool isOpen() const;

    // Opens the file at place to read.
    Result openToRead(const FilePlace& place);
    // Opens a teacher's file to read: place.subfolder is the teacher's
    // folder, and the file is taken only where no pupil account can have
    // written it or the folder (TeacherFolderRules.h says when).
    // NativeFileTrustPosix.cpp and NativeFileTrustWindows.cpp say how. faulty
    // is the path of what is refused, the folder or the file.
    Result openTrusted(const FilePlace& place, QString& faulty);
    // The account that owns what is at place, a link itself where it is
    // one: its name, or its number where it has none; empty where there is
    // nothing.
    static QString ownerOf(const FilePlace& place);
    // Opens the file at place to read it and append to it, making it, and its
    // subfolder, when missing; made tells whether it was made just now. own:
    // a file only this account writes to, not one that every account in a
    // shared folder appends to. On Windows no other program may write to it
    // while it is open.
    Result openToAppend(const FilePlace& place, bool own, bool& made);
    // Keeps a second copy of the program from writing to the file while this
    // one has it open.
    Result lock();
    // Makes the name of a file made at place just now survive a power cut.
    static Result syncName(const FilePlace& place);
    // Opens the lock file at path, made when missing, and holds it so that no
    // other copy can: HeldElsewhere while another copy holds it. Only a
    // regular file is taken, as by the other openings.
    Result openAsLock(const QString& path);

    Result size(qint64& size) const;
    Result identity(FileIdentity& identity) const;
    // Reads bytes.size() bytes from offset; bytes is cut where the file ends.
    Result readAt(qint64 offset, QByteArray& bytes) const;
    // Writes all of bytes at the file's end; written tells how many went in,
    // also when it fails.
    Result append(const QByteArray& bytes, qsizetype& written);
    Result truncate(qint64 size);
    // Returns once what was written is on the disk.
    Result sync();
    Result close();

    // Whether the file now at place is this open one: Other when another
    // file is there or none; Unknown when nothing can be told of the place.
    enum class AtPlace { Same, Other, Unknown };
    Result comparedWith(const FilePlace& place, AtPlace& at) const;

    // Hands the open file over to file, to be read with Qt.
    Result handTo(QFile& file);
    // Opens the file at place to read, as openToRead does, into file: what
    // the programs read for themselves with Qt (a settings file, the cache)
    // is opened so, since a pipe at its place would hold QFile::open up.
    static Result openInto(const FilePlace& place, QFile& file);

    // The file path names, links followed; path itself where it names no
    // file (yet).
    static QString realPath(const QString& path);
    // Whether a failure says that there is no such file (yet).
    static bool isMissing(const Result& result);
    // The records' text of the system's error number error.
    static QString errorText(int error);
    // The system's own words for error, as other programs say it.
    static QString systemText(int error);
    // Whether a regular file is at path and this user may append to it; a
    // file that another copy of the program holds counts as one this user may.
    static bool mayAppendTo(const QString& path);

    // A refusal of what is at place, worded with its name in the shared folder.
    static Result refused(Refusal why, const FilePlace& place);
    // The failure of the system's error number error at place: in a shared
    // folder, a link found there is said as such.
    static Result failed(int error, const FilePlace& place = {});

private:
#ifdef Q_OS_WIN
    void* handle_ = nullptr; // the file's HANDLE
#else
    // Opens place.name to read in the folder open at folder.
    Result openToReadIn(int folder, const FilePlace& place);

    int fd_ = -1;
#endif
};
