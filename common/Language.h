// SPDX-License-Identifier: GPL-3.0-or-later
// The language the windows and the teachers' report speak: the desktop's, or
// one asked for on the command line, with English when no translation fits.
#pragma once

#include <QStringList>

namespace Language {

// The first of the languages asked for ("de_AT", "fr-BE") that the program
// has a translation for, as its code ("de"); "en" when English comes first or
// none fits.
QString Choose(const QStringList& wanted);

// The languages the program speaks, as their codes: "de", "en", ...
QStringList Available();

// The language a teacher asked for with --lang, in any case and with or
// without a country ("DE", "de_AT", "fr-BE"): its code ("de"), or an empty
// text when the program does not speak it.
QString Match(const QString& asked);

// "unknown language "xx"; the languages are de, en, ...", in the language
// installed.
QString UnknownText(const QString& asked);

// Installs the translation for `code` ("de", "fr_BE"), or when `code` is
// empty for the first of the desktop's languages that has one. Returns the
// language used: "en" when the program stays in English, whose plural forms
// ("1 pupil") come from a translation of their own.
QString Install(const QString& code = QString());

// The language installed last ("de"); "en" before any or when it failed.
QString Current();

} // namespace Language
