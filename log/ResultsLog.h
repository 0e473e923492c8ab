// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/NativeFile.h"
#include "files/Result.h"

#include <QByteArray>
#include <QString>

// The results log as an open file that only ever grows. One copy of the
// program writes to it at a time: the file stays locked from open() to
// close(), while other programs can still read it. Every line reaches the
// disk before append() returns, so a crash or a power cut loses no finished
// batch.
//
// Only a regular file is taken as the log, never a pipe or a device. A link
// at the home folder's log is followed, and its target made when there is
// none; in a shared folder no link is followed (see below). A log replaced while it is open (an
// editor that saves a new file, the file deleted or moved away) is followed: the next line goes to
// the file then at the path, made anew if need be. A line that could be written only in part is
// taken back out of the file; a last line found without its line end at open() is moved into a file
// beside the log (KXB36Data-cut-short.txt beside KXB36Data.txt), so that a line cut short never
// reads as a record.
//
// On Windows the file is opened with a share mode that lets other programs
// read it but no other copy write to it, and FlushFileBuffers stands for
// fsync; the rules above hold alike, written once here over NativeFile.
//
// A failure's text is one of "File not found", "Invalid filename", "Too many
// open files", "File access denied", "Not a regular file" or "I/O error N", N
// being the system's own number of the error (FileErrors.h).
class ResultsLog {
public:
    // The log at path, links followed: the home folder's log, which a
    // teacher may link into a folder of their choosing.
    explicit ResultsLog(QString path);
    // The log folder/subfolder/fileName in a folder that other accounts
    // write in too, the shared results folder. Below folder no link is
    // followed, and only a regular file with no other name is taken, so that
    // no other account can have this one's records written into a file of
    // its own (nor its last paragraph cut out as a line cut short). The
    // subfolder is made when missing, with folder's sticky bit. folder itself
    // is the administrator's and may be a link, as a mount point may.
    ResultsLog(const QString& folder, QString subfolder, QString fileName);
    ~ResultsLog();
    ResultsLog(const ResultsLog&) = delete;
    ResultsLog& operator=(const ResultsLog&) = delete;

    QString path() const { return place_.path(); }
    bool isOpen() const;

    // Opens the file at its end, creating it empty when there is none.
    Result open();
    // Appends one whole line, which must end in CR LF.
    Result append(const QByteArray& line);
    Result close();

    // The file named fileName beside the log: in the folder of the file that
    // its path names, links followed, where its cut-short file goes too.
    QString pathBeside(const QString& fileName) const;
    // The file beside the log at logPath that keeps its lines cut short.
    static QString cutShortPath(const QString& logPath);
    // What follows a line cut short wherever it is kept, so that it never
    // reads as a record, whatever part of it is there.
    static const QByteArray CutShortMark;
    static const QByteArray LineEnd;

private:
    // What the next line must start with, when the file ends in tail, so that
    // it starts on a line of its own. A record holds no CR: a line that lost
    // only its LF holds its whole record and gets the LF back, and a line
    // ended by an editor with a bare LF is already ended. Any other line is
    // cut short, and is marked so that it never reads as a record.
    static QByteArray lineStartAfter(const QByteArray& tail);
    // Opens the file now at the path, locks it and deals with a line cut short.
    Result openPlace();
    // Opens the path again when the open file is no longer the one there.
    Result followPlace();
    // Moves a last line without its line end aside, or notes what the next
    // line must start with so that it does not continue it.
    Result setTornLineAside();
    bool keepAside(const QByteArray& torn) const;

    FilePlace place_;
    NativeFile file_;
    QByteArray lineStart_;
};

// Keeps one copy of the program per account the one that writes its
// records: a lock on a file of the account's own (kxb36.lock in the lock
// folder), taken before the log is opened or made and held until it is
// closed. The log's own lock goes with the file at the log's path; this one
// holds whatever happens to that file, so that a copy started after a
// teacher collected the log finds it taken, and the first copy goes on
// writing into a log made anew.
class AccountLock {
public:
    explicit AccountLock(QString folder);
    ~AccountLock();
    AccountLock(const AccountLock&) = delete;
    AccountLock& operator=(const AccountLock&) = delete;

    // False while another copy of the program in this account holds the
    // lock. Where its file cannot be made at all, true: the copy then goes
    // on as it would without it, the log's own lock keeping two copies'
    // lines apart.
    [[nodiscard]] bool take();
    void release();

    static constexpr char FileName[] = "kxb36.lock";

private:
    QString path_;
    NativeFile file_;
};
