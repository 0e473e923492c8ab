// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as a file, as it must behave on every system the program
// is built for (Linux, and Windows under Wine): the bytes of its lines, one
// writer at a time while others read, a torn last line and the file beside
// the log that keeps it, a line written in part taken back, a log replaced
// while open, each failure's text, and where a Windows computer keeps its
// log. What needs the whole program's window is in tests/ui/tst_results_log.
#include "lines/LogRecord.h"
#include "log/LogLocation.h"
#include "log/ResultsLog.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifndef Q_OS_WIN
#include "support/FileRights.h"

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray Line1 = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
const QByteArray Line2 = QByteArrayLiteral("38055^440^Jones^Sam^10^99^6^A^52\r\n");
const QByteArray Earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");

enum class Situation {
    NeverOpened,
    MissingFolder,
    FolderAtPath,
    NameTooLong,
    ReadOnlyFile,
    ReadOnlyFolder,
    TooManyOpenFiles,
    DeviceAtPath,
    PipeAtPath,
    FileSizeLimit,
    WritableUnreadableFolder,
};

enum class Change { SavedAnew, Deleted, MovedAway, EditedInPlace };

} // namespace

Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Change)

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void linesFollowWhatWasThere_data();
    void linesFollowWhatWasThere();
    void oneWriterWhileOthersRead();
    void tornLastLine_data();
    void tornLastLine();
    void cutLinesGatherBesideTheLog();
    void failures_data();
    void failures();
    void windowsLogFolder();
    // Skipped on Windows, which has no such rights, limits, links or renames.
    void cutLineMarkedWhereNothingCanBeMadeBeside();
    void partlyWrittenLineIsTakenBack_data();
    void partlyWrittenLineIsTakenBack();
    void replacedOrDeletedLogIsFollowed_data();
    void replacedOrDeletedLogIsFollowed();
    void danglingLinkMakesItsTarget();
};

void LogFileTest::linesFollowWhatWasThere_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("no log yet: made empty") << false << QByteArray();
    // Bytes that are not UTF-8 stay as they were.
    QTest::newRow("earlier lines, unchanged")
        << true << Earlier + QByteArrayLiteral("38000^2^R\xe9n\xe9^x^8^1^5^M^999\r\n");
}

void LogFileTest::linesFollowWhatWasThere()
{
    QFETCH(bool, existing);
    QFETCH(QByteArray, before);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    if (existing)
        QVERIFY(WriteFile(path, before));
    ResultsLog made(path);
    QCOMPARE(made.open().error(), QString());
    QVERIFY(QFile::exists(path));
    QCOMPARE(Contents(path), before);
    QCOMPARE(made.append(Line1).error(), QString());
    // On the disk, whole, before the log is closed.
    QCOMPARE(Contents(path), before + Line1);
    QCOMPARE(made.close().error(), QString());

    ResultsLog again(path);
    QCOMPARE(again.open().error(), QString());
    QCOMPARE(again.append(Line2).error(), QString());
    QCOMPARE(again.close().error(), QString());
    QCOMPARE(Contents(path), before + Line1 + Line2);
}

void LogFileTest::oneWriterWhileOthersRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    ResultsLog first(path);
    QCOMPARE(first.open().error(), QString());

    ResultsLog second(path);
    QCOMPARE(second.open().error(), QStringLiteral("File access denied"));
    QCOMPARE(second.append(Line2).error(), QStringLiteral("I/O error 103"));
    QCOMPARE(first.append(Line1).error(), QString());
    // A teacher's editor or the progress report may read it meanwhile.
    QCOMPARE(Contents(path), Line1);

    QCOMPARE(first.close().error(), QString());
    QCOMPARE(second.open().error(), QString());
    QCOMPARE(second.append(Line2).error(), QString());
    QCOMPARE(second.close().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

// clang-format off
void LogFileTest::tornLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after Line1 and Line2 are appended
    QTest::addColumn<QByteArray>("aside"); // the file beside it that keeps a cut line

    QTest::newRow("whole lines")
        << Earlier << Earlier + Line1 + Line2 << QByteArray();
    QTest::newRow("cut short: moved aside, marked")
        << Line1 + "38055^441^Jo" << Line1 + Line1 + Line2
        << QByteArray("38055^441^Jo (cut short)\r\n");
    QTest::newRow("torn in a field")
        << Earlier + "38001^5^Smi" << Earlier + Line1 + Line2
        << QByteArray("38001^5^Smi (cut short)\r\n");
    // Cut from 999 or 47 by a full disk, such a line would read as a batch.
    QTest::newRow("torn in the seconds")
        << Earlier + "38055^437^Smith^Alex^9^3^6^M^99" << Earlier + Line1 + Line2
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^99 (cut short)\r\n");
    QTest::newRow("one byte")
        << QByteArray("3") << Line1 + Line2 << QByteArray("3 (cut short)\r\n");
    // A line that lost only its LF holds its whole record: it is ended.
    QTest::newRow("only its LF lost: ended")
        << Line1 + Line2.chopped(1) << Line1 + Line2 + Line1 + Line2 << QByteArray();
    QTest::newRow("torn before LF")
        << Earlier + "38001^5^Smith^A^9^3^6^M^47\r"
        << Earlier + "38001^5^Smith^A^9^3^6^M^47\r\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("a lone CR")
        << QByteArray("\r") << "\r\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("ended by an editor with LF alone")
        << QByteArray("note\n") << "note\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("a line longer than any record, torn")
        << Earlier + QByteArray(100000, 'x')
        << Earlier + QByteArray(100000, 'x') + " (cut short)\r\n" + Line1 + Line2 << QByteArray();
}
// clang-format on

void LogFileTest::tornLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, aside);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    const QString asidePath = folder.filePath(QStringLiteral("KXB36Data-cut-short.txt"));
    QVERIFY(WriteFile(path, before));
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line1).error(), QString());
    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(log.close().error(), QString());

    QCOMPARE(Contents(path), after);
    QCOMPARE(QFile::exists(asidePath), !aside.isEmpty());
    if (!aside.isEmpty())
        QCOMPARE(Contents(asidePath), aside);
    // No line of either file reads as a batch that did not happen.
    for (const QByteArray& line : (Contents(path) + Contents(asidePath)).split('\n')) {
        const LogRecord::ReadLine read = LogRecord::ReadRecord(line.chopped(line.endsWith('\r')));
        QVERIFY2(read.fault != LogRecord::LineFault::None || read.seconds == 60
                || read.seconds == 47 || read.seconds == 52,
            line.constData());
    }
}

void LogFileTest::cutLinesGatherBesideTheLog()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    const QString asidePath = folder.filePath(QStringLiteral("KXB36Data-cut-short.txt"));
    QVERIFY(WriteFile(path, Line1 + "38055^437^Smith^Alex^9^3^6^M^4"));
    {
        ResultsLog log(path);
        QCOMPARE(log.open().error(), QString());
    }
    QVERIFY(WriteFile(path, Line1 + Line2 + "38056^1^Jones^Sam^1"));
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
    QCOMPARE(Contents(asidePath),
        QByteArray("38055^437^Smith^Alex^9^3^6^M^4 (cut short)\r\n"
                   "38056^1^Jones^Sam^1 (cut short)\r\n"));
}

// clang-format off
void LogFileTest::failures_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("openFailure");
    QTest::addColumn<QString>("appendFailure");

    const QString notOpen = QStringLiteral("I/O error 103");
    QTest::newRow("never opened")
        << Situation::NeverOpened << "" << notOpen;
    QTest::newRow("a folder that is not there")
        << Situation::MissingFolder << "File not found" << notOpen;
    QTest::newRow("a folder at the path")
        << Situation::FolderAtPath << "Invalid filename" << notOpen;
#ifndef Q_OS_WIN
    QTest::newRow("name too long")
        << Situation::NameTooLong << "Invalid filename" << notOpen;
    QTest::newRow("read-only file")
        << Situation::ReadOnlyFile << "File access denied" << notOpen;
    QTest::newRow("read-only folder")
        << Situation::ReadOnlyFolder << "File access denied" << notOpen;
    QTest::newRow("too many open files")
        << Situation::TooManyOpenFiles << "Too many open files" << notOpen;
    // Opening a pipe or a device could wait for ever, or writing to it: only
    // a regular file is taken.
    QTest::newRow("a device at the path")
        << Situation::DeviceAtPath << "Not a regular file" << notOpen;
    QTest::newRow("a named pipe at the path")
        << Situation::PipeAtPath << "Not a regular file" << notOpen;
    QTest::newRow("file size limit, as a full disk")
        << Situation::FileSizeLimit << "" << "I/O error 27";
    // The folder cannot be listed, so it cannot be synced: no failure for that.
    QTest::newRow("a folder that can be written but not read")
        << Situation::WritableUnreadableFolder << "" << "";
#endif
}
// clang-format on

void LogFileTest::failures()
{
    QFETCH(Situation, situation);
    QFETCH(QString, openFailure);
    QFETCH(QString, appendFailure);

    QTemporaryDir folder;
    QDir dir(folder.path());
    QString path = dir.filePath(QStringLiteral("KXB36Data.txt"));
    switch (situation) {
    case Situation::NeverOpened:
    case Situation::TooManyOpenFiles:
    case Situation::FileSizeLimit:
        break;
    case Situation::MissingFolder:
        path = dir.filePath(QStringLiteral("missing/KXB36Data.txt"));
        break;
    case Situation::FolderAtPath:
        QVERIFY(dir.mkdir(QStringLiteral("KXB36Data.txt")));
        break;
    case Situation::NameTooLong:
        path = dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral("/KXB36Data.txt"));
        break;
#ifndef Q_OS_WIN
    case Situation::ReadOnlyFile:
        QVERIFY(WriteFile(path, Earlier));
        QVERIFY(SetRights(path, 0444));
        break;
    case Situation::ReadOnlyFolder:
        QVERIFY(SetRights(folder.path(), 0555));
        break;
    case Situation::DeviceAtPath:
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        break;
    case Situation::PipeAtPath:
        QVERIFY(MakePipe(path));
        break;
    case Situation::WritableUnreadableFolder:
        QVERIFY(SetRights(folder.path(), 0300));
        break;
#else
    default:
        QFAIL("a situation that only POSIX systems have");
#endif
    }

    ResultsLog log(path);
    {
#ifndef Q_OS_WIN
        WithoutFileOverride likeATeacher;
        std::optional<ProcessLimit> noMoreFiles;
        if (situation == Situation::TooManyOpenFiles) {
            // Every descriptor from the lowest free one on is out of reach.
            const int lowestFree = ::open("/dev/null", O_RDONLY);
            ::close(lowestFree);
            noMoreFiles.emplace(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
        }
#endif
        if (situation != Situation::NeverOpened)
            QCOMPARE(log.open().error(), openFailure);
    }
    QCOMPARE(log.isOpen(), situation != Situation::NeverOpened && openFailure.isEmpty());
#ifndef Q_OS_WIN
    if (situation == Situation::FileSizeLimit) {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        {
            ProcessLimit fileSize(RLIMIT_FSIZE, 0);
            QCOMPARE(log.append(Line1).error(), appendFailure);
        }
        std::signal(SIGXFSZ, previous);
        QCOMPARE(Contents(path), QByteArray());
        return;
    }
    WithoutFileOverride likeATeacher;
#endif
    QCOMPARE(log.append(Line1).error(), appendFailure);

#ifndef Q_OS_WIN
    if (situation == Situation::ReadOnlyFile)
        QCOMPARE(Contents(path), Earlier);
    if (situation == Situation::ReadOnlyFolder) {
        QVERIFY(!QFile::exists(path));
        SetRights(folder.path(), 0755);
    }
    if (situation == Situation::WritableUnreadableFolder) {
        QCOMPARE(log.close().error(), QString());
        QCOMPARE(Contents(path), Line1);
        SetRights(folder.path(), 0755);
    }
#endif
}

void LogFileTest::windowsLogFolder()
{
    QTemporaryDir legacy;
    QTemporaryDir profile;
    // No log in the old place: the user's own folder.
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), profile.path());

    const QString oldLog = QDir(legacy.path()).filePath(QStringLiteral("KXB36Data.txt"));
    QVERIFY(WriteFile(oldLog, Line1));
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), legacy.path());
    // Held by another copy of the program, it is still this computer's log.
    ResultsLog held(oldLog);
    QCOMPARE(held.open().error(), QString());
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), legacy.path());
}

void LogFileTest::cutLineMarkedWhereNothingCanBeMadeBeside()
{
#ifdef Q_OS_WIN
    QSKIP("what this sets up, Windows does not have");
#else
    // A teacher made the log writable in a folder that is not: the cut line
    // stays where it is and is marked, so that it never reads as a batch.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    const QByteArray cut = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^99");
    QVERIFY(WriteFile(path, Line2 + cut));
    QVERIFY(SetRights(folder.path(), 0555));
    {
        WithoutFileOverride likeATeacher;
        ResultsLog log(path);
        QCOMPARE(log.open().error(), QString());
        QCOMPARE(log.append(Line1).error(), QString());
    }
    SetRights(folder.path(), 0755);
    QCOMPARE(Contents(path), Line2 + cut + " (cut short)\r\n" + Line1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
#endif
}

void LogFileTest::partlyWrittenLineIsTakenBack_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("next");

    // An account's file-size limit (ulimit -f) stands in for a disk that
    // fills up in the middle of a line: the system takes the first bytes,
    // then refuses the rest.
    // Line1 cut after "38055^437^Smith^Alex^9^3^6^M^4" would read as a batch
    // of 4 seconds.
    QTest::newRow("a time of 47 cut to 4") << Earlier << Line1 << Line2;
    QTest::newRow("the last three bytes refused") << Line1 << Line2 << Line2;
}

void LogFileTest::partlyWrittenLineIsTakenBack()
{
#ifdef Q_OS_WIN
    QSKIP("what this sets up, Windows does not have");
#else
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, next);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    QVERIFY(WriteFile(path, before));
    // As the program starts: the system's signal for a write past the limit
    // ends it unless the log sees to it.
    std::signal(SIGXFSZ, SIG_DFL);
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QString failure;
    {
        ProcessLimit fileSize(
            RLIMIT_FSIZE, static_cast<rlim_t>(before.size() + refused.size() - 3));
        failure = log.append(refused).error();
    }

    QCOMPARE(failure, QStringLiteral("I/O error 27"));
    QCOMPARE(Contents(path), before); // what was written of the line is gone again
    QCOMPARE(log.append(next).error(), QString());
    QCOMPARE(Contents(path), before + next);
#endif
}

void LogFileTest::replacedOrDeletedLogIsFollowed_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("after"); // at the log's path, after the second record
    QTest::addColumn<QByteArray>("elsewhere"); // in the old file, moved away

    const QByteArray edited = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47 checked\r\n");
    QTest::newRow("saved anew by an editor (sed -i)")
        << Change::SavedAnew << edited + Line2 << QByteArray();
    QTest::newRow("deleted") << Change::Deleted << Line2 << QByteArray();
    QTest::newRow("moved away") << Change::MovedAway << Line2 << Line1;
    QTest::newRow("edited in place") << Change::EditedInPlace << edited + Line2 << QByteArray();
}

void LogFileTest::replacedOrDeletedLogIsFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("what this sets up, Windows does not have");
#else
    QFETCH(Change, change);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, elsewhere);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    const QString moved = folder.filePath(QStringLiteral("moved.txt"));
    const QByteArray edited = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47 checked\r\n");
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line1).error(), QString());

    switch (change) {
    case Change::SavedAnew: {
        const QString saved = folder.filePath(QStringLiteral("sedXYZ"));
        QVERIFY(WriteFile(saved, edited));
        QVERIFY(::rename(QFile::encodeName(saved).constData(), QFile::encodeName(path).constData())
            == 0);
        break;
    }
    case Change::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case Change::MovedAway:
        QVERIFY(QFile::rename(path, moved));
        break;
    case Change::EditedInPlace:
        QVERIFY(WriteFile(path, edited));
        break;
    }

    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(Contents(path), after);
    if (!elsewhere.isEmpty())
        QCOMPARE(Contents(moved), elsewhere);
    // The file now at the path is ours alone, as the first one was.
    ResultsLog other(path);
    QCOMPARE(other.open().error(), QStringLiteral("File access denied"));
    QCOMPARE(log.close().error(), QString());
    QCOMPARE(other.open().error(), QString());
#endif
}

void LogFileTest::danglingLinkMakesItsTarget()
{
#ifdef Q_OS_WIN
    QSKIP("what this sets up, Windows does not have");
#else
    // A teacher links each pupil's log into a shared folder before the first
    // batch: the link's target is made, as a missing log is.
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("shared")));
    const QString path = dir.filePath(QStringLiteral("KXB36Data.txt"));
    const QString target = dir.filePath(QStringLiteral("shared/pupil1.txt"));
    QVERIFY(MakeLink("shared/pupil1.txt", path));

    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line1).error(), QString());
    QCOMPARE(log.close().error(), QString());

    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(Contents(target), Line1);
#endif
}

QTEST_GUILESS_MAIN(LogFileTest)
#include "tst_log_file.moc"
