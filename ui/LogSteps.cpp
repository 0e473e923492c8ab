// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's steps of start-up, the end of a batch and quitting, and
// the clock warning that comes before the log is opened.
#include "ui/MainWindow.h"

#include "records/ComputerLog.h"
#include "records/LogLocation.h"
#include "records/LogRecord.h"
#include "records/Pupil.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"

#include <utility>

namespace {

void ShowFailure(const QString& text) { Messages::showError(text + QLatin1Char('.')); }

void ShowOutcome(const ComputerLog::Outcome& outcome)
{
    // The records are safe in the home folder's log: a warning, not an error.
    if (!outcome.folderMissed.isEmpty())
        Messages::showWarning(outcome.folderMissed);
    if (!outcome.failure.isEmpty())
        ShowFailure(outcome.failure);
}

// This computer's log, bound to its place on first use: the shared results
// folder named in the system-wide settings, or the home folder.
ComputerLog& Bound(std::unique_ptr<ComputerLog>& log, const Seams& seams)
{
    if (!log)
        log = std::make_unique<ComputerLog>(seams.logFolder,
            LogLocation::SharedFolder(seams.settingsFile), seams.hostName, seams.lockFolder);
    return *log;
}

// The pupil dialog's boxes as they are when the record is written: after a
// Quit they still hold what was typed last.
LogRecord::PupilDetails CurrentPupil(const PupilDialog* dialog)
{
    if (!dialog)
        return {};
    const Pupil pupil = dialog->currentPupil();
    return { pupil.surname, pupil.firstName, pupil.age, pupil.monthsSinceBirthday, pupil.group };
}

} // namespace

void MainWindow::showClockWarning()
{
    // One reading, so that a start just before midnight cannot show the date
    // of one day with the time of the next.
    Messages::showMessage(LogRecord::ClockWarningText(seams_.now()));
}

void MainWindow::openLog() { ShowOutcome(Bound(resultsLog_, seams_).open()); }

void MainWindow::writeLogRecord(int seconds)
{
    appendToLog(LogRecord::RecordLine(
        seams_.now(), CurrentPupil(pupilDialog_), batch_.operation(), seconds));
}

void MainWindow::writeBatchRecords(int seconds)
{
    // One reading of the clock and of the pupil for both files, so that each
    // fact line names its batch's line exactly.
    const QDateTime reading = seams_.now();
    const LogRecord::PupilDetails pupil = CurrentPupil(pupilDialog_);
    if (appendToLog(LogRecord::RecordLine(reading, pupil, batch_.operation(), seconds)))
        writeFactLines(reading, pupil);
}

bool MainWindow::appendToLog(const QByteArray& line)
{
    // The log may have become free since start-up: the other copy of the
    // program has quit, or the pupil has been given the right to write it.
    const ComputerLog::Outcome outcome = Bound(resultsLog_, seams_).append(line);
    ShowOutcome(outcome);
    return outcome.failure.isEmpty();
}

void MainWindow::closeLog()
{
    // A log that never opened has nothing to close; its records were
    // reported as they failed.
    if (!resultsLog_ || !resultsLog_->isOpen())
        return;
    const QString failure = closeLogQuietly();
    if (!failure.isEmpty())
        ShowFailure(failure);
}

QString MainWindow::closeLogQuietly()
{
    // The session ends with a batch's time message still open: its line goes
    // in now, as there may be no later. Nobody is left to read a failure.
    if (const auto seconds = std::exchange(unrecordedBatchSeconds_, std::nullopt))
        (void)Bound(resultsLog_, seams_)
            .append(LogRecord::RecordLine(
                seams_.now(), CurrentPupil(pupilDialog_), batch_.operation(), *seconds));
    return resultsLog_ ? resultsLog_->close() : QString();
}
