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

void UseDesktopFaceThatDraws()
{
    // Once: the faces of a computer do not change while the program runs.
    static const bool checked = [] {
        // The face asked for, not the stand-in Qt takes where it is missing.
        const QFont desktop = QApplication::font("QMessageBoxLabel");
        QFont dialog(desktop);
        dialog.setFamily(DialogFont().family());
        const auto chosen = FirstThatDraws({ desktop, dialog }, TextCharacters());
        if (chosen
            && (chosen->family() != desktop.family()
                || chosen->styleStrategy() != desktop.styleStrategy())) {
            QApplication::setFont(*chosen);
            // The message boxes' texts ask for theirs by this name.
            QApplication::setFont(*chosen, "QMessageBoxLabel");
        }
        return true;
    }();
    Q_UNUSED(checked);
}

Program::Program(const Seams& seams)
{
    UseDesktopFaceThatDraws();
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
