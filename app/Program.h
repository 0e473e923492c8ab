// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Seams.h"

#include <memory>

class TKXB36f1;
class TKXB36f2;
class TKXB36FMultScores;
class TKXB36fAdditScores;

// The program's four windows, created once each in this order and kept until
// the program ends. The main window's creation runs its start-up.
struct Program {
    explicit Program(const Seams& seams);
    ~Program();

    // Shows the main window and makes it the active one, as the event loop's
    // start does; its first activation follows.
    void Run();

    std::unique_ptr<TKXB36f1> KXB36f1;
    std::unique_ptr<TKXB36f2> KXB36f2;
    std::unique_ptr<TKXB36FMultScores> KXB36FMultScores;
    std::unique_ptr<TKXB36fAdditScores> KXB36fAdditScores;
};

// Font names of the designed windows, mapped onto faces this system has.
void InstallFontSubstitutes();
