// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/ResultsLog.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The results log this computer writes to during one run: the shared
// folder's log of this computer when a shared folder is set and can be
// reached, and the home folder's log otherwise. When the shared folder cannot
// be reached at start, or a record cannot be written there later (the folder
// was unmounted, the disk is full), that record and every later one of the
// run go to the home folder's log, so that no finished batch is lost; the
// next run tries the shared folder again.
class ComputerLog {
public:
    // sharedFolder empty: no shared folder, the home folder's log alone.
    // lockFolder holds the lock that keeps one copy of the program per
    // account the one that writes its records (LogLocation::LockFolder).
    ComputerLog(QString homeFolder, QString sharedFolder, QString hostName, QString lockFolder);

    // What an operation has to tell the pupil: that the shared folder was
    // missed (once a run; empty otherwise), then how the log the record went
    // to instead did, as ResultsLog words it.
    struct Outcome {
        QString folderMissed;
        Result result;
    };

    [[nodiscard]] Outcome open();
    // Appends one whole line ending in CR LF; opens the log first if it is
    // not open (it may have become free since start-up).
    [[nodiscard]] Outcome append(const QByteArray& line);
    Result close();

    // Appends a finished batch's facts block (lines ending in CR LF) to
    // KXB36Facts.txt beside the log that records go to now; only while this
    // copy holds the log (otherwise it writes nothing and returns no
    // failure).
    Result appendFacts(const QByteArray& block);
    // Where appendFacts writes now.
    QString factsPath() const;

    // The log that records go to now.
    QString path() const { return resultsLog_->path(); }
    bool isOpen() const { return resultsLog_->isOpen(); }
    bool usesSharedFolder() const { return usesShared_; }

    // What the pupil is told when the shared folder is missed; why is the
    // failure's text.
    static QString folderMissedText(const QString& folder, const QString& why, const QString& home);

private:
    Result openShared();
    std::unique_ptr<ResultsLog> sharedFile(const QString& name) const;
    Result fallBack(const QString& why, Outcome& outcome);

    QString homeFolder_;
    QString sharedFolder_;
    QString hostFolder_; // this computer's subfolder in the shared folder
    AccountLock lock_;
    std::unique_ptr<ResultsLog> resultsLog_;
    std::unique_ptr<ResultsLog> factsLog_;
    bool usesShared_ = false;
};
