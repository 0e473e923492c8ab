// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
class MainWindow;

// The end of the session (logout, shutdown, or the program stopped from
// outside with SIGTERM, SIGHUP or SIGINT; on Windows, logging off or
// shutting down) ends the program at once, without
// the quit question and without a quit record, since nobody confirmed
// quitting. Every finished batch is on disk since its last answer, even one
// whose time message is still open; the results log is closed.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(MainWindow& mainWindow);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void signalArrived();
    void closeLog();

    MainWindow& mainWindow_;
    QSocketNotifier* notifier_ = nullptr;
};
