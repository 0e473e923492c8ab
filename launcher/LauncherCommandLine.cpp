// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/LauncherCommandLine.h"

#include "common/Version.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Printed word for word by AnswerBeforeDisplay for -h or --help; the exit statuses it lists are
// the ones main and RefuseUnknown return, so a change to either must be made here too.
const char Help[] = R"(Usage: kxb36-progress [-h | --help] [-v | --version]

The teachers' "KXB36 progress report" in the desktop menu (Education). It
runs kxb36-report on this computer's results: the shared results folder
that /etc/xdg/kxb36/kxb36.conf names (ResultsFolder=), or else
~/KXB36Data.txt and the facts file beside it. The page is saved as
"KXB36 progress report.html" in the documents folder and opened in the web
browser; whatever goes wrong is said in a message box. It needs a desktop.

  -h, --help           show this text
  -v, --version        show the version and the licence

Qt's own options, such as -platform offscreen or -display :1, are taken too.

Exit status: 0 when the page was opened, 1 when it was not (a box said why,
or Cancel was pressed), 2 for a wrong option.

Example:
  kxb36-progress -display :1

The manual page, man kxb36-progress, says more.
)";

// Builds a parser with exactly the two options registered, so each function makes its own and
// tests isSet against that instance's option objects.
struct Parser {
    QCommandLineParser parser;
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") } };
    const QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") } };

    Parser() { parser.addOptions({ help, version }); }
};

} // namespace

namespace LauncherCommandLine {

std::optional<int> AnswerBeforeDisplay(int argc, char* argv[])
{
    // Only the program's name is given, which is how the menu entry starts it, so there is nothing
    // to answer and parsing is skipped.
    if (argc < 2)
        return {};
    // No application object exists yet to supply arguments(), so argv is decoded by hand with the
    // local 8-bit encoding.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's options are not known yet: unknown ones wait for RefuseUnknown,
    // once the application object has taken its own.
    Parser p;
    // The result is ignored on purpose, since a Qt option such as -display fails this parse; only
    // whether help or version was seen matters here.
    p.parser.parse(arguments);
    // Help is tested first, so "-h -v" prints only the help.
    if (p.parser.isSet(p.help)) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        std::fputs(qUtf8Printable(VersionText("kxb36-progress")), stdout);
        return 0;
    }
    return {};
}

// Expects the list after QApplication has removed its own options, so any option still unknown, or
// any positional word, is a mistake; of several positional words only the first is named.
std::optional<int> RefuseUnknown(const QStringList& arguments)
{
    Parser p;
    QString error;
    if (!p.parser.parse(arguments))
        error = p.parser.errorText();
    else if (!p.parser.positionalArguments().isEmpty())
        error = QStringLiteral("unexpected argument '%1'.")
                    .arg(p.parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return {};
    // The error text is followed directly by "Try ...", so each error text is written to end with
    // a full stop.
    std::fprintf(stderr, "kxb36-progress: %s Try kxb36-progress --help.\n", qUtf8Printable(error));
    return 2;
}

} // namespace LauncherCommandLine
