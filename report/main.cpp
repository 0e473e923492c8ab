// SPDX-License-Identifier: GPL-3.0-or-later
// kxb36-report: turns results logs copied from the school's computers into a
// page a teacher reads or prints, or into rows for a spreadsheet.
#include "common/Language.h"
#include "common/Version.h"
#include "records/ClassList.h"
#include "records/NativeFile.h"
#include "records/PracticeSettings.h"
#include "records/SettingsFile.h"
#include "records/TeacherFiles.h"
#include "report/Csv.h"
#include "report/FactRows.h"
#include "report/Help.h"
#include "report/LogFiles.h"
#include "report/LogReader.h"
#include "report/OutputLink.h"
#include "report/Page.h"
#include "report/PageFigures.h"
#include "report/Sheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Carries on a write that the system took only part of, as at a file-size
// limit or on a full disk, until it is whole or fails with the system's
// reason; the report's file then knows of the failure, and a page cut short
// is never taken as written.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QIODevice& target)
        : target_(target)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        for (qint64 written = 0; written < length;) {
            const qint64 n = target_.write(data + written, length - written);
            if (n <= 0)
                return -1;
            written += n;
        }
        return length;
    }

private:
    QIODevice& target_;
};

// Empties Qt's buffer of the file into it, carrying on after a part taken as
// WholeWrites does, so that a failure comes with the system's reason.
bool FlushWhole(QFileDevice& file)
{
    for (qint64 left = file.bytesToWrite(); !file.flush();) {
        if (file.bytesToWrite() >= left)
            return false;
        left = file.bytesToWrite();
    }
    return true;
}

// Today, which a line dated after it shows a wrong clock by. Tests fix it
// with KXB36_TEST_TODAY=YYYY-MM-DD, so that their dates stay in the past
// whatever the machine's clock says; never set on a teacher's computer.
QDate Today()
{
    const QDate fixed = QDate::fromString(qEnvironmentVariable("KXB36_TEST_TODAY"), Qt::ISODate);
    return fixed.isValid() ? fixed : QDate::currentDate();
}

// Adds a teacher's file that is not read to unread, once: a teacher's
// folder at fault is at fault for each of its files.
void PassOver(const TeacherFiles::Opened& opened, std::vector<Report::Unread>& unread)
{
    if (opened.result.ok())
        return;
    const Report::Unread entry { opened.path, opened.result.error() };
    if (std::none_of(unread.begin(), unread.end(), [&entry](const Report::Unread& other) {
            return other.path == entry.path && other.why == entry.why;
        }))
        unread.push_back(entry);
}

// The folders named, which may be shared results folders with a teacher's
// folder in them.
QStringList FoldersOf(const QStringList& named)
{
    QStringList folders;
    for (const QString& name : named)
        if (QFileInfo(name).isDir())
            folders << name;
    return folders;
}

// The teacher's files found in a folder named itself, where pupil accounts
// may have put them: never read, each named.
void PassOverFilesOutside(const QStringList& folders, std::vector<Report::Unread>& unread)
{
    for (const QString& folder : folders)
        for (const TeacherFiles::Opened& found : TeacherFiles::FoundOutside(folder))
            PassOver(found, unread);
}

// The teacher's practice settings, from the kxb36-practice.ini in the
// teacher's folder of the first folder named that has one that is read: the
// threshold of a fluent fact, and whether focused practice is on. The
// defaults without one. One that is not read goes to unread.
PracticeSettings PracticeOf(const QStringList& folders, std::vector<Report::Unread>& unread)
{
    std::optional<PracticeSettings> practice;
    for (const QString& folder : folders) {
        TeacherFiles::Opened opened;
        const SettingsFile file = SettingsFile::ofTeacher(
            folder, QLatin1String(PracticeSettings::FolderFileName), &opened);
        PassOver(opened, unread);
        if (opened.isOpen() && !practice)
            practice = PracticeSettings::read(SettingsFile(), file, std::nullopt, QString());
    }
    return practice.value_or(PracticeSettings());
}

// What cannot be read, or written, and why, on standard error.
QString CannotReadText(const QString& path, const QString& why)
{
    return QCoreApplication::translate("Report", "cannot read %1: %2").arg(path, why);
}

QString CannotWriteText(const QString& path, const QString& why)
{
    return QCoreApplication::translate("Report", "cannot write %1: %2").arg(path, why);
}

// The class list named with --class-list, or else the one in the teacher's
// folder of the first folder named that has one that is read. A list that
// cannot be read goes to unread; the page goes on without it.
QList<ClassList::Entry> ClassListOf(
    const QStringList& folders, const QString& file, std::vector<Report::Unread>& unread)
{
    std::vector<ClassList::Read> reads;
    if (!file.isEmpty())
        reads.push_back(ClassList::ReadFile(file));
    for (const QString& folder : file.isEmpty() ? folders : QStringList())
        reads.push_back(ClassList::ReadShared(folder));
    std::optional<QList<ClassList::Entry>> entries;
    for (const ClassList::Read& read : reads) {
        PassOver({ QDir::toNativeSeparators(read.path), read.result }, unread);
        if (read.result.ok() && !read.path.isEmpty() && !entries)
            entries = read.list.entries;
    }
    return entries.value_or(QList<ClassList::Entry>());
}

// Every path the report prints has the system's separators: "\" on Windows.
QStringList NativePaths(QStringList paths)
{
    for (QString& path : paths)
        path = QDir::toNativeSeparators(path);
    return paths;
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

// What the report reads: the logs and facts files, the teacher's files where
// the report takes them, and what could not be read, and why.
struct Input {
    QStringList logs;
    std::vector<Report::Unread> unread;
    PracticeSettings practice;
    QList<ClassList::Entry> classList;
};

// A file or folder that cannot be read is named, and the rest reported,
// whether it was named or found in a folder: a teacher's account may not
// read every pupil's home folder. The teacher's files are read where the
// report takes them: the practice settings for the page, the sheets and the
// grids, the class list for the page; one that is not read is named with
// the files not read.
Result FindInput(const Options& options, Input& input)
{
    if (const Result found = Report::FindLogs(NativePaths(options.named), input.logs, input.unread);
        !found.ok())
        return found;
    input.logs = NativePaths(input.logs);
    const QStringList folders = FoldersOf(options.named);
    if (options.toPage() || options.grids) {
        PassOverFilesOutside(folders, input.unread);
        input.practice = PracticeOf(folders, input.unread);
    }
    if (options.toPage() && !options.toSheets())
        input.classList = ClassListOf(folders, options.classList, input.unread);
    return {};
}

// Where the report goes.
struct Output {
    QString path; // as given with -o; empty for standard output
    QString name; // as the report's messages call it
    // A device or a named pipe (-o /dev/null, or a pipe another program
    // reads) is written into as it is: a new file put in its place would
    // take the place of the system's /dev/null.
    bool intoDevice = false;

    bool toSavedFile() const { return !path.isEmpty() && !intoDevice; }
};

Output OutputOf(const Options& options)
{
    Output output;
    output.path = options.output;
    output.name = output.path.isEmpty() ? QCoreApplication::translate("Report", "standard output")
                                        : QDir::toNativeSeparators(output.path);
    const QFileInfo target(output.path);
    output.intoDevice
        = !output.path.isEmpty() && target.exists() && !target.isFile() && !target.isDir();
    return output;
}

// The log read that the output would take the place of or go onto the end
// of (-o naming the log, a link to it or another name of it, or standard
// output added to it): empty when it is none of them.
QString LogAt(const Output& output, const QStringList& logs)
{
    // Where the system names standard output; Windows has no such name.
    const FilePlace place { {}, {},
        output.path.isEmpty() ? QStringLiteral("/dev/stdout") : output.name };
    for (const QString& log : logs) {
        NativeFile file;
        NativeFile::AtPlace at = NativeFile::AtPlace::Other;
        if (file.openToRead({ {}, {}, log }).ok() && file.comparedWith(place, at).ok()
            && at == NativeFile::AtPlace::Same)
            return log;
    }
    return QString();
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
qsizetype ReadInput(const Options& options, Input& input, Reading& reading)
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

ReportFigures WorkOutFigures(const Options& options, const Input& input, const Reading& reading,
    const std::vector<const Report::Pupil*>& sheets)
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

// Where the report is written: whole or not at all, since a half-written
// report would look complete. A link at its place is replaced in the same
// way, never written through.
class Destination {
public:
    explicit Destination(const Output& output)
        : output_(output)
        , ontoLink_(output.toSavedFile() && QFileInfo(output.path).isSymbolicLink()
              && !QFileInfo(output.path).isDir())
        , file_(ontoLink_ ? Report::FreshNameBeside(output.path) : output.path)
    {
    }

    Result open()
    {
        if (output_.toSavedFile()) {
            if (!file_.open(QIODevice::WriteOnly))
                return Result::failure(CannotWriteText(output_.name, file_.errorString()));
        } else if (output_.intoDevice) {
            standardOutput_.setFileName(output_.name);
            if (!standardOutput_.open(QIODevice::WriteOnly))
                return Result::failure(
                    CannotWriteText(output_.name, standardOutput_.errorString()));
        } else {
#ifdef Q_OS_WIN
            // The page's and the rows' bytes go out as they are, each LF not
            // made CR LF.
            _setmode(_fileno(stdout), _O_BINARY);
#endif
            standardOutput_.open(stdout, QIODevice::WriteOnly);
        }
        return {};
    }

    QIODevice& device() { return wholeWrites_; }

    // The last of the report leaves Qt's buffer before the file takes the
    // report's name; refused, the report is not committed.
    Result commit()
    {
        if (output_.toSavedFile() && (!FlushWhole(file_) || !file_.commit())) {
            const QString why = file_.errorString();
            file_.cancelWriting();
            return Result::failure(CannotWriteText(output_.name, why));
        }
        if (ontoLink_) {
            if (const Result replaced = Report::RenameOverLink(file_.fileName(), output_.path);
                !replaced.ok()) {
                QFile::remove(file_.fileName());
                return Result::failure(CannotWriteText(output_.name, replaced.error()));
            }
        }
        if (!output_.toSavedFile()
            && (!FlushWhole(standardOutput_) || standardOutput_.error() != QFileDevice::NoError))
            return Result::failure(output_.intoDevice
                    ? CannotWriteText(output_.name, standardOutput_.errorString())
                    : QCoreApplication::translate("Report", "cannot write the report: %1")
                          .arg(standardOutput_.errorString()));
        return {};
    }

private:
    QIODevice& target()
    {
        return output_.toSavedFile() ? static_cast<QIODevice&>(file_) : standardOutput_;
    }

    const Output output_;
    const bool ontoLink_;
    QSaveFile file_;
    QFile standardOutput_;
    WholeWrites wholeWrites_ { target() };
};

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

    Input input;
    if (const Result found = FindInput(options, input); !found.ok())
        return Fail(found.error(), 1);

    // The report never takes the place of a log it reads, nor goes onto its end.
    const Output output = OutputOf(options);
    if (const QString log = LogAt(output, input.logs); !log.isEmpty())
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

    Destination destination(output);
    if (const Result opened = destination.open(); !opened.ok())
        return Fail(opened.error(), 1);
    Write(options, figures, reading, destination.device());
    if (const Result committed = destination.commit(); !committed.ok())
        return Fail(committed.error(), 1);
    // Written, but without what the files and folders not read hold.
    return input.unread.empty() ? 0 : 3;
}
