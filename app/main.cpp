#include "app/DisplayChoice.h"
#include "app/SessionEnd.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    ApplyDisplayChoice();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool needsDisplay = !platform || QByteArray(platform).startsWith("xcb");
    if (needsDisplay && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
            "kxb36: no display found; start it from a desktop, or under "
            "a virtual one with: xvfb-run -a kxb36\n");
        return 1;
    }
    QApplication application(argc, argv);
    // A computer set up for another language than its pupils read can be told
    // which one to speak: "--lang de".
    QCommandLineParser parser;
    const QCommandLineOption languageOption(QStringLiteral("lang"),
        QCoreApplication::translate(
            "main", "Speak LANGUAGE (de, en, es, fr, nl) instead of the desktop's language."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(languageOption);
    parser.addHelpOption();
    parser.process(application);
    Language::install(parser.value(languageOption));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kxb36"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/kxb36-48.png"));
    icon.addFile(QStringLiteral(":/kxb36-256.png"));
    QApplication::setWindowIcon(icon);
    Program program(Seams::real());
    SessionEnd sessionEnd(*program.mainWindow);
    program.run();
    return application.exec();
}
