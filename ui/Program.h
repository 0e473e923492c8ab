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

// The message boxes, and the controls without a font of their own, take the
// desktop's face where it draws every letter; else the windows' face at the
// desktop's size (under Wine with no fonts set up, the desktop's face is a
// stand-in whose hinted "I" the renderer loses).
void UseDesktopFaceThatDraws();
