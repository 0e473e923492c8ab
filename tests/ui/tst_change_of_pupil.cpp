// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// enterPupil fills the pupil dialog from this entry. The tests expect it to appear as "Ben Jones",
// group 5, initials BJ and "Months since birth: 7".
const PupilEntry Ben { QStringLiteral("Ben"), QStringLiteral("Jones"), QStringLiteral("5"),
    QStringLiteral("20"), 7, QStringLiteral("10") };

// The question raised by Change User during a batch. Tests match it by prefix to answer it and by
// filter to count how often it was seen.
const QString FinishSetQuestion
    = QStringLiteral("It would be better to finish the set first.\nFinish set?");

// Everything in the log folder, file by file.
QStringList LogFolderContents(const QString& folder)
{
    // A snapshot of each file's name and bytes. Comparing snapshots taken before and after shows
    // that nothing was written to the log. Files that cannot be opened are left out.
    QStringList contents;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile log(file.filePath());
        if (log.open(QIODevice::ReadOnly))
            contents << file.fileName() + QLatin1Char(':') + QString::fromLatin1(log.readAll());
    }
    return contents;
}

bool GridIsEmpty(const ScoreWindow* window)
{
    // Checks the first three columns from row 1 down; row 0 is not examined.
    for (int row = 1; row < control<QTableWidget>(window, "StringGrid1")->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            if (!control<QTableWidget>(window, "StringGrid1")->item(row, column)->text().isEmpty())
                return false;
    return true;
}

} // namespace

// This test builds its own program instead of using the shared fixture, so the answers given
// during start-up can be kept apart from the test's own.
class ChangeOfPupilTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void beforeTheFirstBatchAtOnce();
    void afterAFinishedBatch();
    void duringABatchOnlyNoGivesItUp_data();
    void duringABatchOnlyNoGivesItUp();
    void quitAfterGivingUpLeavesNoPupil();
    void noBatchWithoutAPupil();

private:
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    void clickGo() { QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton); }
    void clickChangeUser()
    {
        QTest::mouseClick(control<QPushButton>(window, "buChangeUser"), Qt::LeftButton);
    }
    void answerRowsUpTo(int lastRow);
    bool scoresEmpty() const
    {
        return GridIsEmpty(program->additionScores.get())
            && GridIsEmpty(program->multiplicationScores.get());
    }

    // Declared so that the seams outlive the program. cleanup still resets program, modals and
    // seams in that order.
    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<ModalDriver> modals;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
    PupilDialog* dialog = nullptr;
};

void ChangeOfPupilTest::init()
{
    seams = std::make_unique<TestSeams>();
    {
        // The start-up answers (the test pupil) stop with start-up.
        ModalDriver startUp;
        program = startProgram(*seams, startUp);
        QVERIFY(startUp.unexpected().isEmpty());
    }
    // A fresh driver handles each test's own modals; cleanup inspects it for unanswered ones.
    modals = std::make_unique<ModalDriver>();
    window = program->mainWindow.get();
    dialog = program->pupilDialog.get();
    QVERIFY(!window->firstActivationPending());
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("jyw Testing"));
    // 1 January seen on 9 March.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 2"));
}

void ChangeOfPupilTest::cleanup()
{
    // Any modal that no handler answered fails the test, listed and joined with '|'.
    QVERIFY2(
        modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(QLatin1Char('|'))));
    program.reset();
    modals.reset();
    seams.reset();
}

void ChangeOfPupilTest::answerRowsUpTo(int lastRow) { ::answerRowsUpTo(window, lastRow); }

void ChangeOfPupilTest::beforeTheFirstBatchAtOnce()
{
    // With no batch started, Change User must open the dialog straight away, with no question
    // first.
    modals->once(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
    clickChangeUser();

    // One dialog was answered and no message box was seen, so the finish-set question never
    // appeared.
    QCOMPARE(modals->answered(), 1);
    QVERIFY(modals->seen().isEmpty()); // no question
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Ben Jones"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QStringLiteral("5"));
    // 20 July seen on 9 March.
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 7"));
    QCOMPARE(window->pupilInitials(), QStringLiteral("BJ"));
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    // The main window must become active again once the dialog closes.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
}

void ChangeOfPupilTest::afterAFinishedBatch()
{
    clickGo();
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
    // A finished batch leaves the change-user invitation visible.
    QVERIFY(control<QFrame>(window, "paChangeUser")->isVisible());
    // The invitation lies over rows 1 to 4.
    QVERIFY(control<QFrame>(window, "paChangeUser")
                ->geometry()
                .contains(
                    problemLabel(window, 1)->geometry().united(answerBox(window, 14)->geometry())));
    // The memo text is compared line by line, including blank lines and leading spaces.
    QCOMPARE(
        control<QPlainTextEdit>(window, "meChangeUser")->toPlainText().split(QLatin1Char('\n')),
        QStringList({ QStringLiteral("  Now........"), QString(),
            QStringLiteral("  Click \"Go\" for another batch... Maybe you can get a "
                           "better score,"),
            QStringLiteral(" "), QStringLiteral("   - - - or - - - "), QString(),
            QStringLiteral("  Click \"Change User\" to prevent someone else's typing "
                           "being blamed"),
            QStringLiteral("  on you!") }));

    // Fields start as "unset" so that a handler that never ran cannot pass for cleared labels.
    struct {
        bool panelHidden = false;
        QString user = QStringLiteral("unset"), group = QStringLiteral("unset"), months;
    } whileAsked;
    modals->once(isPupilDialog, [&](QWidget* shown) {
        whileAsked.panelHidden = !control<QFrame>(window, "paChangeUser")->isVisible();
        whileAsked.user = control<QLabel>(window, "laUser")->text();
        whileAsked.group = control<QLabel>(window, "laGrp")->text();
        whileAsked.months = control<QLabel>(window, "laMSB")->text();
        enterPupil(shown, Ben);
    });
    clickChangeUser();

    // After a finished batch there is nothing to give up, so the finish-set question is not asked.
    QVERIFY(modals->seen().filter(FinishSetQuestion).isEmpty());
    QVERIFY(whileAsked.panelHidden);
    // While the dialog is open, user and group are blank but the month count still shows the old
    // pupil. It changes only once Ben is entered.
    QCOMPARE(whileAsked.user, QString());
    QCOMPARE(whileAsked.group, QString());
    QCOMPARE(whileAsked.months, QStringLiteral("Months since birth: 2"));
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Ben Jones"));
    QCOMPARE(control<QLabel>(window, "laMSB")->text(), QStringLiteral("Months since birth: 7"));
    QVERIFY(!control<QFrame>(window, "paChangeUser")->isVisible());
}

void ChangeOfPupilTest::duringABatchOnlyNoGivesItUp_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("givesUp");

    // Yes and closing the box keep the batch. Escape and No give it up.
    QTest::newRow("Yes") << "yes" << false;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("No") << "no" << true;
}

void ChangeOfPupilTest::duringABatchOnlyNoGivesItUp()
{
    QFETCH(QString, answer);
    QFETCH(bool, givesUp);

    clickGo();
    answerRowsUpTo(6);
    QCOMPARE(window->batch().currentRow(), 7);
    const QString rowSeven = problemLabel(window, 7)->text();
    // The log snapshot is taken before Change User, so any line logged by the abandoned batch
    // would show in the comparison.
    const QStringList logBefore = LogFolderContents(seams->logFolder.path());

    modals->once(messageStartingWith(FinishSetQuestion), [answer](QWidget* box) {
        if (answer == QLatin1String("yes")) {
            press(box, QMessageBox::Yes);
        } else if (answer == QLatin1String("no")) {
            press(box, QMessageBox::No);
        } else if (answer == QLatin1String("close")) {
            box->close();
        } else {
            (void)QTest::qWaitFor([box] { return box->isActiveWindow(); });
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        }
    });
    struct {
        bool shown = false;
        bool timerStopped = false;
        QString user = QStringLiteral("unset"), group = QStringLiteral("unset");
        bool idlePreview = false;
    } whileAsked;
    // Records, at the moment the dialog opens, whether the timer has stopped, the labels are blank
    // and the window is back in the idle preview. The idle preview means Go! enabled, no batch,
    // rows 1 to 4 as multiplications with disabled " ?" boxes, and rows 5 to 20 hidden.
    modals->once(isPupilDialog, [&](QWidget* shown) {
        whileAsked.shown = true;
        whileAsked.timerStopped = !control<QTimer>(window, "Timer1")->isActive();
        whileAsked.user = control<QLabel>(window, "laUser")->text();
        whileAsked.group = control<QLabel>(window, "laGrp")->text();
        whileAsked.idlePreview
            = control<QPushButton>(window, "buGo")->isEnabled() && !window->batch().inBatch();
        for (int k = 1; k <= 4; ++k)
            whileAsked.idlePreview = whileAsked.idlePreview && problemLabel(window, k)->isVisible()
                && parseQuestion(problemLabel(window, k)->text()).value_or(Question {}).sign
                    == QLatin1Char('x')
                && answerBox(window, k)->isVisible() && !answerBox(window, k)->isEnabled()
                && answerBox(window, k)->text() == QLatin1String(" ?");
        for (int k = 5; k <= 20; ++k)
            whileAsked.idlePreview = whileAsked.idlePreview && !problemLabel(window, k)->isVisible()
                && !answerBox(window, k)->isVisible();
        enterPupil(shown, Ben);
    });
    clickChangeUser();
    // Only the finish-set question has been seen at this point.
    QTRY_COMPARE_WITH_TIMEOUT(modals->seen().size(), 1, HangBound);

    // The batch survives: no dialog, the timer still running, the old user and row 7's same
    // problem.
    if (!givesUp) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
        QVERIFY(!whileAsked.shown);
        QVERIFY(window->batch().inBatch());
        QVERIFY(control<QTimer>(window, "Timer1")->isActive());
        QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("jyw Testing"));
        QCOMPARE(problemLabel(window, 7)->text(), rowSeven);
        QVERIFY(problemLabel(window, 20)->isVisible());
        // The pupil carries on where the batch was, once back in the box.
        QTest::mouseClick(answerBox(window, 7), Qt::LeftButton);
        type(solve(rowSeven));
        QCOMPARE(window->batch().currentRow(), 8);
        // From here on, any pupil dialog is answered with Ben.
        modals->always(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
        return;
    }

    QVERIFY(whileAsked.shown);
    QVERIFY(whileAsked.timerStopped);
    QCOMPARE(whileAsked.user, QString());
    QCOMPARE(whileAsked.group, QString());
    QVERIFY(whileAsked.idlePreview);

    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Ben Jones"));
    QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
    QVERIFY(!control<QFrame>(window, "paChangeUser")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(
        QApplication::focusWidget(), control<QPushButton>(window, "buGo"), HangBound);
    // No trace of the abandoned batch.
    QCOMPARE(modals->seen().size(), 1); // no time message
    QVERIFY(scoresEmpty());
    QCOMPARE(LogFolderContents(seams->logFolder.path()), logBefore);

    // The next pupil may choose the operation before the next batch.
    QVERIFY(control<QRadioButton>(window, "rbAdd")->isEnabled()
        && control<QRadioButton>(window, "rbMult")->isEnabled());
    QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {},
        QPoint(8, control<QRadioButton>(window, "rbAdd")->height() / 2));
    // After giving up, the operation can be chosen again before the next batch.
    QCOMPARE(window->batch().operation(), Operation::Addition);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
    clickGo();
    QCOMPARE(window->batch().currentRow(), 1);
    QCOMPARE(QApplication::focusWidget(), answerBox(window, 1));
}

void ChangeOfPupilTest::quitAfterGivingUpLeavesNoPupil()
{
    clickGo();
    answerRowsUpTo(3);
    // No gives up the batch, then the dialog is left through Button1, which leaves no pupil and
    // Go! disabled.
    modals->once(
        messageStartingWith(FinishSetQuestion), [](QWidget* box) { press(box, QMessageBox::No); });
    modals->once(isPupilDialog, [](QWidget* shown) {
        QTest::mouseClick(
            shown->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    clickChangeUser();

    QCOMPARE(
        control<QLabel>(window, "laUser")->text(), QStringLiteral("Click \"Change User\" button"));
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), QString());
    QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(!window->batch().inBatch());

    // Nothing to give up any more: the dialog comes at once.
    modals->once(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
    clickChangeUser();
    // Across both Change User clicks the finish-set question was asked once; the second click
    // found no batch running.
    QCOMPARE(modals->seen().filter(FinishSetQuestion).size(), 1);
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Ben Jones"));
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
}

void ChangeOfPupilTest::noBatchWithoutAPupil()
{
    // Button1 closes the dialog without entering anyone, so the tests that follow run with no
    // pupil.
    modals->once(isPupilDialog,
        [](QWidget* shown) { QTest::mouseClick(control(shown, "Button1"), Qt::LeftButton); });
    clickChangeUser();
    const QStringList logBefore = LogFolderContents(seams->logFolder.path());

    // A new preview in either operation leaves "Go!" disabled: no batch can
    // run, and be logged, without a pupil.
    for (const char* name : { "rbAdd", "rbMult" }) {
        auto* operation = control<QRadioButton>(window, name);
        QTest::mouseClick(operation, Qt::LeftButton, {}, QPoint(8, operation->height() / 2));
        QVERIFY(operation->isChecked());
        QVERIFY(problemLabel(window, 4)->isVisible());
        QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
        clickGo();
        QCOMPARE(window->batch().currentRow(), 0);
        QVERIFY(!answerBox(window, 1)->isEnabled());
    }
    QCOMPARE(LogFolderContents(seams->logFolder.path()), logBefore);

    // The next pupil's Done enables it, and a new preview keeps it so.
    modals->once(isPupilDialog, enterTestPupil);
    clickChangeUser();
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    auto* addition = control<QRadioButton>(window, "rbAdd");
    QTest::mouseClick(addition, Qt::LeftButton, {}, QPoint(8, addition->height() / 2));
    QVERIFY(addition->isChecked());
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
}

QTEST_MAIN(ChangeOfPupilTest)
#include "tst_change_of_pupil.moc"
