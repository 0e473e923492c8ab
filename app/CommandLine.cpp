// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "common/Language.h"
#include "common/Version.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Printed unchanged to standard output for -h or --help. The options it lists should match the
// four that Parser registers, because RefuseUnknown reports any other option.
const char Help[] = R"(Usage: kxb36 [--lang LANGUAGE] [--practice focused|random] [-h | --help]
             [-v | --version]

KXB36 gives school pupils batches of twenty single-digit addition or
multiplication problems and tells them how many seconds each batch took.
It needs a desktop; pupils start it from the menu (Education, "KXB36").

Every finished batch adds one line to the results log KXB36Data.txt, in the
home folder of whoever runs the program, or, where /etc/xdg/kxb36/kxb36.conf
names a shared folder (ResultsFolder=FOLDER), in FOLDER/HOST/. kxb36-report
turns results logs into a progress report for the teacher.

      --lang LANGUAGE  speak LANGUAGE (de, en, es, fr, nl) instead of the
                       desktop's language
      --practice focused|random
                       for this run, choose each pupil's batches from their
                       own slow facts, or at random, whatever the settings
                       files say (Practice=)
  -h, --help           show this text
  -v, --version        show the version and the licence

Qt's own options, such as -platform offscreen or -display :1, are taken too.

Exit status: 0 when the pupil quits, 1 when no display can be opened, 2 for
a wrong option.

Examples:
  kxb36 --lang de             German windows on a computer set up in English
  kxb36 --practice focused    each pupil's own slow facts, for this run

The manual page, man kxb36, says more.
)";

// Every function below builds its own Parser and parses from scratch, so none of them keeps state
// between calls and all read --lang and --practice the same way.
struct Parser {
    QCommandLineParser parser;
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") } };
    const QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") } };
    // The third argument names a value, so --lang and --practice each take one; help and version
    // are plain flags.
    const QCommandLineOption language { QStringLiteral("lang"), QString(),
        QStringLiteral("LANGUAGE") };
    const QCommandLineOption practice { QStringLiteral("practice"), QString(),
        QStringLiteral("MODE") };

    // Until the options are added, parse would treat each of them as unknown.
    Parser() { parser.addOptions({ help, version, language, practice }); }
};

} // namespace

namespace CommandLine {

// Returns 0 only after printing the help or the version. It also returns nothing when parsing
// fails, so an option that belongs to Qt does not end the program here.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[])
{
    // With the program name alone there is nothing to answer: argc 1 returns before any parser is
    // built.
    if (argc < 2)
        return {};
    // argv[0] goes in too, because parse takes the first entry as the program name and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's options are not known yet: unknown ones wait for RefuseUnknown,
    // once the application object has taken its own.
    Parser p;
    p.parser.parse(arguments);
    // Help is checked first, so "kxb36 -v -h" prints only the help.
    if (p.parser.isSet(p.help)) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        std::fputs(qUtf8Printable(VersionText("kxb36")), stdout);
        return 0;
    }
    return {};
}

// Checks run in a fixed order: parse errors, the --practice value, stray arguments, then the
// --lang value. Only the first mistake found is reported, so "kxb36 --practice slow extra"
// complains about 'slow', not 'extra'.
std::optional<int> RefuseUnknown(const QStringList& arguments)
{
    Parser p;
    QString error;
    if (!p.parser.parse(arguments))
        error = p.parser.errorText();
    else if (p.parser.isSet(p.practice) && !PracticeSettings::modeNamed(p.parser.value(p.practice)))
        error = QStringLiteral("--practice takes focused or random, not '%1'.")
                    .arg(p.parser.value(p.practice));
    else if (!p.parser.positionalArguments().isEmpty())
        error = QStringLiteral("unexpected argument '%1'.")
                    .arg(p.parser.positionalArguments().constFirst());
    else if (p.parser.isSet(p.language) && ::Language::Match(p.parser.value(p.language)).isEmpty())
        error = ::Language::UnknownText(p.parser.value(p.language));
    if (error.isEmpty())
        return {};
    // The mistake and a hint go on one line, e.g. "kxb36: unexpected argument 'x'. Try kxb36
    // --help.".
    std::fprintf(stderr, "kxb36: %s Try kxb36 --help.\n", qUtf8Printable(error));
    return 2;
}

// The parse result is not checked here; the arguments are expected to have passed RefuseUnknown
// first.
std::optional<PracticeSettings::Mode> Practice(const QStringList& arguments)
{
    Parser p;
    p.parser.parse(arguments);
    return PracticeSettings::modeNamed(p.parser.value(p.practice));
}

// When --lang is absent, value() gives an empty string, because the option has no default.
QString Language(const QStringList& arguments)
{
    Parser p;
    p.parser.parse(arguments);
    return p.parser.value(p.language);
}

} // namespace CommandLine
