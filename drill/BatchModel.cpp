// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/BatchModel.h"

namespace {

// Rows 10 and 20 wait for their right answer however long it takes. Row 1
// is passed differently: by whatever the pupil types next once the timer has
// ticked on it.
bool PassedOnTimeOut(int row) { return row != 10 && row != 20; }

// A text that no more digits can turn into the answer: a wrong digit, or one
// too many. An empty box can still become anything.
bool IsDeadEnd(const QString& text, const QString& answer)
{
    return !text.isEmpty() && !answer.startsWith(text);
}

} // namespace

BatchModel::BatchModel(
    std::uint32_t seed, std::function<std::uint32_t()> tickCount, QObject* parent)
    : QObject(parent)
    , tickCount_(std::move(tickCount))
{
    generator_.seed(seed);
    // The rows as the window is designed, before the first preview.
    for (Row& row : rows_)
        row.question = QStringLiteral("5 x 8=");
}

void BatchModel::chooseOperation(Operation operation)
{
    operation_ = operation;
    showIdlePreview();
    hideRows5To20();
}

void BatchModel::showIdlePreview()
{
    setLook(false);
    timedOut_ = false;
    for (int k = 1; k <= 4; ++k) {
        rowAt(k).shown = true;
        rowAt(k).answerShown = false;
        emit rowChanged(k);
    }
    // These problems are for show only, but they do count as the previous
    // problem for the next one made.
    for (int k = 1; k <= 4; ++k) {
        rowAt(k).question = generator_.makeProblem(operation_).question;
        emit rowChanged(k);
    }
    for (int k = 1; k <= 4; ++k) {
        setBoxText(k, Unanswered);
        rowAt(k).boxEnabled = false;
        emit rowChanged(k);
    }
    setGoEnabled(!noPupil_);
}

void BatchModel::hideRows5To20()
{
    for (int k = 5; k <= RowCount; ++k) {
        rowAt(k).shown = false;
        rowAt(k).answerShown = false;
        emit rowChanged(k);
    }
}

void BatchModel::go()
{
    // All twenty problems are made before any box is touched.
    QList<Problem> problems;
    for (int k = 1; k <= RowCount; ++k)
        problems.append(generator_.makeProblem(operation_));
    focused_ = false;
    start(problems);
}

void BatchModel::go(const QList<Problem>& problems)
{
    focused_ = true;
    start(problems);
}

void BatchModel::start(const QList<Problem>& problems)
{
    inBatch_ = true;
    passedOverTicks_.reset();
    setOperationChoosable(false);
    setCurrentRow(1);
    timedOut_ = false;
    for (int k = 1; k <= RowCount; ++k) {
        const Problem& problem = problems.at(k - 1);
        rowAt(k).question = problem.question;
        rowAt(k).answer = problem.answer;
        answers_[k - 1] = { problem.left, problem.right };
        emit rowChanged(k);
    }
    for (int k = 1; k <= RowCount; ++k) {
        rowAt(k).shown = true;
        rowAt(k).answerShown = false;
        emit rowChanged(k);
        setBoxText(k, Unanswered);
        rowAt(k).boxEnabled = k == 1;
        emit rowChanged(k);
    }
    // The hint timer is left as it is: it still runs in the first batch
    // after start-up, and stays stopped after a finished or abandoned batch.
    startTicks_ = tickCount_();
    rowStartTicks_ = startTicks_;
    deadEnd_ = false;
    setBoxText(1, QString());
    emit boxFocusRequested(1);
    setLook(true);
}

void BatchModel::answerSeen(int row)
{
    if (!rowAt(row).answerShown)
        return;
    rowAt(row).answerShown = false;
    rowAt(row).shown = false;
    emit rowChanged(row);
}

BatchModel::KeyVerdict BatchModel::keyTyped(QChar character)
{
    enterPressed_ = false;
    const char16_t c = character.unicode();
    if (c == Enter) {
        // The blank that stands in for Enter makes the box's check wipe it.
        enterPressed_ = true;
        return KeyVerdict::Blank;
    }
    const bool digit = c >= u'0' && c <= u'9';
    if (digit && passedOverTicks_ && tickCount_() - *passedOverTicks_ < LateDigitsMilliseconds)
        return KeyVerdict::Discard;
    const bool passes = digit || c == Backspace || c == u'Q' || c == u'q';
    return passes ? KeyVerdict::Pass : KeyVerdict::Discard;
}

void BatchModel::boxEdited(int row, const QString& text)
{
    if (rowAt(row).boxText == text)
        return;
    rowAt(row).boxText = text;
    // Only what the pupil types counts as a try: not the blank that stands
    // in for Enter, nor the hint timer's "-".
    if (inBatch_ && row == currentRow_ && !enterPressed_) {
        const bool deadEnd = IsDeadEnd(text, rowAt(row).answer);
        if (deadEnd && !deadEnd_)
            ++answers_[row - 1].wrongTries;
        deadEnd_ = deadEnd;
    }
    boxChanged(row);
}

void BatchModel::setBoxText(int row, const QString& text)
{
    if (rowAt(row).boxText == text)
        return;
    rowAt(row).boxText = text;
    if (inBatch_ && row == currentRow_)
        deadEnd_ = IsDeadEnd(text, rowAt(row).answer);
    emit rowChanged(row);
    boxChanged(row);
}

void BatchModel::boxChanged(int row)
{
    // Any change of box 1, even the preview's, disables "Go!" until the
    // preview enables it again.
    if (row == 1)
        setGoEnabled(false);
    // While Enter was the last key typed, every change of a box wipes it,
    // the changes of the next preview and the next batch included.
    if (enterPressed_)
        setBoxText(row, QString());
    // Read the text again: the wiping above may have passed the row already.
    const Row& current = rowAt(row);
    if (current.boxText == current.answer || (PassedOnTimeOut(row) && timedOut_))
        passRow(row);
}

void BatchModel::passRow(int row)
{
    if (inBatch_ && row == currentRow_) {
        // Unsigned 32-bit differences: right across a wrap of the tick counter.
        const std::uint32_t now = tickCount_();
        Answer& answer = answers_[row - 1];
        answer.milliseconds = now - rowStartTicks_;
        answer.passedOver = rowAt(row).boxText != rowAt(row).answer;
        rowStartTicks_ = now;
        deadEnd_ = false;
        // In a focused batch the pupil sees the answer of a fact passed
        // over, which comes back in the next batch.
        if (focused_ && answer.passedOver) {
            passedOverTicks_ = now;
            rowAt(row).answerShown = true;
            rowAt(row).boxEnabled = false;
            emit answerShownFor(row);
        }
    }
    if (!rowAt(row).answerShown)
        rowAt(row).shown = false;
    emit rowChanged(row);
    if (row == RowCount) {
        setCurrentRow(0);
        stopHintTimer();
        inBatch_ = false;
        const std::uint32_t elapsed = tickCount_() - startTicks_;
        emit batchFinished(static_cast<int>(elapsed / 1000));
        return;
    }
    const int next = row + 1;
    rowAt(next).boxEnabled = true;
    emit rowChanged(next);
    timedOut_ = false;
    setBoxText(next, QString());
    emit boxFocusRequested(next);
    setCurrentRow(next);
    restartHintTimer();
}

void BatchModel::hintTimerTicked()
{
    timedOut_ = true;
    // Between batches (row 0) and on row 1 no pass-over mark shows. The timer
    // ticks on row 1 only in the first batch after start-up, since a finished
    // or abandoned batch stops the timer and only passing a row starts it.
    if (currentRow_ >= 2 && PassedOnTimeOut(currentRow_))
        setBoxText(currentRow_, QStringLiteral("-"));
}

void BatchModel::abandon()
{
    // An abandoned batch leaves no trace: no time, no score, no log record.
    stopHintTimer();
    hideRows5To20();
    showIdlePreview();
    // The next pupil may choose the operation before the next batch.
    setOperationChoosable(true);
    inBatch_ = false;
}

void BatchModel::returnToIdle()
{
    setOperationChoosable(true);
    showIdlePreview();
    hideRows5To20();
}

void BatchModel::pupilChosen()
{
    noPupil_ = false;
    setGoEnabled(true);
}

void BatchModel::pupilLeft()
{
    noPupil_ = true;
    setGoEnabled(false);
}

void BatchModel::setCurrentRow(int row) { currentRow_ = row; }

void BatchModel::setLook(bool batchLook)
{
    batchLook_ = batchLook;
    emit lookChanged(batchLook);
}

void BatchModel::setGoEnabled(bool enabled)
{
    goEnabled_ = enabled;
    emit goEnabledChanged(enabled);
}

void BatchModel::setOperationChoosable(bool choosable)
{
    operationChoosable_ = choosable;
    emit operationChoosableChanged(choosable);
}

void BatchModel::stopHintTimer()
{
    hintTimerRunning_ = false;
    emit hintTimerStopped();
}

void BatchModel::restartHintTimer()
{
    hintTimerRunning_ = true;
    emit hintTimerRestarted();
}
