// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The windows are placed side by side at fixed screen positions, which a
// Wayland desktop does not honour; its X11 server (XWayland) does.
struct DisplayEnvironment {
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray qtPlatform; // QT_QPA_PLATFORM, the user's own choice
    QByteArray x11Display; // DISPLAY

    static DisplayEnvironment current();
};

// The Qt platform the program asks for, or empty to leave Qt to choose.
QByteArray ChooseDisplayPlatform(const DisplayEnvironment& environment);

// Asks for the chosen platform; call before the application object is built.
void ApplyDisplayChoice();
