// SPDX-License-Identifier: GPL-3.0-or-later
// The results log as the whole program writes it: a batch's line that is on
// the disk when the write returns, though the program is killed the moment
// after. The log file's own rules are tested in tests/unit/tst_log_file.
#include "log/ResultsLog.h"
#include "support/Files.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const QByteArray Line1 = QByteArrayLiteral("38055^437^Smith^Alex^9^3^6^M^47\r\n");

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

class ResultsLogTest : public QObject {
    Q_OBJECT

private slots:
    void recordIsOnDiskWhenTheWriteReturns();
};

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
