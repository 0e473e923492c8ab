// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as a file, as it must behave on every system the program
// is built for (Linux, and Windows under Wine): the bytes of its lines, one
// writer at a time while others read, a torn last line, each failure's text,
// and where a Windows computer keeps its log.
#include "records/LogLocation.h"
#include "records/ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const QByteArray Line1 = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");
const QByteArray Line2 = QByteArrayLiteral("38055^440^Jones^Sam^10^99^6^A^52\r\n");

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void linesFollowWhatWasThere();
    void oneWriterWhileOthersRead();
    void tornLastLine_data();
    void tornLastLine();
    void failures_data();
    void failures();
    void writePastTheFileSizeLimit();
    void windowsLogFolder();
};

void LogFileTest::linesFollowWhatWasThere()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    ResultsLog made(path);
    QCOMPARE(made.open().error(), QString());
    QCOMPARE(made.append(Line1).error(), QString());
    // On the disk, whole, before the log is closed.
    QCOMPARE(Contents(path), Line1);
    QCOMPARE(made.close().error(), QString());

    ResultsLog again(path);
    QCOMPARE(again.open().error(), QString());
    QCOMPARE(again.append(Line2).error(), QString());
    QCOMPARE(again.close().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void LogFileTest::oneWriterWhileOthersRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    ResultsLog first(path);
    QCOMPARE(first.open().error(), QString());
    QCOMPARE(first.append(Line1).error(), QString());

    ResultsLog second(path);
    QCOMPARE(second.open().error(), QStringLiteral("File access denied"));
    QCOMPARE(second.append(Line2).error(), QStringLiteral("I/O error 103"));
    // A teacher's editor or the progress report may read it meanwhile.
    QCOMPARE(Contents(path), Line1);

    QCOMPARE(first.close().error(), QString());
    QCOMPARE(second.open().error(), QString());
    QCOMPARE(second.append(Line2).error(), QString());
    QCOMPARE(second.close().error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
}

void LogFileTest::tornLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("logAfter");
    QTest::addColumn<QByteArray>("aside");

    QTest::newRow("cut short: moved aside, marked")
        << Line1 + "38055^441^Jo" << Line1 + Line2 << QByteArray("38055^441^Jo (cut short)\r\n");
    QTest::newRow("only its LF lost: ended")
        << Line1 + Line2.chopped(1) << Line1 + Line2 + Line2 << QByteArray();
    QTest::newRow("ended by an editor with LF alone")
        << QByteArray("note\n") << QByteArray("note\n") + Line2 << QByteArray();
}

void LogFileTest::tornLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, logAfter);
    QFETCH(QByteArray, aside);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    Write(path, before);
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(log.close().error(), QString());
    QCOMPARE(Contents(path), logAfter);
    const QString asidePath = folder.filePath(QStringLiteral("KXB36Data-cut-short.txt"));
    QCOMPARE(QFile::exists(asidePath), !aside.isEmpty());
    if (!aside.isEmpty())
        QCOMPARE(Contents(asidePath), aside);
}

void LogFileTest::failures_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("failure");

    QTest::newRow("a folder at the path") << QStringLiteral("folder") << "Invalid filename";
    QTest::newRow("a folder that is not there")
        << QStringLiteral("missing/KXB36Data.txt") << "File not found";
}

void LogFileTest::failures()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, failure);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    ResultsLog log(folder.filePath(relativePath));
    QCOMPARE(log.open().error(), failure);
    QVERIFY(!log.isOpen());
    QCOMPARE(log.append(Line1).error(), QStringLiteral("I/O error 103"));
}

void LogFileTest::writePastTheFileSizeLimit()
{
#ifdef Q_OS_WIN
    QSKIP("Windows sets no limit on the size of a file a program writes");
#else
    // An account's file-size limit (ulimit -f) refuses the line part-way, as
    // a full disk does: the write fails, what went in is taken back, and the
    // program goes on; the system's signal for it must not end the program.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KXB36Data.txt"));
    Write(path, Line1);
    // As the program starts: the signal ends it unless the log sees to it.
    std::signal(SIGXFSZ, SIG_DFL);
    ResultsLog log(path);
    QCOMPARE(log.open().error(), QString());
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(Line1.size() + Line2.size() - 3);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const QString failure = log.append(Line2).error();
    ::setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(failure, QStringLiteral("I/O error 27"));
    QCOMPARE(Contents(path), Line1);
    QCOMPARE(log.append(Line2).error(), QString());
    QCOMPARE(Contents(path), Line1 + Line2);
#endif
}

void LogFileTest::windowsLogFolder()
{
    QTemporaryDir legacy;
    QTemporaryDir profile;
    // No log in the old place: the user's own folder.
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), profile.path());

    const QString oldLog = QDir(legacy.path()).filePath(QStringLiteral("KXB36Data.txt"));
    Write(oldLog, Line1);
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), legacy.path());
    // Held by another copy of the program, it is still this computer's log.
    ResultsLog held(oldLog);
    QCOMPARE(held.open().error(), QString());
    QCOMPARE(LogLocation::WindowsLogFolder(legacy.path(), profile.path()), legacy.path());
}

QTEST_GUILESS_MAIN(LogFileTest)
#include "tst_log_file.moc"
