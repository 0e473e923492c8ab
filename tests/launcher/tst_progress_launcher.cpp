// SPDX-License-Identifier: GPL-3.0-or-later
// "KXB36 progress report" from the menu: the report run on this computer's
// results, its page opened, and every failure shown with its reason. The
// report is a script the test writes, or the built kxb36-report.
#include "common/Language.h"
#include "launcher/ProgressReport.h"
#include "support/Files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What became of one click on the menu entry.
struct Outcome {
    // Set only once the finished signal has been seen.
    bool finished = false;
    // The flag the finished signal carried.
    bool opened = false;
    // Every URL the launcher passed to openPage, whether or not a browser could be started.
    QList<QUrl> pagesOpened;
    QString box; // the text of the box shown, if one was
};

// Finds the visible top-level window of the given type and object name, or returns nullptr. The
// tests use it to find the launcher's box and progress dialog by name without holding them.
template <typename Window> Window* Shown(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget);
            window && window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

// Each private slot is one test, and QTest runs init before each of them, so no test sees
// another's files or places.
class ProgressLauncherTest : public QObject {
    Q_OBJECT

private slots:
    // Makes a fresh temporary folder holding the shared folder, a home folder and a documents
    // folder, and points places at them.
    void init();
    void pageMadeAndOpened_data();
    void pageMadeAndOpened();
    void failureShownWithItsReason_data();
    void failureShownWithItsReason();
    void inTheTeachersLanguage();
    void slowReportShowsItselfAndCancels();
    void builtReport();
    void pageTakesALinksPlace_data();
    void pageTakesALinksPlace();

private:
    // A report program that writes its arguments, one a line, to
    // "arguments", then does what body says.
    QString fakeReport(const QByteArray& body);
    void setSharedFolder(const QString& folder);
    // Runs the launcher as the menu entry does, closing a box with OK as a
    // teacher would once it is read.
    void run(Outcome& outcome, bool browserStarts = true);
    QStringList arguments() const;
    // SHARED, HOME, PAGE and SETTINGS in a text, as this test's paths.
    QString withPaths(QString text) const;

    // A unique_ptr, so that init can replace the folder each time. A QTemporaryDir removes its
    // files when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    // Tells the launcher where the settings, the own log, the page and the report program are, and
    // how a page is opened.
    ReportPlaces places;
    QString shared;
};

void ProgressLauncherTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // Shell words in the folder's name stay in the name.
    shared = dir->filePath(QStringLiteral("room 4; $(touch pwned) `id`"));
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(QDir().mkpath(dir->filePath("home")));
    QVERIFY(QDir().mkpath(dir->filePath("documents")));
    // Cleared first, so that an earlier test's reportProgram and openPage do not carry over.
    places = {};
    places.settingsFile = dir->filePath("kxb36.conf");
    places.logFolder = dir->filePath("home");
    places.pageFolder = dir->filePath("documents");
}

QString ProgressLauncherTest::fakeReport(const QByteArray& body)
{
    const QString path = dir->filePath("fake-report");
    // The script writes every argument to "arguments", then walks the arguments in pairs and sets
    // page to the one that follows -o. The loop stops while one argument is left, so the last
    // argument is never taken as the page. The body then runs and can write to "$page".
    const QByteArray script = "#!/bin/sh\n"
                              "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > '"
        + QFile::encodeName(dir->filePath("arguments")) + "'\n"
        + "while [ $# -gt 1 ]; do [ \"$1\" = -o ] && page=$2; shift; done\n" + body + "\n";
    // On failure the path is empty. Only the owner may read, write and run the script, which is
    // all the launcher needs.
    if (!WriteFile(path, script)
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return path;
}

void ProgressLauncherTest::setSharedFolder(const QString& folder)
{
    // A settings file naming the shared results folder. The tests that leave it unwritten are the
    // ones where this computer names no shared folder.
    QVERIFY(WriteFile(places.settingsFile, "[General]\nResultsFolder=" + folder.toUtf8() + "\n"));
}

void ProgressLauncherTest::run(Outcome& outcome, bool browserStarts)
{
    // Stands in for starting a browser: it records the page and returns browserStarts as whether a
    // browser could be started.
    places.openPage = [&outcome, browserStarts](const QUrl& page) {
        outcome.pagesOpened << page;
        return browserStarts;
    };
    ProgressReport report(places);
    QSignalSpy finished(&report, &ProgressReport::finished);
    report.start();
    QMessageBox* box = nullptr;
    // Waits up to a minute for either the finished signal or the "reportFailed" box. The
    // assignment inside the lambda keeps the box that was found.
    QVERIFY(QTest::qWaitFor(
        [&] { return !finished.isEmpty() || (box = Shown<QMessageBox>("reportFailed")); }, 60000));
    if (box) {
        outcome.box = box->text();
        // The launcher must hold back finished while its box is open.
        QVERIFY(finished.isEmpty()); // not before the box is closed
        box->button(QMessageBox::Ok)->click();
    }
    // A QVERIFY in this helper returns only from run, so each caller checks
    // QTest::currentTestFailed before going on.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    outcome.finished = true;
    // The first argument of the first emission, which says whether a page was opened.
    outcome.opened = finished.first().first().toBool();
    // The progress dialog must be gone by the time the launcher has finished.
    QVERIFY(!Shown<QProgressDialog>("reportProgress"));
}

QStringList ProgressLauncherTest::arguments() const
{
    QFile file(dir->filePath("arguments"));
    // A fake report that never ran leaves no arguments file. Tests compare against this marker to
    // show that the launcher started no program.
    if (!file.open(QIODevice::ReadOnly))
        return { "(never run)" };
    // SkipEmptyParts drops the empty part after the final newline.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString ProgressLauncherTest::withPaths(QString text) const
{
    // SHARED is put in as it stands. HOME, PAGE and SETTINGS are put in with native separators, as
    // the launcher passes them.
    return text.replace("SHARED", shared)
        .replace("HOME", QDir::toNativeSeparators(dir->filePath("home")))
        .replace(
            "PAGE", QDir::toNativeSeparators(dir->filePath("documents/KXB36 progress report.html")))
        .replace("SETTINGS", QDir::toNativeSeparators(places.settingsFile));
}

void ProgressLauncherTest::pageMadeAndOpened_data()
{
    QTest::addColumn<bool>("sharedFolderSet");
    QTest::addColumn<QStringList>("homeFiles");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("arguments");

    // With a shared folder named, the report gets only that folder after "--".
    QTest::newRow("the shared folder")
        << true << QStringList() << 0 << QStringList { "-o", "PAGE", "--", "SHARED" };
    // The own log in the home folder is not passed when a shared folder is set.
    QTest::newRow("the shared folder, not the own log")
        << true << QStringList { "KXB36Data.txt" } << 0
        << QStringList { "-o", "PAGE", "--", "SHARED" };
    // Without a shared folder, the own log and its facts file from the home folder are passed.
    QTest::newRow("the own log and its facts file")
        << false << QStringList { "KXB36Data.txt", "KXB36Facts.txt" } << 0
        << QStringList { "-o", "PAGE", "--", "HOME/KXB36Data.txt", "HOME/KXB36Facts.txt" };
    // 3: written, with a file that could not be read named on the page.
    QTest::newRow("the own log alone, a file passed over")
        << false << QStringList { "KXB36Data.txt" } << 3
        << QStringList { "-o", "PAGE", "--", "HOME/KXB36Data.txt" };
}

void ProgressLauncherTest::pageMadeAndOpened()
{
    QFETCH(bool, sharedFolderSet);
    QFETCH(QStringList, homeFiles);
    QFETCH(int, status);
    QFETCH(QStringList, arguments);
    if (sharedFolderSet)
        setSharedFolder(shared);
    for (const QString& name : homeFiles)
        QVERIFY(WriteFile(
            QDir(dir->filePath("home")).filePath(name), "38055^437^Smith^Alex^9^3^6^M^47\r\n"));
    places.reportProgram
        = fakeReport("printf '<p>the page</p>' > \"$page\"; exit " + QByteArray::number(status));

    Outcome outcome;
    run(outcome);
    // run returns early when one of its checks fails, and this test then stops too.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.box, QString());
    QVERIFY(outcome.opened);
    for (QString& argument : arguments)
        argument = withPaths(argument);
    QCOMPARE(this->arguments(), arguments);
    const QString page = dir->filePath("documents/KXB36 progress report.html");
    QCOMPARE(outcome.pagesOpened, QList<QUrl> { QUrl::fromLocalFile(page) });
    QFile written(page);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("<p>the page</p>"));
    // No file named "pwned" shows that the shell words in the shared folder's name were never run.
    QVERIFY(!QFile::exists(dir->filePath("pwned")));
}

// clang-format off
void ProgressLauncherTest::failureShownWithItsReason_data()
{
    QTest::addColumn<QByteArray>("report"); // the fake report's body; empty: no such program
    QTest::addColumn<bool>("sharedFolderSet");
    QTest::addColumn<bool>("browserStarts");
    QTest::addColumn<QString>("box"); // how the box's text starts
    QTest::addColumn<bool>("pageOpened");

    // The box shows the report's line from standard error without its "kxb36-report: " prefix.
    QTest::newRow("the report's reason")
        << QByteArray("echo 'kxb36-report: cannot read /mnt/kxb36: File not found' >&2; exit 1")
        << true << true
        << "The progress report of SHARED could not be made:\n\ncannot read /mnt/kxb36: File not found"
        << false;
    // With nothing said on standard error, the box gives the exit status.
    QTest::newRow("a status without words")
        << QByteArray("exit 2") << true << true
        << "The progress report of SHARED could not be made:\n\nkxb36-report ended with status 2."
        << false;
    // A report killed by a signal is told as stopped, not by a status.
    QTest::newRow("stopped on the way")
        << QByteArray("kill -KILL $$") << true << true
        << "The progress report of SHARED could not be made:\n\nkxb36-report stopped before the page was written."
        << false;
    // The page is written, but openPage returns false. openPage was still called once, so
    // pageOpened is true while opened stays false.
    QTest::newRow("no browser")
        << QByteArray("printf page > \"$page\"") << true << false
        << "The progress report was written to PAGE, but no web browser could be started to show it."
        << true;
    QTest::newRow("no results log")
        << QByteArray("exit 0") << false << true
        << "No results log was found.\n\nThis computer names no shared results folder (in SETTINGS), and HOME/KXB36Data.txt does not exist yet"
        << false;
    // No script is written and the path names a program that does not exist. Only the start of the
    // box is compared, since the system's reason follows it.
    QTest::newRow("no report program")
        << QByteArray() << true << true
        << "The report program HOME/kxb36-report could not be started: " << false;
}
// clang-format on

void ProgressLauncherTest::failureShownWithItsReason()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, sharedFolderSet);
    QFETCH(bool, browserStarts);
    QFETCH(QString, box);
    QFETCH(bool, pageOpened);
    if (sharedFolderSet)
        setSharedFolder(shared);
    places.reportProgram
        = report.isEmpty() ? dir->filePath("home/kxb36-report") : fakeReport(report);

    Outcome outcome;
    run(outcome, browserStarts);
    if (QTest::currentTestFailed())
        return;
    // startsWith leaves room for the words the system or the report adds after the expected start.
    QVERIFY2(outcome.box.startsWith(withPaths(box)), qPrintable(outcome.box));
    // No row counts as opened, not even "no browser", where the page was written.
    QVERIFY(!outcome.opened);
    QCOMPARE(outcome.pagesOpened.size(), pageOpened ? 1 : 0);
    if (!sharedFolderSet)
        QCOMPARE(arguments(), QStringList { "(never run)" });
}

// No shared folder and no own log, so the launcher's own "no results log" words are checked in
// German. English is put back before the check, so a failure leaves no German for the tests that
// follow.
void ProgressLauncherTest::inTheTeachersLanguage()
{
    Language::Install(QStringLiteral("de"));
    places.reportProgram = fakeReport("exit 0");
    Outcome outcome;
    run(outcome);
    Language::Install(QStringLiteral("en"));
    QVERIFY2(
        outcome.box.startsWith("Es wurde keine Ergebnisdatei gefunden."), qPrintable(outcome.box));
}

void ProgressLauncherTest::slowReportShowsItselfAndCancels()
{
    setSharedFolder(shared);
    // exec makes the sleep take the shell's place, so the process the launcher started is the
    // sleep itself.
    places.reportProgram = fakeReport("exec sleep 600");
    Outcome outcome;
    places.openPage = [&outcome](const QUrl& page) {
        outcome.pagesOpened << page;
        return true;
    };
    ProgressReport report(places);
    QSignalSpy finished(&report, &ProgressReport::finished);
    report.start();
    QProgressDialog* progress = nullptr;
    // The dialog appears only after ProgressReport::QuietMilliseconds, so the wait allows that
    // time and five seconds more.
    QVERIFY(QTest::qWaitFor([&] { return (progress = Shown<QProgressDialog>("reportProgress")); },
        ProgressReport::QuietMilliseconds + 5000));
    QCOMPARE(progress->findChild<QLabel*>()->text(),
        withPaths("Making the progress report from SHARED ..."));
    QVERIFY(finished.isEmpty());

    // Clicking the dialog's button cancels. finished must then come within five seconds with
    // false, and no failure box or page may follow.
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!Shown<QMessageBox>("reportFailed"));
    QVERIFY(!Shown<QProgressDialog>("reportProgress"));
    QVERIFY(outcome.pagesOpened.isEmpty());
}

void ProgressLauncherTest::builtReport()
{
    // The real report of a shared folder with one computer's log.
    QVERIFY(QDir(shared).mkpath("room4-pc1"));
    QVERIFY(WriteFile(
        QDir(shared).filePath("room4-pc1/KXB36Data.txt"), "38055^437^Smith^Alex^9^3^6^M^47\r\n"));
    setSharedFolder(shared);
    // The path of the built report program, given when the test is built.
    places.reportProgram = QStringLiteral(KXB36_REPORT_PROGRAM_FILE);
    Outcome outcome;
    run(outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.box, QString());
    QVERIFY(outcome.opened);
    QFile page(outcome.pagesOpened.value(0).toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The surname from the log shows that the real report read it.
    QVERIFY(page.readAll().contains("Smith"));

    // A shared folder that is not there: the report's own words, naming it.
    const QString missing = dir->filePath("not mounted");
    // The launcher's words name the missing folder once. A count of two or more shows that the
    // report's own reason names it too.
    setSharedFolder(missing);
    // Cleared, so nothing from the first run is carried into the second.
    outcome = {};
    run(outcome);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!outcome.opened);
    QVERIFY2(outcome.box.startsWith("The progress report of " + missing + " could not be made:\n\n")
            && outcome.box.count(missing) >= 2,
        qPrintable(outcome.box));
}

void ProgressLauncherTest::pageTakesALinksPlace_data()
{
    QTest::addColumn<bool>("linkedFileExists");
    QTest::newRow("a link to another file") << true;
    QTest::newRow("a link to a file not made yet") << false;
}

// A link where the page goes is replaced by the page; the file it names is
// neither written nor made.
void ProgressLauncherTest::pageTakesALinksPlace()
{
    QFETCH(bool, linkedFileExists);
    QVERIFY(QDir(shared).mkpath("room4-pc1"));
    QVERIFY(WriteFile(
        QDir(shared).filePath("room4-pc1/KXB36Data.txt"), "38055^437^Smith^Alex^9^3^6^M^47\r\n"));
    setSharedFolder(shared);
    const QString other = dir->filePath("home/notes.html");
    if (linkedFileExists)
        QVERIFY(WriteFile(other, "<p>the teacher's notes</p>"));
    const QString page = dir->filePath("documents/KXB36 progress report.html");
    // A link stands where the page goes. In the second row the file it names does not exist.
    QVERIFY(QFile::link(other, page));
    places.reportProgram = QStringLiteral(KXB36_REPORT_PROGRAM_FILE);

    Outcome outcome;
    run(outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.box, QString());
    QCOMPARE(outcome.pagesOpened, QList<QUrl> { QUrl::fromLocalFile(page) });
    QFile linked(other);
    // The linked file is left as it was: unchanged if it existed, and still missing if it did not.
    QCOMPARE(linked.exists(), linkedFileExists);
    if (linkedFileExists) {
        QVERIFY(linked.open(QIODevice::ReadOnly));
        QCOMPARE(linked.readAll(), QByteArray("<p>the teacher's notes</p>"));
    }
    const QFileInfo written(page);
    // The link has been replaced by an ordinary file holding the page.
    QVERIFY(!written.isSymbolicLink());
    QVERIFY(written.isFile());
    QFile made(page);
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(made.readAll().contains("Smith"));
    // Nothing was left beside it.
    QCOMPARE(QDir(dir->filePath("documents"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { "KXB36 progress report.html" });
}

QTEST_MAIN(ProgressLauncherTest)
#include "tst_progress_launcher.moc"
