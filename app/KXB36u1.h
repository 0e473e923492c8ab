// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Seams.h"
#include "drill/ProblemGenerator.h"
#include "pupils/ScoreRing.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class ComputerLog;
class TKXB36f2;
class TKXB36FMultScores;
class TKXB36fAdditScores;

// The main window: the twenty problem rows, the pupil panel and the buttons.
// It holds all drill state, the score rings and the open results log. Its
// handlers are spread over one file per concern:
//   app/KXB36u1.cpp          creation, layout, first activation, resizing
//   app/Quitting.cpp         the quit question and close requests
//   app/HelpMessages.cpp     the help, about and nines buttons
//   drill/Batch.cpp          "Go!", the idle preview, the operation, a batch's end
//   drill/AnswerEntry.cpp    the key filter, the answer check, the hint timer
//   pupils/ChangeOfPupil.cpp "Change User"
//   pupils/Scores.cpp        entering a finished batch in a score window
//   pupils/LogSteps.cpp      the clock warning and the results log
class TKXB36f1 : public QWidget {
    Q_OBJECT

public:
    explicit TKXB36f1(const Seams& seams, QWidget* parent = nullptr);
    ~TKXB36f1() override;

    // The other windows are created after this one; start-up hands them over.
    void setCompanions(TKXB36f2* pupilDialog, TKXB36FMultScores* multScores,
                       TKXB36fAdditScores* additScores);

    // ---- Controls, named as their objectName ----
    QPushButton* buGo = nullptr;
    QLabel* laGo = nullptr;
    QPushButton* buQuit = nullptr;
    QPushButton* buCopyright = nullptr;
    QPushButton* buHelp = nullptr;
    QPushButton* buNinesHelp = nullptr;
    QPushButton* buChangeUser = nullptr;
    QRadioButton* rbAdd = nullptr;
    QRadioButton* rbMult = nullptr;
    std::array<QLabel*, 21> la{};    // la[1] .. la[20]
    std::array<QLineEdit*, 21> e{};  // e[1] .. e[20]
    QFrame* paUser = nullptr;
    QLabel* laUser = nullptr;
    QLabel* laGrp = nullptr;
    QLabel* laMSB = nullptr;
    QFrame* paChangeUser = nullptr;
    QPlainTextEdit* meChangeUser = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- Drill state ----
    bool SetFinished = false;
    bool FirstActivation = false;
    bool TimedOut = false;
    bool EnterPressed = false;
    std::uint8_t CurrentRow = 0;
    int OpMode = 0;
    std::uint32_t BatchStartTicks = 0;
    std::array<QString, 21> ExpectedAnswer; // [1] .. [20]
    ProblemGenerator Generator;

    // ---- Pupil and scores ----
    QString UserInitials;
    ScoreRing Scores;

    // ---- Results log ----
    std::unique_ptr<ComputerLog> LogFile;

    // ---- Operations called across concerns ----
    TurProb MakeProblem(int op);
    void StartBatch();
    void ShowIdlePreview();
    void HideRows5To20();
    void FinishBatch();
    void RecordScore(int op, const QString& groupText, int seconds);
    void ShowClockWarning();
    void OpenLog();
    void WriteLogRecord(int seconds);
    void CloseLog();
    int ScreenPixelsPerInch() const;

    // ---- Handlers ----
    void FormCreate();
    void FormActivate();
    void FormResize();
    void buGoClick();
    void rbAddClick();
    void rbMultClick();
    void e1KeyPress(QLineEdit* box, QChar& key);
    void eChange(int k); // the change handler of box e[k]
    void Timer1Timer();
    void buQuitClick();
    void buChangeUserClick();
    void buHelpClick();
    void buCopyrightClick();
    void buNinesHelpClick();

    const Seams& seams() const { return seams_; }
    TKXB36f2* pupilDialog() const { return KXB36f2; }
    TKXB36FMultScores* multScores() const { return KXB36FMultScores; }
    TKXB36fAdditScores* additScores() const { return KXB36fAdditScores; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ChooseOperation(int op, QWidget* scoreWindow);
    void ShowQuestion(int k, const QString& question);
    void PassRow(int k);
    // The quit question; true when the pupil confirmed and the program ends.
    bool AskToQuit();
    // Sets the window's outer size, frame included.
    void SetOuterSize(QWidget* window, int width, int height);

    Seams seams_;
    TKXB36f2* KXB36f2 = nullptr;
    TKXB36FMultScores* KXB36FMultScores = nullptr;
    TKXB36fAdditScores* KXB36fAdditScores = nullptr;
    bool firstActivationRunning_ = false;
};
