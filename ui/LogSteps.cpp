// The results log's steps of start-up, the end of a batch and quitting, and
// the clock warning that comes before the log is opened.
#include "ui/MainWindow.h"

#include "records/LogRecord.h"
#include "records/Pupil.h"
#include "records/ResultsLog.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"

#include <QDir>

namespace {

void ShowFailure(const QString& text) { Messages::showError(text + QLatin1Char('.')); }

// The log in the seams' folder, bound to its path on first use.
ResultsLog& Bound(std::unique_ptr<ResultsLog>& log, const Seams& seams)
{
    if (!log)
        log = std::make_unique<ResultsLog>(
            QDir(seams.logFolder).filePath(QLatin1String(LogRecord::FileName)));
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

void MainWindow::openLog()
{
    const QString failure = Bound(resultsLog_, seams_).open();
    if (!failure.isEmpty())
        ShowFailure(failure);
}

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
    ResultsLog& log = Bound(resultsLog_, seams_);
    // The log may have become free since start-up: the other copy of the
    // program has quit, or the pupil has been given the right to write it.
    const QString failure
        = log.isOpen() || log.open().isEmpty() ? log.append(line) : ResultsLog::NotOpenText();
    if (!failure.isEmpty())
        ShowFailure(failure);
    return failure.isEmpty();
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
    // The facts file's failures were told as they happened; closing it never
    // stands in the way of quitting.
    if (factsFile_)
        (void)factsFile_->close();
    return resultsLog_ ? resultsLog_->close() : QString();
}
