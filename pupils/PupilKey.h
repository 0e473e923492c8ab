// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who a pupil is, for gathering their answers: surname, first name and group
// as the log holds them, matched without regard to case, to blanks before,
// after or repeated between words, to how accented letters are composed ("é"
// as one character or as "e" and an accent), or to characters that do not
// show (a soft hyphen, a zero-width space, a direction control), which would
// make a second pupil who looks just like the first. The program and the
// progress report both match pupils through this one function.

#include <QByteArrayView>
#include <QString>

namespace PupilKey {

// The key: each text without the characters that do not show, its blanks
// trimmed and runs of blanks made one, its accents composed (Unicode NFC) and
// its case folded, the three joined by a line feed, which no text keeps after
// that. Different groups give different keys.
QString Key(const QString& surname, const QString& firstName, const QString& group);

// The same from the fields of a log or facts file line (Windows-1252 bytes,
// LogRecord::TextOfField).
QString KeyOfFields(QByteArrayView surname, QByteArrayView firstName, QByteArrayView group);

// A character that does not show: Unicode's default ignorable code points,
// such as the soft hyphen, the zero-width space and joiners, the byte order
// mark, the direction marks, embeddings, overrides and isolates, and the
// variation selectors.
bool IsInvisible(char32_t c);

// A direction embedding, override or isolate (U+202A to U+202E, U+2066 to
// U+2069): one turns the text after it around, on a page too.
bool IsDirectionControl(char32_t c);

} // namespace PupilKey
