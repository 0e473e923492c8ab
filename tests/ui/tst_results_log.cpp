// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as a file: created or appended to, a torn last line, one
// writer at a time, each failure's text, and a line that is on the disk when
// the write returns.
#include "records/LogRecord.h"
#include "records/ResultsLog.h"
#include "support/FileRights.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Line1 = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
const QByteArray Line2 = QByteArrayLiteral("38055^440^Jones^Sam^10^99^6^A^52\r\n");

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lowers a process limit for as long as it lives.
class Limit {
public:
    Limit(int resource, rlim_t soft)
        : resource_(resource)
    {
        ::getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        ::setrlimit(resource_, &lowered);
    }
    ~Limit() { ::setrlimit(resource_, &saved_); }

private:
    int resource_;
    rlimit saved_ {};
};

enum class Situation {
    NeverOpened,
    MissingFolder,
    NameTooLong,
    FolderAtPath,
    ReadOnlyFile,
    ReadOnlyFolder,
    TooManyOpenFiles,
    DeviceAtPath,
    PipeAtPath,
    FileSizeLimit,
    WritableUnreadableFolder,
};

// In a child process: the whole program writes one record through the main
// window, says so, and waits to be killed.
int WriteRecordAndWait(const QString& folder)
{
    TestSeams testSeams;
    Seams seams = testSeams.seams();
    seams.logFolder = folder;
    ModalDriver modals;
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    Program program(seams);
    // A birthday on 1 December gives 3 months on the clock's 9 March.
    QWidget* pupil = program.pupilDialog.get();
    control<QLineEdit>(pupil, "eSNam")->setText(QStringLiteral("Smith"));
    control<QLineEdit>(pupil, "eFNam")->setText(QStringLiteral("Alex"));
    control<QLineEdit>(pupil, "eAge")->setText(QStringLiteral("9"));
    control<QLineEdit>(pupil, "eGrp")->setText(QStringLiteral("6"));
    control<QLineEdit>(pupil, "eDOM")->setText(QStringLiteral("1"));
    control<QRadioButton>(pupil, "rbM12")->setChecked(true);
    program.mainWindow->writeLogRecord(47);
    std::puts("written");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

Q_DECLARE_METATYPE(Situation)

class ResultsLogTest : public QObject {
    Q_OBJECT

private slots:
    void createdWhenAbsent();
    void appendedAfterExistingLinesUnchanged();
    void tornLastLine_data();
    void tornLastLine();
    void cutLinesGatherBesideTheLog();
    void cutLineMarkedWhereNothingCanBeMadeBeside();
    void oneCopyWritesAtATime();
    void failures_data();
    void failures();
    void partlyWrittenLineIsReportedAndCutBack();
    void replacedOrDeletedLogIsFollowed_data();
    void replacedOrDeletedLogIsFollowed();
    void danglingLinkMakesItsTarget();
    void recordIsOnDiskWhenTheWriteReturns();

private:
    QTemporaryDir folder_;
};

void ResultsLogTest::createdWhenAbsent()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("created.txt"));
    ResultsLog log(path);

    QCOMPARE(log.open().error(), QString());
    QVERIFY(QFile::exists(path));
    QCOMPARE(Contents(path), QByteArray());
    QCOMPARE(log.append(Line1).error(), QString());
    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(log.close().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void ResultsLogTest::appendedAfterExistingLinesUnchanged()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("existing.txt"));
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n"
                                                 "38000^2^R\xe9n\xe9^x^8^1^5^M^999\r\n");
    Put(path, earlier);

    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(Contents(path), earlier);
    QCOMPARE(log.append(Line1).error(), QString());
    QCOMPARE(log.close().error(), QString());

    QCOMPARE(Contents(path), earlier + Line1);
}

void ResultsLogTest::tornLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after two records
    QTest::addColumn<QByteArray>("aside"); // the file beside it that keeps a cut line

    const QByteArray whole = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");
    QTest::newRow("whole lines") << whole << whole + Line1 + Line2 << QByteArray();
    QTest::newRow("torn in a field") << whole + "38001^5^Smi" << whole + Line1 + Line2
                                     << QByteArray("38001^5^Smi (cut short)\r\n");
    // Cut from 999 or 47 by a full disk, such a line would read as a batch.
    QTest::newRow("torn in the seconds")
        << whole + "38055^437^Smith^Alex^9^3^6^M^99" << whole + Line1 + Line2
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^99 (cut short)\r\n");
    QTest::newRow("one byte") << QByteArray("3") << Line1 + Line2
                              << QByteArray("3 (cut short)\r\n");
    // A line that lost only its LF holds its whole record: it is ended.
    QTest::newRow("torn before LF")
        << whole + "38001^5^Smith^A^9^3^6^M^47\r"
        << whole + "38001^5^Smith^A^9^3^6^M^47\r\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("a lone CR") << QByteArray("\r") << "\r\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("ended by an editor with LF")
        << QByteArray("note\n") << "note\n" + Line1 + Line2 << QByteArray();
    QTest::newRow("a line longer than any record, torn")
        << whole + QByteArray(100000, 'x')
        << whole + QByteArray(100000, 'x') + " (cut short)\r\n" + Line1 + Line2 << QByteArray();
}

void ResultsLogTest::tornLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, aside);
    QTemporaryDir here;
    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    const QString asidePath = QDir(here.path()).filePath(QStringLiteral("KXB36Data-cut-short.txt"));
    Put(path, before);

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

void ResultsLogTest::cutLinesGatherBesideTheLog()
{
    QTemporaryDir here;
    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    const QString asidePath = QDir(here.path()).filePath(QStringLiteral("KXB36Data-cut-short.txt"));
    Put(path, Line1 + "38055^437^Smith^Alex^9^3^6^M^4");
    {
        ResultsLog log(path);
        QCOMPARE(log.open().error(), QString());
    }
    Put(path, Line1 + Line2 + "38056^1^Jones^Sam^1");
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
    QCOMPARE(Contents(asidePath),
        QByteArray("38055^437^Smith^Alex^9^3^6^M^4 (cut short)\r\n"
                   "38056^1^Jones^Sam^1 (cut short)\r\n"));
}

void ResultsLogTest::cutLineMarkedWhereNothingCanBeMadeBeside()
{
    // A teacher made the log writable in a folder that is not: the cut line
    // stays where it is and is marked, so that it never reads as a batch.
    QTemporaryDir here;
    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    const QByteArray cut = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^99");
    Put(path, Line2 + cut);
    QVERIFY(::chmod(QFile::encodeName(here.path()).constData(), 0555) == 0);
    {
        WithoutFileOverride likeATeacher;
        ResultsLog log(path);
        QCOMPARE(log.open().error(), QString());
        QCOMPARE(log.append(Line1).error(), QString());
    }
    ::chmod(QFile::encodeName(here.path()).constData(), 0755);
    QCOMPARE(Contents(path), Line2 + cut + " (cut short)\r\n" + Line1);
    QCOMPARE(QDir(here.path()).entryList(QDir::Files).size(), 1);
}

void ResultsLogTest::oneCopyWritesAtATime()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("shared.txt"));
    ResultsLog first(path);
    ResultsLog second(path);
    QCOMPARE(first.open().error(), QString());

    QCOMPARE(second.open().error(), QStringLiteral("File access denied"));
    QCOMPARE(second.append(Line2).error(), QStringLiteral("I/O error 103"));
    QCOMPARE(first.append(Line1).error(), QString());
    QCOMPARE(Contents(path), Line1); // others can still read it

    QCOMPARE(first.close().error(), QString());
    QCOMPARE(second.open().error(), QString());
    QCOMPARE(second.append(Line2).error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void ResultsLogTest::failures_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("openFailure");
    QTest::addColumn<QString>("appendFailure");

    const QString notOpen = QStringLiteral("I/O error 103");
    QTest::newRow("never opened") << Situation::NeverOpened << "" << notOpen;
    QTest::newRow("folder missing") << Situation::MissingFolder << "File not found" << notOpen;
    QTest::newRow("name too long") << Situation::NameTooLong << "Invalid filename" << notOpen;
    QTest::newRow("a folder at the path")
        << Situation::FolderAtPath << "Invalid filename" << notOpen;
    QTest::newRow("read-only file") << Situation::ReadOnlyFile << "File access denied" << notOpen;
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
    QTest::newRow("file size limit, as a full disk") << Situation::FileSizeLimit << ""
                                                     << "I/O error 27";
    // The folder cannot be listed, so it cannot be synced: no failure for that.
    QTest::newRow("a folder that can be written but not read")
        << Situation::WritableUnreadableFolder << ""
        << "";
}

void ResultsLogTest::failures()
{
    QFETCH(Situation, situation);
    QFETCH(QString, openFailure);
    QFETCH(QString, appendFailure);
    QTemporaryDir here;
    QDir dir(here.path());
    QString path = dir.filePath(QStringLiteral("KXB36Data.txt"));
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");

    switch (situation) {
    case Situation::NeverOpened:
    case Situation::TooManyOpenFiles:
        break;
    case Situation::MissingFolder:
        path = dir.filePath(QStringLiteral("gone/KXB36Data.txt"));
        break;
    case Situation::NameTooLong:
        path = dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral("/KXB36Data.txt"));
        break;
    case Situation::FolderAtPath:
        QVERIFY(dir.mkdir(QStringLiteral("KXB36Data.txt")));
        break;
    case Situation::ReadOnlyFile:
        Put(path, earlier);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        break;
    case Situation::ReadOnlyFolder:
        QVERIFY(::chmod(QFile::encodeName(here.path()).constData(), 0555) == 0);
        break;
    case Situation::DeviceAtPath:
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        break;
    case Situation::PipeAtPath:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
    case Situation::FileSizeLimit:
        break;
    case Situation::WritableUnreadableFolder:
        QVERIFY(::chmod(QFile::encodeName(here.path()).constData(), 0300) == 0);
        break;
    }

    ResultsLog log(path);
    if (situation != Situation::NeverOpened) {
        WithoutFileOverride likeATeacher;
        if (situation == Situation::TooManyOpenFiles) {
            // Every descriptor from the lowest free one on is out of reach.
            const int lowestFree = ::open("/dev/null", O_RDONLY);
            ::close(lowestFree);
            Limit noMore(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
            QCOMPARE(log.open().error(), openFailure);
        } else {
            QCOMPARE(log.open().error(), openFailure);
        }
    }
    QCOMPARE(log.isOpen(), situation != Situation::NeverOpened && openFailure.isEmpty());
    if (situation == Situation::FileSizeLimit) {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        {
            Limit fileSize(RLIMIT_FSIZE, 0);
            QCOMPARE(log.append(Line1).error(), appendFailure);
        }
        std::signal(SIGXFSZ, previous);
    } else {
        WithoutFileOverride likeATeacher;
        QCOMPARE(log.append(Line1).error(), appendFailure);
    }

    if (situation == Situation::ReadOnlyFile)
        QCOMPARE(Contents(path), earlier);
    if (situation == Situation::ReadOnlyFolder) {
        QVERIFY(!QFile::exists(path));
        ::chmod(QFile::encodeName(here.path()).constData(), 0755);
    }
    if (situation == Situation::WritableUnreadableFolder) {
        QCOMPARE(log.close().error(), QString());
        QCOMPARE(Contents(path), Line1);
        ::chmod(QFile::encodeName(here.path()).constData(), 0755);
    }
    if (situation == Situation::FileSizeLimit)
        QCOMPARE(Contents(path), QByteArray());
}

void ResultsLogTest::partlyWrittenLineIsReportedAndCutBack()
{
    // A file-size limit stands in for a disk that fills up in the middle of
    // a line: the system takes the first bytes, then refuses the rest.
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("partly.txt"));
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");
    Put(path, earlier);
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());

    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    {
        // Line1 cut after "38055^437^Smith^Alex^9^3^6^M^4" would read as a
        // batch of 4 seconds.
        Limit fileSize(RLIMIT_FSIZE, static_cast<rlim_t>(earlier.size() + Line1.size() - 3));
        QCOMPARE(log.append(Line1).error(), QStringLiteral("I/O error 27"));
    }
    std::signal(SIGXFSZ, previous);
    QCOMPARE(Contents(path), earlier); // what was written of the line is gone again

    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(Contents(path), earlier + Line2);
}

void ResultsLogTest::replacedOrDeletedLogIsFollowed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("after"); // at the log's path, after the second record
    QTest::addColumn<QByteArray>("elsewhere"); // in the old file, moved away

    const QByteArray edited = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47 checked\r\n");
    QTest::newRow("saved anew by an editor (sed -i)") << "rename" << edited + Line2 << QByteArray();
    QTest::newRow("deleted") << "delete" << Line2 << QByteArray();
    QTest::newRow("moved away") << "move" << Line2 << Line1;
    QTest::newRow("edited in place") << "in place" << edited + Line2 << QByteArray();
}

void ResultsLogTest::replacedOrDeletedLogIsFollowed()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, elsewhere);
    QTemporaryDir here;
    const QDir dir(here.path());
    const QString path = dir.filePath(QStringLiteral("KXB36Data.txt"));
    const QString moved = dir.filePath(QStringLiteral("moved.txt"));
    const QByteArray edited = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47 checked\r\n");
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line1).error(), QString());

    if (change == QLatin1String("rename")) {
        const QString saved = dir.filePath(QStringLiteral("sedXYZ"));
        Put(saved, edited);
        QVERIFY(::rename(QFile::encodeName(saved).constData(), QFile::encodeName(path).constData())
            == 0);
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("move")) {
        QVERIFY(QFile::rename(path, moved));
    } else {
        Put(path, edited);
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
}

void ResultsLogTest::danglingLinkMakesItsTarget()
{
    // A teacher links each pupil's log into a shared folder before the first
    // batch: the link's target is made, as a missing log is.
    QTemporaryDir here;
    const QDir dir(here.path());
    QVERIFY(dir.mkdir(QStringLiteral("shared")));
    const QString path = dir.filePath(QStringLiteral("KXB36Data.txt"));
    const QString target = dir.filePath(QStringLiteral("shared/pupil1.txt"));
    QVERIFY(::symlink("shared/pupil1.txt", QFile::encodeName(path).constData()) == 0);

    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line1).error(), QString());
    QCOMPARE(log.close().error(), QString());

    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(Contents(target), Line1);
}

void ResultsLogTest::recordIsOnDiskWhenTheWriteReturns()
{
    QTemporaryDir here;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--write-record-and-wait"), here.path() });
    QVERIFY(child.waitForStarted());
    QByteArray said;
    while (!said.contains("written") && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("written"), said.constData());

    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    QCOMPARE(Contents(path), Line1);
    ResultsLog next(path);
    QCOMPARE(next.open().error(), QString()); // the killed copy holds no lock
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-record-and-wait")
        return WriteRecordAndWait(QString::fromLocal8Bit(argv[2]));
    ResultsLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_results_log.moc"
