// SPDX-License-Identifier: GPL-3.0-or-later
// What the results log does alike on every system: its line rules and the
// texts of its failures. ResultsLogPosix.cpp and ResultsLogWindows.cpp hold
// the file handling of each.
#include "records/ResultsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The number a write to a log that is not open has always reported.
constexpr int NotOpenError = 103;

} // namespace

const QByteArray ResultsLog::CutShortMark = QByteArrayLiteral(" (cut short)");
const QByteArray ResultsLog::LineEnd = QByteArrayLiteral("\r\n");

ResultsLog::ResultsLog(QString path)
    : path_(std::move(path))
{
}

ResultsLog::ResultsLog(const QString& folder, QString subfolder, QString fileName)
    : path_(QDir(folder).filePath(subfolder + QLatin1Char('/') + fileName))
    , folder_(folder)
    , subfolder_(std::move(subfolder))
    , fileName_(std::move(fileName))
{
}

QByteArray ResultsLog::LineStartAfter(const QByteArray& tail)
{
    if (tail.isEmpty() || tail.endsWith('\n'))
        return {};
    if (tail.endsWith('\r'))
        return QByteArrayLiteral("\n");
    return CutShortMark + LineEnd;
}

QString ResultsLog::FileNotFoundText()
{
    return QCoreApplication::translate("ResultsLog", "File not found");
}

QString ResultsLog::InvalidFilenameText()
{
    return QCoreApplication::translate("ResultsLog", "Invalid filename");
}

QString ResultsLog::TooManyOpenFilesText()
{
    return QCoreApplication::translate("ResultsLog", "Too many open files");
}

QString ResultsLog::AccessDeniedText()
{
    return QCoreApplication::translate("ResultsLog", "File access denied");
}

QString ResultsLog::IoErrorText(int number)
{
    return QCoreApplication::translate("ResultsLog", "I/O error %1").arg(number);
}

QString ResultsLog::NotOpenText() { return IoErrorText(NotOpenError); }

QString ResultsLog::NotRegularText()
{
    return QCoreApplication::translate("ResultsLog", "Not a regular file");
}

QString ResultsLog::pathBeside(const QString& fileName) const
{
    if (inSharedFolder())
        return QDir(folder_).filePath(subfolder_ + QLatin1Char('/') + fileName);
    // A link to a log not made yet names no file until the log is opened.
    const QString real = QFileInfo(path_).canonicalFilePath();
    return QFileInfo(real.isEmpty() ? path_ : real).dir().filePath(fileName);
}

QString ResultsLog::LinkText(const QString& name)
{
    return QCoreApplication::translate("ResultsLog", "%1 is a link").arg(name);
}

QString ResultsLog::HardLinkText(const QString& name)
{
    return QCoreApplication::translate("ResultsLog", "%1 has another name too (a hard link)")
        .arg(name);
}

QString ResultsLog::CutShortPath(const QString& logPath)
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
