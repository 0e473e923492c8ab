// SPDX-License-Identifier: GPL-3.0-or-later
// The built kxb36-report as a teacher runs it: options and their errors, the
// CSV's columns, and the page a browser shows.
#include "RunReport.h"
#include "support/Files.h"
#include "support/TeacherFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Builds the path of a fixture from the fixtures folder the build passes in as a macro, joined
// with a slash; the name is taken as Latin-1, so fixture names are kept to plain ASCII.
QString Fixture(const char* name)
{
    return QStringLiteral(KXB36_REPORT_FIXTURES "/") + QLatin1String(name);
}

} // namespace

// QtTest runs these private slots in the order they are declared, and runs each slot that has a
// matching _data slot once per row of that table.
class ReportProgramTest : public QObject {
    Q_OBJECT

private slots:
    void trendIsOnePointAWeek();
    void wrongUse_data();
    void wrongUse();
    void helpExplainsTheOptions();
    void csvDecodesEachBatch();
    void csvListsPassedOverLinesOnStandardError();
    void folderStandsForEveryLogUnderIt();
    void filesAndFoldersThatCannotBeReadAreNamed();
    void pageIsSelfContainedAndShowsTheFigures();
    void pageShowsNamesAsText();
    void pageShowsNamesAsTyped();
    void pageListsPassedOverLinesAtTheEnd();
    void classListNamesWhoNeverPractised_data();
    void classListNamesWhoNeverPractised();
    void teachersFilesNotReadAreNamed_data();
    void teachersFilesNotReadAreNamed();
    void countsReadRightInEveryLanguage_data();
    void countsReadRightInEveryLanguage();
    void refusesToWriteOverALog_data();
    void refusesToWriteOverALog();
    void writesIntoADeviceOrPipeAsItIs_data();
    void writesIntoADeviceOrPipeAsItIs();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void fileSizeLimit_data();
    void fileSizeLimit();
};

// clang-format off
void ReportProgramTest::wrongUse_data()
{
    // Each row is a single run of the program; the test expects nothing on standard output and
    // exactly one line on standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // a pattern for the one line on standard error

    // A readable log goes with most rows, so that the option at fault is the only reason the run
    // can fail.
    const QString room4 = Fixture("room4.log");
    // Escapes regular expression characters such as '.', '(' and '"', so a message given as plain
    // words is matched literally. Rows that pass a string straight through are patterns already.
    const auto text = [](const char* words) { return QRegularExpression::escape(words); };
    // Exit status 2 is used for wrong use of options; the rows further down that use 1 are inputs
    // that cannot be read and outputs that cannot be written.
    QTest::newRow("unknown option")
        << QStringList { room4, "--pdf" }
        << 2 << "Unknown option 'pdf'";
    QTest::newRow("no log")
        << QStringList { "-o", "x.html" }
        << 2 << "no log given";
    QTest::newRow("-o without a file")
        << QStringList { room4, "-o" }
        << 2 << "Missing value after '-o'";
    QTest::newRow("two outputs")
        << QStringList { room4, "-o", "a", "-o", "b" }
        << 2 << "more than one output";
    QTest::newRow("--facts without --csv")
        << QStringList { room4, "--facts" }
        << 2 << text("--facts goes with --csv");
    QTest::newRow("--grids with --facts")
        << QStringList { Fixture("room4.facts"), "--csv", "--facts", "--grids" }
        << 2 << text("--grids goes with --csv, without --facts.");
    QTest::newRow("a sheet is no CSV")
        << QStringList { room4, "--csv", "--pupil", "Smith, Alex" }
        << 2 << text("--pupil and --csv do not go together");
    QTest::newRow("not a date")
        << QStringList { room4, "--not-practised-since", "14.12.2026" }
        << 2 << text("--not-practised-since needs a date such as 2026-12-14, not \"14.12.2026\"");
    QTest::newRow("no such day")
        << QStringList { room4, "--not-practised-since", "2026-02-30" }
        << 2 << text("needs a date");
    // This row's pattern is anchored at both ends and ends in a newline, so the whole of standard
    // error must be exactly this one line, including the list of languages.
    QTest::newRow("a language it does not speak")
        << QStringList { room4, "--lang", "xx" }
        << 2 << "^kxb36-report: unknown language \"xx\"; the languages are de, en, es, fr, nl\\. "
                "Try --help\\.\n$";
    // Status 1 when no input at all can be read, unlike the status 3 used elsewhere when some
    // inputs are read and the report is still written.
    QTest::newRow("nothing that can be read")
        << QStringList { "/nonexistent/KXB36Data.txt" }
        << 1 << "cannot read /nonexistent/KXB36Data.txt: No such file";
    // The fixtures folder holds logs under other names. The program looks in a folder only for the
    // two fixed file names, so here it finds nothing. PCRE's '$' also matches before a final
    // newline, so the folder's path must end the message.
    QTest::newRow("a folder without a log")
        << QStringList { QStringLiteral(KXB36_REPORT_FIXTURES) }
        << 1 << "no results log \\(KXB36Data.txt\\) or facts file \\(KXB36Facts.txt\\) found in "
                ".*report$";
    // An output path whose folder does not exist is reported as a write failure with status 1, not
    // as wrong use.
    QTest::newRow("output folder missing")
        << QStringList { room4, "-o", "/nonexistent/report.html" }
        << 1 << "cannot write /nonexistent/report.html";
}
// clang-format on

void ReportProgramTest::wrongUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // The Run holds the exit code and the bytes of both streams, and every check below reads them.
    const Run run = Report(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Nothing may reach standard output on an error, so a pipe into another program gets no
    // half-written CSV or page.
    QVERIFY(run.out.isEmpty());
    const QString err = QString::fromUtf8(run.err);
    // Counting newlines pins the message to one line. A usage text printed after it would add
    // lines and fail here.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QStringLiteral("kxb36-report: ")), qPrintable(err));
    // The match is unanchored, so most rows only need their words to appear somewhere after the
    // program-name prefix.
    QVERIFY2(QRegularExpression(error).match(err).hasMatch(), qPrintable(err));
}

void ReportProgramTest::helpExplainsTheOptions()
{
    // --help succeeds with status 0 and writes only to standard output.
    const Run run = Report({ "--help" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // How lines count, and why one is passed over, is the manual page's to say.
    for (const char* word : { "Usage: kxb36-report LOG|FOLDER...", "--output FILE", "--version",
             "--csv", "Exit status", "Examples:", "man kxb36-report" })
        QVERIFY2(run.out.contains(word), word);

    // What --help leaves to the manual page is there.
    QFile manual(QStringLiteral(KXB36_REPORT_FIXTURES "/../../man/kxb36-report.1"));
    // The manual page is found two levels above the fixtures folder, in the source tree's man
    // folder.
    QVERIFY(manual.open(QIODevice::ReadOnly));
    // The manual page is troff source. Accented letters and double quotes therefore appear as
    // escape sequences such as \['i] and \(dq, and the words below are written in that raw form.
    const QString page = QString::fromUtf8(manual.readAll());
    for (const char* words :
        { "999", "counts once", "passed over", "60 seconds", "twelve fields", "last five answers",
            "Garc\\['i]a, Jr; Luc\\['i]a", "\\(dqGarc\\['i]a, Jr\\(dq, Luc\\['i]a" })
        QVERIFY2(page.contains(QLatin1String(words)), words);
}

// Each log line has nine '^'-separated fields and ends in CRLF. Six lines give five CSV rows: the
// line whose last field is 999 produces no row.
void ReportProgramTest::csvDecodesEachBatch()
{
    QTemporaryDir dir;
    const QString log = WriteFileIn(dir, "KXB36Data.txt",
        "36526^0^Green^Zo\xeb^9^3^6^M^75\r\n"
        "36526^437^Green^Zo\xeb^9^3^6^A^50\r\n"
        "38055^999^O'Neill, Jr^\"Al\"^10^99^6B^M^41\r\n"
        "38055^500^Green^Zo\xeb^9^3^6^M^999\r\n"
        "38056^0^=HYPERLINK(\"x\",\"y\")^@SUM(A1)^8^0^+1^A^60\r\n"
        "38056^1^ =1+1^'Neill^-1^0^\xA0@4B^A^61\r\n");
    // The CSV goes to a file with -o, so standard output and standard error can both be checked as
    // empty apart from the status.
    const QString csv = dir.filePath("out.csv");
    const Run run = Report({ log, "--csv", "-o", csv });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // The CSV opens with a UTF-8 byte order mark, and the log's single-byte letter comes out as a
    // two-byte UTF-8 sequence. A cell starting with '=', '@', '+', '-', an apostrophe, a space or
    // a non-breaking space gets a leading apostrophe and is quoted. Any cell with a comma or quote
    // is quoted with its quotes doubled: a first name typed with quotes around it becomes
    // """Al""".
    QCOMPARE(Contents(csv),
        QByteArray(
            "\xEF\xBB\xBF"
            "date,time,surname,first name,age,months since birthday,group,operation,seconds\r\n"
            // Names that would run as formulas in a spreadsheet are kept as text.
            "2004-03-10,00:02,\"' =1+1\",\"''Neill\",\"'-1\",0,\"'\xC2\xA0@4B\",addition,61\r\n"
            "2004-03-10,00:00,\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",\"'@SUM(A1)\",8,0,\"'+1\","
            "addition,60\r\n"
            "2000-01-01,10:30,Green,Zo\xC3\xAB,9,3,6,addition,50\r\n"
            "2000-01-01,00:00,Green,Zo\xC3\xAB,9,3,6,multiplication,75\r\n"
            "2004-03-09,23:59,\"O'Neill, Jr\",\"\"\"Al\"\"\",10,99,6B,multiplication,41\r\n"));
}

void ReportProgramTest::csvListsPassedOverLinesOnStandardError()
{
    // bad.log has two good lines and thirteen unreadable ones. The CSV on standard output keeps
    // the good ones, and the status stays 0.
    const Run run = Report({ Fixture("bad.log"), "--csv" });
    QCOMPARE(run.exitCode, 0);
    // Three CRLFs are the header plus the two batches. Lines that are passed over never reach the
    // CSV.
    QCOMPARE(run.out.count("\r\n"), 3); // the header and two batches
    // trimmed() drops the final newline, so splitting gives exactly one element per message line.
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 12);
    // Each message names the file and the line number with the reason. This is the first of them.
    QCOMPARE(lines.at(0),
        "kxb36-report: passed over " + Fixture("bad.log").toUtf8() + " line 2: empty line");
    // Neighbouring lines with the same reason are merged into a single range message, which is why
    // thirteen unreadable lines give twelve messages.
    QVERIFY(lines.at(10).endsWith(" lines 12-13: empty line"));
}

void ReportProgramTest::folderStandsForEveryLogUnderIt()
{
    // A shared results folder: one log per computer, named by its subfolder.
    QTemporaryDir dir;
    // Two computers' subfolders under the shared folder, each holding a log under the fixed name.
    QVERIFY(QDir(dir.path()).mkpath("shared/room4-pc1") && QDir(dir.path()).mkpath("shared/lib"));
    // This same line is written into both logs, to check that a batch present in two logs counts
    // once.
    const QByteArray alex = "38055^437^Smith^Alex^9^3^6^M^47\r\n";
    const QByteArray sam = "38055^440^Jones^Sam^10^99^6^A^52\r\n";
    QVERIFY(
        !WriteFileIn(dir, "shared/room4-pc1/KXB36Data.txt", alex + "not a record\r\n").isEmpty());
    QVERIFY(!WriteFileIn(dir, "shared/lib/KXB36Data.txt", sam + alex).isEmpty());
    // A file with a valid record under another name checks that only files named as a log are read
    // when a folder is given.
    QVERIFY(
        !WriteFileIn(dir, "shared/lib/notes.txt", "38055^441^Not^Read^9^3^6^M^30\r\n").isEmpty());
    const QString shared = dir.filePath("shared");

    // Passing the folder alone makes the program walk its subfolders to find the logs.
    const Run run = Report({ shared, "--csv" });

    QCOMPARE(run.exitCode, 0);
    // Alex's batch, in both logs, counts once; the notes are not a log.
    QCOMPARE(run.out.count("\r\n"), 3);
    // The row written twice and the row from the second log are both present; the header makes the
    // third CRLF.
    QVERIFY(run.out.contains(",Smith,Alex,") && run.out.contains(",Jones,Sam,"));
    // Standard error holds only the message for the malformed line. The path is the folder as
    // given plus the subfolder and file name, encoded as the file system names it.
    QCOMPARE(run.err,
        "kxb36-report: passed over " + QFile::encodeName(shared)
            + "/room4-pc1/KXB36Data.txt line 2: 1 field instead of 9\n");

    // The facts file beside a computer's log is found as well.
    QVERIFY(
        !WriteFileIn(dir, "shared/lib/KXB36Facts.txt", "38055^440^Jones^Sam^6^A^1^3^4^2100^1^R\r\n")
             .isEmpty());
    // With --facts the CSV comes from the facts files instead. The one found beside the second log
    // gives the header plus one row.
    const Run facts = Report({ shared, "--csv", "--facts" });
    QCOMPARE(facts.exitCode, 0);
    QCOMPARE(facts.out.count("\r\n"), 2);
    // The facts line's twelve fields appear in the row, with the operation letter written out as a
    // word.
    QVERIFY2(facts.out.contains(",Jones,Sam,6,addition,1,3,4,2100,1,"), facts.out.constData());
}

void ReportProgramTest::filesAndFoldersThatCannotBeReadAreNamed()
{
    // A shared folder where one computer's log has no read right, another
    // computer's folder has none, one log is a link to endless zeros and one
    // facts file a pipe no one writes to.
    QTemporaryDir dir;
    // Five subfolders, one for each case: a readable log, a log with no permissions, a folder with
    // no permissions, a link to a device and a pipe.
    const QString shared = dir.filePath("shared");
    for (const char* folder : { "room4", "lib", "pc2", "pc3", "pc4" })
        QVERIFY(QDir(shared).mkpath(QLatin1String(folder)));
    QVERIFY(!WriteFileIn(dir, "shared/room4/KXB36Data.txt", "38055^437^Smith^Alex^9^3^6^M^47\r\n")
                 .isEmpty());
    const QByteArray sam = "38055^440^Jones^Sam^10^99^6^A^52\r\n";
    QVERIFY(!WriteFileIn(dir, "shared/lib/KXB36Data.txt", sam).isEmpty());
    QVERIFY(!WriteFileIn(dir, "shared/pc2/KXB36Data.txt", sam).isEmpty());
    // Clearing every permission bit makes opening the file fail with "Permission denied". When run
    // as root, permission bits do not stop reading.
    QVERIFY(QFile::setPermissions(shared + "/lib/KXB36Data.txt", {}));
    QVERIFY(QFile::setPermissions(shared + "/pc2", {}));
    // A symbolic link to an endless device: reading it would never end, so the program must judge
    // the file by its type after following the link.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), shared + "/pc3/KXB36Data.txt"));
    // Opening a named pipe that has no writer would block. The program has to report it as a pipe
    // instead of opening it for reading.
    QVERIFY(MakePipe(shared + "/pc4/KXB36Facts.txt"));
    // Named on the command line, a file that is not there is named the same way.
    const QString missing = dir.filePath("home/KXB36Data.txt");
    // The messages are expected in this exact order: the file named on the command line first,
    // then the folder's unreadable entries in the order lib, pc2, pc3, pc4.
    const QByteArray err = "kxb36-report: cannot read " + QFile::encodeName(missing)
        + ": No such file or directory\n"
          "kxb36-report: cannot read "
        + QFile::encodeName(shared)
        + "/lib/KXB36Data.txt: Permission denied\n"
          "kxb36-report: cannot read "
        + QFile::encodeName(shared)
        + "/pc2: Permission denied\n"
          "kxb36-report: cannot read "
        + QFile::encodeName(shared)
        + "/pc3/KXB36Data.txt: it is a device, not a file\n"
          "kxb36-report: cannot read "
        + QFile::encodeName(shared) + "/pc4/KXB36Facts.txt: it is a pipe, not a file\n";

    // The page and the CSV are run on the same inputs, so both outputs must report the same unread
    // files in the same way.
    const Run page = Report({ shared, missing }, TestToday, As::Teacher);
    const Run csv = Report({ shared, missing, "--csv" }, TestToday, As::Teacher);
    // Gives the folder its owner permissions back. Without read and execute permission on it, the
    // temporary directory could not remove its contents at the end of the test.
    QFile::setPermissions(shared + "/pc2", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Everything else is reported, and the status says what is missing.
    QCOMPARE(page.exitCode, 3);
    QCOMPARE(page.err, err);
    const QString html = QString::fromUtf8(page.out);
    QVERIFY(html.contains(QStringLiteral("<td>Smith</td><td>Alex</td>")));
    // The line for that pupil exists only in logs that cannot be read, so the pupil does not
    // appear on the page at all.
    QVERIFY(!html.contains(QStringLiteral("Jones")));
    const qsizetype list = html.indexOf(QStringLiteral("<h2>Files and folders not read</h2>"));
    // The list of unread files must come before the contents navigation, near the top, where a
    // reader sees it before the figures.
    QVERIFY(list > 0 && list < html.indexOf(QStringLiteral("<nav class=\"contents\">")));
    QVERIFY(html.contains(QStringLiteral(
        "5 files or folders could not be read: what they hold is missing from this report.")));
    QVERIFY(html.contains(
        QStringLiteral("<tr><td><code>%1/pc2</code></td><td>Permission denied</td></tr>")
            .arg(shared)));
    QVERIFY(html.contains(QStringLiteral("<tr><td><code>%1/pc3/KXB36Data.txt</code></td><td>it is "
                                         "a device, not a file</td></tr>")
                              .arg(shared)));
    // There is exactly one row for each unread file or folder. The readable log has no row.
    QCOMPARE(html.count(QStringLiteral("<tr><td><code>")), 5);
    // The summary names the readable log by its full path and counts its one batch and one pupil.
    QVERIFY(html.contains(QStringLiteral("From <code>%1/room4/KXB36Data.txt</code>: 1 finished "
                                         "batch by 1 pupil,")
                              .arg(shared)));

    QCOMPARE(csv.exitCode, 3);
    QCOMPARE(csv.err, err);
    // The CSV has the header plus the one batch from the readable log.
    QCOMPARE(csv.out.count("\r\n"), 2);
    QVERIFY(csv.out.contains(",Smith,Alex,"));
}

void ReportProgramTest::trendIsOnePointAWeek()
{
    // Two weeks from Monday 2026-10-05, two batches a day: slow first, quick
    // second. Every batch: medians 60 then 50; check batches only (the first
    // of the day, as when focused practice is on): 80 then 70.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("shared/pc1"));
    // Two days a week apart, two batches each day. The later batch of each day is faster.
    const QString log = WriteFileIn(dir, "shared/pc1/KXB36Data.txt",
        "46300^500^Khan^Mia^9^3^4A^M^80\r\n46300^600^Khan^Mia^9^3^4A^M^40\r\n"
        "46307^500^Khan^Mia^9^3^4A^M^70\r\n46307^600^Khan^Mia^9^3^4A^M^30\r\n");
    // Takes the text of the first trend paragraph after the first pupil block. It returns an empty
    // string if either is missing, so QVERIFY2 prints nothing useful rather than text from some
    // other block.
    const auto words = [](const Run& run) {
        const QString page = QString::fromUtf8(run.out);
        const qsizetype pupil = page.indexOf(QStringLiteral("<div class=\"pupil\""));
        const qsizetype at = page.indexOf(QStringLiteral("<p class=\"trend-words\">"), pupil);
        return pupil < 0 || at < 0 ? QString()
                                   : page.mid(at, page.indexOf(QStringLiteral("</p>"), at) - at);
    };
    // Every batch counts here. The first week's median of 80 and 40 is 60, and the second week's
    // median of 70 and 30 is 50.
    const QString every = words(Report({ log }));
    QVERIFY2(
        every.contains(QStringLiteral("multiplication since 2026-10-05: 60 s to 50 s a batch.")),
        qPrintable(every));
    QVERIFY(!every.contains(QStringLiteral("check batches")));
    // --focused counts only the first batch of each day, which gives 80 and then 70, and the
    // sentence says so.
    const QString checks = words(Report({ log, "--focused" }));
    QVERIFY2(
        checks.contains(QStringLiteral("multiplication since 2026-10-05: 80 s to 70 s a batch. "
                                       "Batch times are of check batches only")),
        qPrintable(checks));
    // The teacher's practice file says focused practice is on; reading it
    // leaves no stray line on standard error, which the menu's launcher
    // would show in its message box.
    QVERIFY(!WriteTeachersFile(
        dir.filePath("shared"), "kxb36-practice.ini", "[General]\nPractice=focused\n")
                 .isEmpty());
    // Run on the folder, the teacher's practice file switches focused practice on. The words must
    // equal the --focused run's, and standard error must stay empty.
    const Run shared = Report({ dir.filePath("shared") });
    QCOMPARE(shared.err, QByteArray());
    QCOMPARE(words(shared), checks);
    // Two points, one a week, in the chart.
    const QString page = QString::fromUtf8(Report({ log }).out);
    // Two weeks give two points in the pupil's chart and two in the group's chart, four circles in
    // all.
    QCOMPARE(page.count(QStringLiteral("<circle ")), 2 * 2); // the pupil's and the group's
}

void ReportProgramTest::pageIsSelfContainedAndShowsTheFigures()
{
    // Two fixture logs together. Some lines appear in both logs, and one pupil is typed in two
    // ways.
    const Run run = Report({ Fixture("room4.log"), Fixture("library.log") });
    QCOMPARE(run.exitCode, 0);
    const QString page = QString::fromUtf8(run.out);
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(page.endsWith(QStringLiteral("</html>\n")));
    // None of these may appear in any letter case: the page must open offline with no script, no
    // external link, no image and no stylesheet import.
    for (const char* outside :
        { "<script", "http:", "https:", "src=", "url(", "@import", "<link", "<img" })
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    // Print styles are part of the page, so it prints without any outside stylesheet.
    QVERIFY(page.contains(QStringLiteral("@media print")));

    // Group 5 before group 6; Smith Alex: no.. of batches, best, median,
    // latest and last date for addition, then for multiplication.
    QVERIFY(page.indexOf(QStringLiteral("<h2>Group 5</h2>"))
        < page.indexOf(QStringLiteral("<h2>Group 6</h2>")));
    // The row's cells are the surname and first name, then count, best, median and latest for
    // addition with its last date, then the same for multiplication.
    QVERIFY(page.contains(QStringLiteral(
        "<tr><td>Smith</td><td>Alex</td><td class=\"n\">1</td><td class=\"n\">58</td><td "
        "class=\"n\">58</td>"
        "<td class=\"n\">58</td><td>2004-03-09</td><td class=\"n\">5</td><td class=\"n\">39</td>"
        "<td class=\"n\">44</td><td class=\"n\">52</td><td>2004-03-18</td></tr>")));
    // "smith alex" in library.log is Alex Smith typed otherwise, and says so.
    QVERIFY(
        page.contains(QStringLiteral("Also typed as <span class=\"typed\">“smith, alex”</span>")));
    // A pupil with no addition batch still gets a row, with a count of 0.
    QVERIFY(page.contains(QStringLiteral("<td>Green</td><td>Zoë</td><td class=\"n\">0</td>")));
    QVERIFY(page.contains(QStringLiteral("71.5")));
    // Lines that the other log holds just as often are counted once, and the page says how many.
    QVERIFY(page.contains(QStringLiteral("2 lines that another log holds as often")));
    QVERIFY(page.contains(QStringLiteral("about 60 seconds")));
    // A weekly chart per pupil (three) and per group (two).
    QCOMPARE(page.count(QStringLiteral("<svg ")), 5);
    QVERIFY(page.contains(
        QStringLiteral("aria-label=\"Median seconds per batch by week: Zoë Green\"")));
    // Both logs are fully readable, so the section on lines passed over says that none were.
    QVERIFY(page.contains(QStringLiteral("None: every line was read.")));
}

void ReportProgramTest::pageShowsNamesAsText()
{
    QTemporaryDir dir;
    // Markup characters in the log's file name, surname, first name and group all have to come out
    // as text.
    const QString log = WriteFileIn(
        dir, "a<b>.txt", "38055^437^<script>alert(1)</script>^Bo & \"Co\"^9^3^<i>6^M^47\r\n");
    const QString html = dir.filePath("report.html");
    const Run run = Report({ log, "-o", html });
    QCOMPARE(run.exitCode, 0);
    const QString page = QString::fromUtf8(Contents(html));
    // No raw tag from the log may survive. Even the file name's angle brackets must be escaped
    // where the page names the log.
    QVERIFY(!page.contains(QStringLiteral("<script")));
    QVERIFY(!page.contains(QStringLiteral("<i>")));
    QVERIFY(!page.contains(QStringLiteral("a<b>")));
    QVERIFY(page.contains(QStringLiteral(
        "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td><td>Bo &amp; &quot;Co&quot;</td>")));
    // The group appears in a heading, and it is escaped there too.
    QVERIFY(page.contains(QStringLiteral("<h2>Group &lt;i&gt;6</h2>")));
    // Inside the chart's aria-label attribute, double quotes must become &quot;, or the name would
    // end the attribute early.
    QVERIFY(page.contains(QStringLiteral(
        "aria-label=\"Median seconds per batch by week: Bo &amp; &quot;Co&quot; &lt;script&gt;")));
}

// Names with letters the code page lacks are shown as typed, each pupil
// apart; characters that do not show join no second pupil, and a direction
// override is shown rather than turning the page around.
void ReportProgramTest::pageShowsNamesAsTyped()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("shared/pc1"));
    // The log spells letters beyond its code page as numeric character references. One surname has
    // a raw soft hyphen byte, one a zero-width space and one a right-to-left override.
    QVERIFY(WriteFileIn(dir, "shared/pc1/KXB36Data.txt",
                "46300^500^Tr&#7847;n^H&#7857;ng^9^3^4A^M^40\r\n"
                "46300^510^Tr&#7847;n^H&#7913;ng^9^3^4A^M^45\r\n"
                "46301^500^Kh\xad"
                "an^Aisha^9^3^4A^M^50\r\n"
                "46301^510^Khan^Aisha^9^3^4A^M^52\r\n"
                "46301^520^Khan&#8203;^Aisha^9^3^4A^M^53\r\n"
                "46301^530^Khan^Aisha^9^3^4A^M^54\r\n"
                "46302^500^Ng&#8238;uyen^Lan^9^3^4A^M^55\r\n"
                "46302^510^Bo &#38;#38; Co^Sam^9^3^4A^M^56\r\n")
                .size()
        > 0);
    // A class list in UTF-8 names the first spelling and the joined spelling. Both practised, so
    // no "Never practised" section is written.
    QVERIFY(!WriteTeachersFile(dir.filePath("shared"), "kxb36-class-list.txt",
        "Tr\xe1\xba\xa7n, H\xe1\xba\xb1ng, 4A\nKhan, Aisha, 4A\n")
                 .isEmpty());
    const Run run = Report({ dir.filePath("shared") });
    QCOMPARE(run.exitCode, 0);
    const QString page = QString::fromUtf8(run.out);
    // Five pupils. The two spellings that differ by a visible letter stay two pupils, the three
    // that differ only by invisible characters become one, and the overridden name and the
    // ampersand name make two more.
    QVERIFY(page.contains(QStringLiteral("8 finished batches by 5 pupils")));
    QVERIFY(page.contains(QStringLiteral("<td>Tr\u1ea7n</td><td>H\u1eb1ng</td>")));
    QVERIFY(page.contains(QStringLiteral("<td>Tr\u1ea7n</td><td>H\u1ee9ng</td>")));
    // The reference is decoded only once: "&#38;#38;" becomes "&#38;", which then shows as text,
    // escaped as "&amp;#38;".
    QVERIFY(page.contains(QStringLiteral("<td>Bo &amp;#38; Co</td><td>Sam</td>")));
    QVERIFY(!page.contains(QStringLiteral("Never practised")));
    // Aisha as typed most often, with the spellings joined to her, what set
    // them apart shown.
    QCOMPARE(page.count(QStringLiteral("<td>Khan</td><td>Aisha</td>")), 1);
    // The other spellings joined to the pupil are listed, with each invisible character shown as
    // its code in brackets.
    QVERIFY(page.contains(QStringLiteral("Also typed as <span class=\"typed\">\u201cKh[U+00AD]an, "
                                         "Aisha\u201d</span>, <span class=\"typed\">\u201cKhan[U+"
                                         "200B], Aisha\u201d</span>;")));
    // A direction override is shown as its code rather than written as is, so it cannot reverse
    // the text that follows it.
    QVERIFY(page.contains(QStringLiteral("<td>Ng[U+202E]uyen</td><td>Lan</td>")));
    QVERIFY(!page.contains(QChar(0x202E)));
}

void ReportProgramTest::pageListsPassedOverLinesAtTheEnd()
{
    QTemporaryDir dir;
    const QString html = dir.filePath("report.html");
    const Run run = Report({ Fixture("bad.log"), "-o", html });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QString page = QString::fromUtf8(Contents(html));
    const qsizetype list = page.indexOf(QStringLiteral("<h2>Lines passed over</h2>"));
    QVERIFY(list > page.indexOf(QStringLiteral("<svg ")));
    QVERIFY(page.indexOf(QStringLiteral("13 lines could not be read"), list) > 0);
    const QString file
        = QStringLiteral("<td><code>") + Fixture("bad.log") + QStringLiteral("</code></td>");
    QVERIFY(page.indexOf(file
                    + QStringLiteral(
                        "<td class=\"n\">4</td><td>10 fields instead of 9 (a &quot;^&quot; "
                        "typed into a name?)</td>"),
                list)
        > 0);
    QVERIFY(page.indexOf(
                file + QStringLiteral("<td class=\"n\">12\u201313</td><td>empty line</td>"), list)
        > 0);
    QVERIFY(page.indexOf(
                file + QStringLiteral("<td class=\"n\">15</td><td>last line has no line end"), list)
        > 0);
}

void ReportProgramTest::classListNamesWhoNeverPractised_data()
{
    // Both ways of giving the class list must give the same section.
    QTest::addColumn<bool>("named"); // --class-list, or found in the folder
    QTest::newRow("in the teacher's folder") << false;
    QTest::newRow("named with --class-list") << true;
}

// The class list's pupils without a batch are listed near the top; one who
// practised, typed another way, is not.
void ReportProgramTest::classListNamesWhoNeverPractised()
{
    QFETCH(bool, named);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("shared/room4-pc1"));
    // The fixture log becomes one computer's log in the shared folder.
    QVERIFY(QFile::copy(Fixture("room4.log"), dir.filePath("shared/room4-pc1/KXB36Data.txt")));
    // Ravi Patel of 5 and another of 6.
    QVERIFY(QDir(dir.path()).mkpath("shared/room4-pc2"));
    // A second log adds the group-less class-list name under group 6. Together with the fixture it
    // then practised in two groups.
    QVERIFY(
        WriteFileIn(dir, "shared/room4-pc2/KXB36Data.txt", "38060^500^Patel^Ravi^9^3^6^M^50\r\n")
            .size()
        > 0);
    // Without a group, a name matches in any group.
    const QByteArray classList = "# Surname, First name, Group\n"
                                 "smith,  ALEX, 6\n"
                                 "Khan, Mia, 6\n"
                                 "Smith, Alex, 7\n"
                                 "Green, Zo\xc3\xab\n"
                                 "Lee, Mary\n"
                                 "Patel; Ravi\n";
    // WriteTeachersFile returns the path it wrote in the teacher's folder. The named case uses a
    // file outside the shared folder.
    const QString list = named
        ? dir.filePath("list.txt")
        : WriteTeachersFile(dir.filePath("shared"), "kxb36-class-list.txt", classList);
    // Writes the list to whichever path was chosen. In the teacher's-folder case this is the same
    // content again.
    QVERIFY(WriteFile(list, classList));
    const QString html = dir.filePath("report.html");
    QStringList arguments { dir.filePath("shared"), "-o", html };
    if (named)
        arguments << "--class-list" << list;
    const Run run = Report(arguments);
    QCOMPARE(run.exitCode, 0);
    // Class-list lines with no group, and the semicolon separator, must not produce any message on
    // standard error.
    QCOMPARE(run.err, QByteArray());
    const QString page = QString::fromUtf8(Contents(html));
    const qsizetype never = page.indexOf(QStringLiteral("<h2>Never practised</h2>"));
    QVERIFY(never > 0);
    // The section sits near the top, before the overview heading.
    QVERIFY(never < page.indexOf(QStringLiteral("overview</h2>")));
    // Three names have no batch at all. Of these, only one is given with a group. The lowercase
    // entry for group 6 matches a pupil who practised, since matching ignores case and extra
    // spaces.
    QVERIFY(page.contains(QStringLiteral("3 pupils of the class list have no batch")));
    const QString section
        = page.mid(never, page.indexOf(QStringLiteral("</section>"), never) - never);
    QVERIFY(section.contains(QStringLiteral("<tr><td>6</td><td>Khan, Mia</td></tr>")));
    QVERIFY(section.contains(QStringLiteral("<tr><td>7</td><td>Smith, Alex</td></tr>")));
    QVERIFY(section.contains(QStringLiteral("<tr><td></td><td>Lee, Mary</td></tr>")));
    // The matched lowercase entry is not listed.
    QVERIFY(!section.contains(QStringLiteral("<td>6</td><td>smith")));
    // A group-less name matches a pupil of any group, so this name counts as practised.
    QVERIFY(!section.contains(QStringLiteral("Green")));
    QVERIFY(!section.contains(QStringLiteral("Patel")));
    // A name without a group that pupils of two groups practised under is
    // said to be so.
    const qsizetype several
        = page.indexOf(QStringLiteral("<h2>Class list names in several groups</h2>"));
    QVERIFY(several > never);
    // The name with no group that matches pupils of two groups is reported in a later section,
    // which lists the groups it matched.
    QVERIFY(
        page.indexOf(QStringLiteral("1 pupil of the class list has no group there"), several) > 0);
    QVERIFY(
        page.indexOf(QStringLiteral("<tr><td>Patel, Ravi</td><td>5, 6</td></tr>"), several) > 0);
}

using Change = std::function<bool(const QString& shared)>;
// Lets a std::function be stored in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Change)

void ReportProgramTest::teachersFilesNotReadAreNamed_data()
{
    QTest::addColumn<Change>("change"); // to the shared folder, whose teacher's file says 2 s
    QTest::addColumn<bool>("asRoot"); // needs root, who may give a file away
    QTest::addColumn<QString>("faulty"); // in the shared folder; empty: all read
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("within"); // the threshold the page states

    // When run as root, the file placed in the shared folder is given to a numeric owner with no
    // account name, and the message states that number. Otherwise the message names the test's own
    // account.
    const uid_t self = ::getuid();
    const QString owner
        = self == 0 ? QStringLiteral("54242") : QString::fromLocal8Bit(::getpwuid(self)->pw_name);
    // Writes the practice file as UTF-16 with an FF FE byte order mark. The threshold "2,5", with
    // a decimal comma, must be read as 2.5.
    QTest::newRow("the teacher's own, saved as Unicode") << Change([](const QString& shared) {
        const QString text = QStringLiteral("[General]\r\nThreshold=2,5\r\n");
        QByteArray utf16 = "\xFF\xFE";
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return !WriteTeachersFile(shared, "kxb36-practice.ini", utf16).isEmpty();
    }) << false << ""
                                                         << ""
                                                         << "2.5";
    // A pupil account's, where the teachers' files used to be.
    QTest::newRow("in the shared folder itself") << Change([self](const QString& shared) {
        // A practice file in the shared folder itself, outside the teacher's folder, which pupil
        // accounts can write to. It must not be read.
        const QString planted = QDir(shared).filePath("kxb36-practice.ini");
        // The teacher's own practice file is left empty, so no setting comes from it. lchown with
        // -1 keeps the group; when run as root, the file is given away.
        return !WriteTeachersFile(shared, "kxb36-practice.ini", QByteArray()).isEmpty()
            && WriteFile(planted, "Threshold=15\n")
            && ::lchown(QFile::encodeName(planted), self == 0 ? 54242 : self, -1) == 0;
    }) << false << "kxb36-practice.ini"
                                                 << "owned by " + owner
            + ", in the shared folder, where every pupil account can write: a teacher's file "
              "is read only from kxb36-teacher"
                                                 << "3";
    // This row needs root, because only root can give the teacher's folder to another owner.
    QTest::newRow("the teacher's folder made by a pupil account")
        << Change([](const QString& shared) {
               // Once the teacher's folder belongs to another owner, none of its files are read,
               // and the threshold falls back to 3.
               return ::chown(QFile::encodeName(shared + "/kxb36-teacher"), 54242, -1) == 0;
           })
        << true << "kxb36-teacher"
        << "kxb36-teacher is owned by 54242, not by an administrator or the shared folder's "
           "owner"
        << "3";
    QTest::newRow("writable by the shared folder's group") << Change([](const QString& shared) {
        // Mode 0664 lets the file's group write it, so the practice file is rejected and the
        // default of 3 applies.
        return SetRights(shared + "/kxb36-teacher/kxb36-practice.ini", 0664);
    }) << false << "kxb36-teacher/kxb36-practice.ini"
                                                           << "kxb36-teacher/kxb36-practice.ini "
                                                              "can be written by the group "
            + QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name)
            + ", a group of the shared folder"
                                                           << "3";
    QTest::newRow("the class list a link") << Change([](const QString& shared) {
        // A link in place of the class list is refused. The practice file is still read, so its
        // threshold of 2 stays.
        return QFile::link(
            shared + "/room4/KXB36Data.txt", shared + "/kxb36-teacher/kxb36-class-list.txt");
    }) << false << "kxb36-teacher/kxb36-class-list.txt"
                                           << "kxb36-teacher/kxb36-class-list.txt is a link"
                                           << "2";
    QTest::newRow("not text") << Change([](const QString& shared) {
        // The length 14 keeps the string's terminating zero byte. That NUL makes the file not
        // text, and the default threshold of 3 applies.
        return !WriteTeachersFile(shared, "kxb36-practice.ini", QByteArray("Threshold=15\n\0", 14))
                    .isEmpty();
    }) << false << "kxb36-teacher/kxb36-practice.ini"
                              << "kxb36-teacher/kxb36-practice.ini is not text"
                              << "3";
}

// A teacher's file that is not read leaves the defaults, and the page and
// standard error name it with why, as any file not read.
void ReportProgramTest::teachersFilesNotReadAreNamed()
{
    QFETCH(Change, change);
    QFETCH(bool, asRoot);
    QFETCH(QString, faulty);
    QFETCH(QString, why);
    QFETCH(QString, within);
    // The root-only row is skipped without root, because chown to another owner would fail.
    if (asRoot && ::geteuid() != 0)
        QSKIP("only root may give a file to another account");
    QTemporaryDir dir;
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkpath(shared + "/room4"));
    // The fixture log gives the page its batches, so the threshold sentence is written.
    QVERIFY(QFile::copy(Fixture("room4.log"), shared + "/room4/KXB36Data.txt"));
    // The teacher's file sets a threshold of 2. Rows that leave it readable show 2, and rows that
    // reject it show the default of 3.
    QVERIFY(!WriteTeachersFile(shared, "kxb36-practice.ini", "Threshold=2\n").isEmpty());
    // Each row changes the shared folder in its own way before the run. A failed change would make
    // the checks below meaningless.
    QVERIFY(change(shared));

    const QString html = dir.filePath("report.html");
    const Run run = Report({ shared, "-o", html });
    const QString page = QString::fromUtf8(Contents(html));
    // On failure, the top of the page is printed to show which threshold it stated.
    QVERIFY2(page.contains("within " + within + " s,"), qPrintable(page.left(4000)));
    if (faulty.isEmpty()) {
        // A readable practice file changes only the threshold and produces no message.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(!page.contains(QStringLiteral("Files and folders not read")));
        return;
    }
    const QString path = QDir(shared).filePath(faulty);
    // A rejected teacher's file counts as a file that was not read, so the status is 3, as for any
    // unreadable input.
    QCOMPARE(run.exitCode, 3);
    // Exactly one message is expected, naming the full path and the reason.
    QCOMPARE(QString::fromUtf8(run.err), "kxb36-report: cannot read " + path + ": " + why + "\n");
    const qsizetype list = page.indexOf(QStringLiteral("<h2>Files and folders not read</h2>"));
    QVERIFY(list > 0 && list < page.indexOf(QStringLiteral("overview</h2>")));
    // The reason is HTML-escaped on the page, because account and group names go into it as they
    // stand.
    QVERIFY2(
        page.indexOf(
            "<tr><td><code>" + path + "</code></td><td>" + why.toHtmlEscaped() + "</td></tr>", list)
            > 0,
        qPrintable(page.mid(list, 1000)));
}

// clang-format off
void ReportProgramTest::countsReadRightInEveryLanguage_data()
{
    QTest::addColumn<QString>("language"); // as given to --lang
    QTest::addColumn<QString>("code"); // the page's
    QTest::addColumn<QStringList>("one"); // the summary's counts, and the lines passed over
    QTest::addColumn<QStringList>("two");

    // The first list holds the singular forms and the second the plural forms, so each language's
    // plural rules are checked for both counts.
    QTest::newRow("English")
        << "en" << "en"
        << QStringList { "1 finished batch by 1 pupil",
                         "1 line could not be read as a result and counts nowhere." }
        << QStringList { "2 finished batches by 2 pupils",
                         "2 lines could not be read as results and count nowhere." };
    const QStringList germanOne { "1 fertige Runde von 1 Kind",
        "1 Zeile konnte nicht als Ergebnis gelesen werden und zählt nirgends." };
    const QStringList germanTwo { "2 fertige Runden von 2 Kindern",
        "2 Zeilen konnten nicht als Ergebnisse gelesen werden und zählen nirgends." };
    QTest::newRow("German")
        << "de" << "de" << germanOne << germanTwo;
    // The language is matched without regard to letter case.
    QTest::newRow("German, in capitals")
        << "DE" << "de" << germanOne << germanTwo;
    // A code with a region, which has no translation of its own, falls back to that language's
    // translation.
    QTest::newRow("German of Austria")
        << "de_AT" << "de" << germanOne << germanTwo;
    QTest::newRow("French")
        << "fr" << "fr"
        << QStringList { "1 série terminée par 1 élève",
                         "1 ligne n'a pas pu être lue comme un résultat et ne compte nulle part." }
        << QStringList { "2 séries terminées par 2 élèves",
                         "2 lignes n'ont pas pu être lues comme des résultats et ne comptent nulle part." };
    QTest::newRow("Spanish")
        << "es" << "es"
        << QStringList { "1 serie terminada de 1 alumno",
                         "1 línea no se pudo leer como resultado y no cuenta en ningún sitio." }
        << QStringList { "2 series terminadas de 2 alumnos",
                         "2 líneas no se pudieron leer como resultados y no cuentan en ningún sitio." };
    QTest::newRow("Dutch")
        << "nl" << "nl"
        << QStringList { "1 afgemaakte reeks van 1 kind",
                         "1 regel kon niet als resultaat gelezen worden en telt nergens mee." }
        << QStringList { "2 afgemaakte reeksen van 2 kinderen",
                         "2 regels konden niet als resultaten gelezen worden en tellen nergens mee." };
}
// clang-format on

void ReportProgramTest::countsReadRightInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QStringList, one);
    QFETCH(QStringList, two);
    QTemporaryDir dir;
    const QByteArray alex = "38055^437^Smith^Alex^9^3^6^M^47\r\n";
    const QByteArray sam = "38055^440^Jones^Sam^10^99^6^A^52\r\n";
    // One batch and one unreadable line give the singular forms.
    const QString oneLog = WriteFileIn(dir, "one.txt", alex + "not a record\r\n");
    // Two batches by two pupils and two unreadable lines give the plural forms.
    const QString twoLogs = WriteFileIn(dir, "two.txt", alex + sam + "not\r\nrecords\r\n");
    for (const auto& [log, counts] : { std::pair { oneLog, one }, std::pair { twoLogs, two } }) {
        const Run run = Report({ log, "--lang", language });
        QCOMPARE(run.exitCode, 0);
        const QString page = QString::fromUtf8(run.out);
        // The page's lang attribute holds the normalised code, not the code as typed.
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">").arg(code)));
        for (const QString& count : counts)
            QVERIFY2(page.contains(count), qPrintable(count));
    }
}

void ReportProgramTest::refusesToWriteOverALog_data()
{
    QTest::addColumn<QString>("output"); // in the log's folder; empty: standard output
    QTest::addColumn<bool>("csv");

    // Each row makes the output the log itself, reached by some path or stream. Every row must
    // fail without touching the log.
    QTest::newRow("the page over the log") << "KXB36Data.txt" << false;
    QTest::newRow("the CSV over the log") << "KXB36Data.txt" << true;
    QTest::newRow("a link to the log") << "link.html" << false;
    // A hard link is the same file under another name, so comparing path names alone would not
    // find it.
    QTest::newRow("another name of the log (a hard link)") << "hard.html" << false;
    // The path runs up out of the log's folder and back in, with a "." segment, yet still names
    // the log.
    QTest::newRow("the log by another path") << "../logs/./KXB36Data.txt" << true;
    // With no -o, standard output is the log itself, opened for appending. The program must
    // recognise it through the stream.
    QTest::newRow("standard output appended to the log") << "" << false;
}

void ReportProgramTest::refusesToWriteOverALog()
{
    QFETCH(QString, output);
    QFETCH(bool, csv);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("logs")));
    const QByteArray bytes = "38055^437^Smith^Alex^9^3^6^M^47\r\n";
    const QString log = WriteFileIn(dir, "logs/KXB36Data.txt", bytes);
    const QString other
        = WriteFileIn(dir, "logs/other.txt", "38055^440^Jones^Sam^10^99^6^A^52\r\n");
    // A symbolic link named like an output page that points at the log.
    QVERIFY(QFile::link(log, dir.filePath(QStringLiteral("logs/link.html"))));
    QVERIFY(::link(QFile::encodeName(log).constData(),
                QFile::encodeName(dir.filePath(QStringLiteral("logs/hard.html"))).constData())
        == 0);

    // The other log comes first, so the inputs are readable and only the output is at fault.
    QStringList arguments { other, log };
    if (csv)
        arguments << QStringLiteral("--csv");
    QProcess process;
    if (output.isEmpty()) {
        // Append mode keeps the log's content in place, so any byte the program wrote would show
        // in the comparison below.
        process.setStandardOutputFile(log, QIODevice::Append);
    } else {
        arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("logs/") + output);
    }
    process.start(QStringLiteral(KXB36_REPORT_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Status 1 is the one for outputs that cannot be written.
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(Contents(log), bytes); // the log is as it was, not replaced
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("logs/link.html"))).isSymLink());
    // The four files are the log, the other log and the two links. Including hidden files catches
    // any temporary file left behind by a write that stopped halfway.
    QCOMPARE(
        QDir(dir.filePath(QStringLiteral("logs"))).entryList(QDir::Files | QDir::Hidden).size(),
        4); // and nothing was left beside it
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QStringLiteral("kxb36-report: cannot write ")), qPrintable(err));
    // The message names the log's path, so the user can see which input the output would have
    // overwritten.
    QVERIFY2(err.contains(QStringLiteral("is the log ") + log), qPrintable(err));
}

void ReportProgramTest::writesIntoADeviceOrPipeAsItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe another program reads") << "pipe";
    QTest::newRow("a null device, as -o /dev/null") << "device";
    QTest::newRow("a link to a null device") << "link";
}

void ReportProgramTest::writesIntoADeviceOrPipeAsItIs()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out"));
    const QByteArray name = QFile::encodeName(target);
    // -1 marks the device and link rows, which read nothing back.
    int reader = -1;
    if (kind == QLatin1String("pipe")) {
        QVERIFY(MakePipe(target));
        // Opened first, so that the report's opening it to write does not wait.
        reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    } else {
        const QString device = kind == QLatin1String("link") ? dir.filePath("null") : target;
        // Making a character device needs root, so without root the device and link rows are
        // skipped.
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device needs root");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(device, target));
    }

    // The CSV is written straight into the pipe or device rather than replacing it.
    const Run run = Report({ Fixture("room4.log"), "--csv", "-o", target });

    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    struct stat status { };
    // stat follows the link, so in the link row it checks the type of the device the link points
    // at.
    QCOMPARE(::stat(name.constData(), &status), 0);
    QVERIFY(kind == QLatin1String("pipe") ? S_ISFIFO(status.st_mode) : S_ISCHR(status.st_mode));
    // The link is still a link: the program wrote through it rather than renaming a new file over
    // it.
    QCOMPARE(QFileInfo(target).isSymLink(), kind == QLatin1String("link"));
    // Nothing was left beside it either.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
        kind == QLatin1String("link") ? 2 : 1);
    if (reader >= 0) {
        // The program has already ended without blocking, so its whole CSV is in the pipe's
        // buffer, and a single 64 KiB read gets it.
        QByteArray got(1 << 16, Qt::Uninitialized);
        const ssize_t size = ::read(reader, got.data(), got.size());
        ::close(reader);
        QVERIFY(size > 0);
        got.truncate(size);
        // The header plus the fixture's five batches make six CRLF-ended lines, after the UTF-8
        // byte order mark.
        QVERIFY2(got.startsWith("\xEF\xBB\xBF"
                                "date,time,surname,")
                && got.count("\r\n") == 6,
            got.constData());
    }
}

// clang-format off
void ReportProgramTest::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("log"); // empty: a named pipe made for the test
    QTest::addColumn<QString>("why");

    // Reading either device would never reach an end, so the file type alone decides.
    QTest::newRow("endless zeros")
        << "/dev/zero" << "it is a device, not a file";
    QTest::newRow("endless random bytes")
        << "/dev/urandom" << "it is a device, not a file";
    QTest::newRow("a named pipe no one writes to")
        << "" << "it is a pipe, not a file";
}
// clang-format on

void ReportProgramTest::readsOnlyRegularFiles()
{
    QFETCH(QString, log);
    QFETCH(QString, why);
    QTemporaryDir dir;
    if (log.isEmpty()) {
        // The pipe is given the log's own name, so its name does not set it apart from a real log.
        log = dir.filePath(QStringLiteral("KXB36Data.txt"));
        QVERIFY(MakePipe(log));
    }
    const QString html = dir.filePath(QStringLiteral("report.html"));
    QProcess process;
    // The fixture is read next to the pipe or device, so a page is still written without it.
    process.start(QStringLiteral(KXB36_REPORT_PROGRAM), { Fixture("room4.log"), log, "-o", html });
    // It ends at once; the test gives up after a few seconds.
    QVERIFY(process.waitForFinished(10000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The status 3 reports the unread input, while the page still holds the fixture's pupils.
    QCOMPARE(process.exitCode(), 3); // the report without it
    const QByteArray err = process.readAllStandardError();
    // Exactly one message is expected, naming the path given and the reason from the row.
    QCOMPARE(err, "kxb36-report: cannot read " + log.toUtf8() + ": " + why.toUtf8() + "\n");
    const QString page = QString::fromUtf8(Contents(html));
    QVERIFY(page.contains(QStringLiteral("<td>Smith</td><td>Alex</td>")));
    // The multi-argument arg() fills %1 and %2 in a single pass, so a '%' in the path cannot be
    // read as a placeholder.
    QVERIFY(page.contains(
        QStringLiteral("<tr><td><code>%1</code></td><td>%2</td></tr>").arg(log, why)));
}

void ReportProgramTest::fileSizeLimit_data()
{
    QTest::addColumn<bool>("toStandardOutput");
    QTest::newRow("the page with -o") << false;
    QTest::newRow("the page on standard output, into a file") << true;
}

void ReportProgramTest::fileSizeLimit()
{
    // A file-size limit (ulimit -f) smaller than the page: the report says it
    // cannot write it, as for a full disk, rather than being ended by the
    // system's signal for it.
    QFETCH(bool, toStandardOutput);
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    QStringList arguments { Fixture("room4.log") };
    QProcess process;
    // The page goes to the file through standard output, not through -o. The program then cannot
    // write a temporary file and rename it, so a partial file remains.
    if (toStandardOutput)
        process.setStandardOutputFile(html);
    else
        arguments << QStringLiteral("-o") << html;
    // The modifier runs in the child after fork and before the program starts, so the limits apply
    // only to the report.
    process.setChildProcessModifier([] {
        // Restores the default action for SIGXFSZ, which ends the process. A normal exit below
        // then shows that the program handles the signal itself, not that it inherited an ignored
        // signal.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit, to 1024 bytes, which is smaller than the fixture's page. The
        // hard limit stays as it was.
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(KXB36_REPORT_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));

    // The program exits on its own rather than being ended by the signal.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The status 1 is the same as for any output that cannot be written, such as a full disk.
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QStringLiteral("kxb36-report: cannot write ")), qPrintable(err));
    // With -o the page is written whole or not at all, so the folder must be empty. Through
    // standard output, the file exists with whatever fitted.
    if (!toStandardOutput) // written whole or not at all
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(ReportProgramTest)
#include "tst_report_program.moc"
