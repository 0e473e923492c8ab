// SPDX-License-Identifier: GPL-3.0-or-later
// kxb36-progress: the teachers' "KXB36 progress report" menu entry, which
// makes the progress report of this computer's results and opens it.
#include "common/Language.h"
#include "launcher/LauncherCommandLine.h"
#include "launcher/ProgressReport.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    if (const auto status = LauncherCommandLine::AnswerBeforeDisplay(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // Its windows come and go: the box of a failure is the last one, and
    // the status says what became of the report.
    QApplication::setQuitOnLastWindowClosed(false);
    Language::Install();
    if (const auto status = LauncherCommandLine::RefuseUnknown(QCoreApplication::arguments()))
        return *status;
    QGuiApplication::setDesktopFileName(QStringLiteral("kxb36-report"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/kxb36-48.png"));
    icon.addFile(QStringLiteral(":/kxb36-256.png"));
    QApplication::setWindowIcon(icon);

    ProgressReport report(ReportPlaces::real());
    QObject::connect(&report, &ProgressReport::finished, &app,
        [](bool opened) { QCoreApplication::exit(opened ? 0 : 1); });
    QTimer::singleShot(0, &report, &ProgressReport::start);
    return QApplication::exec();
}
