// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the first activation puts the three main windows, as designed at 96
// pixels per inch, frames included: the main window near the screen's
// top-left corner, the addition scores at its right edge and the
// multiplication scores a little further right, over them.
namespace WindowPlaces {

inline constexpr int DesignedPixelsPerInch = 96;
inline constexpr int MainWidth = 492;
inline constexpr int MainHeight = 576;
inline constexpr int ScoresWidth = 274;
inline constexpr QPoint MainTopLeft { 10, 10 };
inline constexpr int MultiplicationScoresShift = 60;
// Where each window stands from its creation to the first activation, as it
// was designed: the place a window manager may keep if it ignores the move.
inline constexpr QRect DesignedMain { 150, 80, MainWidth, MainHeight };
inline constexpr QRect DesignedAdditionScores { 509, 59, 276, 576 };
inline constexpr QRect DesignedMultiplicationScores { 732, 59, 273, 576 };
// Room for a title bar above the outer size, which the program learns only
// once a window is shown, and for the border of a window manager.
inline constexpr QSize FrameAllowance { 8, 32 };

// The screen area the three windows take at this many pixels per inch,
// from the screen's top-left corner.
inline QSize AreaNeeded(int pixelsPerInch)
{
    const auto scaled = [pixelsPerInch](int designed) {
        return designed * pixelsPerInch / DesignedPixelsPerInch;
    };
    return QSize(MainTopLeft.x() + scaled(MainWidth + MultiplicationScoresShift + ScoresWidth),
               MainTopLeft.y() + scaled(MainHeight))
        + FrameAllowance;
}

} // namespace WindowPlaces
