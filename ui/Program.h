// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Seams.h"

#include <memory>

class MainWindow;
class PupilDialog;
class ScoreWindow;

// The program's four windows, created once each in this order and kept until
// the program ends. The main window's creation runs its start-up.
struct Program {
    explicit Program(const Seams& seams);
    ~Program();

    // Shows the main window and makes it the active one, as the event loop's
    // start does; its first activation follows.
    void run();

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<PupilDialog> pupilDialog;
    std::unique_ptr<ScoreWindow> multiplicationScores;
    std::unique_ptr<ScoreWindow> additionScores;
};

// Font names of the designed windows, mapped onto faces this system has.
void InstallFontSubstitutes();
