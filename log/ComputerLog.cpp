// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/ComputerLog.h"

#include "files/FileErrors.h"
#include "lines/FactRecord.h"
#include "lines/LogRecord.h"
#include "log/LogLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ComputerLog::ComputerLog(
    QString homeFolder, QString sharedFolder, QString hostName, QString lockFolder)
    : homeFolder_(std::move(homeFolder))
    , sharedFolder_(std::move(sharedFolder))
    , hostFolder_(LogLocation::HostFolderName(hostName))
    , lock_(std::move(lockFolder))
    , usesShared_(!sharedFolder_.isEmpty())
{
    resultsLog_ = usesShared_ ? sharedFile(QLatin1String(LogRecord::FileName))
                              : std::make_unique<ResultsLog>(LogLocation::HomeLogPath(homeFolder_));
}

std::unique_ptr<ResultsLog> ComputerLog::sharedFile(const QString& name) const
{
    // Any pupil account may make files in the shared folder: none of them
    // may turn this account's records into a file of its own.
    return std::make_unique<ResultsLog>(sharedFolder_, hostFolder_, name);
}

Result ComputerLog::openShared()
{
    if (!QDir::isAbsolutePath(sharedFolder_))
        return Result::failure(FileErrors::InvalidFilenameText());
    // The shared folder itself is never made here: missing, it is most
    // likely a network folder that is not mounted, and a folder made in its
    // place would hide the records from the teacher.
    if (!QFileInfo(sharedFolder_).isDir())
        return Result::failure(FileErrors::FileNotFoundText());
    // The computer's folder is made by the log when it is missing.
    return resultsLog_->open();
}

Result ComputerLog::fallBack(const QString& why, Outcome& outcome)
{
    (void)resultsLog_->close();
    usesShared_ = false;
    resultsLog_ = std::make_unique<ResultsLog>(LogLocation::HomeLogPath(homeFolder_));
    outcome.folderMissed = folderMissedText(sharedFolder_, why, resultsLog_->path());
    return resultsLog_->open();
}

ComputerLog::Outcome ComputerLog::open()
{
    Outcome outcome;
    // A second copy in this account runs without a log, and makes none.
    if (!lock_.take()) {
        outcome.result = Result::failure(FileErrors::AccessDeniedText());
        return outcome;
    }
    if (!usesShared_) {
        outcome.result = resultsLog_->open();
        return outcome;
    }
    if (const Result opened = openShared(); !opened.ok())
        outcome.result = fallBack(opened.error(), outcome);
    return outcome;
}

ComputerLog::Outcome ComputerLog::append(const QByteArray& line)
{
    Outcome outcome;
    if (!resultsLog_->isOpen() && !lock_.take()) {
        outcome.result = Result::failure(FileErrors::NotOpenText());
        return outcome;
    }
    if (usesShared_) {
        Result written = resultsLog_->isOpen() ? Result() : openShared();
        if (written.ok())
            written = resultsLog_->append(line);
        if (written.ok())
            return outcome;
        outcome.result = fallBack(written.error(), outcome);
        if (!outcome.result.ok())
            return outcome;
    } else if (!resultsLog_->isOpen() && !resultsLog_->open().ok()) {
        outcome.result = Result::failure(FileErrors::NotOpenText());
        return outcome;
    }
    outcome.result = resultsLog_->append(line);
    return outcome;
}

Result ComputerLog::close()
{
    // The facts file's failures were told as they happened; closing it never
    // stands in the way of quitting.
    if (factsLog_)
        (void)factsLog_->close();
    Result closed = resultsLog_->close();
    lock_.release();
    return closed;
}

QString ComputerLog::factsPath() const
{
    return resultsLog_->pathBeside(QLatin1String(FactRecord::FileName));
}

Result ComputerLog::appendFacts(const QByteArray& block)
{
    // A second copy of the program writes neither file.
    if (!resultsLog_->isOpen())
        return {};
    // The log may have moved to the home folder since the last batch.
    const QString path = factsPath();
    if (!factsLog_ || factsLog_->path() != path) {
        if (factsLog_)
            (void)factsLog_->close();
        factsLog_ = usesShared_ ? sharedFile(QLatin1String(FactRecord::FileName))
                                : std::make_unique<ResultsLog>(path);
    }
    if (Result opened = factsLog_->isOpen() ? Result() : factsLog_->open(); !opened.ok())
        return opened;
    return factsLog_->append(block);
}

QString ComputerLog::folderMissedText(
    const QString& folder, const QString& why, const QString& home)
{
    return QCoreApplication::translate("ComputerLog",
        "The shared results folder %1 cannot be reached (%2).\n"
        "Results are kept on this computer, in %3, for now. "
        "Please tell your teacher.")
        .arg(folder, why, QDir::toNativeSeparators(home));
}
