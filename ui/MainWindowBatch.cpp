// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a batch: showing the model's rows and status,
// "Go!", the choice of operation, and the end of a batch with its time, score
// and log record.
#include "ui/MainWindow.h"

#include "ui/Messages.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

void SetLook(QLabel* status, const QString& caption, const QColor& background)
{
    status->setText(caption);
    status->setAlignment(Qt::AlignCenter);
    QPalette palette = status->palette();
    palette.setColor(QPalette::Window, background);
    status->setPalette(palette);
}

void ShowIdleLook(QLabel* status)
{
    SetLook(status, MainWindow::tr("<<--- Click to start exercise."), QColor(0, 255, 0));
}

// How long a focused batch's row passed over shows its answer.
constexpr int AnswerShownMilliseconds = 2000;

void ShowBatchLook(QLabel* status, bool focused)
{
    SetLook(status,
        focused ? MainWindow::tr("Your own practice. No penalty for mistakes.")
                : MainWindow::tr("There is no penalty for mistakes."),
        status->palette().color(QPalette::Button));
}

// What a screen reader announces for an answer box: its problem as a pupil
// says it, "7 times 8" for "7 x 8 =" and "3 plus 9" for "3 + 9 =".
QString SpokenProblem(QString question)
{
    question
        .replace(
            QStringLiteral(" x "), QLatin1Char(' ') + MainWindow::tr("times") + QLatin1Char(' '))
        .replace(
            QStringLiteral(" + "), QLatin1Char(' ') + MainWindow::tr("plus") + QLatin1Char(' '));
    if (question.endsWith(QStringLiteral(" =")))
        question.chop(2);
    return question;
}

// A problem as the pupil's language writes it: "7 x 8 =" in English,
// "7 · 8 =" in German, "7 × 8 =" in French, Spanish and Dutch.
QString ShownQuestion(QString question)
{
    return question.replace(QStringLiteral(" x "),
        QLatin1Char(' ')
            + MainWindow::tr("x", "the multiplication sign, as this language's schools write it")
            + QLatin1Char(' '));
}

void Raise(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

void MainWindow::connectBatch()
{
    connect(&batch_, &BatchModel::rowChanged, this, &MainWindow::showRow);
    connect(&batch_, &BatchModel::boxFocusRequested, this,
        [this](int row) { answerBoxes_[row - 1]->setFocus(); });
    connect(&batch_, &BatchModel::lookChanged, this, &MainWindow::showLook);
    connect(&batch_, &BatchModel::goEnabledChanged, goButton_, &QPushButton::setEnabled);
    connect(&batch_, &BatchModel::operationChoosableChanged, this, [this](bool choosable) {
        additionButton_->setEnabled(choosable);
        multiplicationButton_->setEnabled(choosable);
    });
    connect(&batch_, &BatchModel::hintTimerRestarted, hintTimer_, [this] {
        hintTimer_->stop();
        hintTimer_->start();
    });
    connect(&batch_, &BatchModel::hintTimerStopped, hintTimer_, &QTimer::stop);
    connect(&batch_, &BatchModel::batchFinished, this, &MainWindow::finishBatch);
    connect(&batch_, &BatchModel::answerShownFor, this, [this](int row) {
        QTimer::singleShot(AnswerShownMilliseconds, this, [this, row] { batch_.answerSeen(row); });
    });
}

void MainWindow::showRow(int row)
{
    const BatchModel::Row& shown = batch_.row(row);
    QLabel* label = problemLabels_[row - 1];
    QLineEdit* box = answerBoxes_[row - 1];
    // A row passed over in a focused batch shows its answer for a while.
    const QString question = shown.answerShown
        ? ShownQuestion(shown.question) + QLatin1Char(' ') + shown.answer
        : ShownQuestion(shown.question);
    if (label->text() != question) {
        label->setText(question);
        // Wide enough for its problem, which can be wider than the designed 65.
        label->resize(std::max(65, label->sizeHint().width()), label->height());
    }
    label->setVisible(shown.shown);
    box->setVisible(shown.shown && !shown.answerShown);
    box->setEnabled(shown.boxEnabled);
    box->setText(shown.boxText);
    // A row out of sight is gone for a screen reader too.
    const QString spoken = shown.shown ? SpokenProblem(shown.question) : QString();
    if (box->accessibleName() != spoken)
        box->setAccessibleName(spoken);
}

void MainWindow::showLook(bool batchLook)
{
    if (batchLook)
        ShowBatchLook(statusLabel_, batch_.focusedBatch());
    else
        ShowIdleLook(statusLabel_);
}

void MainWindow::go()
{
    changeUserPanel_->hide();
    if (const QList<Problem> problems = focusedProblems(); !problems.isEmpty())
        batch_.go(problems);
    else
        batch_.go();
}

void MainWindow::chooseOperation(Operation operation)
{
    batch_.chooseOperation(operation);
    // The operation's scores come in front, and the pupil goes on at "Go!".
    if (!firstActivationPending_) {
        Raise(operation == Operation::Addition ? additionScores_ : multiplicationScores_);
        Raise(this);
        goButton_->setFocus();
    }
}

void MainWindow::finishBatch(int seconds)
{
    // On disk first, at the moment of the last answer; the pupil hears of
    // any failure after the time and the score.
    const BatchRecorder::Outcome recorded = batchRecorder().recordBatch(
        seams_.now(), currentPupil(), batch_.operation(), seconds, batch_.answers());
    QString message = tr("It took %n seconds to answer the questions.", nullptr, seconds);
    if (const QString known = practiceAfterBatch(recorded.factsBlock); !known.isEmpty())
        message += QLatin1Char('\n') + known;
    Messages::ShowMessageAt(message, x() + 60, y() + 120);
    recordScore(batch_.operation(), pupilInitials_, pupilDialog_->currentPupil().group, seconds);
    changeUserPanel_->show();
    showRecordsOutcome(recorded);
    changeUserButton_->setEnabled(true);
    batch_.returnToIdle();
    goButton_->setFocus();
}

void MainWindow::recordScore(
    Operation operation, const QString& initials, const QString& group, int seconds)
{
    ScoreWindow* window
        = operation == Operation::Multiplication ? multiplicationScores_ : additionScores_;
    const ScoreRing::Placement placement = scoreRing_.advance(operation);
    window->setRow(placement.entryRow, QString::number(seconds), initials, group);
    window->setRow(placement.blankRow, QString(), QString(), QString());

    // A multiplication entry brings its window in front of the addition
    // window, and the main window takes over again.
    if (operation == Operation::Multiplication) {
        Raise(window);
        Raise(this);
    }
}
