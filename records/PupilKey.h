// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who a pupil is, for gathering their answers: surname, first name and group
// as the log holds them, matched without regard to case, to blanks before,
// after or repeated between words, or to how accented letters are composed
// ("é" as one character or as "e" and an accent). The program and the
// progress report both match pupils through this one function.

#include <QByteArrayView>
#include <QString>

namespace PupilKey {

// The key: each text with its blanks trimmed and runs of blanks made one,
// its accents composed (Unicode NFC) and its case folded, the three joined
// by a line feed, which no text keeps after that. Different groups give
// different keys.
QString Key(const QString& surname, const QString& firstName, const QString& group);

// The same from the fields of a log or facts file line (Windows-1252 bytes).
QString KeyOfFields(QByteArrayView surname, QByteArrayView firstName, QByteArrayView group);

} // namespace PupilKey
