// SPDX-License-Identifier: GPL-3.0-or-later
// The answer boxes: each typed character goes through the batch model's key
// filter before the box sees it, and each change of a box's text goes to the
// model, which decides what becomes of the row.
#include "ui/MainWindow.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The character a key types into a box, or a null character for a key that
// types none (arrows, Home, End, Delete, Tab, shortcuts).
QChar TypedCharacter(const QKeyEvent* keyEvent)
{
    switch (keyEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(BatchModel::Enter);
    case Qt::Key_Backspace:
        return QChar(BatchModel::Backspace);
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = keyEvent->text();
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
        return {};
    return text.at(0);
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QChar typed = TypedCharacter(static_cast<QKeyEvent*>(event));
    if (!box || typed.isNull())
        return QWidget::eventFilter(watched, event);

    switch (batch_.keyTyped(typed)) {
    case BatchModel::KeyVerdict::Pass:
        return false;
    case BatchModel::KeyVerdict::Discard:
        return true; // the box never sees it
    case BatchModel::KeyVerdict::Blank:
        box->insert(QStringLiteral(" "));
        return true;
    }
    return false;
}

void MainWindow::answerBoxEdited(int row)
{
    // The window's own showing of the model changes the boxes too; only a
    // text the model does not know yet is the pupil's edit. Read the box
    // itself: a nested change may have replaced the text already.
    const QString text = answerBoxes_[row - 1]->text();
    if (text != batch_.row(row).boxText)
        batch_.boxEdited(row, text);
}
