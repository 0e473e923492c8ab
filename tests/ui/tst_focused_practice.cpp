// SPDX-License-Identifier: GPL-3.0-or-later
// Focused practice as a pupil meets it: the day's first batch drawn at
// random, the next one the pupil's own, with their slow facts; a row passed
// over shows its answer; the time message counts the facts known; and facts
// that cannot be read leave the random batches, without a word.
#include "practice/PracticeHistory.h"
#include "support/Files.h"
#include "support/TeacherFolder.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const PupilEntry Mia = { QStringLiteral("Mia"), QStringLiteral("Khan"), QStringLiteral("4A"),
    QStringLiteral("5"), 12, QStringLiteral("9") };
const QStringList SlowFacts = { "6 x 7", "7 x 8", "6 x 8" };

// Mia's multiplication facts on the two days before 9 March 2004 (day
// 38055): every fact in both orders, quick, but for 6 x 7, 7 x 8 and 8 x 6,
// which she counts out.
QByteArray History()
{
    QByteArray lines;
    for (const int day : { 38053, 38054 }) {
        int row = 0;
        for (int left = 0; left <= 9; ++left) {
            for (int right = 0; right <= 9; ++right) {
                const QString fact = QStringLiteral("%1 x %2")
                                         .arg(std::min(left, right))
                                         .arg(std::max(left, right));
                const int milliseconds = SlowFacts.contains(fact) ? 9000 : 1400;
                lines += QStringLiteral("%1^%2^Khan^Mia^4A^M^%3^%4^%5^%6^0^R\r\n")
                             .arg(day)
                             .arg(400 + row / 20)
                             .arg(row % 20 + 1)
                             .arg(left)
                             .arg(right)
                             .arg(milliseconds)
                             .toLatin1();
                ++row;
            }
        }
    }
    return lines;
}

QString Status(MainWindow* window) { return control<QLabel>(window, "laGo")->text(); }

// The problems of the batch under way, as "6 x 7" (without " =").
QStringList Problems(MainWindow* window)
{
    QStringList problems;
    for (int row = 1; row <= 20; ++row)
        problems << problemLabel(window, row)->text().chopped(2);
    return problems;
}

QString Turned(const QString& fact) { return fact.right(1) + " x " + fact.left(1); }

} // namespace

class FocusedPracticeTest : public QObject {
    Q_OBJECT

private slots:
    void aCheckBatchThenThePupilsOwn();
    void factsThatCannotBeReadLeaveRandomBatches();
    void teachersSettingsOnlyFromTheTeachersFolder();

private:
    // Finishes the batch under way, two minutes after the one before (the
    // facts file tells batches apart to 86.4 seconds); the time message's
    // text.
    QString finish(MainWindow* window, ModalDriver& modals, TestSeams& seams)
    {
        seams.clock.now = seams.clock.now.addSecs(120);
        QString shown;
        modals.once(messageStartingWith(QStringLiteral("It took")), [&](QWidget* box) {
            shown = messageText(box);
            press(box, QMessageBox::Ok);
        });
        answerRowsUpTo(window, 20);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), HangBound); }();
        return shown;
    }
};

void FocusedPracticeTest::aCheckBatchThenThePupilsOwn()
{
    TestSeams seams;
    ModalDriver modals;
    {
        QFile facts(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Facts.txt")));
        QVERIFY(facts.open(QIODevice::WriteOnly));
        facts.write(History());
    }
    seams.practiceMode = PracticeSettings::Mode::Focused;
    modals.always(isPupilDialog, [](QWidget* dialog) { enterPupil(dialog, Mia); });
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->practiceHistory() && window->practiceHistory()->ready(), HangBound);

    // The day's first multiplication batch is a check batch: drawn at
    // random, as ever.
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    QCOMPARE(Status(window), QStringLiteral("There is no penalty for mistakes."));
    QCOMPARE(finish(window, modals, seams),
        QStringLiteral("It took 0 seconds to answer the questions.\n"
                       "You now know 94 of the 100 multiplication facts by heart."));

    // The next is Mia's own: her slow facts, in the order she has not
    // answered them in last.
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    QCOMPARE(Status(window), QStringLiteral("Your own practice. No penalty for mistakes."));
    const QStringList second = Problems(window);
    for (const QString& fact : SlowFacts)
        QVERIFY2(
            second.contains(fact) || second.contains(Turned(fact)), qPrintable(second.join(", ")));

    // A row passed over shows its answer, and the digit typed as it was
    // passed does not land in the next row.
    answerRowsUpTo(window, 2);
    const QString passed = problemLabel(window, 3)->text();
    tickHintTimer(window);
    QCOMPARE(currentRow(window), 4);
    QCOMPARE(problemLabel(window, 3)->text(), passed + QLatin1Char(' ') + solve(passed));
    QVERIFY(problemLabel(window, 3)->isVisible());
    QVERIFY(!answerBox(window, 3)->isVisible());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_5);
    QCOMPARE(answerBox(window, 4)->text(), QString());
    seams.clock.ticks += 1000;
    QTRY_VERIFY_WITH_TIMEOUT(!problemLabel(window, 3)->isVisible(), HangBound);
    finish(window, modals, seams);

    // The batch after shows each slow fact again, the other way round.
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    const QStringList third = Problems(window);
    for (const QString& fact : SlowFacts) {
        const QString shownBefore = second.contains(fact) ? fact : Turned(fact);
        QVERIFY2(third.contains(Turned(shownBefore)),
            qPrintable(second.join(", ") + " | " + third.join(", ")));
    }
    finish(window, modals, seams);
    QVERIFY(modals.unexpected().isEmpty());
}

void FocusedPracticeTest::factsThatCannotBeReadLeaveRandomBatches()
{
    TestSeams seams;
    ModalDriver modals;
    // A shared results folder where another computer's facts file is a
    // named pipe, which no reader may wait on.
    const QDir home(seams.logFolder.path());
    QVERIFY(home.mkpath(QStringLiteral("shared/room9-pc2")));
    {
        QFile settings(seams.seams().settingsFile);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            "[General]\nResultsFolder=" + QFile::encodeName(home.filePath("shared")) + "\n");
    }
    QVERIFY(MakePipe(home.filePath("shared/room9-pc2/KXB36Facts.txt")));
    seams.practiceMode = PracticeSettings::Mode::Focused;
    modals.always(isPupilDialog, [](QWidget* dialog) { enterPupil(dialog, Mia); });
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QSignalSpy refreshed(window->practiceHistory(), &PracticeHistory::refreshed);
    QVERIFY(refreshed.wait(HangBound));
    for (int batch = 1; batch <= 2; ++batch) {
        QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
        QCOMPARE(Status(window), QStringLiteral("There is no penalty for mistakes."));
        QCOMPARE(finish(window, modals, seams),
            QStringLiteral("It took 0 seconds to answer the questions."));
    }
    QVERIFY(modals.unexpected().isEmpty());
}

// A kxb36-practice.ini in the shared folder itself may be any pupil
// account's: the program takes the teacher's settings only from the
// teacher's folder, and says nothing of one it passes over.
void FocusedPracticeTest::teachersSettingsOnlyFromTheTeachersFolder()
{
    TestSeams seams;
    const QDir home(seams.logFolder.path());
    const QString shared = home.filePath(QStringLiteral("shared"));
    QVERIFY(home.mkpath(shared));
    {
        QFile settings(seams.seams().settingsFile);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nResultsFolder=" + QFile::encodeName(shared) + "\n");
    }
    const QByteArray focused = "[General]\nPractice=focused\n";
    {
        QFile planted(QDir(shared).filePath(QStringLiteral("kxb36-practice.ini")));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(focused);
    }
    const auto firstBatch = [&](bool ownPractice) {
        ModalDriver modals;
        modals.always(isPupilDialog, [](QWidget* dialog) { enterPupil(dialog, Mia); });
        auto program = startProgram(seams, modals);
        MainWindow* window = program->mainWindow.get();
        QCOMPARE(window->practiceHistory() != nullptr, ownPractice);
        if (ownPractice)
            QTRY_VERIFY_WITH_TIMEOUT(window->practiceHistory()->ready(), HangBound);
        QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
        const QString shown = finish(window, modals, seams);
        QCOMPARE(shown.contains(QStringLiteral("You now know")), ownPractice);
        QVERIFY(modals.unexpected().isEmpty());
    };
    firstBatch(false);
    QVERIFY(!WriteTeachersFile(shared, QStringLiteral("kxb36-practice.ini"), focused).isEmpty());
    firstBatch(true);
}

QTEST_MAIN(FocusedPracticeTest)
#include "tst_focused_practice.moc"
