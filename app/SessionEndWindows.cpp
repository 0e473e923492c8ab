// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a Windows session: when Windows logs off or shuts down, Qt
// answers WM_QUERYENDSESSION without closing a window (so no quit question
// is put) and, on WM_ENDSESSION, emits aboutToQuit before Windows ends the
// program. That is when the log is closed, without a quit record.
#include "app/SessionEnd.h"

#include "ui/MainWindow.h"

#include <QCoreApplication>

SessionEnd::SessionEnd(MainWindow& mainWindow)
    : mainWindow_(mainWindow)
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::closeLog);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::signalArrived() { }
