// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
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

    // Buttons of message boxes with their text alone. Desktops without a theme
    // of their own ask for icons on them, and Qt then searches the icon theme's
    // folders for each kind of button the first time it makes one: a third of the
    // clock warning's cost at start-up.
    class PlainButtonsStyle : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;

        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
            QStyleHintReturn* data) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 0;
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    };

    // The text of a box, shown as typed. It cannot be selected, as in a message
    // box of the system; a selectable text would also be laid out through a text
    // document, several times over while the box finds its size.
    void SetText(QMessageBox& box, const QString& text)
    {
        // The program's face (UseDesktopFaceThatDraws), where Qt on Windows
        // would give the box the system's message face by name.
        box.setFont(QApplication::font());
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::NoTextInteraction);
        box.setText(text);
    }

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
        QMessageBox box(icon, ApplicationTitle, QString(), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("messageBox"));
        SetText(box, text);
        Run(box, x, y);
    }

} // namespace

void ShowMessage(const QString& text) { ShowOk(text, QMessageBox::NoIcon, -1, -1); }

void ShowMessageAt(const QString& text, int x, int y) { ShowOk(text, QMessageBox::NoIcon, x, y); }

void ShowWarning(const QString& text) { ShowOk(text, QMessageBox::Warning, -1, -1); }

void ShowError(const QString& text) { ShowOk(text, QMessageBox::Critical, -1, -1); }

Answer Ask(const QString& text)
{
    QuestionBox box(QMessageBox::Information,
        QCoreApplication::translate("Messages", "Information"), QString(),
        QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("questionBox"));
    SetText(box, text);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    Exec(box);
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes))
        return Answer::Yes;
    if (clicked == box.button(QMessageBox::No))
        return Answer::No;
    return Answer::Closed;
}

void UsePlainButtons()
{
    if (!dynamic_cast<PlainButtonsStyle*>(QApplication::style()))
        QApplication::setStyle(new PlainButtonsStyle(QApplication::style()));
}

} // namespace Messages
