// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/BatchModel.h"
#include "lines/LogRecord.h"
#include "log/ComputerLog.h"

#include <QDateTime>
#include <QString>

#include <array>

// What a finished batch leaves on disk: its line in the results log, then its
// problems' block in the facts file beside it, both from one reading of the
// clock taken the moment the last row is answered. They are written before
// the pupil is told the time, so that a crash, a closed session or a time
// message left open overnight neither loses the batch nor dates it wrongly.
// No window: the main window shows what it returns.
class BatchRecorder {
public:
    explicit BatchRecorder(ComputerLog& log);

    // What the pupil is told once the time and the score are shown.
    struct Outcome {
        // The shared folder was missed (once a run), as ComputerLog words it;
        // empty otherwise.
        QString folderMissed;
        // Whether the batch's line reached the log.
        Result logged;
        // Whether the facts file was written; a failure only the first time
        // in a run, since the batch itself is safe in the log.
        Result factsKept;
        QString factsPath;
        // The batch's facts block as written (empty when its line did not
        // reach the log), for focused practice to count at once.
        QByteArray factsBlock;
    };

    [[nodiscard]] Outcome recordBatch(const QDateTime& reading,
        const LogRecord::PupilDetails& pupil, Operation operation, int seconds,
        const std::array<BatchModel::Answer, BatchModel::RowCount>& answers);

    // The seconds a finished batch's line holds. 999 in that field marks a
    // quit for every reader of the log, so a batch that took 999 whole
    // seconds (at least 999, less than 1000) is written as 1000.
    static int loggedSeconds(int seconds);

private:
    ComputerLog& computerLog_;
    bool factsFailureTold_ = false;
};
