// SPDX-License-Identifier: GPL-3.0-or-later
// Two computers writing into one shared results folder at once, each killed
// at random moments, hundreds of batches each, and a third copy of the
// program on one of them, in another pupil's account, that finds the log
// taken and falls back to that account's home folder: every batch a copy said was written is in
// exactly one log, every line but a last one is whole, and the teacher's report of the folder and
// the home logs counts each batch once.
#include "lines/LogRecord.h"
#include "support/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

struct Computer {
    QString host;
    QString home;
};

} // namespace

class SharedFolderTest : public QObject {
    Q_OBJECT

private slots:
    void twoComputersKilledAtRandom();
};

void SharedFolderTest::twoComputersKilledAtRandom()
{
    // A run is repeated by giving its seed back in the environment.
    bool given = false;
    const quint32 seed = qEnvironmentVariable("KXB36_TEST_SEED").toUInt(&given);
    const quint32 used = given ? seed : QRandomGenerator::global()->generate();
    qInfo("KXB36_TEST_SEED=%u", used);
    QRandomGenerator random(used);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    const QString settings = dir.filePath(QStringLiteral("kxb36.conf"));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nResultsFolder=" + QFile::encodeName(shared) + "\n");
    }
    // The third is another pupil's account at the first computer.
    const std::vector<Computer> computers
        = { { QStringLiteral("room4-pc1"), dir.filePath("home1") },
              { QStringLiteral("room4-pc2"), dir.filePath("home2") },
              { QStringLiteral("room4-pc1"), dir.filePath("home3") } };
    for (const Computer& computer : computers)
        QVERIFY(QDir().mkpath(computer.home));

    // Each copy: the computer it stands for and the batches it said were written.
    std::map<QString, QString> hostOfRun;
    QSet<QString> written;
    std::map<QString, int> writtenByHost;
    int run = 0;
    auto enough = [&] {
        for (const Computer& computer : computers)
            if (writtenByHost[computer.host] < 300)
                return false;
        return true;
    };
    // Many kills even where the disk is fast and the batches soon written;
    // bounded, should copies be killed before they write anything.
    constexpr int MostRounds = 2000;
    int round = 0;
    for (; round < MostRounds && (round < 20 || !enough()); ++round) {
        // Both computers at once, and now and then a second account's copy
        // on the first.
        std::vector<std::unique_ptr<QProcess>> copies;
        std::vector<const Computer*> on = { &computers[0], &computers[1] };
        if (round == 0 || random.bounded(3) == 0)
            on.push_back(&computers[2]);
        for (const Computer* computer : on) {
            auto process = std::make_unique<QProcess>();
            const QString name = QString::number(++run);
            hostOfRun[name] = computer->host;
            process->setObjectName(name);
            process->start(QStringLiteral(KXB36_LOG_DRIVER),
                { settings, computer->home, computer->host, name });
            QVERIFY(process->waitForStarted());
            copies.push_back(std::move(process));
        }
        for (auto& process : copies) {
            QTest::qWait(static_cast<int>(random.bounded(5, 60)));
            process->kill();
        }
        for (auto& process : copies) {
            if (process->state() != QProcess::NotRunning)
                QVERIFY(process->waitForFinished(30000));
            const QByteArray err = process->readAllStandardError();
            // Killed: a copy never stops by itself.
            QVERIFY2(process->exitStatus() == QProcess::CrashExit, err.constData());
            // Only the second account's copy on a computer may miss the
            // shared folder: the first holds that computer's log.
            QVERIFY2(err.isEmpty() || err.contains("(File access denied)"), err.constData());
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            for (const QByteArray& batch : lines) {
                if (batch.isEmpty())
                    continue;
                written.insert(
                    process->objectName() + QLatin1Char('.') + QString::fromLatin1(batch));
                ++writtenByHost[hostOfRun[process->objectName()]];
            }
        }
    }

    QVERIFY2(enough(),
        qPrintable(QStringLiteral("%1 rounds wrote too few batches: %2, %3")
                       .arg(round)
                       .arg(writtenByHost[computers[0].host])
                       .arg(writtenByHost[computers[1].host])));

    // Every log: the two computers' in the shared folder, and the home ones.
    QStringList logs;
    QDirIterator found(
        dir.path(), { QStringLiteral("KXB36Data.txt") }, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        logs << found.next();
    for (const Computer& computer : computers)
        QVERIFY2(logs.contains(QDir(shared).filePath(computer.host + "/KXB36Data.txt")),
            qPrintable(logs.join(' ')));

    QSet<QString> inLogs;
    int wholeLines = 0;
    for (const QString& log : logs) {
        const QList<QByteArray> lines = Contents(log).split('\n');
        const QString where = QFileInfo(log).dir().dirName(); // host or home folder
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool last = i == lines.size() - 1;
            if (last && lines[i].isEmpty())
                break;
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const LogRecord::ReadLine record = LogRecord::ReadRecord(line);
            if (last && (!lines[i].endsWith('\r') || record.fault != LogRecord::LineFault::None))
                break; // a copy killed in the middle of its last line
            QVERIFY2(lines[i].endsWith('\r') && record.fault == LogRecord::LineFault::None,
                qPrintable(log + ": " + QString::fromLatin1(lines[i])));
            const QString host = QString::fromLatin1(record.fields[LogRecord::Surname]);
            const QString batch = QString::fromLatin1(record.fields[LogRecord::FirstName]);
            // A record stays with its computer: its own folder or a home folder.
            QVERIFY2(where == host || where.startsWith("home"), qPrintable(log + ": " + batch));
            QVERIFY2(hostOfRun[batch.section('.', 0, 0)] == host, qPrintable(batch));
            QVERIFY2(!inLogs.contains(batch), qPrintable("twice: " + batch));
            inLogs.insert(batch);
            ++wholeLines;
        }
    }
    for (const QString& batch : written)
        QVERIFY2(inLogs.contains(batch), qPrintable("lost: " + batch));
    qInfo("%d copies, %lld batches said written, %d lines in %lld logs", run,
        static_cast<long long>(written.size()), wholeLines, static_cast<long long>(logs.size()));

    // The teacher's report of the shared folder and the home folders' logs.
    QProcess report;
    QStringList arguments = { shared, QStringLiteral("--csv") };
    for (const Computer& computer : computers)
        if (QFile::exists(computer.home + "/KXB36Data.txt"))
            arguments << computer.home + "/KXB36Data.txt";
    report.start(QStringLiteral(KXB36_REPORT_PROGRAM_FILE), arguments);
    QVERIFY(report.waitForFinished(60000));
    QCOMPARE(report.exitCode(), 0);
    const QList<QByteArray> rows = report.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(rows.size() - 1, wholeLines); // a header, then one row a batch
}

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "tst_shared_folder.moc"
