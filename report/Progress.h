// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the logs say about each pupil: the finished batches per operation,
// kept small enough that a year of logs from a whole school fits easily.

#include "lines/LogRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Report {

enum Operation { Addition, Multiplication, OperationCount };

// "addition", "multiplication": as the CSV files write it, in every language.
QString OperationName(Operation operation);
// The same in the teacher's language, for the page.
QString OperationWord(Operation operation);

// One finished batch of a pupil, in one operation.
struct Batch {
    std::int32_t day;
    std::uint16_t thousandths;
    std::uint16_t seconds;
    // The age and months-since-birthday fields, by their number in Progress.
    std::uint32_t details;

    friend auto operator<=>(const Batch&, const Batch&) = default;
};

// One way a pupil's name was typed, and how many batch lines used it.
struct Spelling {
    QByteArray surname;
    QByteArray firstName;
    QByteArray group;
    qint64 batches = 0;
};

// A pupil: the same surname, first name and group however they were typed
// (PupilKey: case, blanks, composed accents). surname, firstName and group
// are the spelling used most (after finish(); the first one before).
struct Pupil {
    QByteArray surname;
    QByteArray firstName;
    QByteArray group;
    std::array<std::vector<Batch>, OperationCount> batches;
    // Every spelling, the first read first; more than one when names were
    // joined.
    std::vector<Spelling> spellings;
};

// A pupil's field as a teacher reads it: as typed (LogRecord::TextOfField),
// each direction control shown (PupilKey::IsDirectionControl).
QString Text(QByteArrayView field);
// text with each character that marked picks shown as its code point in
// brackets, "[U+202E]": a direction control would turn the page's text around
// it, and a character that does not show would hide what sets a name apart.
QString Marked(const QString& text, bool (*marked)(char32_t));

// A count for a text's plural form ("1 pupil", "2 pupils"), which Qt takes as
// an int.
inline int Plural(qint64 n) { return static_cast<int>(std::min<qint64>(n, INT_MAX)); }

// The fluency guide: twenty problems at about three seconds each.
inline constexpr int GuideSeconds = 60;

// The figures a teacher reads for one pupil and operation.
struct Figures {
    int batches = 0;
    int best = 0;
    double median = 0;
    int latest = 0;
    QDate lastDate;
};

Figures FiguresOf(const std::vector<Batch>& batches);

class Progress {
public:
    // Counts a line that read as a batch record; quit records count nowhere.
    void add(const LogRecord::ReadLine& line);
    // The pupil's place in pupils(), the pupil added if new.
    std::uint32_t pupilNumber(
        QByteArrayView surname, QByteArrayView firstName, QByteArrayView group);
    // The same, or nothing for a pupil no line has named.
    std::optional<std::uint32_t> findPupil(
        QByteArrayView surname, QByteArrayView firstName, QByteArrayView group);
    // Whether the logs ended so far hold a batch of the pupil's operation
    // made at that day and thousandth: the batch of a facts block.
    bool hasBatch(std::uint32_t pupil, Operation operation, qint64 day, int thousandths) const;
    // Ends the lines of one log. A line counts as many times as it occurs in
    // the log that holds it most often: a log copied twice counts once, while
    // two batches that made the same line (the same seconds, within one
    // thousandth of a day) count twice.
    void endOfLog();
    // Ends the last log, and puts each pupil's batches in order of time. Call
    // once, after the last add.
    void finish();

    const std::vector<Pupil>& pupils() const { return pupils_; }
    // The pupil's place in pupils().
    std::uint32_t numberOf(const Pupil& pupil) const
    {
        return static_cast<std::uint32_t>(&pupil - pupils_.data());
    }
    // The pupils in the order a teacher looks for them: by group (6 before
    // 10), then surname and first name.
    std::vector<const Pupil*> pupilsInOrder() const;
    // Batch lines read, and how many of them are not counted because another
    // log holds the same line as often.
    qint64 batchLines() const { return batchLines_; }
    qint64 repeatedLines() const { return repeatedLines_; }
    // The age and months-since-birthday fields of a batch, as the file's bytes.
    QByteArrayView age(const Batch& batch) const;
    QByteArrayView monthsSinceBirthday(const Batch& batch) const;

private:
    std::uint32_t detailsNumber(const LogRecord::ReadLine& line);
    std::optional<std::uint32_t> find(
        QByteArrayView surname, QByteArrayView firstName, QByteArrayView group, bool add);

    std::vector<Pupil> pupils_;
    // Per pupil and operation, how many of its batches come from the logs
    // already ended; those are in order, the current log's follow.
    std::vector<std::array<std::uint32_t, OperationCount>> ended_;
    qint64 batchLines_ = 0;
    qint64 repeatedLines_ = 0;
    // The fields as the file's bytes, to the pupil and spelling: the same
    // bytes come back on thousands of lines, and PupilKey runs once for them.
    std::unordered_map<std::string, std::pair<std::uint32_t, std::uint32_t>> pupilNumbers_;
    std::unordered_map<QString, std::uint32_t> pupilKeys_;
    // Distinct (age, months) pairs: few, since they change once a month.
    std::vector<std::pair<QByteArray, QByteArray>> details_;
    std::unordered_map<std::string, std::uint32_t> detailsNumbers_;
    std::uint32_t lastPupil_ = UINT32_MAX;
    std::uint32_t lastSpelling_ = 0;
    std::string key_; // reused, so that looking up a known pupil allocates nothing
};

// The id of the section of the pupil numbered so in Progress, for links to it.
QString PupilAnchor(std::uint32_t number);

} // namespace Report
