// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/BatchModel.h"
#include "drill/ScoreRing.h"
#include "files/Result.h"
#include "lines/LogRecord.h"
#include "log/BatchRecorder.h"
#include "practice/PracticeSettings.h"
#include "ui/Seams.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <random>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class PracticeHistory;
class PupilDialog;
class ScoreWindow;
struct Pupil;

// The main window: the twenty problem rows, the pupil panel and the buttons.
// It shows the batch model's state and passes on what the pupil does; the
// rules of a batch are the model's. It also runs the end of a batch (the
// time, the score and what the batch recorder reports), the change of pupil
// and quitting. Its member functions are written in one file per concern:
//   MainWindow.cpp        creation, layout, start-up, first activation, resizing
//   MainWindowBatch.cpp   showing the model, "Go!", the operation, a batch's end
//   AnswerBoxes.cpp       the answer boxes' keys and edits
//   ChangeOfPupil.cpp     "Change User" and the pupil the dialog reports
//   LogSteps.cpp          the clock warning and the results log
//   PracticeSteps.cpp     focused practice: the settings, the facts read, the next batch
//   Quitting.cpp          the quit question and close requests
//   HelpMessages.cpp      the help, about and nines buttons
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const Seams& seams, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other windows are created after this one; start-up hands them over.
    void setCompanions(
        PupilDialog* pupilDialog, ScoreWindow* multiplicationScores, ScoreWindow* additionScores);

    const BatchModel& batch() const { return batch_; }
    // True until the first activation has placed the windows and a pupil has
    // left the first pupil dialog.
    bool firstActivationPending() const { return firstActivationPending_; }
    // The initials of the last pupil who finished the dialog with Done.
    const QString& pupilInitials() const { return pupilInitials_; }
    // The facts focused practice has read; null until a pupil of focused
    // practice pressed Done.
    const PracticeHistory* practiceHistory() const { return practiceHistory_.get(); }
    // The last row of the score grids that entries use.
    int lastScoreRow() const { return scoreRing_.lastRow(); }

    // Enters a finished batch in the score window of its operation.
    void recordScore(
        Operation operation, const QString& initials, const QString& group, int seconds);
    // Appends one record to the results log, with the pupil dialog's texts.
    void writeLogRecord(int seconds);
    void closeLog();
    // The session ends: the log is closed without a message box, and from
    // now on a request to close the window (as Windows' log-off turns into)
    // is granted without the quit question, since nobody is there to answer.
    Result endSession();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MainWindow.cpp
    void buildControls();
    void startUp();
    void firstActivation();
    void keepCornerButtonsInPlace();
    // Sets the window's outer size, frame included.
    static void setOuterSize(QWidget* window, int width, int height);

    // MainWindowBatch.cpp
    void connectBatch();
    void showRow(int row);
    void showLook(bool batchLook);
    void go();
    void chooseOperation(Operation operation);
    void finishBatch(int seconds);

    // AnswerBoxes.cpp
    void answerBoxEdited(int row);

    // ChangeOfPupil.cpp
    void changeUser();
    void showPupil(const Pupil& pupil);
    void showNoPupil();

    // LogSteps.cpp
    void showClockWarning();
    void openLog();
    // The log and the recorder of finished batches, bound to the log's place
    // on first use.
    ComputerLog& computerLog();
    BatchRecorder& batchRecorder();
    // The pupil dialog's details as they stand now.
    LogRecord::PupilDetails currentPupil() const;
    // Closes the log without a message box.
    Result closeLogQuietly();
    // Tells the pupil what a batch's end reported.
    void showRecordsOutcome(const BatchRecorder::Outcome& outcome);

    // PracticeSteps.cpp
    // At each Done: the practice for this pupil, and the facts read anew.
    void choosePractice(const Pupil& pupil);
    // The problems of the next batch in focused practice; none where the
    // random rules hold.
    QList<Problem> focusedProblems();
    // After a batch of focused practice: its facts count at once, and the
    // sentence the time message adds ("You now know 57 of the 100..."), or
    // an empty text.
    QString practiceAfterBatch(const QByteArray& factsBlock);

    // Quitting.cpp: true when the pupil confirmed and the program ends.
    bool askToQuit();

    // HelpMessages.cpp
    void showHelp();
    void showAbout();
    void showNinesHint();

    Seams seams_;
    BatchModel batch_;
    ScoreRing scoreRing_;
    std::unique_ptr<ComputerLog> computerLog_;
    std::unique_ptr<BatchRecorder> batchRecorder_;
    PracticeSettings practice_;
    std::unique_ptr<PracticeHistory> practiceHistory_;
    QString pupilKey_;
    std::mt19937 practiceEngine_;
    QString pupilInitials_;
    bool firstActivationPending_ = true;
    bool firstActivationRunning_ = false;
    bool sessionEnded_ = false;

    PupilDialog* pupilDialog_ = nullptr;
    ScoreWindow* multiplicationScores_ = nullptr;
    ScoreWindow* additionScores_ = nullptr;

    QPushButton* goButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* ninesButton_ = nullptr;
    QPushButton* changeUserButton_ = nullptr;
    QRadioButton* additionButton_ = nullptr;
    QRadioButton* multiplicationButton_ = nullptr;
    std::array<QLabel*, BatchModel::RowCount> problemLabels_ {};
    std::array<QLineEdit*, BatchModel::RowCount> answerBoxes_ {};
    QFrame* pupilPanel_ = nullptr;
    QLabel* pupilNameLabel_ = nullptr;
    QLabel* pupilGroupLabel_ = nullptr;
    QLabel* monthsLabel_ = nullptr;
    QFrame* changeUserPanel_ = nullptr;
    QPlainTextEdit* changeUserAdvice_ = nullptr;
    QTimer* hintTimer_ = nullptr;
};
