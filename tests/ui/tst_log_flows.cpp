// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as the program uses it: the clock warning at start-up, a
// line for every finished batch, the quit record, a log that fails, and the
// end of the session.
#include "app/SessionEnd.h"
#include "log/ResultsLog.h"
#include "support/FileRights.h"
#include "support/Files.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Smith, Alex, 9, group 6, born on 5 December: three months past the
// birthday on 9 March.
const PupilEntry Alex = { QStringLiteral("Alex"), QStringLiteral("Smith"), QStringLiteral("6"),
    QStringLiteral("5"), 12, QStringLiteral("9") };

// What a message box showed: its title, text and icon.
struct Shown {
    QString title, text;
    // NoIcon and empty strings stay until a box is noted, so a test can tell that no box was
    // shown.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The returned action writes into the caller's Shown, held by reference, so that Shown must
// outlive every call of the action. qobject_cast yields null for a widget that is not a
// QMessageBox, so it is paired only with message-box rules.
ModalDriver::Action Note(Shown& shown)
{
    return [&shown](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        shown = { box->windowTitle(), box->text(), box->icon() };
        press(box, QMessageBox::Ok);
    };
}

// Each value is one way the results log can be out of reach or fail, set up on disk or in the
// process before the program starts.
enum class LogTrouble {
    FolderAtPath,
    ReadOnlyFile,
    DeviceAtPath,
    PipeAtPath,
    FileSizeLimit,
    SecondCopy,
    SecondCopyQuits,
    DanglingLink,
    WritableUnreadableFolder,
};

// In a child process: the whole program with one record written, running
// until the session ends.
int RunUntilTheSessionEnds(const QString& folder)
{
    // Runs in the child process that endOfSessionClosesTheLogWithoutQuitRecord starts.
    TestSeams seams;
    ModalDriver modals;
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    // The test seams are copied and only the log folder is changed, to the folder given on the
    // command line.
    Seams inFolder = seams.seams();
    inFolder.logFolder = folder;
    Program program(inFolder);
    // The end-of-session handling is tied to the main window; the parent sends SIGTERM and then
    // checks the log.
    SessionEnd sessionEnd(*program.mainWindow);
    // No pupil is entered in the child, so the parent expects this record's name fields to be
    // empty.
    program.mainWindow->writeLogRecord(47);
    // "ready" is printed only after the record is written, so the parent never ends the session
    // earlier. The flush is needed because stdout to a pipe is block-buffered.
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

// Lets QTest data columns hold LogTrouble values.
Q_DECLARE_METATYPE(LogTrouble)

class LogFlowsTest : public ProgramTest {
    Q_OBJECT

public:
    // Start::ByTest leaves starting the program to each test, after it has set the clock, files
    // and message rules it needs.
    LogFlowsTest()
        : ProgramTest(Start::ByTest)
    {
    }

private slots:

    void clockWarningComesFirstAndReadsTheClockOnce();
    void finishedBatchIsOnDiskBeforeTheTimeMessage_data();
    void finishedBatchIsOnDiskBeforeTheTimeMessage();
    void quitRecordEvenInABatch_data();
    void quitRecordEvenInABatch();
    void noToQuitWritesNothing();
    void failingLogLeavesTheProgramWorking_data();
    void failingLogLeavesTheProgramWorking();
    void endOfSessionClosesTheLogWithoutQuitRecord();
    void sharedResultsFolder_data();
    void sharedResultsFolder();
    void logSavedAnewBetweenBatchesIsFollowed();

private:
    // The program with Alex as its first pupil.
    void start() override;
    void clickGo() { QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton); }
    void answerRowsUpTo(int lastRow) { ::answerRowsUpTo(window, lastRow); }
    // Quits through the running event loop, as the program would, and gives
    // its exit code: 42 when the program did not end.
    int quitWithYes();
    QString logPath() const
    {
        return QDir(seams->logFolder.path()).filePath(QStringLiteral("KXB36Data.txt"));
    }
};

// The pupil rule is set before start-up, because the pupil dialog is shown while the program
// starts.
void LogFlowsTest::start()
{
    modals->always(isPupilDialog, [](QWidget* dialog) { enterPupil(dialog, Alex); });
    ProgramTest::start();
}

int LogFlowsTest::quitWithYes()
{
    // Answers Yes to the question asked before quitting.
    modals->once(messageStartingWith(QStringLiteral("Do not close")),
        [](QWidget* box) { press(box, QMessageBox::Yes); });
    // The click is queued with zero delay so that it runs inside the exec() below;
    // QCoreApplication::exit() does nothing while no event loop runs, so clicking first would
    // leave nothing for the program's exit to end.
    QTimer::singleShot(0, window,
        [this] { QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton); });
    // Only a hang reaches the bound; the program's exit(0) ends the loop.
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(42); });
    // Gives the code passed to exit(): 0 from the program, 42 from the bound.
    return QCoreApplication::exec();
}

void LogFlowsTest::clockWarningComesFirstAndReadsTheClockOnce()
{
    // Start-up a moment before midnight: a second reading would be a day on.
    int readings = 0;
    Seams nearMidnight = seams->seams();
    // Counts each reading: the first is one millisecond before midnight on 9 March, every later
    // one falls on 10 March.
    nearMidnight.now = [&readings] {
        ++readings;
        return readings == 1 ? QDateTime(QDate(2004, 3, 9), QTime(23, 59, 59, 999))
                             : QDateTime(QDate(2004, 3, 10), QTime(0, 0));
    };
    Shown warning;
    int readingsBeforeTheWarningClosed = 0;
    bool windowsShown = true;
    // While the warning is open, the handler checks that no other top-level window is visible and
    // records how many clock readings had been made.
    modals->once(messageStartingWith(QStringLiteral("The computer thinks")), [&](QWidget* box) {
        windowsShown = false;
        // windowsShown starts false and becomes true as soon as any visible top-level window other
        // than the box is found.
        for (QWidget* top : QApplication::topLevelWidgets())
            windowsShown = windowsShown || (top != box && top->isVisible());
        readingsBeforeTheWarningClosed = readings;
        Note(warning)(box);
    });

    // The program is built here instead of through start() so that it gets the seams with the
    // counting clock.
    program = std::make_unique<Program>(nearMidnight);

    QCOMPARE(warning.title, QStringLiteral("KXB36"));
    // Date and time both show 9 March and 23:59, so both came from the single first reading; a
    // second reading would have given 10 March and 00:00.
    QCOMPARE(warning.text.section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("The computer thinks the date is March 9, and that the time is 23:59."));
    QVERIFY(warning.text.endsWith(QStringLiteral("dates or times.")));
    QCOMPARE(readingsBeforeTheWarningClosed, 1);
    QVERIFY(!windowsShown);
    // The log is opened right after the warning, empty and with no header.
    QVERIFY(QFile::exists(logPath()));
    QCOMPARE(Contents(logPath()), QByteArray());
}

// clang-format off
void LogFlowsTest::finishedBatchIsOnDiskBeforeTheTimeMessage_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<quint32>("elapsed");
    QTest::addColumn<QTime>("answeredAt");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("multiplication, 47 s")
        << false << 47999u << QTime(10, 30) << "It took 47 seconds to answer the questions."
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^47\r\n");
    QTest::newRow("addition, under a second")
        << true << 999u << QTime(12, 0) << "It took 0 seconds to answer the questions."
        << QByteArray("38055^500^Smith^Alex^9^3^6^A^0\r\n");
    // 999 in the log marks a quit for every reader of it.
    QTest::newRow("999 s is logged as 1000 s")
        << false << 999500u << QTime(10, 30) << "It took 999 seconds to answer the questions."
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^1000\r\n");
    // 998999 ms are 998 seconds in both places; only 999 is moved.
    QTest::newRow("998 s stays")
        << false << 998999u << QTime(10, 30) << "It took 998 seconds to answer the questions."
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^998\r\n");
}
// clang-format on

void LogFlowsTest::finishedBatchIsOnDiskBeforeTheTimeMessage()
{
    QFETCH(bool, addition);
    QFETCH(quint32, elapsed);
    QFETCH(QTime, answeredAt);
    QFETCH(QString, message);
    QFETCH(QByteArray, line);
    // Set before start so that start-up reads a date on 9 March.
    seams->clock.now = QDateTime(QDate(2004, 3, 9), QTime(9, 58));
    start();
    if (addition)
        QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {},
            QPoint(8, control<QRadioButton>(window, "rbAdd")->height() / 2));
    // Neither start-up nor choosing addition writes a line.
    QCOMPARE(Contents(logPath()), QByteArray());

    clickGo();
    answerRowsUpTo(19);
    // Time is added after row 19, so the elapsed time is all spent on the twentieth answer.
    seams->clock.ticks += elapsed;
    // The time of the last answer is what the line records; the handler below moves the clock on
    // to show that a later reading is not used.
    seams->clock.now.setTime(answeredAt);
    // A value no real log would hold, so the comparison fails if the message never appears.
    QByteArray whileTheMessageIsOpen = "<not shown>";
    QString shown;
    modals->once(messageStartingWith(QStringLiteral("It took")), [&](QWidget* box) {
        shown = messageText(box);
        // Read while the box is still open, which shows that the line was written before the
        // message was shown.
        whileTheMessageIsOpen = Contents(logPath());
        // The pupil reads the message past midnight before closing it: the
        // line keeps the moment of the last answer.
        seams->clock.now = QDateTime(QDate(2004, 3, 10), QTime(0, 5));
        press(box, QMessageBox::Ok);
    });
    answerRowsUpTo(20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);

    QCOMPARE(shown, message);
    QCOMPARE(whileTheMessageIsOpen, line);
    QCOMPARE(Contents(logPath()), line);
    // Its twenty facts are beside it, dated as its line.
    const QList<QByteArray> facts
        = Contents(QDir(seams->logFolder.path()).filePath(QStringLiteral("KXB36Facts.txt")))
              .split('\n');
    QCOMPARE(facts.size(), 21);
    // The fact starts with the same fields as the log line up to the surname, then surname, first
    // name and group.
    QVERIFY(facts[19].startsWith(line.left(line.indexOf("^Smith^")) + "^Smith^Alex^6^"));

    // The next batch's line follows on a line of its own.
    clickGo();
    answerRowsUpTo(19);
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
    const QList<QByteArray> lines = Contents(logPath()).split('\n');
    // Two lines each ending in "\r\n" split into three pieces, the third empty, so the second line
    // started on a fresh line and the file ends with a newline.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2], QByteArray());
}

void LogFlowsTest::quitRecordEvenInABatch_data()
{
    // 0 means Go was clicked but no row was answered.
    QTest::addColumn<int>("rowsAnswered"); // -1: no batch started
    QTest::newRow("between batches") << -1;
    QTest::newRow("in a batch, at row 1") << 0;
    QTest::newRow("in a batch, at row 8") << 7;
}

void LogFlowsTest::quitRecordEvenInABatch()
{
    QFETCH(int, rowsAnswered);
    start();
    if (rowsAnswered >= 0) {
        clickGo();
        answerRowsUpTo(rowsAnswered);
        // While a batch runs, rows count from 1, so answering n rows leaves the batch at row n +
        // 1.
        QCOMPARE(window->batch().currentRow(), rowsAnswered + 1);
    }

    QCOMPARE(quitWithYes(), 0);

    // Only the quit record is written; a batch left unfinished adds no line of its own.
    QCOMPARE(Contents(logPath()), QByteArray("38055^437^Smith^Alex^9^3^6^M^999\r\n"));
    ResultsLog next(logPath());
    // A second ResultsLog can open the file, so the program closed it and gave up its lock.
    QCOMPARE(next.open().error(), QString()); // closed and no longer locked
}

void LogFlowsTest::noToQuitWritesNothing()
{
    start();
    Shown reminder;
    modals->once(messageStartingWith(QStringLiteral("Do not close")),
        [](QWidget* box) { press(box, QMessageBox::No); });
    // After No, a reminder is shown instead, and it must have text.
    modals->once(messageStartingWith(QStringLiteral("If you want")), Note(reminder));

    QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton);

    QVERIFY(!reminder.text.isEmpty());
    QCOMPARE(Contents(logPath()), QByteArray());
    ResultsLog other(logPath());
    // A second opener is refused with the same text the program shows when it cannot get the lock.
    QCOMPARE(other.open().error(), QStringLiteral("File access denied")); // still ours
}

// clang-format off
void LogFlowsTest::failingLogLeavesTheProgramWorking_data()
{
    // Each text column is the expected start of the error message at that moment; an empty one
    // means no box is shown then, since the driver fails the test on any box no rule expects.
    QTest::addColumn<LogTrouble>("trouble");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("atBatchEnd");
    QTest::addColumn<QString>("atQuit");

    // The text given at batch end and at quit when the log was never opened at start-up.
    const QString notOpen = QStringLiteral("I/O error 103.");
    QTest::newRow("a folder at the path")
        << LogTrouble::FolderAtPath << "Invalid filename." << notOpen << notOpen;
    QTest::newRow("read-only file")
        << LogTrouble::ReadOnlyFile << "File access denied." << notOpen << notOpen;
    QTest::newRow("a device at the path")
        << LogTrouble::DeviceAtPath << "Not a regular file." << notOpen << notOpen;
    QTest::newRow("a named pipe at the path")
        << LogTrouble::PipeAtPath << "Not a regular file." << notOpen << notOpen;
    // With no room to grow, opening succeeds but each write fails, so the message comes at batch
    // end and at quit, not at start.
    QTest::newRow("full disk")
        << LogTrouble::FileSizeLimit << "" << "I/O error 27." << "I/O error 27.";
    QTest::newRow("another copy keeps running")
        << LogTrouble::SecondCopy << "File access denied." << notOpen << notOpen;
    // Once the other copy has closed, the program's later writes succeed without a message.
    QTest::newRow("the other copy quits before the batch ends")
        << LogTrouble::SecondCopyQuits << "File access denied." << "" << "";
    // The link's target does not exist yet; the log is expected to be created through it.
    QTest::newRow("a link to a log not yet made")
        << LogTrouble::DanglingLink << "" << "" << "";
    QTest::newRow("a home folder that can be written but not read")
        << LogTrouble::WritableUnreadableFolder << "" << "" << "";
}
// clang-format on

void LogFlowsTest::failingLogLeavesTheProgramWorking()
{
    QFETCH(LogTrouble, trouble);
    QFETCH(QString, atStart);
    QFETCH(QString, atBatchEnd);
    QFETCH(QString, atQuit);
    // Lines written by the other copy, and an old line placed in the file before start.
    const QByteArray otherCopysLine = QByteArrayLiteral("38055^430^Jones^Sam^10^99^6^A^52\r\n");
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");
    // Made for every row but opened only in the two rows with a second copy.
    ResultsLog otherCopy(logPath());
    switch (trouble) {
    case LogTrouble::FolderAtPath:
        QVERIFY(QDir(seams->logFolder.path()).mkdir(QStringLiteral("KXB36Data.txt")));
        break;
    case LogTrouble::ReadOnlyFile: {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        // 0444: everyone may read and no one may write.
        QVERIFY(SetRights(logPath(), 0444));
        break;
    }
    case LogTrouble::DeviceAtPath:
        // /dev/full is a character device, so the program finds something that is not a regular
        // file at the path.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), logPath()));
        break;
    case LogTrouble::PipeAtPath:
        QVERIFY(MakePipe(logPath()));
        break;
    case LogTrouble::FileSizeLimit:
        break;
    case LogTrouble::DanglingLink:
        QVERIFY(QDir(seams->logFolder.path()).mkdir(QStringLiteral("shared")));
        // The relative target is taken against the link's own folder, so the log would be created
        // at shared/alex.txt.
        QVERIFY(MakeLink("shared/alex.txt", logPath()));
        break;
    case LogTrouble::WritableUnreadableFolder:
        // 0300: the owner may write and enter the folder but not list it; the rights are put back
        // near the end so that the temporary folder can be removed.
        QVERIFY(SetRights(seams->logFolder.path(), 0300));
        break;
    case LogTrouble::SecondCopy:
    case LogTrouble::SecondCopyQuits:
        // The other copy opens and locks the log before the program starts, so the program finds
        // it taken.
        QCOMPARE(otherCopy.open().error(), QString());
        break;
    }
    WithoutFileOverride likeATeacher;

    Shown startError;
    // The rule is only set when a message is expected; otherwise any box fails the test.
    if (!atStart.isEmpty())
        modals->once(messageStartingWith(atStart), Note(startError));
    start();
    // The rule matched a start only; this comparison makes the text exact, and an unset Shown
    // gives the empty text expected when no message comes.
    QCOMPARE(startError.text, atStart);
    if (!atStart.isEmpty()) {
        QCOMPARE(startError.title, QStringLiteral("KXB36"));
        QCOMPARE(startError.icon, QMessageBox::Critical);
    }
    // Start-up went on to its end: the idle screen with "Go!" ready.
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    // Start-up did not stop after the error message.
    QCOMPARE(problemLabel(window, 1)->isVisible(), true);

    if (trouble == LogTrouble::SecondCopy || trouble == LogTrouble::SecondCopyQuits)
        QCOMPARE(otherCopy.append(otherCopysLine).error(), QString());
    if (trouble == LogTrouble::SecondCopyQuits)
        QCOMPARE(otherCopy.close().error(), QString());
    // A disk that is full, as far as the log can tell. The system's signal for
    // a write past the limit is left as the program has it, which must not
    // end it.
    std::optional<ProcessLimit> fullDisk;
    if (trouble == LogTrouble::FileSizeLimit)
        fullDisk.emplace(RLIMIT_FSIZE, 0);

    clickGo();
    answerRowsUpTo(19);
    // 47999 ms make the batch's 47 seconds.
    seams->clock.ticks += 47999;
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    Shown batchError;
    if (!atBatchEnd.isEmpty())
        modals->once(messageStartingWith(atBatchEnd), Note(batchError));
    answerRowsUpTo(20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
    // Focus back on Go shows the end of the batch ran to its last step after the messages.
    QTRY_COMPARE_WITH_TIMEOUT(
        QApplication::focusWidget(), control<QPushButton>(window, "buGo"), HangBound);

    QCOMPARE(batchError.text, atBatchEnd);
    // The pupil reads the time first, then what went wrong with the log.
    if (!atBatchEnd.isEmpty())
        QVERIFY(modals->seen().indexOf(QRegularExpression(QStringLiteral("^It took")))
            < modals->seen().indexOf(atBatchEnd));
    // The rest of the batch's end ran: idle screen, "Go!" ready, the panel.
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(control<QFrame>(window, "paChangeUser")->isVisible());
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isEnabled());
    QCOMPARE(
        control<QLabel>(window, "laGo")->text(), QStringLiteral("<<--- Click to start exercise."));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(answerBox(window, k)->text(), QStringLiteral(" ?"));

    if (trouble == LogTrouble::SecondCopy) // the first copy keeps writing
        QCOMPARE(otherCopy.append(otherCopysLine).error(), QString());

    Shown quitError;
    if (!atQuit.isEmpty())
        modals->once(messageStartingWith(atQuit), Note(quitError));
    QCOMPARE(quitWithYes(), 0); // the program ends all the same
    QCOMPARE(quitError.text, atQuit);
    // The limit is lifted before the files are read and the temporary folder is removed.
    fullDisk.reset();

    const QByteArray alexBatch = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
    const QByteArray alexQuit = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^999\r\n");
    switch (trouble) {
    case LogTrouble::ReadOnlyFile:
        // The read-only file keeps only its old line.
        QCOMPARE(Contents(logPath()), earlier);
        break;
    case LogTrouble::SecondCopy:
        // Only the other copy's two lines: nothing from the program reached the file.
        QCOMPARE(Contents(logPath()), otherCopysLine + otherCopysLine);
        break;
    case LogTrouble::SecondCopyQuits:
        // The other copy's line, then the program's batch and quit records, written after that
        // copy closed.
        QCOMPARE(Contents(logPath()), otherCopysLine + alexBatch + alexQuit);
        break;
    case LogTrouble::DanglingLink:
        QCOMPARE(
            Contents(QDir(seams->logFolder.path()).filePath(QStringLiteral("shared/alex.txt"))),
            alexBatch + alexQuit);
        break;
    case LogTrouble::WritableUnreadableFolder:
    case LogTrouble::FileSizeLimit:
        // With no room, nothing was written; in the unreadable folder both records arrived.
        QCOMPARE(Contents(logPath()),
            trouble == LogTrouble::FileSizeLimit ? QByteArray() : alexBatch + alexQuit);
        SetRights(seams->logFolder.path(), 0755);
        break;
    // For the folder, device and pipe rows only the messages are checked.
    default:
        break;
    }
}

void LogFlowsTest::endOfSessionClosesTheLogWithoutQuitRecord()
{
    QTemporaryDir here;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same test binary, started with the option main() looks for.
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--run-until-the-session-ends"), here.path() });
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Reads until "ready" arrives, or until 30 seconds pass with no output.
    while (!said.contains("ready") && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("ready"), said.constData());

    // QProcess::terminate() sends SIGTERM on Unix.
    child.terminate(); // SIGTERM
    QVERIFY(child.waitForFinished(10000));

    // A normal exit with code 0 shows that the signal was handled; a process killed by the signal
    // reports CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    // Only the record written before the signal: the end of the session adds no quit record.
    QCOMPARE(Contents(path), QByteArray("38055^437^^^^^^M^47\r\n"));
    ResultsLog next(path);
    // The log was closed and its lock released.
    QCOMPARE(next.open().error(), QString());
}

void LogFlowsTest::sharedResultsFolder_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::newRow("reachable") << true;
    QTest::newRow("not mounted") << false;
}

void LogFlowsTest::sharedResultsFolder()
{
    QFETCH(bool, mounted);
    // The shared folder lies inside the test's log folder and is only created in the "reachable"
    // row.
    const QString folder = seams->logFolder.filePath(QStringLiteral("mnt-kxb36"));
    if (mounted)
        QVERIFY(QDir().mkdir(folder));
    QFile settings(seams->logFolder.filePath(QStringLiteral("system-kxb36.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The settings file names the shared folder; the log in it is expected under the room4-pc1
    // subfolder.
    settings.write("[General]\nResultsFolder=" + QFile::encodeName(folder) + "\n");
    settings.close();
    const QString sharedLog = folder + QStringLiteral("/room4-pc1/KXB36Data.txt");

    Shown missed;
    if (!mounted)
        modals->once(
            messageStartingWith(QStringLiteral("The shared results folder")), Note(missed));
    start();
    if (!mounted) {
        QCOMPARE(missed.title, QStringLiteral("KXB36"));
        QCOMPARE(missed.icon, QMessageBox::Warning);
        // The message names the unreachable folder and the local log used instead.
        QCOMPARE(missed.text,
            QStringLiteral("The shared results folder %1 cannot be reached (File not found).\n"
                           "Results are kept on this computer, in %2, for now. "
                           "Please tell your teacher.")
                .arg(folder, logPath()));
    }

    // A batch and the quit: no further message (the driver fails the test on
    // any box no rule expects), both records in the one log.
    clickGo();
    answerRowsUpTo(19);
    seams->clock.ticks += 47999;
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
    // The about message names the log this run writes to.
    Shown about;
    modals->once(messageStartingWith(QStringLiteral("KXB36 drills")), Note(about));
    QTest::mouseClick(control<QPushButton>(window, "buCopyright"), Qt::LeftButton);
    // The eighth line of the about message holds the path of the log in use.
    QCOMPARE(about.text.split(QLatin1Char('\n')).value(7), mounted ? sharedLog : logPath());

    QCOMPARE(quitWithYes(), 0);

    const QByteArray records = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n"
                                                 "38055^437^Smith^Alex^9^3^6^M^999\r\n");
    QCOMPARE(Contents(mounted ? sharedLog : logPath()), records);
    // The log is written in one place only; the other path is never created.
    QVERIFY(!QFile::exists(mounted ? logPath() : sharedLog));
    QCOMPARE(QFileInfo::exists(folder), mounted); // never made in place of a network folder
}

void LogFlowsTest::logSavedAnewBetweenBatchesIsFollowed()
{
    // A teacher corrects a name with sed -i, which writes a new file and
    // renames it over the log, while a pupil is practising.
    start();
    const auto finishBatch = [this](quint32 elapsed) {
        clickGo();
        answerRowsUpTo(19);
        seams->clock.ticks += elapsed;
        modals->once(messageStartingWith(QStringLiteral("It took")),
            [](QWidget* box) { press(box, QMessageBox::Ok); });
        answerRowsUpTo(20);
        QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
    };
    finishBatch(47999);
    QCOMPARE(Contents(logPath()), QByteArray("38055^437^Smith^Alex^9^3^6^M^47\r\n"));

    const QByteArray corrected = "38055^437^Smyth^Alex^9^3^6^M^47\r\n";
    const QString saved = QDir(seams->logFolder.path()).filePath(QStringLiteral("sedAbc123"));
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(corrected);
    }
    // rename() swaps the directory entry at once, so the path now names a new file while the old
    // one may still be open in the program.
    QVERIFY(::rename(QFile::encodeName(saved).constData(), QFile::encodeName(logPath()).constData())
        == 0);

    finishBatch(52999);
    QCOMPARE(quitWithYes(), 0);

    // The next batch and the quit land after the corrected line, so the program writes to the file
    // now at the path and not to the old one.
    QCOMPARE(Contents(logPath()),
        corrected + "38055^437^Smith^Alex^9^3^6^M^52\r\n" + "38055^437^Smith^Alex^9^3^6^M^999\r\n");
}

int main(int argc, char* argv[])
{
    // The application object exists before either branch, since both the child program and the
    // tests need it.
    QApplication application(argc, argv);
    // The child option is checked first, so a child started by
    // endOfSessionClosesTheLogWithoutQuitRecord runs the program instead of the tests.
    if (argc == 3 && QByteArray(argv[1]) == "--run-until-the-session-ends")
        return RunUntilTheSessionEnds(QString::fromLocal8Bit(argv[2]));
    LogFlowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log_flows.moc"
