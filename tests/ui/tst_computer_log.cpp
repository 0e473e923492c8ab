// SPDX-License-Identifier: GPL-3.0-or-later
// Where a computer's records go: the shared results folder named in the
// system-wide settings, this computer's subfolder in it, and the home
// folder's log whenever the shared folder cannot take a record.
#include "log/ComputerLog.h"
#include "log/LogLocation.h"
#include "support/FileRights.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Alex = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
const QByteArray Sam = QByteArrayLiteral("38055^440^Jones^Sam^10^99^6^A^52\r\n");
const QByteArray SamsFacts = QByteArrayLiteral("38055^440^Jones^Sam^6^A^1^7^8^4210^1^R\r\n");

} // namespace

enum class Trouble { None, FolderMissing, RelativeFolder, FolderReadOnly, LogTaken, DiskFull };
Q_DECLARE_METATYPE(Trouble)

// What a pupil puts in the shared folder to have another account's program
// write into that account's own files.
enum class Trap {
    LogLinked,
    LogLinkedToNoFile,
    LogHardLinked,
    FolderLinked,
    CutShortFileLinked,
    FactsFileLinked,
    LogLinkedWhileRunning,
    SharedFolderALink, // no trap: the administrator's mount point
};
Q_DECLARE_METATYPE(Trap)

class ComputerLogTest : public QObject {
    Q_OBJECT

private slots:
    void hostFolderName_data();
    void hostFolderName();
    void withoutSettingTheHomeLog();
    void recordsReachOneLog_data();
    void recordsReachOneLog();
    void othersAtTheComputerMayAppend_data();
    void othersAtTheComputerMayAppend();
    void noLinkFollowedInTheSharedFolder_data();
    void noLinkFollowedInTheSharedFolder();
    void oneCopyOfAnAccountKeepsTheLog_data();
    void oneCopyOfAnAccountKeepsTheLog();

private:
    // The account's lock, for every copy of the program a test starts.
    QTemporaryDir locks_;
};

// clang-format off
void ComputerLogTest::hostFolderName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain")
        << "room4-pc1" << "room4-pc1";
    QTest::newRow("full name")
        << "pc1.school.example" << "pc1.school.example";
    QTest::newRow("parent")
        << ".." << "_.";
    QTest::newRow("this folder")
        << "." << "_";
    QTest::newRow("hidden")
        << ".pc" << "_pc";
    QTest::newRow("a path")
        << "../../etc/x" << "_._.._etc_x";
    QTest::newRow("blank and backslash")
        << "pc 1\\a" << "pc_1_a";
    QTest::newRow("not ASCII")
        << QString::fromUtf8("pc-ü") << "pc-_";
    QTest::newRow("empty")
        << "" << "unnamed";
}
// clang-format on

void ComputerLogTest::hostFolderName()
{
    QFETCH(QString, host);
    QFETCH(QString, folder);
    QCOMPARE(LogLocation::HostFolderName(host), folder);
    QCOMPARE(
        LogLocation::SharedLogPath("/srv/kxb36", host), "/srv/kxb36/" + folder + "/KXB36Data.txt");
}

void ComputerLogTest::withoutSettingTheHomeLog()
{
    QTemporaryDir home;
    ComputerLog log(home.path(), QString(), "room4-pc1", locks_.path());
    const ComputerLog::Outcome opened = log.open();
    QCOMPARE(opened.folderMissed, QString());
    QCOMPARE(opened.result.error(), QString());
    QCOMPARE(log.append(Alex).result.error(), QString());
    QCOMPARE(log.close().error(), QString());
    QCOMPARE(Contents(home.filePath("KXB36Data.txt")), Alex);
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { "KXB36Data.txt" });
}

// clang-format off
void ComputerLogTest::recordsReachOneLog_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("missedAtOpen"); // the reason given at start
    QTest::addColumn<QString>("missedAtRecord"); // the reason given at the record
    QTest::newRow("folder reachable")
        << Trouble::None << "" << "";
    QTest::newRow("not mounted")
        << Trouble::FolderMissing << "File not found" << "";
    QTest::newRow("not a full path")
        << Trouble::RelativeFolder << "Invalid filename" << "";
    QTest::newRow("no right to write")
        << Trouble::FolderReadOnly << "File access denied" << "";
    QTest::newRow("another copy on this computer")
        << Trouble::LogTaken << "File access denied" << "";
    QTest::newRow("full while running")
        << Trouble::DiskFull << "" << "I/O error 27";
}
// clang-format on

void ComputerLogTest::recordsReachOneLog()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, missedAtOpen);
    QFETCH(QString, missedAtRecord);
    QTemporaryDir home;
    QTemporaryDir root;
    QString folder = root.filePath("shared");
    QVERIFY(QDir().mkpath(folder));
    const QString sharedLog = folder + "/room4-pc1/KXB36Data.txt";
    const QString homeLog = home.filePath("KXB36Data.txt");
    const QByteArray earlier = QByteArray(2000, 'x') + "\r\n";
    ResultsLog otherCopy(sharedLog);
    switch (trouble) {
    case Trouble::FolderMissing:
        QVERIFY(QDir(folder).removeRecursively());
        break;
    case Trouble::RelativeFolder:
        folder = "shared";
        break;
    case Trouble::FolderReadOnly:
        QVERIFY(SetRights(folder, 0555));
        break;
    case Trouble::LogTaken:
        QVERIFY(QDir(folder).mkdir("room4-pc1"));
        QCOMPARE(otherCopy.open().error(), QString());
        break;
    case Trouble::DiskFull:
        QVERIFY(QDir(folder).mkdir("room4-pc1"));
        QVERIFY(WriteFile(sharedLog, earlier));
        break;
    case Trouble::None:
        break;
    }
    WithoutFileOverride likeAPupil;

    ComputerLog log(home.path(), folder, "room4-pc1", locks_.path());
    const ComputerLog::Outcome opened = log.open();
    ComputerLog::Outcome recorded;
    {
        ProcessLimit full(RLIMIT_FSIZE, trouble == Trouble::DiskFull ? 1024 : RLIM_INFINITY);
        recorded = log.append(Alex);
    }
    const ComputerLog::Outcome second = log.append(Sam);
    // The batch's facts go beside the log its line went to.
    QCOMPARE(log.appendFacts(SamsFacts).error(), QString());
    QCOMPARE(log.close().error(), QString());

    // Nothing failed for good: every record is in the one log it went to.
    for (const ComputerLog::Outcome& outcome : { opened, recorded, second })
        QCOMPARE(outcome.result.error(), QString());
    QCOMPARE(second.folderMissed, QString()); // told once a run
    auto says = [&](const QString& missed, const QString& reason) {
        if (reason.isEmpty())
            return missed.isEmpty();
        return missed
            == QStringLiteral("The shared results folder %1 cannot be reached (%2).\n"
                              "Results are kept on this computer, in %3, for now. "
                              "Please tell your teacher.")
                   .arg(folder, reason, homeLog);
    };
    QVERIFY2(says(opened.folderMissed, missedAtOpen), qPrintable(opened.folderMissed));
    QVERIFY2(says(recorded.folderMissed, missedAtRecord), qPrintable(recorded.folderMissed));
    const bool reachable = missedAtOpen.isEmpty() && missedAtRecord.isEmpty();
    QCOMPARE(log.usesSharedFolder(), reachable);
    QCOMPARE(log.path(), reachable ? sharedLog : homeLog);
    QCOMPARE(Contents(homeLog), reachable ? QByteArray("<none>") : Alex + Sam);
    QCOMPARE(log.factsPath(), QFileInfo(log.path()).dir().filePath("KXB36Facts.txt"));
    QCOMPARE(Contents(log.factsPath()), SamsFacts);
    if (reachable)
        QCOMPARE(Contents(sharedLog), Alex + Sam);
    if (trouble == Trouble::DiskFull)
        QCOMPARE(Contents(sharedLog), earlier);
    if (trouble == Trouble::FolderMissing) // never made in place of a network folder
        QVERIFY(!QFileInfo::exists(folder));

    // The next start tries the shared folder again.
    if (trouble == Trouble::DiskFull || trouble == Trouble::LogTaken) {
        QCOMPARE(otherCopy.close().error(), QString());
        ComputerLog next(home.path(), folder, "room4-pc1", locks_.path());
        QCOMPARE(next.open().folderMissed, QString());
        QCOMPARE(next.append(Alex).result.error(), QString());
        QVERIFY(next.usesSharedFolder());
        QVERIFY(Contents(sharedLog).endsWith(Alex));
    }
}

void ComputerLogTest::othersAtTheComputerMayAppend_data()
{
    QTest::addColumn<int>("sharedMode");
    QTest::newRow("a plain folder") << 0770;
    QTest::newRow("set-group-ID and sticky, as a school sets it up") << 03770;
}

void ComputerLogTest::othersAtTheComputerMayAppend()
{
    // Pupil accounts that share a group and a umask of 002 (or a folder's
    // default ACL) all append to the computer's log: the program leaves the
    // rights to them rather than fixing its own. The computer's folder keeps
    // the shared folder's set-group-ID and sticky bits, so that no pupil
    // account can delete or replace a file another one made.
    QFETCH(int, sharedMode);
    QTemporaryDir home;
    QTemporaryDir shared;
    QVERIFY(SetRights(shared.path(), sharedMode));
    const mode_t saved = ::umask(002);
    ComputerLog log(home.path(), shared.path(), "room4-pc1", locks_.path());
    const ComputerLog::Outcome opened = log.open();
    ::umask(saved);
    QCOMPARE(opened.folderMissed, QString());
    const QFileInfo file(shared.filePath("room4-pc1/KXB36Data.txt"));
    const QFileInfo folder(shared.filePath("room4-pc1"));
    QVERIFY(file.permissions().testFlag(QFileDevice::WriteGroup));
    QVERIFY(folder.permissions().testFlag(QFileDevice::WriteGroup));
    QVERIFY(!file.permissions().testFlag(QFileDevice::WriteOther));
    struct stat status { };
    QCOMPARE(::stat(QFile::encodeName(folder.filePath()).constData(), &status), 0);
    QCOMPARE(status.st_mode & (S_ISGID | S_ISVTX), static_cast<mode_t>(sharedMode & 07000));
}

// clang-format off
void ComputerLogTest::noLinkFollowedInTheSharedFolder_data()
{
    QTest::addColumn<Trap>("trap");
    QTest::addColumn<QString>("missedAtOpen"); // the reason given at start
    QTest::addColumn<QString>("missedAtRecord"); // the reason given at the second record
    QTest::addColumn<QString>("factsFailure");
    QTest::addColumn<QByteArray>("sharedLog"); // at room4-pc1/KXB36Data.txt, no link followed
    QTest::addColumn<QByteArray>("homeLog");

    const QString logLink = QStringLiteral("room4-pc1/KXB36Data.txt is a link");
    const QByteArray link = "<not a file>";
    QTest::newRow("the log a link to another account's file")
        << Trap::LogLinked << logLink << "" << "" << link << Alex + Sam;
    QTest::newRow("the log a link to a file not made yet")
        << Trap::LogLinkedToNoFile << logLink << "" << "" << link << Alex + Sam;
    QTest::newRow("the log another name of another account's file (a hard link)")
        << Trap::LogHardLinked << "room4-pc1/KXB36Data.txt has another name too (a hard link)" << ""
        << "" << QByteArray("Dear diary,\nnobody reads this") << Alex + Sam;
    QTest::newRow("the computer's folder a link to another account's folder")
        << Trap::FolderLinked << "room4-pc1 is a link" << "" << "" << QByteArray("<none>")
        << Alex + Sam;
    QTest::newRow("the cut-short file a link")
        << Trap::CutShortFileLinked << "" << "" << ""
        << Alex + "38055^441^Jo (cut short)\r\n" + Alex + Sam << QByteArray("<none>");
    QTest::newRow("the facts file a link")
        << Trap::FactsFileLinked << "" << "" << "room4-pc1/KXB36Facts.txt is a link" << Alex + Sam
        << QByteArray("<none>");
    QTest::newRow("the log replaced by a link while the program runs")
        << Trap::LogLinkedWhileRunning << "" << logLink << "" << link << Sam;
    QTest::newRow("the shared folder itself a link, as a mount point may be")
        << Trap::SharedFolderALink << "" << "" << "" << Alex + Sam << QByteArray("<none>");
}
// clang-format on

void ComputerLogTest::noLinkFollowedInTheSharedFolder()
{
    // Any pupil account may make files in the shared folder. One that puts a
    // link (or another name of a file) where another account's program looks
    // for the computer's log must not make that program write into, or cut
    // the last paragraph out of, a file of that other account's own.
    QFETCH(Trap, trap);
    QFETCH(QString, missedAtOpen);
    QFETCH(QString, missedAtRecord);
    QFETCH(QString, factsFailure);
    QFETCH(QByteArray, sharedLog);
    QFETCH(QByteArray, homeLog);
    QTemporaryDir home;
    QTemporaryDir root;
    QTemporaryDir victim; // another account's own folder
    const QByteArray diary = "Dear diary,\nnobody reads this";
    const QString diaryPath = victim.filePath("diary.txt");
    QVERIFY(WriteFile(diaryPath, diary));
    const QString real = root.filePath("shared");
    QString folder = real;
    const QString host = real + "/room4-pc1";
    QVERIFY(QDir().mkpath(trap == Trap::FolderLinked ? real : host));
    switch (trap) {
    case Trap::LogLinked:
        QVERIFY(MakeLink(diaryPath, host + "/KXB36Data.txt"));
        break;
    case Trap::LogLinkedToNoFile:
        QVERIFY(MakeLink(victim.filePath("KXB36Data.txt"), host + "/KXB36Data.txt"));
        break;
    case Trap::LogHardLinked:
        QCOMPARE(::link(QFile::encodeName(diaryPath).constData(),
                     QFile::encodeName(host + "/KXB36Data.txt").constData()),
            0);
        break;
    case Trap::FolderLinked:
        QVERIFY(MakeLink(victim.path(), host));
        break;
    case Trap::CutShortFileLinked:
        QVERIFY(WriteFile(host + "/KXB36Data.txt", Alex + "38055^441^Jo"));
        QVERIFY(MakeLink(diaryPath, host + "/KXB36Data-cut-short.txt"));
        break;
    case Trap::FactsFileLinked:
        QVERIFY(MakeLink(diaryPath, host + "/KXB36Facts.txt"));
        break;
    case Trap::SharedFolderALink:
        folder = root.filePath("mnt-kxb36");
        QVERIFY(MakeLink(real, folder));
        break;
    case Trap::LogLinkedWhileRunning:
        break;
    }

    ComputerLog log(home.path(), folder, "room4-pc1", locks_.path());
    const ComputerLog::Outcome opened = log.open();
    const ComputerLog::Outcome first = log.append(Alex);
    if (trap == Trap::LogLinkedWhileRunning) {
        QVERIFY(QFile::rename(host + "/KXB36Data.txt", host + "/moved.txt"));
        QVERIFY(MakeLink(diaryPath, host + "/KXB36Data.txt"));
    }
    const ComputerLog::Outcome second = log.append(Sam);
    const QString factsFailed = log.appendFacts(SamsFacts).error();
    QCOMPARE(log.close().error(), QString());

    const QString homePath = home.filePath("KXB36Data.txt");
    auto says = [&](const QString& reason) {
        return reason.isEmpty() ? QString()
                                : ComputerLog::folderMissedText(folder, reason, homePath);
    };
    QCOMPARE(opened.folderMissed, says(missedAtOpen));
    QCOMPARE(first.folderMissed, QString());
    QCOMPARE(second.folderMissed, says(missedAtRecord));
    for (const ComputerLog::Outcome& outcome : { opened, first, second })
        QCOMPARE(outcome.result.error(), QString());
    QCOMPARE(factsFailed, factsFailure);
    // Every record is in the one log it went to; the other account's files
    // are as they were, and nothing was made beside them.
    QCOMPARE(RegularContents(host + "/KXB36Data.txt"), sharedLog);
    QCOMPARE(RegularContents(homePath), homeLog);
    if (trap == Trap::LogLinkedWhileRunning)
        QCOMPARE(Contents(host + "/moved.txt"), Alex);
    QCOMPARE(Contents(diaryPath), diary);
    QCOMPARE(QDir(victim.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "diary.txt" });
}

void ComputerLogTest::oneCopyOfAnAccountKeepsTheLog_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("the home folder's log") << false;
    QTest::newRow("the shared results folder") << true;
}

void ComputerLogTest::oneCopyOfAnAccountKeepsTheLog()
{
    // A teacher collects the log while a pupil practises, and a second copy
    // of the program starts in the same account: the first copy goes on
    // writing, into a log made anew at its place; the second writes nothing.
    QFETCH(bool, shared);
    QTemporaryDir home;
    QTemporaryDir root;
    const QString folder = shared ? root.path() : QString();
    ComputerLog first(home.path(), folder, "room4-pc1", locks_.path());
    QCOMPARE(first.open().result.error(), QString());
    QCOMPARE(first.append(Alex).result.error(), QString());
    const QString path = first.path();
    const QString collected = root.filePath("collected.txt");
    QVERIFY(QFile::rename(path, collected));

    ComputerLog second(home.path(), folder, "room4-pc1", locks_.path());
    const ComputerLog::Outcome refused = second.open();
    QCOMPARE(refused.result.error(), QStringLiteral("File access denied"));
    QCOMPARE(refused.folderMissed, QString());
    QCOMPARE(second.append(Sam).result.error(), QStringLiteral("I/O error 103"));
    QCOMPARE(second.appendFacts(SamsFacts).error(), QString());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(second.factsPath()));
    QVERIFY(!QFileInfo::exists(home.filePath("KXB36Data.txt")));

    QCOMPARE(first.append(Sam).result.error(), QString());
    QCOMPARE(first.appendFacts(SamsFacts).error(), QString());
    QCOMPARE(first.path(), path);
    QCOMPARE(Contents(path), Sam);
    QCOMPARE(Contents(first.factsPath()), SamsFacts);
    QCOMPARE(Contents(collected), Alex);

    // Once the first copy has quit, the second one writes.
    QCOMPARE(first.close().error(), QString());
    QCOMPARE(second.append(Alex).result.error(), QString());
    QCOMPARE(second.close().error(), QString());
    QCOMPARE(Contents(path), Sam + Alex);
}

QTEST_GUILESS_MAIN(ComputerLogTest)
#include "tst_computer_log.moc"
