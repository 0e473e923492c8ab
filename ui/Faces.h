// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// The fonts of the windows' texts, each chosen once, when first asked for,
// for what this computer draws rather than for its name: a name can stand for
// a bitmap face, for a face that lacks letters, or for glyphs the renderer
// loses (Wine without font smoothing clips the hinted "I" and "!" at 8
// points, and draws nothing of them).

// The windows' texts, at 8 points: "Microsoft Sans Serif", the TrueType face
// Windows puts in place of the bitmap "MS Sans Serif" the windows are laid out
// for, else a face of nearly its widths: Tahoma, then Liberation Sans or
// Arial, of the widths the layout tests measure.
QFont DialogFont();

// The problems' face, Arial's widths (Liberation Sans is of the same), at
// 24 pixels, checked for the problems' characters alone.
QFont ProblemFont();

// What a problem row holds: digits, the signs, and the multiplication sign as
// each language writes it ("x", "·", "×").
QString ProblemCharacters();

// Every character a window's text can hold: the printable ones of
// Windows-1252, the results log's code page, in which the translations and
// the pupils' names are written.
QString TextCharacters();

// Whether the font's own face holds each of the characters (of the Basic
// Multilingual Plane), and draws each that is not a blank with ink, at the
// font's size and smoothing.
bool DrawsEvery(const QFont& font, const QString& characters);

// The first of the fonts whose face this computer has under that very name
// and can scale, and that draws every one of the characters; where only its
// smoothed glyphs all have ink, that font smoothed. None if no font does.
std::optional<QFont> FirstThatDraws(const QList<QFont>& fonts, const QString& characters);

// The first of the designed faces, at the size given, that FirstThatDraws
// finds for the characters; else, of every other face this computer can scale and that is not
// of fixed pitch, the first that draws, those of the widths nearest to the
// layout's first; else the first designed face as it is.
QFont FontThatDraws(const QStringList& designedFaces, const QFont& size, const QString& characters);
