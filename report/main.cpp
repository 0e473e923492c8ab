// SPDX-License-Identifier: GPL-3.0-or-later
// kxb36-report: turns results logs copied from the school's computers into a
// page a teacher reads or prints, or into rows for a spreadsheet.
#include "common/Language.h"
#include "common/Version.h"
#include "files/SettingsFile.h"
#include "files/TeacherFiles.h"
#include "practice/PracticeSettings.h"
#include "pupils/ClassList.h"
#include "report/FactRows.h"
#include "report/Help.h"
#include "report/LogFiles.h"
#include "report/LogReader.h"
#include "report/OutputLink.h"
#include "report/Page.h"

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
#else
#include <sys/stat.h>
#include <unistd.h>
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

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A page larger than the file-size limit (ulimit -f) is a write that
    // fails, told as for a full disk, not a signal that ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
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
    const QString tryHelp = QCoreApplication::translate("Report", "Try --help.");
    // Read again, so that Qt words its fault in that language too.
    if (!parsed && !parser.parse(QCoreApplication::arguments()))
        return Fail(parser.errorText() + QLatin1Char(' ') + tryHelp, 2);
    if (parser.isSet(language) && Language::Match(asked).isEmpty())
        return Fail(Language::UnknownText(asked) + QLatin1Char(' ') + tryHelp, 2);
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(HelpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qUtf8Printable(VersionText("kxb36-report")), stdout);
        return 0;
    }
    const QStringList named = parser.positionalArguments();
    if (named.isEmpty())
        return Fail(
            QCoreApplication::translate("Report", "no log given.") + QLatin1Char(' ') + tryHelp, 2);
    if (parser.values(output).size() > 1)
        return Fail(QCoreApplication::translate("Report", "more than one output file given.")
                + QLatin1Char(' ') + tryHelp,
            2);
    if (parser.isSet(facts) && !parser.isSet(csv))
        return Fail(QCoreApplication::translate("Report", "--facts goes with --csv.")
                + QLatin1Char(' ') + tryHelp,
            2);
    if (parser.isSet(grids) && (!parser.isSet(csv) || parser.isSet(facts)))
        return Fail(
            QCoreApplication::translate("Report", "--grids goes with --csv, without --facts.")
                + QLatin1Char(' ') + tryHelp,
            2);
    if (parser.isSet(pupil) && parser.isSet(csv))
        return Fail(QCoreApplication::translate("Report", "--pupil and --csv do not go together.")
                + QLatin1Char(' ') + tryHelp,
            2);
    const QDate since = QDate::fromString(parser.value(notPractisedSince), Qt::ISODate);
    if (parser.isSet(notPractisedSince) && !since.isValid())
        return Fail(QCoreApplication::translate("Report",
                        "--not-practised-since needs a date such as 2026-12-14, not \"%1\".")
                        .arg(parser.value(notPractisedSince))
                + QLatin1Char(' ') + tryHelp,
            2);

    // A file or folder that cannot be read is named, and the rest reported,
    // whether it was named or found in a folder: a teacher's account may not
    // read every pupil's home folder.
    QStringList logs;
    std::vector<Report::Unread> unread;
    if (const Result found = Report::FindLogs(NativePaths(named), logs, unread); !found.ok())
        return Fail(found.error(), 1);
    logs = NativePaths(logs);

    // The teacher's files, where the report takes them: the practice
    // settings for the page, the sheets and the grids, the class list for the
    // page. One that is not read is named with the files not read.
    const QStringList folders = FoldersOf(named);
    const bool toPage = !parser.isSet(csv);
    PracticeSettings practice;
    QList<ClassList::Entry> classListEntries;
    if (toPage || parser.isSet(grids)) {
        PassOverFilesOutside(folders, unread);
        practice = PracticeOf(folders, unread);
    }
    if (toPage && !parser.isSet(pupil))
        classListEntries = ClassListOf(folders, parser.value(classList), unread);

    // The report never takes the place of a log it reads (-o naming the log,
    // a link to it or another name of it), nor goes onto its end.
    const QString target = parser.isSet(output)
        ? QDir::toNativeSeparators(parser.value(output))
        : QCoreApplication::translate("Report", "standard output");
    QString targetLog;
    // A device or a named pipe (-o /dev/null, or a pipe another program
    // reads) is written into as it is: a new file put in its place would
    // take the place of the system's /dev/null.
    bool intoDevice = false;
#ifdef Q_OS_WIN
    // Windows gives no inode numbers; the file's one real path tells.
    const QString written
        = parser.isSet(output) ? QFileInfo(target).canonicalFilePath() : QString();
    for (const QString& log : written.isEmpty() ? QStringList() : logs) {
        if (targetLog.isEmpty()
            && QFileInfo(log).canonicalFilePath().compare(written, Qt::CaseInsensitive) == 0)
            targetLog = log;
    }
#else
    struct stat written { };
    const bool existing = parser.isSet(output)
        ? ::stat(QFile::encodeName(target).constData(), &written) == 0
        : ::fstat(STDOUT_FILENO, &written) == 0 && S_ISREG(written.st_mode);
    for (const QString& log : existing ? logs : QStringList()) {
        struct stat in { };
        if (targetLog.isEmpty() && ::stat(QFile::encodeName(log).constData(), &in) == 0
            && in.st_dev == written.st_dev && in.st_ino == written.st_ino)
            targetLog = log;
    }
    intoDevice = parser.isSet(output) && existing && !S_ISREG(written.st_mode)
        && !S_ISDIR(written.st_mode);
#endif
    if (!targetLog.isEmpty())
        return Fail(QCoreApplication::translate("Report", "cannot write %1: it is the log %2")
                        .arg(target, targetLog),
            1);

    // Fact lines go where the report needs them: into the figures for the
    // page, into rows for --csv --facts, and nowhere for --csv alone.
    Report::Progress progress;
    Report::FactFigures figures;
    Report::FactRows rows;
    Report::FactSink* sink = !parser.isSet(csv) || parser.isSet(grids) ? &figures
        : parser.isSet(facts) ? static_cast<Report::FactSink*>(&rows)
                              : nullptr;
    const QDate today = Today();
    Report::LogReader reader(progress, sink, today);
    // The logs first: a facts file is checked against them.
    QStringList inOrder = logs;
    std::stable_partition(inOrder.begin(), inOrder.end(),
        [](const QString& file) { return Report::KindOfFile(file) == Report::FileKind::Log; });
    qsizetype read = 0;
    for (const QString& log : inOrder) {
        if (const Result logRead = reader.read(log); logRead.ok())
            ++read;
        else
            unread.push_back(Report::Unread { log, logRead.error() });
    }
    progress.finish();
    std::sort(unread.begin(), unread.end(),
        [](const Report::Unread& a, const Report::Unread& b) { return a.path < b.path; });
    for (const Report::Unread& entry : unread)
        std::fprintf(
            stderr, "kxb36-report: %s\n", qUtf8Printable(CannotReadText(entry.path, entry.why)));
    // With nothing read there is no report to give.
    if (read == 0)
        return 1;

    // A sheet for a pupil no log names would be empty: nothing is written.
    std::vector<const Report::Pupil*> sheets;
    if (parser.isSet(pupil)) {
        sheets = Report::PupilsNamed(progress, parser.value(pupil));
        if (sheets.empty())
            return Fail(QCoreApplication::translate("Report", "no pupil named \"%1\" in the logs.")
                            .arg(parser.value(pupil)),
                1);
    }

    // Written whole or not at all: a half-written report would look complete.
    // A link at its place is replaced in the same way, never written through.
    const bool toSavedFile = parser.isSet(output) && !intoDevice;
    const bool ontoLink = toSavedFile && QFileInfo(parser.value(output)).isSymbolicLink()
        && !QFileInfo(parser.value(output)).isDir();
    QSaveFile file(ontoLink ? Report::FreshNameBeside(parser.value(output)) : parser.value(output));
    QFile standardOutput;
    QIODevice* out = &file;
    if (toSavedFile) {
        if (!file.open(QIODevice::WriteOnly))
            return Fail(CannotWriteText(target, file.errorString()), 1);
    } else if (intoDevice) {
        standardOutput.setFileName(target);
        if (!standardOutput.open(QIODevice::WriteOnly))
            return Fail(CannotWriteText(target, standardOutput.errorString()), 1);
        out = &standardOutput;
    } else {
#ifdef Q_OS_WIN
        // The page's and the rows' bytes go out as they are, each LF not made
        // CR LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        standardOutput.open(stdout, QIODevice::WriteOnly);
        out = &standardOutput;
    }
    WholeWrites wholeWrites(*out);
    out = &wholeWrites;
    if (parser.isSet(csv)) {
        if (parser.isSet(facts)) {
            rows.finish();
            rows.writeCsv(*out, progress);
        } else if (parser.isSet(grids)) {
            Report::WriteGridsCsv(*out, progress, figures, practice.thresholdMilliseconds);
        } else {
            Report::WriteCsv(*out, progress);
        }
        for (const Report::DatedAhead& clock : reader.datedAhead())
            std::fprintf(
                stderr, "kxb36-report: %s\n", qUtf8Printable(Report::ClockText(clock, today)));
        for (const Report::PassedOver& entry : reader.passedOver())
            std::fprintf(stderr, "kxb36-report: %s\n",
                qUtf8Printable(QCoreApplication::translate("Report", "passed over %1")
                                   .arg(Report::PassedOverText(entry))));
    } else {
        QStringList batchLogs = logs;
        for (const QString& file : reader.factsFiles())
            batchLogs.removeOne(file);
        for (const Report::Unread& entry : unread)
            batchLogs.removeOne(entry.path);
        Report::FactsInput factsInput { reader.factsFiles().isEmpty() ? nullptr : &figures,
            reader.factsFiles(), since, reader.lastDayOfPractice() };
        factsInput.thresholdMilliseconds = practice.thresholdMilliseconds;
        factsInput.focused
            = parser.isSet(focused) || practice.mode == PracticeSettings::Mode::Focused;
        if (parser.isSet(pupil))
            Report::WriteSheets(*out, progress, sheets, factsInput);
        else
            Report::WriteHtml(*out, progress, batchLogs, reader.passedOver(), factsInput,
                Report::ToCheck { today, reader.datedAhead(), unread,
                    Report::MatchClassList(progress, classListEntries) });
    }
    // The last of the page leaves Qt's buffer before the file takes the
    // report's name; refused, the page is not committed.
    if (toSavedFile && (!FlushWhole(file) || !file.commit())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Fail(CannotWriteText(target, why), 1);
    }
    if (ontoLink) {
        if (const Result replaced = Report::RenameOverLink(file.fileName(), parser.value(output));
            !replaced.ok()) {
            QFile::remove(file.fileName());
            return Fail(CannotWriteText(target, replaced.error()), 1);
        }
    }
    if (!toSavedFile
        && (!FlushWhole(standardOutput) || standardOutput.error() != QFileDevice::NoError))
        return Fail(intoDevice
                ? CannotWriteText(target, standardOutput.errorString())
                : QCoreApplication::translate("Report", "cannot write the report: %1")
                      .arg(standardOutput.errorString()),
            1);
    // Written, but without what the files and folders not read hold.
    return unread.empty() ? 0 : 3;
}
