// SPDX-License-Identifier: GPL-3.0-or-later
// Quitting: the Quit button and a close request from outside ask the same
// question; only a Yes ends the program.
#include "app/KXB36u1.h"

#include "app/Messages.h"

#include <QCloseEvent>
#include <QCoreApplication>

bool TKXB36f1::AskToQuit()
{
    const int answer = Messages::MessageDlg(
        QStringLiteral("Do not close if you just want to give someone else a turn.\n"
                       "Close program?"));
    if (answer == Messages::mrYes) {
        WriteLogRecord(999);
        CloseLog();
        // exit(), not quit(): quit() would first ask every window to close.
        QCoreApplication::exit(0);
        return true;
    }
    Messages::ShowMessage(QStringLiteral("If you want to give someone else a turn,\n"
                                         "or if you are leaving computer,\n"
                                         "click on Change User."));
    return false;
}

void TKXB36f1::buQuitClick()
{
    AskToQuit();
}

void TKXB36f1::closeEvent(QCloseEvent* event)
{
    if (AskToQuit())
        event->accept();
    else
        event->ignore();
}
