// SPDX-License-Identifier: GPL-3.0-or-later
// Quitting: the Quit button and a close request from outside ask the same
// question; only a Yes ends the program.
#include "ui/MainWindow.h"

#include "lines/LogRecord.h"
#include "ui/Messages.h"

#include <QCloseEvent>
#include <QCoreApplication>

bool MainWindow::askToQuit()
{
    const Messages::Answer answer
        = Messages::Ask(tr("Do not close if you just want to give someone else a turn.\n"
                           "Close program?"));
    if (answer == Messages::Answer::Yes) {
        writeLogRecord(LogRecord::QuitSeconds);
        closeLog();
        // exit(), not quit(): quit() would first ask every window to close.
        QCoreApplication::exit(0);
        return true;
    }
    Messages::ShowMessage(tr("If you want to give someone else a turn,\n"
                             "or if you are leaving computer,\n"
                             "click on Change User."));
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Windows ends a session by asking every window to close once the log
    // is closed: the program ends without a question.
    if (sessionEnded_ || askToQuit())
        event->accept();
    else
        event->ignore();
}
