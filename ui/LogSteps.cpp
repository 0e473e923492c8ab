// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's steps of start-up, the end of a batch and quitting, and
// the clock warning that comes before the log is opened.
#include "ui/MainWindow.h"

#include "common/ClockWarning.h"
#include "lines/LogRecord.h"
#include "log/ComputerLog.h"
#include "log/LogLocation.h"
#include "pupils/Pupil.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"

#include <QDir>

namespace {

void ShowFailure(const QString& text) { Messages::ShowError(text + QLatin1Char('.')); }

void ShowOutcome(const ComputerLog::Outcome& outcome)
{
    // The records are safe in the home folder's log: a warning, not an error.
    if (!outcome.folderMissed.isEmpty())
        Messages::ShowWarning(outcome.folderMissed);
    if (!outcome.result.ok())
        ShowFailure(outcome.result.error());
}

} // namespace

void MainWindow::showClockWarning()
{
    // One reading, so that a start just before midnight cannot show the date
    // of one day with the time of the next.
    Messages::ShowMessage(ClockWarningText(seams_.now()));
}

ComputerLog& MainWindow::computerLog()
{
    // The shared results folder named in the system-wide settings, or the
    // home folder.
    if (!computerLog_)
        computerLog_ = std::make_unique<ComputerLog>(seams_.logFolder,
            LogLocation::SharedFolder(seams_.settingsFile), seams_.hostName, seams_.lockFolder);
    return *computerLog_;
}

BatchRecorder& MainWindow::batchRecorder()
{
    if (!batchRecorder_)
        batchRecorder_ = std::make_unique<BatchRecorder>(computerLog());
    return *batchRecorder_;
}

LogRecord::PupilDetails MainWindow::currentPupil() const
{
    // The pupil dialog's boxes as they are when the record is written: after
    // a Quit they still hold what was typed last.
    if (!pupilDialog_)
        return {};
    const Pupil pupil = pupilDialog_->currentPupil();
    return { pupil.surname, pupil.firstName, pupil.age, pupil.monthsSinceBirthday, pupil.group };
}

void MainWindow::openLog() { ShowOutcome(computerLog().open()); }

void MainWindow::writeLogRecord(int seconds)
{
    ShowOutcome(computerLog().append(
        LogRecord::RecordLine(seams_.now(), currentPupil(), batch_.operation(), seconds)));
}

void MainWindow::showRecordsOutcome(const BatchRecorder::Outcome& outcome)
{
    ShowOutcome({ outcome.folderMissed, outcome.logged });
    if (!outcome.factsKept.ok())
        Messages::ShowError(
            tr("The times of each problem could not be kept in %1: %2.")
                .arg(QDir::toNativeSeparators(outcome.factsPath), outcome.factsKept.error()));
}

void MainWindow::closeLog()
{
    // A log that never opened has nothing to close; its records were
    // reported as they failed.
    if (!computerLog_ || !computerLog_->isOpen())
        return;
    if (const Result closed = closeLogQuietly(); !closed.ok())
        ShowFailure(closed.error());
}

Result MainWindow::endSession()
{
    sessionEnded_ = true;
    return closeLogQuietly();
}

Result MainWindow::closeLogQuietly()
{
    // Every finished batch is on disk since its last answer.
    return computerLog_ ? computerLog_->close() : Result();
}
