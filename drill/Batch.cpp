// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of twenty problems: "Go!", the idle preview between batches, the
// choice of operation, and the end of a batch.
#include "app/KXB36u1.h"

#include "app/Messages.h"
#include "pupils/KXB36u2.h"
#include "pupils/ScoreWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

void SetLook(QLabel* laGo, const QString& caption, const QColor& background)
{
    laGo->setText(caption);
    laGo->setAlignment(Qt::AlignCenter);
    QPalette palette = laGo->palette();
    palette.setColor(QPalette::Window, background);
    laGo->setPalette(palette);
}

void ShowIdleLook(QLabel* laGo)
{
    SetLook(laGo, QStringLiteral("<<--- Click to start exercise."), QColor(0, 255, 0));
}

void ShowBatchLook(QLabel* laGo)
{
    SetLook(laGo, QStringLiteral("There is no penalty for mistakes."),
            laGo->palette().color(QPalette::Button));
}

// What a screen reader announces for an answer box: its problem as a pupil
// says it, "7 times 8" for "7 x 8 =" and "3 plus 9" for "3 + 9 =".
QString SpokenProblem(QString question)
{
    question.replace(QStringLiteral(" x "), QStringLiteral(" times "))
        .replace(QStringLiteral(" + "), QStringLiteral(" plus "));
    if (question.endsWith(QStringLiteral(" =")))
        question.chop(2);
    return question;
}

void Raise(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

void TKXB36f1::buGoClick()
{
    SetFinished = false;
    paChangeUser->hide();
    rbAdd->setEnabled(false);
    rbMult->setEnabled(false);
    CurrentRow = 1;
    TimedOut = false;
    StartBatch();
    ShowBatchLook(laGo);
}

void TKXB36f1::StartBatch()
{
    // All twenty problems are made before any box is touched.
    for (int k = 1; k <= 20; ++k) {
        const TurProb problem = MakeProblem(OpMode);
        ShowQuestion(k, problem.Question);
        ExpectedAnswer[k] = problem.Answer;
    }
    for (int k = 1; k <= 20; ++k) {
        la[k]->show();
        e[k]->show();
        e[k]->setText(QStringLiteral(" ?"));
        e[k]->setEnabled(k == 1);
    }
    BatchStartTicks = seams().tickCount();
    e[1]->setText(QString());
    e[1]->setFocus();
}

void TKXB36f1::ShowIdlePreview()
{
    ShowIdleLook(laGo);
    TimedOut = false;
    for (int k = 1; k <= 4; ++k)
        la[k]->show();
    // These problems are for show only, but they do count as the previous
    // problem for the next one made.
    for (int k = 1; k <= 4; ++k)
        ShowQuestion(k, MakeProblem(OpMode).Question);
    for (int k = 1; k <= 4; ++k) {
        e[k]->show();
        e[k]->setText(QStringLiteral(" ?"));
        e[k]->setEnabled(false);
    }
    buGo->setEnabled(true);
}

void TKXB36f1::HideRows5To20()
{
    for (int k = 5; k <= 20; ++k) {
        e[k]->hide();
        e[k]->setAccessibleName(QString());
        la[k]->hide();
    }
}

void TKXB36f1::rbAddClick()
{
    ChooseOperation(OpAddition, additScores());
}

void TKXB36f1::rbMultClick()
{
    ChooseOperation(OpMultiplication, multScores());
}

void TKXB36f1::ChooseOperation(int op, QWidget* scoreWindow)
{
    OpMode = op;
    ShowIdlePreview();
    HideRows5To20();
    // The operation's scores come in front, and the pupil goes on at "Go!".
    if (!FirstActivation) {
        Raise(scoreWindow);
        Raise(this);
        buGo->setFocus();
    }
}

void TKXB36f1::ShowQuestion(int k, const QString& question)
{
    la[k]->setText(question);
    e[k]->setAccessibleName(SpokenProblem(question));
    // Wide enough for its problem, which can be wider than the designed 65.
    la[k]->resize(std::max(65, la[k]->sizeHint().width()), la[k]->height());
}

void TKXB36f1::FinishBatch()
{
    CurrentRow = 0;
    Timer1->stop();
    SetFinished = true;
    // Unsigned 32-bit difference: right across a wrap of the tick counter.
    const std::uint32_t elapsed = seams().tickCount() - BatchStartTicks;
    const int seconds = static_cast<int>(elapsed / 1000);
    Messages::ShowMessagePos(QStringLiteral("It took ") + QString::number(seconds)
                                 + QStringLiteral(" seconds to answer the questions."),
                             x() + 60, y() + 120);
    RecordScore(OpMode, pupilDialog()->eGrp->text(), seconds);
    paChangeUser->show();
    WriteLogRecord(seconds);
    rbAdd->setEnabled(true);
    rbMult->setEnabled(true);
    buChangeUser->setEnabled(true);
    ShowIdlePreview();
    HideRows5To20();
    buGo->setFocus();
}
