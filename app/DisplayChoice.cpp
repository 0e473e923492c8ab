// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayChoice.h"

#include <QtGlobal>

DisplayEnvironment DisplayEnvironment::current()
{
    // Each variable is read once, as raw bytes; an unset variable and an empty one both come back
    // empty.
    return { qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY") };
}

// Picks xcb only when both a Wayland and an X11 display are named and no platform is set. For
// example, WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives "xcb".
QByteArray ChooseDisplayPlatform(const DisplayEnvironment& environment)
{
    // Qt treats an empty QT_QPA_PLATFORM as unset, and so do we.
    if (!environment.qtPlatform.isEmpty() || environment.waylandDisplay.isEmpty()
        || environment.x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void ApplyDisplayChoice()
{
    const QByteArray platform = ChooseDisplayPlatform(DisplayEnvironment::current());
    // Otherwise the environment is left untouched and Qt chooses.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
