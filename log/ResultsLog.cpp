// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's rules: a line cut short set aside, a line written in part
// taken back, a log replaced while open followed. NativeFile does what differs
// between systems, and FileErrors words the failures.
#include "log/ResultsLog.h"

#include "files/FileErrors.h"
#include "lines/LogRecord.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A last line without its line end that is longer than this is no line the
// program wrote: it is marked where it is rather than copied aside.
constexpr qint64 MaxTornLength = 65536;
static_assert(MaxTornLength >= LogRecord::LongestLine);

} // namespace

const QByteArray ResultsLog::CutShortMark = QByteArrayLiteral(" (cut short)");
const QByteArray ResultsLog::LineEnd = QByteArrayLiteral("\r\n");

ResultsLog::ResultsLog(QString path)
    : place_ { {}, {}, std::move(path) }
{
}

ResultsLog::ResultsLog(const QString& folder, QString subfolder, QString fileName)
    : place_ { folder, std::move(subfolder), std::move(fileName) }
{
}

ResultsLog::~ResultsLog() = default;

bool ResultsLog::isOpen() const { return file_.isOpen(); }

Result ResultsLog::open()
{
    if (file_.isOpen())
        return {};
    return openPlace();
}

Result ResultsLog::openPlace()
{
    bool made = false;
    Result opened = file_.openToAppend(place_, false, made);
    // A folder where the log belongs is a wrong name for the log.
    if (opened.code() == NativeFile::FolderFound)
        return Result::failure(FileErrors::InvalidFilenameText(), opened.code());
    if (!opened.ok())
        return opened;
    opened = file_.lock();
    if (opened.ok() && made)
        opened = NativeFile::syncName(place_);
    if (opened.ok())
        opened = setTornLineAside();
    if (!opened.ok())
        (void)file_.close();
    return opened;
}

Result ResultsLog::followPlace()
{
    NativeFile::AtPlace at = NativeFile::AtPlace::Same;
    if (Result compared = file_.comparedWith(place_, at); !compared.ok())
        return compared;
    // Nothing can be told of the path: the open file is still the log.
    if (at != NativeFile::AtPlace::Other)
        return {};
    // Another file is at the path (an editor saved the log anew), or none
    // (it was deleted or moved away): the records follow the path, where a
    // teacher looks for them, not the old file.
    (void)file_.close();
    lineStart_.clear();
    return openPlace();
}

Result ResultsLog::setTornLineAside()
{
    lineStart_.clear();
    qint64 size = 0;
    if (Result sized = file_.size(size); !sized.ok())
        return sized;
    if (size == 0)
        return {};
    // Nearly every log ends in a whole line, which its last two bytes tell.
    QByteArray end(std::min<qint64>(size, 2), Qt::Uninitialized);
    if (Result read = file_.readAt(size - end.size(), end); !read.ok())
        return read;
    if (end.endsWith('\n') || end.endsWith('\r')) {
        lineStart_ = lineStartAfter(end);
        return {};
    }

    // The last line was cut short, by a crash or a full disk: what is there
    // of it goes into the file beside the log, and out of the log.
    const qint64 from = std::max<qint64>(0, size - MaxTornLength - 1);
    QByteArray tail(static_cast<qsizetype>(size - from), Qt::Uninitialized);
    if (Result read = file_.readAt(from, tail); !read.ok())
        return read;
    const qsizetype lineEnd = tail.lastIndexOf('\n');
    const QByteArray torn = tail.mid(lineEnd + 1);
    if ((lineEnd < 0 && from > 0) || !keepAside(torn) || !file_.truncate(from + lineEnd + 1).ok()) {
        // Too long to be a record, or nothing can be written beside the log,
        // or the log cannot be cut: the line stays, marked.
        lineStart_ = lineStartAfter(torn);
        return {};
    }
    return file_.sync();
}

bool ResultsLog::keepAside(const QByteArray& torn) const
{
    // Beside the file the home folder's log names, links followed; in a
    // shared folder, in the log's subfolder, following no link, as the log,
    // and only a file with no other name.
    const QString log = place_.inSharedFolder() ? place_.path() : NativeFile::realPath(place_.name);
    const FilePlace aside = place_.beside(QFileInfo(cutShortPath(log)).fileName());
    NativeFile file;
    bool made = false;
    qint64 size = 0;
    if (!file.openToAppend(aside, true, made).ok() || !file.size(size).ok())
        return false;
    // Marked too, so that it never reads as a record, should the file be
    // given to the progress report.
    qsizetype written = 0;
    const bool kept = file.append(torn + CutShortMark + LineEnd, written).ok() && file.sync().ok();
    if (!kept && written > 0 && file.truncate(size).ok())
        (void)file.sync();
    (void)file.close();
    if (kept && size == 0)
        (void)NativeFile::syncName(aside);
    return kept;
}

Result ResultsLog::append(const QByteArray& line)
{
    if (!file_.isOpen())
        return Result::failure(FileErrors::NotOpenText(), FileErrors::NotOpenError);
    if (Result followed = followPlace(); !followed.ok())
        return followed;
    qint64 size = 0;
    if (Result sized = file_.size(size); !sized.ok())
        return sized;
    const QByteArray bytes = lineStart_ + line;
    qsizetype written = 0;
    if (Result appended = file_.append(bytes, written); !appended.ok()) {
        // What went in of the line is taken out again, so that it never reads
        // as a shorter batch (a time of 47 cut to 4). Should that fail too, the
        // next line starts after a mark on a line of its own.
        if (written > 0 && !file_.truncate(size).ok())
            lineStart_ = lineStartAfter(bytes.left(written));
        return appended;
    }
    lineStart_.clear();
    return file_.sync();
}

Result ResultsLog::close() { return file_.close(); }

QByteArray ResultsLog::lineStartAfter(const QByteArray& tail)
{
    if (tail.isEmpty() || tail.endsWith('\n'))
        return {};
    if (tail.endsWith('\r'))
        return QByteArrayLiteral("\n");
    return CutShortMark + LineEnd;
}

QString ResultsLog::pathBeside(const QString& fileName) const
{
    return place_.beside(fileName).path();
}

QString ResultsLog::cutShortPath(const QString& logPath)
{
    const QFileInfo log(logPath);
    const QString suffix = log.suffix();
    return log.dir().filePath(log.completeBaseName() + QStringLiteral("-cut-short")
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
}

AccountLock::AccountLock(QString folder)
    : path_(QDir(folder).filePath(QLatin1String(FileName)))
{
}

AccountLock::~AccountLock() { release(); }

bool AccountLock::take()
{
    if (file_.isOpen())
        return true;
    return file_.openAsLock(path_).code() != NativeFile::HeldElsewhere;
}

void AccountLock::release() { (void)file_.close(); }
