// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Operation.h"
#include "drill/ProblemGenerator.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The rules of a batch, without any window: the twenty rows with their
// problems and what each answer box holds, the current row, "Go!", the idle
// preview between batches, the key filter, the hint timer's rules and the
// batch's time.
//
// A window shows the rows and passes on what the pupil does: each edit of an
// answer box, each typed character for the key filter, each tick of the hint
// timer. Every change of the model is reported as it happens, in the order it
// happens, so that the window can follow step by step (the focus moves when a
// focused box is hidden or disabled).
class BatchModel : public QObject {
    Q_OBJECT

public:
    static constexpr int RowCount = 20;
    // How long the hint timer waits on a row before passing it over.
    static constexpr int HintMilliseconds = 15000;
    // The box text of a row that is not yet current.
    static inline const QString Unanswered = QStringLiteral(" ?");

    struct Row {
        QString question; // "7 x 8 ="
        QString answer; // "56"
        QString boxText = Unanswered;
        bool shown = true; // the problem and its box
        bool boxEnabled = true;
        // A focused batch's row just passed over: the problem is shown with
        // its answer ("7 x 9 = 63"), without its box.
        bool answerShown = false;
    };

    // How long digits typed right after a row was passed over in a focused
    // batch are dropped: they were meant for the row passed.
    static constexpr std::uint32_t LateDigitsMilliseconds = 1000;

    // How a row of a finished batch went, for the facts file.
    struct Answer {
        int left = 0;
        int right = 0;
        // From the row becoming current ("Go!" for row 1, the previous row
        // passed for the others) to the row being passed.
        std::uint32_t milliseconds = 0;
        // Times the box came to hold a text that typing more digits can no
        // longer turn into the answer.
        std::uint32_t wrongTries = 0;
        // Passed over by the hint timer or by row 1's first key, not answered.
        bool passedOver = false;
    };

    // The characters the Enter and Backspace keys type into an answer box.
    static constexpr char16_t Enter = u'\r';
    static constexpr char16_t Backspace = u'\b';

    // What becomes of a character typed into an answer box.
    enum class KeyVerdict {
        Pass,
        Discard, // the box never sees it
        Blank, // Enter: the box gets a blank, and the box is wiped
    };

    // tickCount: a millisecond counter; elapsed times are unsigned 32-bit
    // differences, right across a wrap of the counter.
    BatchModel(
        std::uint32_t seed, std::function<std::uint32_t()> tickCount, QObject* parent = nullptr);

    // ---- What the window shows ----
    const Row& row(int row) const { return rows_[row - 1]; }
    // The row awaiting an answer, 1 to 20; 0 before the first batch and after
    // a finished one. An abandoned batch leaves it where it was.
    int currentRow() const { return currentRow_; }
    bool inBatch() const { return inBatch_; }
    // The status beside "Go!" reads as during a batch.
    bool batchLook() const { return batchLook_; }
    bool goEnabled() const { return goEnabled_; }
    bool operationChoosable() const { return operationChoosable_; }
    Operation operation() const { return operation_; }
    bool hintTimerRunning() const { return hintTimerRunning_; }
    // The rows of the batch under way or last finished, as far as passed.
    const std::array<Answer, RowCount>& answers() const { return answers_; }

    // ---- What the pupil and the platform do ----
    // The operation of the next batch, chosen between batches; shows a new
    // preview in it.
    void chooseOperation(Operation operation);
    // Rows 1 to 4 with sample problems and " ?" in disabled boxes.
    void showIdlePreview();
    void hideRows5To20();
    // Start-up, after its previews: the first problem made afterwards is free
    // of the no-repeat rules.
    void forgetLastProblem() { generator_.forgetLastProblem(); }

    void go();
    // A focused batch: these twenty problems instead of twenty drawn at
    // random. A row passed over in it shows its answer (answerShown) until
    // the window calls answerSeen(), and the digits typed just as it was
    // passed are dropped.
    void go(const QList<Problem>& problems);
    bool focusedBatch() const { return focused_; }
    // The answer of a row passed over has been shown long enough.
    void answerSeen(int row);
    // A character typed into the current row's box, before the box sees it.
    KeyVerdict keyTyped(QChar character);
    // The pupil changed the text of a box: typed, deleted or pasted.
    void boxEdited(int row, const QString& text);
    void hintTimerTicked();
    // "Change User" during a batch, once the pupil agreed to give it up.
    void abandon();
    // After the end of a batch has been reported and handed on: back to the
    // idle look with a new preview, the operation choosable again.
    void returnToIdle();

    // A pupil finished the pupil dialog with Done, or left it with Quit.
    void pupilChosen();
    void pupilLeft();

signals:
    void rowChanged(int row);
    void boxFocusRequested(int row);
    void lookChanged(bool batchLook);
    void goEnabledChanged(bool enabled);
    void operationChoosableChanged(bool choosable);
    void hintTimerRestarted();
    void hintTimerStopped();
    // A focused batch's row passed over now shows its answer; the window
    // calls answerSeen() about two seconds later.
    void answerShownFor(int row);
    // Row 20 answered: the batch is over. The window reports the time and
    // records the batch, then calls returnToIdle().
    void batchFinished(int seconds);

private:
    Row& rowAt(int row) { return rows_[row - 1]; }
    void setBoxText(int row, const QString& text);
    // The check after every change of a box's text.
    void boxChanged(int row);
    void passRow(int row);
    void start(const QList<Problem>& problems);
    void setCurrentRow(int row);
    void setLook(bool batchLook);
    void setGoEnabled(bool enabled);
    void setOperationChoosable(bool choosable);
    void stopHintTimer();
    void restartHintTimer();

    std::array<Row, RowCount> rows_;
    std::array<Answer, RowCount> answers_;
    // When the current row became current, and whether its box holds a text
    // that cannot become the answer.
    std::uint32_t rowStartTicks_ = 0;
    bool deadEnd_ = false;
    ProblemGenerator generator_;
    std::function<std::uint32_t()> tickCount_;
    Operation operation_ = Operation::Addition;
    int currentRow_ = 0;
    bool inBatch_ = false;
    bool batchLook_ = false;
    bool goEnabled_ = true;
    bool operationChoosable_ = true;
    bool timedOut_ = false;
    bool enterPressed_ = false;
    bool hintTimerRunning_ = true;
    // Set by Quit in the pupil dialog, cleared by Done: without a pupil the
    // preview leaves "Go!" disabled.
    bool noPupil_ = false;
    std::uint32_t startTicks_ = 0;
    bool focused_ = false;
    // When the last row of a focused batch was passed over, if it was.
    std::optional<std::uint32_t> passedOverTicks_;
};
