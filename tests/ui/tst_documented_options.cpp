// SPDX-License-Identifier: GPL-3.0-or-later
// Every option each program takes is in its --help, in the usage and in the
// list, and in its manual page, in the synopsis and among the options; and
// the program takes no option besides those of the table below. Which
// options a program takes is asked of the built program itself: every word
// its binary holds that could name an option is offered to it, and what it
// does not call unknown, it takes. So an option added to a program's parser
// fails here until it joins the table, the help and the manual page.
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

struct ProgramOptions {
    QString name;
    QString file;
    // Every option, with its short and long name where it has both.
    QStringList options;
    // Follows each option offered: a value for an option that takes one, or
    // else an argument the program refuses, so that no probe starts it.
    QString probeValue;
    // The languages its --help is written in (--lang), beside English.
    QStringList helpLanguages;
};

// clang-format off
const QList<ProgramOptions> Programs {
    { "kxb36", KXB36_PROGRAM,
      { "--lang", "--practice", "-h, --help", "-v, --version" }, "kxb36-probe", {} },
    { "kxb36-report", KXB36_REPORT_PROGRAM_FILE,
      { "-o, --output", "--csv", "--facts", "--grids", "--pupil", "--class-list", "--focused",
        "--not-practised-since", "--lang", "-h, --help", "-v, --version" },
      "kxb36-probe", { "de", "es", "fr", "nl" } },
    { "kxb36-progress", KXB36_PROGRESS_PROGRAM,
      { "-h, --help", "-v, --version" }, "kxb36-probe", {} },
};
// clang-format on

// Qt's own options, which the programs take before their own parser sees
// the rest and which the manual pages name together as "Qt options".
const QSet<QString> QtOptions { "platform", "platformpluginpath", "platformtheme", "display",
    "geometry", "qwindowgeometry", "title", "qwindowtitle", "icon", "qwindowicon", "reverse",
    "session", "style", "stylesheet", "widgetcount", "plugin", "testability", "nograb", "dograb",
    "qmljsdebugger", "name", "visual", "ncols", "cmap", "sync", "dialogs", "fontengine" };

const ProgramOptions& Named(const QString& name)
{
    for (const ProgramOptions& program : Programs)
        if (program.name == name)
            return program;
    qFatal("no program %s in the table", qPrintable(name));
}

// "-o, --output": "-o" and "--output".
QStringList Spellings(const QString& option) { return option.split(QStringLiteral(", ")); }

QString NameOf(const QString& spelling)
{
    return spelling.startsWith(QLatin1String("--")) ? spelling.mid(2) : spelling.mid(1);
}

// Run with no display, in English, so that Qt's own messages read as below.
QProcessEnvironment Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run Start(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("(still running after a minute: the probe started it)");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The words a binary holds that could be an option's name: each run of
// lower-case letters, digits and "-" that ends a string, in 8-bit text and
// in 16-bit text at either byte, and every tail of it, since the linker may
// keep "help" as the end of "--help".
QSet<QString> Words(const QByteArray& binary)
{
    QSet<QString> words;
    const auto takeTails = [&words](const QString& run) {
        for (qsizetype start = 0; start + 1 < run.size(); ++start)
            if (run.at(start).isLetter())
                words.insert(run.mid(start));
    };
    const auto isOptionCharacter
        = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
    for (const int width : { 1, 2 }) {
        for (int offset = 0; offset < width; ++offset) {
            QString run;
            for (qsizetype i = offset; i + width <= binary.size(); i += width) {
                const char c = binary.at(i);
                const bool wide = width == 2;
                if (isOptionCharacter(c) && (!wide || binary.at(i + 1) == 0)) {
                    run += QLatin1Char(c);
                    continue;
                }
                if (c == 0 && (!wide || binary.at(i + 1) == 0))
                    takeTails(run);
                run.clear();
            }
        }
    }
    return words;
}

// The options among the names offered that the program takes: it names
// the others as unknown. A run that shows the help or the version instead is
// split in two, since those end the program before it looks further.
QSet<QString> Taken(const ProgramOptions& program, const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QStringList arguments;
    for (const QString& name : names)
        arguments << (name.size() == 1 ? "-" + name : "--" + name) << program.probeValue;
    const Run run = Start(program.file, arguments);
    static const QRegularExpression unknownOne(QStringLiteral("Unknown option '([^']*)'\\."));
    static const QRegularExpression unknownMany(QStringLiteral("Unknown options: ([^.]*)\\."));
    QSet<QString> unknown;
    if (const auto one = unknownOne.match(run.err); one.hasMatch())
        unknown.insert(one.captured(1));
    else if (const auto many = unknownMany.match(run.err); many.hasMatch())
        for (const QString& name : many.captured(1).split(QStringLiteral(", ")))
            unknown.insert(name);
    else if (run.exitCode == 0 && names.size() > 1)
        return Taken(program, names.mid(0, names.size() / 2))
            + Taken(program, names.mid(names.size() / 2));
    else if (run.exitCode < 0)
        qWarning("%s did not answer the probe: %s", qPrintable(program.name),
            qPrintable(run.err.left(500)));
    QSet<QString> taken;
    for (const QString& name : names)
        if (!unknown.contains(name))
            taken.insert(name);
    return taken;
}

// The manual page's text as it reads, without the markup: "\-\-lang" is
// "--lang", and fonts and quotes are dropped.
QString ManualSection(const QString& name, const QString& section)
{
    QFile file(QStringLiteral(KXB36_MAN_DIR "/%1.1").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text;
    bool inSection = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH "))) {
            inSection = line.mid(4).remove(QLatin1Char('"')) == section;
            continue;
        }
        if (!inSection)
            continue;
        line.replace(QLatin1String("\\-"), QLatin1String("-"));
        line.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        line.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ?")));
        text += line + QLatin1Char('\n');
    }
    return text;
}

// The program's --help, in English or in the language given; asked once.
QString HelpOf(const ProgramOptions& program, const QString& language)
{
    static QHash<QString, QString> helps;
    const QString key = program.name + QLatin1Char(' ') + language;
    if (!helps.contains(key)) {
        QStringList arguments { QStringLiteral("--help") };
        if (!language.isEmpty())
            arguments << QStringLiteral("--lang") << language;
        const Run run = Start(program.file, arguments);
        helps.insert(key, run.exitCode == 0 ? run.out : QString());
    }
    return helps.value(key);
}

bool Mentions(const QString& text, const QString& option)
{
    return text.contains(QRegularExpression(
        QStringLiteral("(^|[^-\\w])%1($|[^-\\w])").arg(QRegularExpression::escape(option))));
}

} // namespace

class DocumentedOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void documented_data();
    void documented();
    void noOtherOption_data();
    void noOtherOption();
};

void DocumentedOptionsTest::documented_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    for (const ProgramOptions& program : Programs)
        for (const QString& option : program.options)
            QTest::addRow("%s %s", qPrintable(program.name), qPrintable(option))
                << program.name << option;
}

void DocumentedOptionsTest::documented()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    const ProgramOptions& options = Named(program);
    const QStringList spellings = Spellings(option);
    const auto anyOf = [&spellings](const QString& text) {
        return std::any_of(spellings.begin(), spellings.end(),
            [&text](const QString& spelling) { return Mentions(text, spelling); });
    };
    const auto allOf = [&spellings](const QString& text) {
        return std::all_of(spellings.begin(), spellings.end(),
            [&text](const QString& spelling) { return Mentions(text, spelling); });
    };

    for (const QString& spelling : spellings)
        QVERIFY2(Taken(options, { NameOf(spelling) }).contains(NameOf(spelling)),
            qPrintable(program + " does not take " + spelling));

    // The usage may give one of an option's names; the list gives them all.
    QStringList languages { QString() };
    languages += options.helpLanguages;
    for (const QString& language : languages) {
        const QString help = HelpOf(options, language);
        const qsizetype usageEnd = help.indexOf(QLatin1String("\n\n"));
        QVERIFY2(usageEnd > 0, qPrintable(help));
        const QString where = program + " --help " + language;
        QVERIFY2(
            anyOf(help.left(usageEnd)), qPrintable(option + " is not in the usage of " + where));
        QVERIFY2(allOf(help.mid(usageEnd)), qPrintable(option + " is not in the list of " + where));
        const QString lastLine = help.trimmed().section(QLatin1Char('\n'), -1);
        QVERIFY2(Mentions(lastLine, "man " + program),
            qPrintable(where + " does not end with its manual page: " + lastLine));
    }

    const QString synopsis = ManualSection(program, QStringLiteral("SYNOPSIS"));
    QVERIFY2(!synopsis.isEmpty(), qPrintable("no manual page of " + program));
    QVERIFY2(anyOf(synopsis), qPrintable(option + " is not in the synopsis of man " + program));
    QVERIFY2(allOf(ManualSection(program, QStringLiteral("OPTIONS"))),
        qPrintable(option + " is not among the options of man " + program));
}

void DocumentedOptionsTest::noOtherOption_data()
{
    QTest::addColumn<QString>("program");
    for (const ProgramOptions& program : Programs)
        QTest::newRow(qPrintable(program.name)) << program.name;
}

void DocumentedOptionsTest::noOtherOption()
{
    QFETCH(QString, program);
    const ProgramOptions& options = Named(program);

    QFile binary(options.file);
    QVERIFY(binary.open(QIODevice::ReadOnly));
    QSet<QString> offered = Words(binary.readAll()) - QtOptions;
    // Every short option, whether its letter is in the binary or not.
    for (char c = 'a'; c <= 'z'; ++c)
        offered << QString(QLatin1Char(c)) << QString(QLatin1Char(c)).toUpper();
    for (char c = '0'; c <= '9'; ++c)
        offered << QString(QLatin1Char(c));
    // Each name of the table is among them, as a new option's name would be.
    QSet<QString> documented;
    for (const QString& option : options.options)
        for (const QString& spelling : Spellings(option))
            documented << NameOf(spelling);
    QVERIFY(offered.contains(documented));

    // The table's own are tried one by one above; none of the rest may be
    // taken.
    QStringList names = (offered - documented).values();
    names.sort();
    QStringList undocumented = Taken(options, names).values();
    undocumented.sort();
    QVERIFY2(undocumented.isEmpty(),
        qPrintable(program + " takes options that its table, --help and manual page lack: "
            + undocumented.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(DocumentedOptionsTest)
#include "tst_documented_options.moc"
