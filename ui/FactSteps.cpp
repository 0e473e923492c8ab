// SPDX-License-Identifier: GPL-3.0-or-later
// The facts file: the problems of each finished batch, one line each, written
// beside the results log right after the batch's line.
#include "ui/MainWindow.h"

#include "records/ComputerLog.h"
#include "records/FactRecord.h"
#include "ui/Messages.h"

#include <QDir>

namespace {

QList<FactRecord::Fact> FactsOf(const BatchModel& batch)
{
    QList<FactRecord::Fact> facts;
    int row = 0;
    for (const BatchModel::Answer& answer : batch.answers()) {
        ++row;
        facts.append({ row, answer.left, answer.right, answer.milliseconds, answer.wrongTries,
            answer.passedOver });
    }
    return facts;
}

} // namespace

void MainWindow::writeFactLines(const QDateTime& reading, const LogRecord::PupilDetails& pupil)
{
    // Beside the log wherever the log is, and only while this copy of the
    // program holds the log: a second copy writes neither file.
    if (!resultsLog_)
        return;
    const QString failure = resultsLog_->appendFacts(
        FactRecord::BlockLines(reading, pupil, batch_.operation(), FactsOf(batch_)));
    // The batch and its line in the log are safe: the pupil hears of the
    // facts file once in a run, not after every batch.
    if (failure.isEmpty() || factsFailureShown_)
        return;
    factsFailureShown_ = true;
    Messages::showError(tr("The times of each problem could not be kept in %1: %2.")
                            .arg(QDir::toNativeSeparators(resultsLog_->factsPath()), failure));
}
