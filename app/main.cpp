// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/DisplayChoice.h"
#include "app/ScreenFit.h"
#include "app/SessionEnd.h"
#include "common/Language.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    if (const auto status = CommandLine::AnswerBeforeDisplay(argc, argv))
        return *status;
    ApplyDisplayChoice();
#ifndef Q_OS_WIN
    // A Windows desktop names no display: the program always has one there.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb");
    // An empty DISPLAY, as a terminal over SSH without X forwarding may
    // have, names no display either.
    if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
            "kxb36: no display found; start it from a desktop, or under "
            "a virtual one with: xvfb-run -a kxb36\n");
        return 1;
    }
#endif
    std::optional<QApplication> application;
    ScreenFit::MakeApplication(application, argc, argv);
    // A computer set up for another language than its pupils read can be told
    // which one to speak: "--lang de". Installed first, so that a mistake on
    // the command line is said in it, or in the desktop's language.
    Language::Install(Language::Match(CommandLine::Language(QCoreApplication::arguments())));
    if (const auto status = CommandLine::RefuseUnknown(QCoreApplication::arguments()))
        return *status;
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kxb36"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/kxb36-48.png"));
    icon.addFile(QStringLiteral(":/kxb36-256.png"));
    QApplication::setWindowIcon(icon);
    Seams seams = Seams::real();
    seams.practiceMode = CommandLine::Practice(QCoreApplication::arguments());
    Program program(seams);
    SessionEnd sessionEnd(*program.mainWindow);
    program.run();
    return QApplication::exec();
}
