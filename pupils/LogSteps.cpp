// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's steps of start-up, the end of a batch and quitting, and
// the clock warning that comes before the log is opened.
#include "app/KXB36u1.h"

#include "app/Messages.h"
#include "pupils/KXB36u2.h"
#include "pupils/LogRecord.h"
#include "pupils/ResultsLog.h"

#include <QDir>
#include <QLineEdit>

namespace {

void ShowFailure(const QString& text) { Messages::ShowError(text + QLatin1Char('.')); }

// The log in the seams' folder, bound to its path on first use.
ResultsLog& Bound(std::unique_ptr<ResultsLog>& log, const Seams& seams)
{
    if (!log)
        log = std::make_unique<ResultsLog>(
            QDir(seams.logFolder).filePath(QLatin1String(LogRecord::FileName)));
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

void TKXB36f1::OpenLog()
{
    const QString failure = Bound(LogFile, seams()).open();
    if (!failure.isEmpty())
        ShowFailure(failure);
}

void TKXB36f1::WriteLogRecord(int seconds)
{
    const QByteArray line
        = LogRecord::RecordLine(seams().now(), CurrentPupil(pupilDialog()), OpMode, seconds);
    ResultsLog& log = Bound(LogFile, seams());
    // The log may have become free since start-up: the other copy of the
    // program has quit, or the pupil has been given the right to write it.
    const QString failure
        = log.isOpen() || log.open().isEmpty() ? log.append(line) : ResultsLog::NotOpenText();
    if (!failure.isEmpty())
        ShowFailure(failure);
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
