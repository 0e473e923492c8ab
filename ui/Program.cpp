// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Program.h"

#include "log/LogLocation.h"
#include "pupils/ClassList.h"
#include "ui/Faces.h"
#include "ui/MainWindow.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QApplication>
#include <QFont>

void InstallFontSubstitutes()
{
    // The windows are laid out for these faces' widths; Liberation Sans keeps
    // their metrics, where the default fallback is wider and would clip texts.
    // Windows has both faces of its own.
#ifndef Q_OS_WIN
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#else
    // The message boxes take the system's message font, which can be the
    // bitmap MS Sans Serif too (as under Wine).
    QFont messages = QApplication::font();
    if (messages.family() == QLatin1String("MS Sans Serif")) {
        messages.setFamily(DialogFace());
        QApplication::setFont(messages);
    }
#endif
}

Program::Program(const Seams& seams)
{
    InstallFontSubstitutes();
    Messages::UsePlainButtons();
    mainWindow = std::make_unique<MainWindow>(seams);
    pupilDialog = std::make_unique<PupilDialog>([clock = seams.now] { return clock().date(); },
        mainWindow.get(),
        [settingsFile = seams.settingsFile] {
            return ClassList::ReadShared(LogLocation::SharedFolder(settingsFile)).list.entries;
        });
    multiplicationScores.reset(ScoreWindow::makeMultiplicationScores());
    multiplicationScores->show();
    additionScores.reset(ScoreWindow::makeAdditionScores());
    additionScores->show();
    mainWindow->setCompanions(pupilDialog.get(), multiplicationScores.get(), additionScores.get());
}

Program::~Program() = default;

void Program::run()
{
    mainWindow->show();
    // A bare X server activates nothing by itself; typing must reach the window.
    mainWindow->raise();
    mainWindow->activateWindow();
}
