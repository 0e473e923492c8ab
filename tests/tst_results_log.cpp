// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as a file: created or appended to, a torn last line, one
// writer at a time, each failure's text, and a line that is on the disk when
// the write returns.
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "pupils/KXB36u2.h"
#include "pupils/ResultsLog.h"
#include "support/FileRights.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two complete records, each ended by CR LF; Line1 is also the exact byte sequence the child
// process in recordIsOnDiskWhenTheWriteReturns must leave behind, so it fixes the format
// WriteLogRecord produces.
const QByteArray Line1 = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
const QByteArray Line2 = QByteArrayLiteral("38055^440^Jones^Sam^10^99^6^A^52\r\n");

// An unreadable or missing file yields a marker instead of an empty array, so it can never pass a
// comparison against an expected empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE return only from this helper on failure; the failure is still recorded, but
// the calling test carries on.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lowers a process limit for as long as it lives.
class Limit {
public:
    // Only the soft limit is lowered and the hard one is kept, so the destructor can raise it back
    // to the saved value without privilege.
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

// Picks how failures() prepares the path before opening; each value maps to one row of
// failures_data.
enum class Situation {
    NeverOpened,
    MissingFolder,
    NameTooLong,
    FolderAtPath,
    ReadOnlyFile,
    ReadOnlyFolder,
    TooManyOpenFiles,
    FullDisk,
};

// In a child process: the whole program writes one record through the main
// window, says so, and waits to be killed.
int WriteRecordAndWait(const QString& folder)
{
    TestSeams testSeams;
    Seams seams = testSeams.seams();
    seams.logFolder = folder;
    ModalDriver modals;
    // Every start-up warning of this kind is dismissed with OK, so the program can finish
    // construction without a person.
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    Program program(seams);
    TKXB36f2* pupil = program.KXB36f2.get();
    pupil->eSNam->setText(QStringLiteral("Smith"));
    pupil->eFNam->setText(QStringLiteral("Alex"));
    pupil->eAge->setText(QStringLiteral("9"));
    pupil->eGrp->setText(QStringLiteral("6"));
    pupil->MonthsSinceBirthText = QStringLiteral("3");
    // The fields typed above and the 47 passed here must come out as Line1, byte for byte.
    program.KXB36f1->WriteLogRecord(47);
    std::puts("written");
    // Standard output to a pipe is fully buffered, so without the flush the parent would never see
    // the word while this process sits in pause().
    std::fflush(stdout);
    // The process only ever ends by a signal, so no close or exit path of the log runs; whatever
    // the parent finds in the file was handed to the system by the write itself.
    for (;;)
        ::pause();
}

} // namespace

// Lets QTest::addColumn<Situation> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Situation)

class ResultsLogTest : public QObject {
    Q_OBJECT

private slots:
    void createdWhenAbsent();
    void appendedAfterExistingLinesUnchanged();
    void tornLastLine_data();
    void tornLastLine();
    void oneCopyWritesAtATime();
    void failures_data();
    void failures();
    void partlyWrittenLineIsReportedAndEnded();
    void recordIsOnDiskWhenTheWriteReturns();

private:
    // Shared by the tests that need no special folder; each of them uses its own file name, and
    // tornLastLine rewrites its file for every row.
    QTemporaryDir folder_;
};

void ResultsLogTest::createdWhenAbsent()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("created.txt"));
    ResultsLog log(path);

    // An empty string means success; opening a missing file creates it empty.
    QCOMPARE(log.open(), QString());
    QVERIFY(QFile::exists(path));
    QCOMPARE(Contents(path), QByteArray());
    QCOMPARE(log.append(Line1), QString());
    QCOMPARE(log.append(Line2), QString());
    QCOMPARE(log.close(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void ResultsLogTest::appendedAfterExistingLinesUnchanged()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("existing.txt"));
    // The second line holds bytes outside ASCII and a large final field; the log must leave
    // earlier lines exactly as they are.
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n"
                                                 "38000^2^R\xe9n\xe9^x^8^1^5^M^999\r\n");
    Put(path, earlier);

    ResultsLog log(path);
    QCOMPARE(log.open(), QString());
    QCOMPARE(Contents(path), earlier);
    QCOMPARE(log.append(Line1), QString());
    QCOMPARE(log.close(), QString());

    QCOMPARE(Contents(path), earlier + Line1);
}

// When the file does not end in LF, the first append ends the last line first: after "Smi" it adds
// CR LF, after a trailing CR it adds only LF, and after "note\n" it adds nothing before Line1.
void ResultsLogTest::tornLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // after two records

    const QByteArray whole = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");
    QTest::newRow("whole lines") << whole << whole + Line1 + Line2;
    QTest::newRow("torn in a field")
        << whole + "38001^5^Smi" << whole + "38001^5^Smi\r\n" + Line1 + Line2;
    QTest::newRow("torn before LF") << whole + "38001^5^Smith^A^9^3^6^M^47\r"
                                    << whole + "38001^5^Smith^A^9^3^6^M^47\r\n" + Line1 + Line2;
    QTest::newRow("one byte") << QByteArray("3") << "3\r\n" + Line1 + Line2;
    QTest::newRow("a lone CR") << QByteArray("\r") << "\r\n" + Line1 + Line2;
    QTest::newRow("ended by an editor with LF") << QByteArray("note\n") << "note\n" + Line1 + Line2;
}

void ResultsLogTest::tornLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("torn.txt"));
    Put(path, before);

    ResultsLog log(path);
    QCOMPARE(log.open(), QString());
    // The repair happens at the first append, not at open; Line2 then follows Line1 directly.
    QCOMPARE(Contents(path), before); // opening changes nothing
    QCOMPARE(log.append(Line1), QString());
    QCOMPARE(log.append(Line2), QString());
    QCOMPARE(log.close(), QString());

    QCOMPARE(Contents(path), after);
}

void ResultsLogTest::oneCopyWritesAtATime()
{
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("shared.txt"));
    ResultsLog first(path);
    ResultsLog second(path);
    QCOMPARE(first.open(), QString());

    // While the first copy holds the file, a second open is refused, and appending through a log
    // that is not open reports the same text as one never opened.
    QCOMPARE(second.open(), QStringLiteral("File access denied"));
    QCOMPARE(second.append(Line2), QStringLiteral("I/O error 103"));
    QCOMPARE(first.append(Line1), QString());
    QCOMPARE(Contents(path), Line1); // others can still read it

    QCOMPARE(first.close(), QString());
    // Closing the first copy releases the file, so the second can now open it.
    QCOMPARE(second.open(), QString());
    QCOMPARE(second.append(Line2), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void ResultsLogTest::failures_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("openFailure");
    QTest::addColumn<QString>("appendFailure");

    // An empty open failure means open succeeds; for a never-opened log open is skipped, and for
    // the full disk the failure shows only when writing.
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
    QTest::newRow("full disk") << Situation::FullDisk << ""
                               << "I/O error 28";
}

void ResultsLogTest::failures()
{
    QFETCH(Situation, situation);
    QFETCH(QString, openFailure);
    QFETCH(QString, appendFailure);
    // A folder for each row, so the permission changes and links never touch folder_.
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
        // A single path component of 300 characters, longer than the usual 255-byte limit on a
        // file name.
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
    case Situation::FullDisk:
        // Opening /dev/full succeeds, but every write to it fails as if the disk were full.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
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
            QCOMPARE(log.open(), openFailure);
        } else {
            QCOMPARE(log.open(), openFailure);
        }
    }
    // Only a log that was asked to open and succeeded counts as open, the full-disk case included.
    QCOMPARE(log.isOpen(), situation != Situation::NeverOpened && openFailure.isEmpty());
    QCOMPARE(log.append(Line1), appendFailure);

    if (situation == Situation::ReadOnlyFile)
        QCOMPARE(Contents(path), earlier);
    // No file may appear in the read-only folder; write permission is given back so the temporary
    // folder can remove its entries.
    if (situation == Situation::ReadOnlyFolder) {
        QVERIFY(!QFile::exists(path));
        ::chmod(QFile::encodeName(here.path()).constData(), 0755);
    }
}

// The limit leaves room for exactly 12 bytes of Line1. The failing append reports the error, and
// the next append first ends the torn line with CR LF, as in tornLastLine.
void ResultsLogTest::partlyWrittenLineIsReportedAndEnded()
{
    // A file-size limit stands in for a disk that fills up in the middle of
    // a line: the system takes the first bytes, then refuses the rest.
    const QString path = QDir(folder_.path()).filePath(QStringLiteral("partly.txt"));
    const QByteArray earlier = QByteArrayLiteral("38000^1^Old^Line^8^1^5^A^60\r\n");
    Put(path, earlier);
    ResultsLog log(path);
    QCOMPARE(log.open(), QString());

    // Exceeding the file-size limit otherwise raises SIGXFSZ, whose default action ends the test
    // process; ignored, the write fails instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    {
        Limit fileSize(RLIMIT_FSIZE, static_cast<rlim_t>(earlier.size() + 12));
        QCOMPARE(log.append(Line1), QStringLiteral("I/O error 27"));
    }
    // The inner block has already restored the size limit before the old handler returns.
    std::signal(SIGXFSZ, previous);
    QCOMPARE(Contents(path), earlier + Line1.left(12));

    QCOMPARE(log.append(Line2), QString());
    QCOMPARE(Contents(path), earlier + Line1.left(12) + "\r\n" + Line2);
}

void ResultsLogTest::recordIsOnDiskWhenTheWriteReturns()
{
    QTemporaryDir here;
    QProcess child;
    // The child's error output goes to the test's own, while its standard output stays readable
    // here.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--write-record-and-wait"), here.path() });
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Output may arrive in pieces, so it is gathered until the word appears or 30 seconds pass
    // without output.
    while (!said.contains("written") && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("written"), said.constData());

    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    // SIGKILL cannot be caught, so the child ran no clean-up; a crash exit confirms it was killed
    // rather than having returned.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString path = QDir(here.path()).filePath(QStringLiteral("KXB36Data.txt"));
    QCOMPARE(Contents(path), Line1);
    ResultsLog next(path);
    QCOMPARE(next.open(), QString()); // the killed copy holds no lock
}

// Both modes need a QApplication before any widget exists; with the flag and a folder argument the
// executable acts as the child of recordIsOnDiskWhenTheWriteReturns instead of running the tests.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-record-and-wait")
        return WriteRecordAndWait(QString::fromLocal8Bit(argv[2]));
    ResultsLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_results_log.moc"
