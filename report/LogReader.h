// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads results logs and facts files line by line into the progress
// figures, noting the lines it passes over. A file is streamed, never held
// whole, so a large one costs no more memory than a small one.

#include "files/Result.h"
#include "lines/FactRecord.h"
#include "report/FactFigures.h"
#include "report/Progress.h"

#include <QDate>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Report {

// Lines in a row of one log passed over for the same reason: listed as one
// entry, so that a file that is not a log at all gives a short list. After
// the first entries of each reason in a log, the rest are only counted, in
// one entry per reason after that log's others (its lines are 0).
struct PassedOver {
    QString file;
    qint64 firstLine = 0;
    qint64 lastLine = 0;
    QString why;
    // More lines passed over for this reason, not listed one by one.
    qint64 unlisted = 0;
};

// The lines of one file dated after today: the clock of the computer that
// wrote them was wrong, and it should be checked.
struct DatedAhead {
    QString file;
    qint64 lines = 0;
    qint64 lastDay = 0; // the latest of them
};

// A results log (nine fields a line) or a facts file (twelve).
enum class FileKind { Log, Facts };

// A file named KXB36Facts.txt is a facts file and one named KXB36Data.txt a
// log, whatever their case; under another name (a teacher's copy), the
// first line near the start that reads as either decides. Reads nothing from
// device that a later read would miss.
FileKind KindOf(const QString& name, QIODevice& device);
// The same for a file on disk, opened only when its name does not tell; a
// file that cannot be read is taken for a log, and reading it says why.
FileKind KindOfFile(const QString& path);

class LogReader {
public:
    // Fact lines go to facts; without it they are only checked. A line dated
    // after today comes from a computer with a wrong clock.
    explicit LogReader(
        Progress& progress, FactSink* facts = nullptr, QDate today = QDate::currentDate());

    // Reads the log at path (named as the teacher gave it). A failure, with
    // the reason ("Permission denied"), when the file cannot be opened or
    // read, or is not a regular file: a device or a pipe may never end; the
    // lines before a fault in the middle of a file are counted. A facts file in the
    // folder of a log read before it is checked against the logs read: a
    // block whose batch is in none of them is passed over, for a made-up
    // block would give a pupil a whole grid of facts; so the logs are read
    // first.
    Result read(const QString& path);
    // The same from an open device; name is what the list of lines passed
    // over calls it.
    Result read(const QString& name, QIODevice& device);

    const std::vector<PassedOver>& passedOver() const { return passedOver_; }
    // The files read so far that were facts files.
    const QStringList& factsFiles() const { return factsFiles_; }
    // Per file, in the order read, the lines dated after today.
    const std::vector<DatedAhead>& datedAhead() const { return datedAhead_; }
    // The last day of a batch or a fact on or before today, so that one
    // wrong clock cannot make every pupil look as if they had stopped
    // practising; when every line is dated after today, the last of them.
    // -1 when there is none.
    qint64 lastDayOfPractice() const { return lastDay_ >= 0 ? lastDay_ : lastDayAhead_; }

    // Longer than any line the program writes; the rest of such a line is
    // skipped rather than kept.
    static constexpr qsizetype MaxLineLength = 32 * 1024;
    static_assert(MaxLineLength >= LogRecord::LongestLine);
    static_assert(MaxLineLength >= FactRecord::LongestLine);
    // The entries listed for one reason in one log, before the rest are counted.
    static constexpr int ListedPerReason = 20;

private:
    // The reasons a line is passed over: those of a log's LineFault, three
    // more, and those of a facts file's LineFault from FactFaults on.
    enum Reason {
        Overlong = int(LogRecord::LineFault::SecondsNotANumber) + 1,
        NoLineEnd,
        NoBatch,
        FactFaults,
        ReasonCount = FactFaults + int(FactRecord::LineFault::HowPassedUnknown) + 1
    };

    void readLine(const QString& path, qint64 number, QByteArrayView line);
    void passOver(const QString& path, qint64 number, int reason, const QString& why);
    static QString reasonText(int reason);
    void readFact(const QString& path, qint64 number, QByteArrayView line);
    // Notes the day of a line that was read; practice is false for a quit.
    void dated(const QString& path, qint64 day, bool practice);

    Progress& progress_;
    FactSink* facts_;
    FileKind kind_ = FileKind::Log;
    int file_ = -1; // the file being read, counted from 0
    QStringList factsFiles_;
    std::vector<PassedOver> passedOver_;
    // The folders of the logs read, and whether the facts file being read
    // is in one of them.
    QSet<QString> logFolders_;
    bool checkBatches_ = false;
    // The batch the last fact line checked belongs to, and whether a log
    // holds it.
    struct Block {
        std::uint32_t pupil = UINT32_MAX;
        Operation operation = Addition;
        qint64 day = -1;
        int thousandths = -1;
        bool hasBatch = false;
    };
    Block lastBlock_;
    qint64 today_;
    std::vector<DatedAhead> datedAhead_;
    qint64 lastDay_ = -1;
    qint64 lastDayAhead_ = -1;
    // For the log being read: the entries listed, and the lines only counted, per reason.
    std::array<int, ReasonCount> listed_ {};
    std::array<qint64, ReasonCount> unlisted_ {};
};

// "FILE line 7: why" or "FILE lines 7-9: why".
QString PassedOverText(const PassedOver& entry);
// "check the clock of the computer that wrote FILE: ...", for standard error.
QString ClockText(const DatedAhead& clock, QDate today);

} // namespace Report
