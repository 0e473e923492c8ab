// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LogReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/NativeFile.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Report {

namespace {

    // Matches only the file name, without its folder and in any case, so "kxb36facts.txt" counts
    // as a facts file. An empty result means the name alone does not decide the kind.
    std::optional<FileKind> KindByName(const QString& name)
    {
        const QString fileName = QFileInfo(name).fileName();
        if (fileName.compare(QLatin1String(FactRecord::FileName), Qt::CaseInsensitive) == 0)
            return FileKind::Facts;
        if (fileName.compare(QLatin1String(LogRecord::FileName), Qt::CaseInsensitive) == 0)
            return FileKind::Log;
        return {};
    }

} // namespace

// A known name decides at once. Otherwise the content decides: the first line that reads as a fact
// makes the file a facts file, and the first that reads as a log record makes it a log. A file
// with no readable line is taken as a log, so its lines are passed over with the log's reasons.
FileKind KindOf(const QString& name, QIODevice& device)
{
    if (const auto kind = KindByName(name))
        return *kind;
    // peek leaves the device where it was, so read() later still starts at the first byte.
    const QByteArray start = device.peek(64 * 1024);
    for (QByteArrayView rest(start); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        // The last piece of the 64 KiB may be a line cut short. It is still tried, and a cut line
        // most likely fails to read and so decides nothing.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (FactRecord::ReadFact(line).fault == FactRecord::LineFault::None)
            return FileKind::Facts;
        if (LogRecord::ReadRecord(line).fault == LogRecord::LineFault::None)
            return FileKind::Log;
    }
    return FileKind::Log;
}

// Today is kept as a day count, the same measure as each record's day, so dated() compares plain
// numbers.
LogReader::LogReader(Progress& progress, FactSink* facts, QDate today)
    : progress_(progress)
    , facts_(facts)
    , today_(LogRecord::DayCount(today))
{
}

// A line dated today or earlier only moves lastDay_, and only when it counts as practice. A later
// date goes to datedAhead_, where consecutive lines of one file share one entry. Example: two
// lines of a.txt, one dated today + 2 and one dated today + 5, give one entry with 2 lines and
// lastDay today + 5.
void LogReader::dated(const QString& path, qint64 day, bool practice)
{
    if (day <= today_) {
        if (practice)
            lastDay_ = std::max(lastDay_, day);
        return;
    }
    if (practice)
        lastDayAhead_ = std::max(lastDayAhead_, day);
    if (datedAhead_.empty() || datedAhead_.back().file != path)
        datedAhead_.push_back(DatedAhead { path, 0, day });
    DatedAhead& ahead = datedAhead_.back();
    ++ahead.lines;
    ahead.lastDay = std::max(ahead.lastDay, day);
}

void LogReader::passOver(const QString& path, qint64 number, int reason, const QString& why)
{
    if (!passedOver_.empty()) {
        PassedOver& last = passedOver_.back();
        if (last.lastLine + 1 == number && last.unlisted == 0 && last.why == why
            && last.file == path) {
            last.lastLine = number;
            return;
        }
    }
    // A file that is no log at all would list nearly every line.
    if (listed_[reason] == ListedPerReason) {
        ++unlisted_[reason];
        return;
    }
    ++listed_[reason];
    passedOver_.push_back(PassedOver { path, number, number, why });
}

// Reasons at FactFaults and above are fact faults, shifted by FactFaults. The rest are log faults
// or this reader's own reasons. For any other fault, a ReadLine holding only the fault is built so
// that FaultText can word it, without the details of any one line.
QString LogReader::reasonText(int reason)
{
    if (reason >= FactFaults) {
        using FactRecord::LineFault;
        switch (static_cast<LineFault>(reason - FactFaults)) {
        case LineFault::NotText:
            return QCoreApplication::translate("Report", "a byte that is not text");
        case LineFault::TooFewFields:
            return QCoreApplication::translate("Report", "fewer than 12 fields");
        case LineFault::TooManyFields:
            return QCoreApplication::translate("Report", "more than 12 fields");
        default: {
            FactRecord::ReadLine read;
            read.fault = static_cast<LineFault>(reason - FactFaults);
            return FactRecord::FaultText(read);
        }
        }
    }
    using LogRecord::LineFault;
    switch (reason) {
    case int(LineFault::NotText):
        return QCoreApplication::translate("Report", "a byte that is not text");
    case int(LineFault::TooFewFields):
        return QCoreApplication::translate("Report", "fewer than 9 fields");
    case int(LineFault::TooManyFields):
        return QCoreApplication::translate("Report", "more than 9 fields");
    case Overlong:
        return QCoreApplication::translate("Report", "longer than %1 bytes").arg(MaxLineLength);
    case NoLineEnd:
        return QCoreApplication::translate(
            "Report", "last line has no line end and may be cut short");
    case NoBatch:
        return QCoreApplication::translate(
            "Report", "facts of a batch that none of the logs read holds");
    default: {
        LogRecord::ReadLine read;
        read.fault = static_cast<LineFault>(reason);
        return LogRecord::FaultText(read);
    }
    }
}

// A log line is read in full. A faulty line is passed over with the detailed wording FaultText
// gives that line. A good line is dated and added to progress_. A quit line is dated but does not
// count as practice for lastDay_.
void LogReader::readLine(const QString& path, qint64 number, QByteArrayView line)
{
    // The program ends lines with CR LF; a log saved by an editor may have LF alone.
    if (line.endsWith('\r'))
        line.chop(1);
    // kind_ is set by read() before any line, so the whole file is read as one kind.
    if (kind_ == FileKind::Facts)
        return readFact(path, number, line);
    const LogRecord::ReadLine read = LogRecord::ReadRecord(line);
    if (read.fault != LogRecord::LineFault::None) {
        passOver(path, number, int(read.fault), LogRecord::FaultText(read));
        return;
    }
    dated(path, read.day, !read.isQuit());
    progress_.add(read);
}

// Batches are checked only when a log from the same folder was read earlier. A fact whose pupil is
// not found is passed over with NoBatch. Facts are dated as practice. The sink, when there is one,
// gets the pupil's number and file_, the number of the file being read.
void LogReader::readFact(const QString& path, qint64 number, QByteArrayView line)
{
    const FactRecord::ReadLine read = FactRecord::ReadFact(line);
    if (read.fault != FactRecord::LineFault::None) {
        passOver(path, number, FactFaults + int(read.fault), FactRecord::FaultText(read));
        return;
    }
    std::optional<std::uint32_t> pupil;
    if (checkBatches_) {
        pupil = progress_.findPupil(read.surname, read.firstName, read.group);
        const Operation operation = read.operation == 'A' ? Addition : Multiplication;
        // A block's twenty lines in a row ask for the same batch.
        Block& block = lastBlock_;
        // hasBatch is asked again only when the pupil, operation, day or time differs from the
        // line before. An unknown pupil always rebuilds the block, with hasBatch false.
        if (!pupil || block.pupil != *pupil || block.operation != operation || block.day != read.day
            || block.thousandths != read.thousandths) {
            block = Block { pupil.value_or(UINT32_MAX), operation, read.day, read.thousandths,
                pupil && progress_.hasBatch(*pupil, operation, read.day, read.thousandths) };
        }
        if (!block.hasBatch) {
            passOver(path, number, NoBatch, reasonText(NoBatch));
            return;
        }
    }
    dated(path, read.day, true);
    if (facts_)
        facts_->add(
            pupil ? *pupil : progress_.pupilNumber(read.surname, read.firstName, read.group), read,
            file_);
}

namespace {

    // Why a file is not read, in the report's words: the system's for an
    // error, and what was found for a folder, a device or a pipe, which may
    // never end.
    QString WhyNotRead(const Result& failure)
    {
        // A folder, pipe, device or other non-regular file is named as such. Otherwise a positive
        // code is worded by the system, and the failure's own text is used for the rest.
        switch (failure.code()) {
        case NativeFile::FolderFound:
            return QCoreApplication::translate("Report", "it is a folder, not a file");
        case NativeFile::PipeFound:
            return QCoreApplication::translate("Report", "it is a pipe, not a file");
        case NativeFile::DeviceFound:
            return QCoreApplication::translate("Report", "it is a device, not a file");
        case NativeFile::OtherFound:
            return QCoreApplication::translate("Report", "it is not a regular file");
        default:
            return failure.code() > 0 ? NativeFile::systemText(failure.code()) : failure.error();
        }
    }

    // Opens the file at path to read, as the records open a file of the
    // user's own: links followed, only a regular file.
    Result OpenFile(const QString& path, QFile& file)
    {
        // On success the open handle is handed to the QFile. A failure keeps its code and gets the
        // report's wording.
        NativeFile native;
        Result opened = native.openToRead({ {}, {}, path });
        if (opened.ok())
            opened = native.handTo(file);
        return opened.ok() ? opened : Result::failure(WhyNotRead(opened), opened.code());
    }

} // namespace

// The file is opened only when its name does not decide the kind. A file that cannot be opened is
// taken as a log, so that reading it later reports the error.
FileKind KindOfFile(const QString& path)
{
    if (const auto kind = KindByName(path))
        return *kind;
    // A file that cannot be read is said to be so when it is read.
    QFile file;
    return OpenFile(path, file).ok() ? KindOf(path, file) : FileKind::Log;
}

Result LogReader::read(const QString& path)
{
    QFile file;
    if (Result opened = OpenFile(path, file); !opened.ok())
        return opened;
    return read(path, file);
}

// The per-reason caps start again for each file, and file_ numbers the files in the order they are
// read. A facts file is checked against batches only when a log from its folder, compared as a
// cleaned absolute path, was read before it. A facts file read first is not checked.
Result LogReader::read(const QString& path, QIODevice& file)
{
    listed_.fill(0);
    unlisted_.fill(0);
    ++file_;
    kind_ = KindOf(path, file);
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    checkBatches_ = kind_ == FileKind::Facts && logFolders_.contains(folder);
    if (kind_ == FileKind::Facts)
        factsFiles_ << path;
    else
        logFolders_.insert(folder);
    // Reads in 1 MiB chunks. A line wholly inside one chunk, with nothing pending, is passed as a
    // view into the chunk without a copy. A line that crosses a chunk boundary is gathered in
    // partial first. Example: the last 10 bytes of a chunk hold no newline, so they wait in
    // partial, and the next chunk's bytes up to its newline complete the line.
    constexpr qsizetype ChunkSize = 1 << 20;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    QByteArray partial; // a line that runs over the end of a chunk
    bool overlong = false;
    qint64 number = 0;
    for (;;) {
        const qint64 got = file.read(chunk.data(), ChunkSize);
        if (got < 0)
            return Result::failure(file.errorString());
        if (got == 0)
            break;
        const char* const end = chunk.constData() + got;
        const char* start = chunk.constData();
        while (start < end) {
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end - start));
            const char* const lineEnd = newline ? newline : end;
            if (!overlong) {
                // The size is checked on the pending part plus this piece, so a line split over
                // chunks counts whole. Past the limit, the line is dropped and its remaining bytes
                // are skipped until its newline.
                if (partial.size() + (lineEnd - start) > MaxLineLength + 1) { // + 1 for a CR
                    overlong = true;
                    partial.clear();
                } else if (newline && partial.isEmpty()) {
                    readLine(path, number + 1, QByteArrayView(start, lineEnd));
                } else {
                    partial.append(start, lineEnd - start);
                    if (newline)
                        readLine(path, number + 1, partial);
                }
            }
            if (!newline)
                break;
            // number counts the line ends seen, so the line just ended is number, and the line
            // being read is number + 1.
            ++number;
            if (overlong)
                passOver(path, number, Overlong, reasonText(Overlong));
            overlong = false;
            partial.clear();
            start = newline + 1;
        }
    }
    // A last line without a line end is never handed to readLine. It is only reported, with the
    // number that follows the last whole line.
    if (overlong || !partial.isEmpty()) {
        // The log was copied, or the computer stopped, while a line was being
        // written: what is there may be cut short, a time of 47 read as 4.
        passOver(path, number + 1, NoLineEnd, reasonText(NoLineEnd));
    }
    // Summary entries for lines over the cap have 0 as their line numbers and carry the count in
    // unlisted.
    for (int reason = 0; reason < ReasonCount; ++reason) {
        if (unlisted_[reason] > 0)
            passedOver_.push_back(PassedOver { path, 0, 0, reasonText(reason), unlisted_[reason] });
    }
    // progress_ is told each time a file is read to its end, after all its lines.
    progress_.endOfLog();
    return {};
}

// There are three forms: a summary of lines not listed, a single line when the range holds one
// line, and otherwise a range of lines.
QString PassedOverText(const PassedOver& entry)
{
    if (entry.unlisted > 0)
        return QCoreApplication::translate(
            "Report", "%1: %n more lines not listed: %2", nullptr, Plural(entry.unlisted))
            .arg(entry.file, entry.why);
    if (entry.firstLine == entry.lastLine)
        return QCoreApplication::translate("Report", "%1 line %2: %3")
            .arg(entry.file)
            .arg(entry.firstLine)
            .arg(entry.why);
    return QCoreApplication::translate("Report", "%1 lines %2-%3: %4")
        .arg(entry.file)
        .arg(entry.firstLine)
        .arg(entry.lastLine)
        .arg(entry.why);
}

// Names the file, today's date, and the latest date found ahead of it, in ISO form. The line count
// chooses the plural form.
QString ClockText(const DatedAhead& clock, QDate today)
{
    return QCoreApplication::translate("Report",
        "check the clock of the computer that wrote %1: %n lines dated after today (%2), the "
        "latest %3",
        nullptr, Plural(clock.lines))
        .arg(clock.file, today.toString(Qt::ISODate),
            LogRecord::DateOfDayCount(clock.lastDay).toString(Qt::ISODate));
}

} // namespace Report
