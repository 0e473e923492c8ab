// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LogReader.h"

#include <QFile>

#include <cstring>

namespace Report {

LogReader::LogReader(Progress& progress)
    : m_progress(progress)
{
}

void LogReader::passOver(const QString& path, qint64 number, const QString& why)
{
    if (!m_passedOver.empty()) {
        PassedOver& last = m_passedOver.back();
        if (last.lastLine + 1 == number && last.why == why && last.file == path) {
            last.lastLine = number;
            return;
        }
    }
    m_passedOver.push_back(PassedOver { path, number, number, why });
}

void LogReader::readLine(const QString& path, qint64 number, QByteArrayView line)
{
    // The program ends lines with CR LF; a log saved by an editor may have LF alone.
    if (line.endsWith('\r'))
        line.chop(1);
    const LogRecord::ReadLine read = LogRecord::ReadRecord(line);
    if (read.fault != LogRecord::LineFault::None)
        passOver(path, number, LogRecord::FaultText(read));
    else
        m_progress.add(read);
}

bool LogReader::read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return read(path, file, error);
}

bool LogReader::read(const QString& path, QIODevice& file, QString& error)
{
    constexpr qsizetype ChunkSize = 1 << 20;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    QByteArray partial; // a line that runs over the end of a chunk
    bool overlong = false;
    qint64 number = 0;
    for (;;) {
        const qint64 got = file.read(chunk.data(), ChunkSize);
        if (got < 0) {
            error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        if (got == 0)
            break;
        const char* const end = chunk.constData() + got;
        const char* start = chunk.constData();
        while (start < end) {
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end - start));
            const char* const lineEnd = newline ? newline : end;
            if (!overlong) {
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
            ++number;
            if (overlong)
                passOver(path, number, QStringLiteral("longer than %1 bytes").arg(MaxLineLength));
            overlong = false;
            partial.clear();
            start = newline + 1;
        }
    }
    if (overlong || !partial.isEmpty()) {
        // The log was copied, or the computer stopped, while a line was being
        // written: what is there may be cut short, a time of 47 read as 4.
        passOver(
            path, number + 1, QStringLiteral("last line has no line end and may be cut short"));
    }
    return true;
}

QString PassedOverText(const PassedOver& entry)
{
    if (entry.firstLine == entry.lastLine)
        return QStringLiteral("%1 line %2: %3").arg(entry.file).arg(entry.firstLine).arg(entry.why);
    return QStringLiteral("%1 lines %2-%3: %4")
        .arg(entry.file)
        .arg(entry.firstLine)
        .arg(entry.lastLine)
        .arg(entry.why);
}

} // namespace Report
