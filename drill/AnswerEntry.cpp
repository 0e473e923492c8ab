// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry: what a pupil may type into an answer box, the check after
// every change of a box, and the hint timer that passes a problem left
// unanswered for fifteen seconds.
#include "app/KXB36u1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr char16_t Enter = u'\r';
constexpr char16_t Backspace = u'\b';

// The character a key types into a box, or a null character for a key that
// types none (arrows, Home, End, Delete, Tab, shortcuts).
QChar TypedCharacter(const QKeyEvent* keyEvent)
{
    switch (keyEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(Enter);
    case Qt::Key_Backspace:
        return QChar(Backspace);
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

bool IsRowPassedOnTimeOut(int k)
{
    return k != 10 && k != 20;
}

} // namespace

bool TKXB36f1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    QChar key = TypedCharacter(static_cast<QKeyEvent*>(event));
    if (!box || key.isNull())
        return QWidget::eventFilter(watched, event);

    const QChar typed = key;
    e1KeyPress(box, key);
    if (key.isNull())
        return true; // discarded: the box never sees it
    if (key != typed) {
        box->insert(QString(key));
        return true;
    }
    return false;
}

void TKXB36f1::e1KeyPress(QLineEdit*, QChar& key)
{
    EnterPressed = false;
    const char16_t c = key.unicode();
    if (c == Enter) {
        // The blank that replaces Enter makes the change handler wipe the box.
        EnterPressed = true;
        key = QChar(u' ');
        return;
    }
    const bool passes = (c >= u'0' && c <= u'9') || c == Backspace || c == u'Q' || c == u'q';
    if (!passes)
        key = QChar();
}

void TKXB36f1::eChange(int k)
{
    if (k == 1)
        buGo->setEnabled(false);
    if (EnterPressed)
        e[k]->setText(QString());
    // Read the text again: a nested run above may have changed everything.
    const QString text = e[k]->text();
    if (text == ExpectedAnswer[k] || (IsRowPassedOnTimeOut(k) && TimedOut))
        PassRow(k);
}

void TKXB36f1::PassRow(int k)
{
    la[k]->hide();
    e[k]->hide();
    // A passed row is gone for a screen reader too.
    e[k]->setAccessibleName(QString());
    if (k == 20) {
        FinishBatch();
        return;
    }
    QLineEdit* next = e[k + 1];
    next->setEnabled(true);
    TimedOut = false;
    next->setText(QString());
    next->setFocus();
    CurrentRow = static_cast<std::uint8_t>(k + 1);
    Timer1->stop();
    Timer1->start();
}

void TKXB36f1::Timer1Timer()
{
    TimedOut = true;
    if ((CurrentRow >= 2 && CurrentRow <= 9) || (CurrentRow >= 11 && CurrentRow <= 19))
        e[CurrentRow]->setText(QStringLiteral("-"));
}
