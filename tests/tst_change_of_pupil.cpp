// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "pupils/KXB36u2.h"
#include "pupils/ScoreWindow.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Test pupil whose birthday is 20 July (month 7), aged 10, in group 5.
const PupilEntry Ben { QStringLiteral("Ben"), QStringLiteral("Jones"), QStringLiteral("5"),
    QStringLiteral("20"), 7, QStringLiteral("10") };

// Matched as a prefix of a message box's text and used as a filter on the texts the modal driver
// has seen.
const QString FinishSetQuestion
    = QStringLiteral("It would be better to finish the set first.\nFinish set?");

// Everything in the log folder, file by file.
QStringList LogFolderContents(const QString& folder)
{
    QStringList contents;
    // Lists only files; each is given as "name:contents" read as Latin-1, and a file that cannot
    // be opened is left out. Tests compare two such lists to show that nothing was written.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile log(file.filePath());
        if (log.open(QIODevice::ReadOnly))
            contents << file.fileName() + QLatin1Char(':') + QString::fromLatin1(log.readAll());
    }
    return contents;
}

// Row 0 is skipped, and only columns 0 to 2 of the remaining rows are checked for text.
bool GridIsEmpty(const ScoreWindow* window)
{
    for (int row = 1; row < window->StringGrid1->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            if (!window->StringGrid1->item(row, column)->text().isEmpty())
                return false;
    return true;
}

} // namespace

// Checks what "Change User" does before, after and during a batch, starting each test with the
// test pupil who is set up at start-up.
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

private:
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    void clickGo() { QTest::mouseClick(window->buGo, Qt::LeftButton); }
    void clickChangeUser() { QTest::mouseClick(window->buChangeUser, Qt::LeftButton); }
    void answerRowsUpTo(int lastRow);
    bool scoresEmpty() const
    {
        return GridIsEmpty(program->KXB36fAdditScores.get())
            && GridIsEmpty(program->KXB36FMultScores.get());
    }

    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<ModalDriver> modals;
    std::unique_ptr<Program> program;
    TKXB36f1* window = nullptr;
    TKXB36f2* dialog = nullptr;
};

void ChangeOfPupilTest::init()
{
    // The start-up driver lives only inside this block, so its answers cannot catch the dialogs of
    // the test; the test's own driver is made afterwards.
    seams = std::make_unique<TestSeams>();
    {
        // The start-up answers (the test pupil) stop with start-up.
        ModalDriver startUp;
        program = startProgram(*seams, startUp);
        QVERIFY(startUp.unexpected().isEmpty());
    }
    modals = std::make_unique<ModalDriver>();
    window = program->KXB36f1.get();
    dialog = program->KXB36f2.get();
    QVERIFY(!window->FirstActivation);
    // Start-up leaves the test pupil in place.
    QCOMPARE(window->laUser->text(), QStringLiteral("jyw Testing"));
    // 1 January seen on 9 March.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 2"));
}

// Fails on any unexpected modal window, then destroys the program before the driver and seams it
// refers to.
void ChangeOfPupilTest::cleanup()
{
    QVERIFY2(
        modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(QLatin1Char('|'))));
    program.reset();
    modals.reset();
    seams.reset();
}

void ChangeOfPupilTest::answerRowsUpTo(int lastRow)
{
    ::answerRowsUpTo(window, lastRow);
}

// With no batch started, "Change User" goes straight to the pupil dialog without asking about the
// set.
void ChangeOfPupilTest::beforeTheFirstBatchAtOnce()
{
    modals->once(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
    clickChangeUser();

    // answered() counts the handlers that ran; seen() stays empty because no message box was
    // shown.
    QCOMPARE(modals->answered(), 1);
    QVERIFY(modals->seen().isEmpty()); // no question
    QCOMPARE(window->laUser->text(), QStringLiteral("Ben Jones"));
    QCOMPARE(window->laGrp->text(), QStringLiteral("5"));
    // 20 July seen on 9 March.
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 7"));
    // The initials come from the first letters of the first name and the surname.
    QCOMPARE(window->UserInitials, QStringLiteral("BJ"));
    QVERIFY(window->buGo->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// After a finished batch an invitation panel covers the preview rows, and changing pupil then
// needs no question.
void ChangeOfPupilTest::afterAFinishedBatch()
{
    clickGo();
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    answerRowsUpTo(20);
    // Waits until the time message has closed and the window is active again.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(window->paChangeUser->isVisible());
    // The invitation lies over rows 1 to 4.
    QVERIFY(window->paChangeUser->geometry().contains(
        window->la[1]->geometry().united(window->e[14]->geometry())));
    QCOMPARE(window->meChangeUser->toPlainText().split(QLatin1Char('\n')),
        QStringList({ QStringLiteral("  Now........"), QString(),
            QStringLiteral("  Click \"Go\" for another batch... Maybe you can get a "
                           "better score,"),
            QStringLiteral(" "), QStringLiteral("   - - - or - - - "), QString(),
            QStringLiteral("  Click \"Change User\" to prevent someone else's typing "
                           "being blamed"),
            QStringLiteral("  on you!") }));

    // The labels start as "unset", so empty strings prove the window cleared them before showing
    // the dialog rather than leaving them alone.
    struct {
        bool panelHidden = false;
        QString user = QStringLiteral("unset"), group = QStringLiteral("unset"), months;
    } whileAsked;
    modals->once(isPupilDialog, [&](QWidget* shown) {
        whileAsked.panelHidden = !window->paChangeUser->isVisible();
        whileAsked.user = window->laUser->text();
        whileAsked.group = window->laGrp->text();
        whileAsked.months = window->laMSB->text();
        enterPupil(shown, Ben);
    });
    clickChangeUser();

    QVERIFY(modals->seen().filter(FinishSetQuestion).isEmpty());
    QVERIFY(whileAsked.panelHidden);
    QCOMPARE(whileAsked.user, QString());
    QCOMPARE(whileAsked.group, QString());
    // The months label keeps the test pupil's value while the dialog is open; only the name and
    // group are cleared.
    QCOMPARE(whileAsked.months, QStringLiteral("Months since birth: 2"));
    QCOMPARE(window->laUser->text(), QStringLiteral("Ben Jones"));
    QCOMPARE(window->laMSB->text(), QStringLiteral("Months since birth: 7"));
    // The panel is hidden as soon as the dialog opens and stays hidden after the new pupil is
    // entered.
    QVERIFY(!window->paChangeUser->isVisible());
}

// Yes and closing the question box keep the batch; Escape counts as No, and both give it up.
void ChangeOfPupilTest::duringABatchOnlyNoGivesItUp_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("givesUp");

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
    QCOMPARE(window->CurrentRow, 7);
    const QString rowSeven = window->la[7]->text();
    // Snapshot of the log folder, so that a given-up batch can be shown to have written nothing.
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
    // Records the window's state at the moment the pupil dialog appears; it stays unchanged if the
    // dialog never appears.
    struct {
        bool shown = false;
        bool timerStopped = false;
        QString user = QStringLiteral("unset"), group = QStringLiteral("unset");
        bool idlePreview = false;
    } whileAsked;
    modals->once(isPupilDialog, [&](QWidget* shown) {
        whileAsked.shown = true;
        whileAsked.timerStopped = !window->Timer1->isActive();
        whileAsked.user = window->laUser->text();
        whileAsked.group = window->laGrp->text();
        static const QRegularExpression sample(QStringLiteral("^[0-9] x [0-9] =$"));
        // True only if the window is already back at idle: "Go!" enabled, the set finished, rows 1
        // to 4 showing disabled " ?" multiplication previews and rows 5 to 20 hidden.
        whileAsked.idlePreview = window->buGo->isEnabled() && window->SetFinished;
        for (int k = 1; k <= 4; ++k)
            whileAsked.idlePreview = whileAsked.idlePreview && window->la[k]->isVisible()
                && sample.match(window->la[k]->text()).hasMatch() && window->e[k]->isVisible()
                && !window->e[k]->isEnabled() && window->e[k]->text() == QLatin1String(" ?");
        for (int k = 5; k <= 20; ++k)
            whileAsked.idlePreview = whileAsked.idlePreview && !window->la[k]->isVisible()
                && !window->e[k]->isVisible();
        enterPupil(shown, Ben);
    });
    clickChangeUser();
    // Waits for the question; it is the only message box in this test.
    QTRY_COMPARE(modals->seen().size(), 1);

    // Keeping the batch: the pupil dialog is never shown and the pupil, the timer and row 7's
    // problem are as before.
    if (!givesUp) {
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(!whileAsked.shown);
        QVERIFY(!window->SetFinished);
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(window->laUser->text(), QStringLiteral("jyw Testing"));
        QCOMPARE(window->la[7]->text(), rowSeven);
        QVERIFY(window->la[20]->isVisible());
        // The pupil carries on where the batch was, once back in the box.
        QTest::mouseClick(window->e[7], Qt::LeftButton);
        type(solve(rowSeven));
        QCOMPARE(window->CurrentRow, 8);
        modals->always(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
        return;
    }

    // Giving up: the timer stopped and the labels were cleared before the dialog appeared.
    QVERIFY(whileAsked.shown);
    QVERIFY(whileAsked.timerStopped);
    QCOMPARE(whileAsked.user, QString());
    QCOMPARE(whileAsked.group, QString());
    QVERIFY(whileAsked.idlePreview);

    QCOMPARE(window->laUser->text(), QStringLiteral("Ben Jones"));
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(!window->paChangeUser->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), window->buGo);
    // No trace of the abandoned batch.
    QCOMPARE(modals->seen().size(), 1); // no time message
    QVERIFY(scoresEmpty());
    QCOMPARE(LogFolderContents(seams->logFolder.path()), logBefore);

    // The next pupil may choose the operation before the next batch.
    QVERIFY(window->rbAdd->isEnabled() && window->rbMult->isEnabled());
    QTest::mouseClick(window->rbAdd, Qt::LeftButton, {}, QPoint(8, window->rbAdd->height() / 2));
    // Clicking Add sets OpMode to 0.
    QCOMPARE(window->OpMode, 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    clickGo();
    // The new pupil's batch starts at row 1, with the focus in row 1's box.
    QCOMPARE(window->CurrentRow, 1);
    QCOMPARE(QApplication::focusWidget(), window->e[1]);
}

// Quitting the pupil dialog after giving up a batch leaves no pupil, and "Go!" is disabled.
void ChangeOfPupilTest::quitAfterGivingUpLeavesNoPupil()
{
    clickGo();
    answerRowsUpTo(3);
    modals->once(
        messageStartingWith(FinishSetQuestion), [](QWidget* box) { press(box, QMessageBox::No); });
    modals->once(isPupilDialog, [](QWidget* shown) {
        // Button1 is the dialog's Quit button.
        QTest::mouseClick(
            shown->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    clickChangeUser();

    QCOMPARE(window->laUser->text(), QStringLiteral("Click \"Change User\" button"));
    QCOMPARE(window->laGrp->text(), QString());
    QVERIFY(!window->buGo->isEnabled());
    // The given-up set counts as finished, so the next "Change User" does not ask about it.
    QVERIFY(window->SetFinished);

    // Nothing to give up any more: the dialog comes at once.
    modals->once(isPupilDialog, [](QWidget* shown) { enterPupil(shown, Ben); });
    clickChangeUser();
    // Still one question in all: the second click opened the dialog at once.
    QCOMPARE(modals->seen().filter(FinishSetQuestion).size(), 1);
    QCOMPARE(window->laUser->text(), QStringLiteral("Ben Jones"));
    QVERIFY(window->buGo->isEnabled());
}

QTEST_MAIN(ChangeOfPupilTest)
#include "tst_change_of_pupil.moc"
