// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the report is written: a file, replaced once the report is whole,
// a device or a named pipe written into as it is, or standard output.

#include "files/Result.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace Report {

// Where the report goes.
struct Output {
    QString path; // as given with -o; empty for standard output
    QString name; // as the report's messages call it
    // A device or a named pipe (-o /dev/null, or a pipe another program
    // reads) is written into as it is: a new file put in its place would
    // take the place of the system's /dev/null.
    bool intoDevice = false;

    bool toSavedFile() const { return !path.isEmpty() && !intoDevice; }
};

// Where -o path sends the report; an empty path for standard output.
Output OutputOf(const QString& path);

// The log read that the output would take the place of or go onto the end
// of (-o naming the log, a link to it or another name of it, or standard
// output added to it): empty when it is none of them.
QString LogAt(const Output& output, const QStringList& logs);

// Where the report is written: whole or not at all, since a half-written
// report would look complete. A link at its place is replaced in the same
// way, never written through.
class Destination {
public:
    explicit Destination(const Output& output);
    ~Destination();

    Result open();
    // What the report is written to: a write the system takes only part of
    // is carried on until it is whole or fails with the system's reason.
    QIODevice& device();
    // The last of the report leaves Qt's buffer before the file takes the
    // report's name; refused, the report is not committed.
    Result commit();

private:
    QIODevice& target();

    const Output output_;
    const bool ontoLink_;
    QSaveFile file_;
    QFile standardOutput_;
    std::unique_ptr<QIODevice> wholeWrites_;
};

} // namespace Report
