// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every pupil's facts for focused practice, read from every facts file the
// report would read for this computer: the home folder's, and with a shared
// results folder each computer's under it, since pupils move between
// computers.
//
// The files are read in a worker thread, so that the windows never wait on
// them; a refresh reads only what was appended since the one before. What was
// read is kept in the cache folder, so that a later start reads only what was
// appended since: per facts file its identity, how far it was read (up to the
// last whole line) and the facts of each pupil in it, and the facts of all
// files merged. A file replaced or shortened is read anew, and the others'
// facts merged again without it. Deleting the cache loses nothing: it is read
// afresh. Memory stays with the merged facts (about 9 KB a pupil), each
// file's own being on disk until needed.
//
// A facts file that cannot be read leaves the history not ready, and a
// focused batch falls back to random.

#include "practice/FactBook.h"
#include "practice/FactHistory.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

class PracticeHistory : public QObject {
    Q_OBJECT
public:
    // homeFolder: the folder of the home log, whose facts file is read when
    // there is one. sharedFolder: empty, or the shared results folder, every
    // SHARED/*/KXB36Facts.txt of which is read. cacheFolder: where the summary
    // of what was read is kept (the user's cache folder).
    PracticeHistory(
        QString homeFolder, QString sharedFolder, QString cacheFolder, QObject* parent = nullptr);
    // Stops a read under way at its next chunk, and waits for that, but no
    // longer than EndWaitMilliseconds: a reader held up by a folder that no
    // longer answers (a network share gone) is left to end with the process,
    // so that quitting never hangs on it.
    ~PracticeHistory() override;
    static constexpr int EndWaitMilliseconds = 2000;

    // Reads what changed since the last refresh, off this thread; refreshed()
    // follows. Cheap when nothing changed. Asked for while one runs, it runs
    // once more after that one.
    void refresh();
    // A refresh has finished since construction, and every facts file could
    // be read.
    bool ready() const { return ready_; }
    // The pupil's facts (by PupilKey::Key) as last read, with the batches
    // added since; nothing when no line of theirs is known, or not ready.
    std::optional<Fluency::PupilFacts> pupil(const QString& pupilKey) const;
    // The facts block of a batch this program has just written (its lines as
    // written, CR LF or LF): it counts at once. The next refresh finds its
    // lines in the file again, and keeps them once.
    void addBlock(const QByteArray& factLines);

    // Bytes of facts files read by the last refresh finished.
    qint64 lastBytesRead() const { return lastBytesRead_; }

signals:
    void refreshed();

private:
    // What was read, kept by the worker; what one refresh hands back; what
    // the worker shares with this object, which it keeps alive should this
    // one go first.
    class Store;
    struct Outcome;
    struct Shared;

    void start();
    void finish(const Outcome& outcome);

    std::shared_ptr<Shared> shared_;
    // What the last refresh read, shared with the worker, which never
    // changes a book once handed over.
    std::shared_ptr<const FactBook> total_;
    // Batches added since the running refresh began, and those added before.
    FactBook added_;
    FactBook addedBefore_;
    bool running_ = false;
    bool again_ = false;
    bool ready_ = false;
    qint64 lastBytesRead_ = 0;
    std::unique_ptr<QThread> worker_; // of the last refresh
};
