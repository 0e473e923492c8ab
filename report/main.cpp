// SPDX-License-Identifier: GPL-3.0-or-later
// kxb36-report: turns results logs copied from the school's computers into a
// page a teacher reads or prints, or into rows for a spreadsheet.
#include "common/Language.h"
#include "common/Version.h"
#include "report/Csv.h"
#include "report/Destination.h"
#include "report/FactRows.h"
#include "report/Help.h"
#include "report/Input.h"
#include "report/LogReader.h"
#include "report/Page.h"
#include "report/PageFigures.h"
#include "report/Sheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// Today, which a line dated after it shows a wrong clock by. Tests fix it
// with KXB36_TEST_TODAY=YYYY-MM-DD, so that their dates stay in the past
// whatever the machine's clock says; never set on a teacher's computer.
QDate Today()
{
    const QDate fixed = QDate::fromString(qEnvironmentVariable("KXB36_TEST_TODAY"), Qt::ISODate);
    return fixed.isValid() ? fixed : QDate::currentDate();
}

// What cannot be read, or written, and why, on standard error.
QString CannotReadText(const QString& path, const QString& why)
{
    return QCoreApplication::translate("Report", "cannot read %1: %2").arg(path, why);
}

int Fail(const QString& message, int status)
{
    std::fprintf(stderr, "kxb36-report: %s\n", qUtf8Printable(message));
    return status;
}

// A wrong use, told with where to look.
int WrongUse(const QString& message)
{
    return Fail(
        message + QLatin1Char(' ') + QCoreApplication::translate("Report", "Try --help."), 2);
}

// What the teacher asked for.
struct Options {
    QStringList named; // the logs, facts files and folders
    QString output; // -o as given; empty for standard output
    bool csv = false;
    bool facts = false;
    bool grids = false;
    bool focused = false;
    bool sheets = false; // the sheets of the pupil named, not the page
    QString pupil;
    QDate notPractisedSince;
    QString classList;

    bool toPage() const { return !csv; }
    bool toSheets() const { return sheets; }
    // The practice settings for the page, the sheets and the grids; the class
    // list for the page.
    Report::InputWanted inputWanted() const
    {
        return { toPage() || grids, toPage() && !toSheets(), classList };
    }
};

// Reads the options, in the language asked for. The exit status where the
// program ends here: after --help or --version, or for a wrong use.
std::optional<int> ParseOptions(Options& options)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("the report's file"), QStringLiteral("FILE"));
    const QCommandLineOption csv(QStringLiteral("csv"));
    const QCommandLineOption facts(QStringLiteral("facts"));
    const QCommandLineOption focused(QStringLiteral("focused"));
    const QCommandLineOption grids(QStringLiteral("grids"));
    const QCommandLineOption pupil(QStringLiteral("pupil"),
        QStringLiteral("the pupil whose sheet to write"), QStringLiteral("NAME"));
    const QCommandLineOption notPractisedSince(QStringLiteral("not-practised-since"),
        QStringLiteral("the day from which pupils should have practised"), QStringLiteral("DATE"));
    const QCommandLineOption classList(
        QStringLiteral("class-list"), QStringLiteral("the class list"), QStringLiteral("FILE"));
    const QCommandLineOption language(QStringLiteral("lang"),
        QStringLiteral("the language of the page"), QStringLiteral("LANGUAGE"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    parser.addOptions({ output, csv, facts, grids, focused, pupil, notPractisedSince, classList,
        language, help, version });
    const bool parsed = parser.parse(QCoreApplication::arguments());
    // The computer's language, or the one asked for, before anything is said;
    // a language the report does not speak is said in the computer's.
    const QString asked = parser.value(language);
    Language::Install(Language::Match(asked));
    // Read again, so that Qt words its fault in that language too.
    if (!parsed && !parser.parse(QCoreApplication::arguments()))
        return WrongUse(parser.errorText());
    if (parser.isSet(language) && Language::Match(asked).isEmpty())
        return WrongUse(Language::UnknownText(asked));
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(HelpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qUtf8Printable(VersionText("kxb36-report")), stdout);
        return 0;
    }
    options.named = parser.positionalArguments();
    options.output = parser.value(output);
    options.csv = parser.isSet(csv);
    options.facts = parser.isSet(facts);
    options.grids = parser.isSet(grids);
    options.focused = parser.isSet(focused);
    options.sheets = parser.isSet(pupil);
    options.pupil = parser.value(pupil);
    options.notPractisedSince = QDate::fromString(parser.value(notPractisedSince), Qt::ISODate);
    options.classList = parser.value(classList);
    if (options.named.isEmpty())
        return WrongUse(QCoreApplication::translate("Report", "no log given."));
    if (parser.values(output).size() > 1)
        return WrongUse(QCoreApplication::translate("Report", "more than one output file given."));
    if (options.facts && !options.csv)
        return WrongUse(QCoreApplication::translate("Report", "--facts goes with --csv."));
    if (options.grids && (!options.csv || options.facts))
        return WrongUse(
            QCoreApplication::translate("Report", "--grids goes with --csv, without --facts."));
    if (options.sheets && options.csv)
        return WrongUse(
            QCoreApplication::translate("Report", "--pupil and --csv do not go together."));
    if (parser.isSet(notPractisedSince) && !options.notPractisedSince.isValid())
        return WrongUse(QCoreApplication::translate(
            "Report", "--not-practised-since needs a date such as 2026-12-14, not \"%1\".")
                            .arg(parser.value(notPractisedSince)));
    return {};
}

// The files as read.
struct Reading {
    QDate today = Today();
    Report::Progress progress;
    Report::FactFigures figures; // for the page, the sheets and the grids
    Report::FactRows rows; // for --csv --facts
    std::vector<Report::PassedOver> passedOver;
    QStringList factsFiles;
    std::vector<Report::DatedAhead> datedAhead;
    qint64 lastDayOfPractice = -1;
};

// Reads the logs, then the facts files, which are checked against them.
// Fact lines go where the report needs them: into the figures for the page,
// into rows for --csv --facts, and nowhere for --csv alone. Says on standard
// error what could not be read; how many files were read.
qsizetype ReadInput(const Options& options, Report::Input& input, Reading& reading)
{
    Report::FactSink* sink = options.toPage() || options.grids ? &reading.figures
        : options.facts ? static_cast<Report::FactSink*>(&reading.rows)
                        : nullptr;
    Report::LogReader reader(reading.progress, sink, reading.today);
    QStringList inOrder = input.logs;
    std::stable_partition(inOrder.begin(), inOrder.end(),
        [](const QString& file) { return Report::KindOfFile(file) == Report::FileKind::Log; });
    qsizetype read = 0;
    for (const QString& log : inOrder) {
        if (const Result logRead = reader.read(log); logRead.ok())
            ++read;
        else
            input.unread.push_back(Report::Unread { log, logRead.error() });
    }
    reading.progress.finish();
    if (options.facts)
        reading.rows.finish();
    reading.passedOver = reader.passedOver();
    reading.factsFiles = reader.factsFiles();
    reading.datedAhead = reader.datedAhead();
    reading.lastDayOfPractice = reader.lastDayOfPractice();
    std::sort(input.unread.begin(), input.unread.end(),
        [](const Report::Unread& a, const Report::Unread& b) { return a.path < b.path; });
    for (const Report::Unread& entry : input.unread)
        std::fprintf(
            stderr, "kxb36-report: %s\n", qUtf8Printable(CannotReadText(entry.path, entry.why)));
    return read;
}

// The figures of the page, the sheets or the grids, whichever is asked for;
// the other CSV rows are the lines as read.
struct ReportFigures {
    std::optional<Report::PageFigures> page;
    std::optional<Report::SheetsFigures> sheets;
    std::vector<Report::PupilFigures> grids;
};

ReportFigures WorkOutFigures(const Options& options, const Report::Input& input,
    const Reading& reading, const std::vector<const Report::Pupil*>& sheets)
{
    Report::FactsInput facts { reading.factsFiles.isEmpty() ? nullptr : &reading.figures,
        reading.factsFiles, options.notPractisedSince, reading.lastDayOfPractice };
    facts.thresholdMilliseconds = input.practice.thresholdMilliseconds;
    facts.focused = options.focused || input.practice.mode == PracticeSettings::Mode::Focused;
    ReportFigures figures;
    if (options.grids) {
        facts.figures = &reading.figures;
        figures.grids = Report::GridsFiguresOf(reading.progress, facts);
    } else if (options.toSheets()) {
        figures.sheets = Report::SheetsFiguresOf(reading.progress, sheets, facts);
    } else if (options.toPage()) {
        // The page names the logs of batches, not the facts files or the
        // files not read.
        QStringList batchLogs = input.logs;
        for (const QString& file : reading.factsFiles)
            batchLogs.removeOne(file);
        for (const Report::Unread& entry : input.unread)
            batchLogs.removeOne(entry.path);
        figures.page = Report::PageFiguresOf(reading.progress, batchLogs, reading.passedOver, facts,
            Report::ToCheck { reading.today, reading.datedAhead, input.unread,
                Report::MatchClassList(reading.progress, input.classList) });
    }
    return figures;
}

void Write(
    const Options& options, const ReportFigures& figures, const Reading& reading, QIODevice& out)
{
    if (figures.page) {
        Report::WritePage(out, *figures.page);
        return;
    }
    if (figures.sheets) {
        Report::WriteSheets(out, *figures.sheets);
        return;
    }
    if (options.facts)
        reading.rows.writeCsv(out, reading.progress);
    else if (options.grids)
        Report::WriteGridsCsv(out, figures.grids);
    else
        Report::WriteCsv(out, reading.progress);
    // Without a page to list them on, on standard error.
    for (const Report::DatedAhead& clock : reading.datedAhead)
        std::fprintf(
            stderr, "kxb36-report: %s\n", qUtf8Printable(Report::ClockText(clock, reading.today)));
    for (const Report::PassedOver& entry : reading.passedOver)
        std::fprintf(stderr, "kxb36-report: %s\n",
            qUtf8Printable(QCoreApplication::translate("Report", "passed over %1")
                               .arg(Report::PassedOverText(entry))));
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A page larger than the file-size limit (ulimit -f) is a write that
    // fails, told as for a full disk, not a signal that ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    Options options;
    if (const std::optional<int> status = ParseOptions(options))
        return *status;

    Report::Input input;
    if (const Result found = Report::FindInput(options.named, options.inputWanted(), input);
        !found.ok())
        return Fail(found.error(), 1);

    // The report never takes the place of a log it reads, nor goes onto its end.
    const Report::Output output = Report::OutputOf(options.output);
    if (const QString log = Report::LogAt(output, input.logs); !log.isEmpty())
        return Fail(QCoreApplication::translate("Report", "cannot write %1: it is the log %2")
                        .arg(output.name, log),
            1);

    Reading reading;
    // With nothing read there is no report to give.
    if (ReadInput(options, input, reading) == 0)
        return 1;
    // A sheet for a pupil no log names would be empty: nothing is written.
    const std::vector<const Report::Pupil*> sheets = options.toSheets()
        ? Report::PupilsNamed(reading.progress, options.pupil)
        : std::vector<const Report::Pupil*>();
    if (options.toSheets() && sheets.empty())
        return Fail(QCoreApplication::translate("Report", "no pupil named \"%1\" in the logs.")
                        .arg(options.pupil),
            1);

    const ReportFigures figures = WorkOutFigures(options, input, reading, sheets);

    Report::Destination destination(output);
    if (const Result opened = destination.open(); !opened.ok())
        return Fail(opened.error(), 1);
    Write(options, figures, reading, destination.device());
    if (const Result committed = destination.commit(); !committed.ok())
        return Fail(committed.error(), 1);
    // Written, but without what the files and folders not read hold.
    return input.unread.empty() ? 0 : 3;
}
