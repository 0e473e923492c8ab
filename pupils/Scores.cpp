// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a finished batch in the score window of its operation.
#include "app/KXB36u1.h"

#include "pupils/ScoreWindow.h"

void TKXB36f1::RecordScore(int op, const QString& groupText, int seconds)
{
    ScoreWindow* window = op == OpMultiplication ? static_cast<ScoreWindow*>(multScores())
                                                 : static_cast<ScoreWindow*>(additScores());
    const ScoreRing::Placement placement = Scores.Advance(op);
    window->SetRow(placement.entryRow, QString::number(seconds), UserInitials, groupText);
    window->SetRow(placement.blankRow, QString(), QString(), QString());

    // A multiplication entry brings its window in front of the addition
    // window, and the main window takes over again.
    if (op == OpMultiplication) {
        window->raise();
        window->activateWindow();
        raise();
        activateWindow();
    }
}
