// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"

#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int EndingSignals[] = { SIGTERM, SIGHUP, SIGINT };

// A signal handler may do next to nothing; it hands the signal over to the
// event loop through this pipe.
int SignalPipe[2] = { -1, -1 };

extern "C" void OnEndingSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(MainWindow& mainWindow)
    : mainWindow_(mainWindow)
{
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("kxb36: no pipe for the end of the session");
        return;
    }
    notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
    struct sigaction action { };
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals)
        ::sigaction(signal, &action, nullptr);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionEnd::closeLog);
}

SessionEnd::~SessionEnd()
{
    if (!notifier_)
        return;
    for (const int signal : EndingSignals)
        std::signal(signal, SIG_DFL);
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void SessionEnd::signalArrived()
{
    char bytes[16];
    while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) { }
    // exit(), not quit(): quit() would ask the main window to close, and so
    // put the quit question to a pupil who is not there.
    QCoreApplication::exit(0);
}
