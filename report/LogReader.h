// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads results logs line by line into the progress figures, noting every
// line it passes over. A log is streamed, never held whole, so a large one
// costs no more memory than a small one.

#include "report/Progress.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace Report {

// Lines in a row of one log passed over for the same reason: listed as one
// entry, so that a file that is not a log at all gives a short list.
struct PassedOver {
    QString file;
    qint64 firstLine = 0;
    qint64 lastLine = 0;
    QString why;
};

class LogReader {
public:
    explicit LogReader(Progress& progress);

    // Reads the log at path (named as the teacher gave it). False, with the
    // reason in error, when the file cannot be opened or read.
    bool read(const QString& path, QString& error);
    // The same from an open device; name is what the list of lines passed
    // over calls it.
    bool read(const QString& name, QIODevice& device, QString& error);

    const std::vector<PassedOver>& passedOver() const { return m_passedOver; }

    // Longer than any line the program writes by far; the rest of such a line
    // is skipped rather than kept.
    static constexpr qsizetype MaxLineLength = 4096;

private:
    void readLine(const QString& path, qint64 number, QByteArrayView line);
    void passOver(const QString& path, qint64 number, const QString& why);

    Progress& m_progress;
    std::vector<PassedOver> m_passedOver;
};

// "FILE line 7: why" or "FILE lines 7-9: why".
QString PassedOverText(const PassedOver& entry);

} // namespace Report
