// SPDX-License-Identifier: GPL-3.0-or-later
// kxb36, kxb36-report and kxb36-progress started from a terminal with no
// display, as over SSH: --help and --version answer there, and a wrong option
// is refused.
#include <QProcess>
#include <QTest>

namespace {

// The programs' paths come from build definitions, so each row starts the built binary rather than
// one found on the search path.
const QString Program = QStringLiteral(KXB36_PROGRAM);
const QString ReportProgram = QStringLiteral(KXB36_REPORT_PROGRAM_FILE);
const QString ProgressProgram = QStringLiteral(KXB36_PROGRESS_PROGRAM);

} // namespace

// Each row of the data table is one run of a program in a child process, checked by its exit code
// and both output streams.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersOnTheTerminal_data();
    void answersOnTheTerminal();
};

// Refusals run with the offscreen platform and give exit code 2, which keeps them apart from the
// exit code 1 of a start with no display at all.
void CommandLineTest::answersOnTheTerminal_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, none when empty
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // found in standard error

    // The build's version is expected right after the program's name, for example "kxb36 " +
    // version + "\nCopyright".
    const QString version = QStringLiteral(KXB36_VERSION);
    QTest::newRow("help") << Program << QStringList { "--help" } << "" << 0 << "Usage: kxb36 "
                          << "";
    QTest::newRow("-h") << Program << QStringList { "-h" } << "" << 0 << "Usage: kxb36 "
                        << "";
    QTest::newRow("version") << Program << QStringList { "--version" } << "" << 0
                             << "kxb36 " + version + "\nCopyright"
                             << "";
    // The version is still expected although a Qt display option names a display that does not
    // exist.
    QTest::newRow("-v after a Qt option") << Program << QStringList { "-display", ":99", "-v" }
                                          << "" << 0 << "kxb36 " + version << "";
    QTest::newRow("report version") << ReportProgram << QStringList { "--version" } << "" << 0
                                    << "kxb36-report " + version + "\nCopyright"
                                    << "";
    QTest::newRow("progress help")
        << ProgressProgram << QStringList { "--help" } << "" << 0 << "Usage: kxb36-progress "
        << "";
    QTest::newRow("progress version") << ProgressProgram << QStringList { "-v" } << "" << 0
                                      << "kxb36-progress " + version + "\nCopyright"
                                      << "";
    QTest::newRow("progress unknown option")
        << ProgressProgram << QStringList { "--bogus" } << "offscreen" << 2 << ""
        << "kxb36-progress: Unknown option 'bogus'. Try kxb36-progress --help.";
    QTest::newRow("progress given a folder")
        << ProgressProgram << QStringList { "/mnt/kxb36" } << "offscreen" << 2 << ""
        << "kxb36-progress: unexpected argument '/mnt/kxb36'.";
    // With no platform given and no display, the main program exits 1 before reaching a window.
    QTest::newRow("no display") << Program << QStringList {} << "" << 1 << ""
                                << "kxb36: no display found";
    QTest::newRow("unknown option")
        << Program << QStringList { "--bogus" } << "offscreen" << 2 << ""
        << "kxb36: Unknown option 'bogus'. Try kxb36 --help.";
    // Qt takes -platform itself; only what is left is refused.
    QTest::newRow("unknown beside a Qt option")
        << Program << QStringList { "-platform", "offscreen", "--bogus" } << "offscreen" << 2 << ""
        << "Unknown option 'bogus'";
    QTest::newRow("a file") << Program << QStringList { "results.txt" } << "offscreen" << 2 << ""
                            << "kxb36: unexpected argument 'results.txt'.";
    QTest::newRow("a language it does not speak")
        << Program << QStringList { "--lang", "xx" } << "offscreen" << 2 << ""
        << "kxb36: unknown language \"xx\"; the languages are de, en, es, fr, nl. Try kxb36 "
           "--help.";
}

void CommandLineTest::answersOnTheTerminal()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // DISPLAY is emptied and the Wayland and platform variables removed, so the child sees no
    // display whatever the test's own session has; only the row's platform is put back.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that hangs fails here after 30 seconds instead of blocking the whole test run.
    QVERIFY(process.waitForFinished(30000));
    const QString standardOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString standardErr = QString::fromUtf8(process.readAllStandardError());

    // A crash ends with a different exit status, so this check catches it before the exit code is
    // compared.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(standardErr));
    // An empty expected output skips the check on standard output's start; an empty expected error
    // matches any standard error.
    QVERIFY2(out.isEmpty() || standardOut.startsWith(out), qPrintable(standardOut));
    QVERIFY2(standardErr.contains(err), qPrintable(standardErr));
    // A successful answer must leave standard error empty and end its output with a newline; a
    // failure must print nothing on standard output.
    if (exitCode == 0) {
        QCOMPARE(standardErr, QString());
        QVERIFY(standardOut.endsWith(QLatin1Char('\n')));
    } else {
        QCOMPARE(standardOut, QString());
    }
}

// The test itself makes no window, so a GUI-less main is enough even on a machine without a
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
