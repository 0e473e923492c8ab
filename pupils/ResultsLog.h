// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The results log as an open file that only ever grows. One copy of the
// program writes to it at a time: the file stays locked from open() to
// close(), while other programs can still read it. Every line reaches the
// disk before append() returns, so a crash or a power cut loses no finished
// batch.
//
// Each operation returns the failure's text, or an empty text when it
// succeeded: "File not found", "Invalid filename", "Too many open files",
// "File access denied" or "I/O error N".
class ResultsLog {
public:
    explicit ResultsLog(QString path);
    ~ResultsLog();
    ResultsLog(const ResultsLog&) = delete;
    ResultsLog& operator=(const ResultsLog&) = delete;

    const QString& path() const { return path_; }
    bool isOpen() const { return fd_ >= 0; }

    // Opens the file at its end, creating it empty when there is none.
    [[nodiscard]] QString open();
    // Appends one whole line, which must end in CR LF.
    [[nodiscard]] QString append(const QByteArray& line);
    [[nodiscard]] QString close();

    // The text of a failure with this errno value.
    static QString ErrorText(int error);
    // The failure of a write to a log that is not open.
    static QString NotOpenText();

private:
    // Notes what the next line must start with so that it does not continue
    // a line torn by an earlier crash or a full disk.
    [[nodiscard]] int FindTornLine();

    QString path_;
    int fd_ = -1;
    QByteArray lineStart_;
};
