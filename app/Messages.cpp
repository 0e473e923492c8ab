// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace Messages {
namespace {

// A question box that tells a close through the title bar (Cancel) from
// Escape (No); a plain QMessageBox treats both as No.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// The window the last box handed the activation back to. A box opened right
// after, before that window has become active again, belongs to it too.
QPointer<QWidget> handedBackTo;

// Runs a box modally. Like a box owned by the window that was active, it
// hands the activation back to that window when it closes.
int Exec(QMessageBox& box)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    if (!owner || !owner->isVisible())
        owner = handedBackTo;
    // A bare X server activates nothing by itself; keys must reach the box.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    const int result = box.exec();
    if (owner && owner->isVisible()) {
        owner->activateWindow();
        handedBackTo = owner;
    }
    return result;
}

void Run(QMessageBox& box, int x, int y)
{
    if (x >= 0 || y >= 0) {
        box.adjustSize();
        const QPoint where = box.pos();
        box.move(x >= 0 ? x : where.x(), y >= 0 ? y : where.y());
    }
    Exec(box);
}

void ShowOk(const QString& text, QMessageBox::Icon icon, int x, int y)
{
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    Run(box, x, y);
}

} // namespace

void ShowMessage(const QString& text)
{
    ShowOk(text, QMessageBox::NoIcon, -1, -1);
}

void ShowMessagePos(const QString& text, int x, int y)
{
    ShowOk(text, QMessageBox::NoIcon, x, y);
}

void ShowError(const QString& text)
{
    ShowOk(text, QMessageBox::Critical, -1, -1);
}

void ShowWarning(const QString& text)
{
    ShowOk(text, QMessageBox::Warning, -1, -1);
}

int MessageDlg(const QString& text)
{
    QuestionBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    Exec(box);
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes))
        return mrYes;
    if (clicked == box.button(QMessageBox::No))
        return mrNo;
    return mrCancel;
}

} // namespace Messages
