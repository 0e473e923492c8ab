// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's steps of start-up, the end of a batch and quitting, and
// the clock warning that comes before the log is opened.
#include "app/KXB36u1.h"

#include "app/Messages.h"
#include "pupils/ComputerLog.h"
#include "pupils/KXB36u2.h"
#include "pupils/LogLocation.h"
#include "pupils/LogRecord.h"

#include <QLineEdit>

namespace {

void ShowFailure(const QString& text) { Messages::ShowError(text + QLatin1Char('.')); }

void ShowOutcome(const ComputerLog::Outcome& outcome)
{
    // The records are safe in the home folder's log: a warning, not an error.
    if (!outcome.folderMissed.isEmpty())
        Messages::ShowWarning(outcome.folderMissed);
    if (!outcome.failure.isEmpty())
        ShowFailure(outcome.failure);
}

// This computer's log, bound to its place on first use: the shared results
// folder named in the system-wide settings, or the home folder.
ComputerLog& Bound(std::unique_ptr<ComputerLog>& log, const Seams& seams)
{
    if (!log)
        log = std::make_unique<ComputerLog>(
            seams.logFolder, LogLocation::SharedFolder(seams.settingsFile), seams.hostName);
    return *log;
}

LogRecord::PupilDetails CurrentPupil(const TKXB36f2* dialog)
{
    if (!dialog)
        return {};
    return { dialog->eSNam->text(), dialog->eFNam->text(), dialog->eAge->text(),
        dialog->MonthsSinceBirthText, dialog->eGrp->text() };
}

} // namespace

void TKXB36f1::ShowClockWarning()
{
    // One reading, so that a start just before midnight cannot show the date
    // of one day with the time of the next.
    Messages::ShowMessage(LogRecord::ClockWarningText(seams().now()));
}

void TKXB36f1::OpenLog() { ShowOutcome(Bound(LogFile, seams()).open()); }

void TKXB36f1::WriteLogRecord(int seconds)
{
    const QByteArray line
        = LogRecord::RecordLine(seams().now(), CurrentPupil(pupilDialog()), OpMode, seconds);
    // The log may have become free since start-up: the other copy of the
    // program has quit, or the pupil has been given the right to write it.
    ShowOutcome(Bound(LogFile, seams()).append(line));
}

void TKXB36f1::CloseLog()
{
    // A log that never opened has nothing to close; its records were
    // reported as they failed.
    if (!LogFile || !LogFile->isOpen())
        return;
    const QString failure = LogFile->close();
    if (!failure.isEmpty())
        ShowFailure(failure);
}
