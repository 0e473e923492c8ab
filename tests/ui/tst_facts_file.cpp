// SPDX-License-Identifier: GPL-3.0-or-later
// The facts file beside the results log: twenty lines for each finished
// batch, written right after the batch's line, with each row's time, its
// wrong tries and how it was passed; nothing for a batch left unfinished;
// and a facts file that cannot be written costs the pupil one message.
#include "support/Files.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const PupilEntry Alex = { QStringLiteral("Alex"), QStringLiteral("Smith"), QStringLiteral("6"),
    QStringLiteral("5"), 12, QStringLiteral("9") };

// The operands of a row's problem, "7 x 8 =" giving "7^8".
QByteArray Operands(MainWindow* window, int row)
{
    const QString shown = problemLabel(window, row)->text();
    const std::optional<Question> question = parseQuestion(shown);
    if (!question)
        return "not a problem: " + shown.toUtf8();
    return QByteArray::number(question->a) + '^' + QByteArray::number(question->b);
}

} // namespace

class FactsFileTest : public ProgramTest {
    Q_OBJECT

public:
    FactsFileTest()
        : ProgramTest(Start::ByTest)
    {
    }

private slots:

    void finishedBatchLeavesTwentyLinesAfterItsLogLine();
    void unfinishedBatchLeavesNone();
    void unwritableFactsFileIsToldOnceAndTheLogGoesOn();
    void besideTheLogALinkNames_data();
    void besideTheLogALinkNames();

private:
    // The program with Alex as its first pupil.
    void start() override;
    void finishBatch();
    QString path(const char* name) const { return QDir(seams->logFolder.path()).filePath(name); }
};

void FactsFileTest::start()
{
    modals->always(isPupilDialog, [](QWidget* dialog) { enterPupil(dialog, Alex); });
    ProgramTest::start();
}

void FactsFileTest::finishBatch()
{
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    answerRowsUpTo(window, 19);
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(window, 20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
}

void FactsFileTest::finishedBatchLeavesTwentyLinesAfterItsLogLine()
{
    start();
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    QList<QByteArray> operands;
    for (int row = 1; row <= 20; ++row)
        operands << Operands(window, row);

    // Row 1: 2.5 s, with one wrong answer taken back.
    seams->clock.ticks += 2500;
    const QString first = solve(problemLabel(window, 1)->text());
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::number(first.toInt() + 1));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
    answerRowsUpTo(window, 4);
    // Row 5: passed over by the hint timer after 15 s.
    seams->clock.ticks += 15000;
    tickHintTimer(window);
    QCOMPARE(currentRow(window), 6);
    answerRowsUpTo(window, 9);
    // Row 10: waited on through two ticks, answered after 31.2 s.
    seams->clock.ticks += 31200;
    tickHintTimer(window);
    tickHintTimer(window);
    QCOMPARE(currentRow(window), 10);
    answerRowsUpTo(window, 19);
    seams->clock.ticks += 800;
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(window, 20);
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);

    QCOMPARE(Contents(path("KXB36Data.txt")), QByteArray("38055^437^Smith^Alex^9^3^6^M^49\r\n"));
    QByteArray expected;
    for (int row = 1; row <= 20; ++row) {
        const QByteArray timing = row == 1 ? "2500^1^R"
            : row == 5                     ? "15000^0^P"
            : row == 10                    ? "31200^0^R"
            : row == 20                    ? "800^0^R"
                                           : "0^0^R";
        expected += "38055^437^Smith^Alex^6^M^" + QByteArray::number(row) + '^' + operands[row - 1]
            + '^' + timing + "\r\n";
    }
    QCOMPARE(Contents(path("KXB36Facts.txt")), expected);

    // The next batch's block follows the first.
    finishBatch();
    QCOMPARE(Contents(path("KXB36Facts.txt")).count("\r\n"), 40);
}

void FactsFileTest::unfinishedBatchLeavesNone()
{
    start();
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    answerRowsUpTo(window, 12);
    // Quitting in the middle of a batch writes the quit record only.
    modals->once(messageStartingWith(QStringLiteral("Do not close")),
        [](QWidget* box) { press(box, QMessageBox::Yes); });
    QTimer::singleShot(0, window,
        [this] { QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton); });
    // Only a hang reaches the bound; the program's exit(0) ends the loop.
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(42); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(Contents(path("KXB36Data.txt")), QByteArray("38055^437^Smith^Alex^9^3^6^M^999\r\n"));
    QVERIFY(!QFile::exists(path("KXB36Facts.txt")));
}

void FactsFileTest::unwritableFactsFileIsToldOnceAndTheLogGoesOn()
{
    // A folder where the facts file belongs: it can never be opened.
    QVERIFY(QDir(seams->logFolder.path()).mkdir(QStringLiteral("KXB36Facts.txt")));
    start();
    QStringList told;
    modals->always(
        messageStartingWith(QStringLiteral("The times of each problem")), [&told](QWidget* box) {
            told << messageText(box);
            press(box, QMessageBox::Ok);
        });
    finishBatch();
    finishBatch();

    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0],
        QStringLiteral("The times of each problem could not be kept in %1: Invalid filename.")
            .arg(path("KXB36Facts.txt")));
    QCOMPARE(Contents(path("KXB36Data.txt")).count("\r\n"), 2);
}

void FactsFileTest::besideTheLogALinkNames_data()
{
    QTest::addColumn<bool>("logMade");
    QTest::newRow("a link to a log in another folder") << true;
    QTest::newRow("a link to a log not made yet") << false;
}

void FactsFileTest::besideTheLogALinkNames()
{
    // The pupil's log links into a class folder: the facts file is kept
    // there too, beside the log, where the teacher collects both.
    QFETCH(bool, logMade);
    QVERIFY(QDir(seams->logFolder.path()).mkdir(QStringLiteral("class")));
    if (logMade) {
        QFile log(path("class/alex.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(path("class/alex.txt"), path("KXB36Data.txt")));
    start();
    finishBatch();

    QCOMPARE(Contents(path("class/alex.txt")).count("\r\n"), 1);
    QCOMPARE(Contents(path("class/KXB36Facts.txt")).count("\r\n"), 20);
    QVERIFY(!QFile::exists(path("KXB36Facts.txt")));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FactsFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_facts_file.moc"
