// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
class TKXB36f1;

// The end of the session (logout, shutdown, or the program stopped from
// outside with SIGTERM, SIGHUP or SIGINT) ends the program at once, without
// the quit question and without a quit record, since nobody confirmed
// quitting. Whatever was running finishes first, so a batch whose time
// message was open is still recorded; then the results log is closed.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(TKXB36f1& mainWindow);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void SignalArrived();
    void CloseLog();

    TKXB36f1& mainWindow_;
    QSocketNotifier* notifier_ = nullptr;
};
