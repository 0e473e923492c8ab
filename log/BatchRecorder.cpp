// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/BatchRecorder.h"

#include "lines/FactRecord.h"

#include <QList>

namespace {

QList<FactRecord::Fact> FactsOf(const std::array<BatchModel::Answer, BatchModel::RowCount>& answers)
{
    QList<FactRecord::Fact> facts;
    int row = 0;
    for (const BatchModel::Answer& answer : answers) {
        ++row;
        facts.append({ row, answer.left, answer.right, answer.milliseconds, answer.wrongTries,
            answer.passedOver });
    }
    return facts;
}

} // namespace

BatchRecorder::BatchRecorder(ComputerLog& log)
    : computerLog_(log)
{
}

int BatchRecorder::loggedSeconds(int seconds)
{
    return seconds == LogRecord::QuitSeconds ? LogRecord::QuitSeconds + 1 : seconds;
}

BatchRecorder::Outcome BatchRecorder::recordBatch(const QDateTime& reading,
    const LogRecord::PupilDetails& pupil, Operation operation, int seconds,
    const std::array<BatchModel::Answer, BatchModel::RowCount>& answers)
{
    Outcome outcome;
    // The log may have become free since start-up: the other copy of the
    // program has quit, or the pupil has been given the right to write it.
    const ComputerLog::Outcome logged = computerLog_.append(
        LogRecord::RecordLine(reading, pupil, operation, loggedSeconds(seconds)));
    outcome.folderMissed = logged.folderMissed;
    outcome.logged = logged.result;
    // Facts lines without their batch's line would name a batch that is not
    // in the log.
    if (!outcome.logged.ok())
        return outcome;
    outcome.factsBlock = FactRecord::BlockLines(reading, pupil, operation, FactsOf(answers));
    const Result kept = computerLog_.appendFacts(outcome.factsBlock);
    if (!kept.ok() && !factsFailureTold_) {
        factsFailureTold_ = true;
        outcome.factsKept = kept;
        outcome.factsPath = computerLog_.factsPath();
    }
    return outcome;
}
