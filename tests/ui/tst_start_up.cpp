#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/ScoreWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void idleScreenAfterStartUp();
    void firstActivationLaysOutThreeWindows_data();
    void firstActivationLaysOutThreeWindows();
    void laterActivationMovesNothing();
    void cornerButtonsFollowTheRightEdge_data();
    void cornerButtonsFollowTheRightEdge();
};

void StartUpTest::idleScreenAfterStartUp()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();

    QCOMPARE(window->windowTitle(),
        QStringLiteral(
            "KXB36, version 26 Nov 04 (Uses PN23vok ver. 15 Mar 04 and PN21vok ver. 15 Mar 04)"));
    QCOMPARE(
        control<QLabel>(window, "laGo")->text(), QStringLiteral("<<--- Click to start exercise."));
    QCOMPARE(control<QLabel>(window, "laGo")->alignment(), Qt::AlignCenter);
    QCOMPARE(control<QLabel>(window, "laGo")->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(control<QRadioButton>(window, "rbMult")->isChecked());
    QVERIFY(!control<QRadioButton>(window, "rbAdd")->isChecked());

    static const QRegularExpression multiplication(QStringLiteral("^[0-9] x [0-9] =$"));
    for (int k = 1; k <= 4; ++k) {
        QVERIFY2(multiplication.match(problemLabel(window, k)->text()).hasMatch(),
            qPrintable(problemLabel(window, k)->text()));
        QVERIFY(problemLabel(window, k)->isVisible());
        QVERIFY(answerBox(window, k)->isVisible());
        QVERIFY(!answerBox(window, k)->isEnabled());
        QCOMPARE(answerBox(window, k)->text(), QStringLiteral(" ?"));
    }
    for (int k = 5; k <= 20; ++k) {
        QVERIFY(!problemLabel(window, k)->isVisible());
        QVERIFY(!answerBox(window, k)->isVisible());
    }
    QVERIFY(control<QPushButton>(window, "buGo")->isEnabled());
    QVERIFY(control<QFrame>(window, "paUser")->isVisible());
    QVERIFY(control<QPushButton>(window, "buChangeUser")->isVisible());
    QVERIFY(!control<QFrame>(window, "paChangeUser")->isVisible());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));
    QVERIFY(modals.unexpected().isEmpty());
}

void StartUpTest::firstActivationLaysOutThreeWindows_data() { addFirstActivationLayouts(); }

void StartUpTest::firstActivationLaysOutThreeWindows()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(QRect, main);
    QFETCH(QRect, addition);
    QFETCH(QRect, multiplication);
    TestSeams seams;
    seams.pixelsPerInch = pixelsPerInch;
    ModalDriver modals;
    auto program = startProgram(seams, modals);

    QCOMPARE(program->mainWindow->frameGeometry(), main);
    QCOMPARE(program->additionScores->frameGeometry(), addition);
    QCOMPARE(program->multiplicationScores->frameGeometry(), multiplication);
    QCOMPARE(program->mainWindow->lastScoreRow(), 24);
    for (ScoreWindow* scores : { static_cast<ScoreWindow*>(program->additionScores.get()),
             static_cast<ScoreWindow*>(program->multiplicationScores.get()) }) {
        QCOMPARE(control<QTableWidget>(scores, "StringGrid1")->item(0, 0)->text(),
            QStringLiteral("Score"));
        QCOMPARE(control<QTableWidget>(scores, "StringGrid1")->item(0, 1)->text(),
            QStringLiteral("Inits"));
        QCOMPARE(control<QTableWidget>(scores, "StringGrid1")->item(0, 2)->text(),
            QStringLiteral("Group"));
    }
}

void StartUpTest::laterActivationMovesNothing()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    window->move(40, 50);
    const int modalsBefore = modals.answered();

    program->multiplicationScores->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), program->multiplicationScores.get());
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);

    QCOMPARE(window->frameGeometry().topLeft(), QPoint(40, 50));
    QCOMPARE(program->additionScores->frameGeometry().topLeft(), QPoint(502, 10));
    QTest::qWait(100);
    QCOMPARE(modals.answered(), modalsBefore); // no second pupil dialog
    QVERIFY(modals.unexpected().isEmpty());
}

void StartUpTest::cornerButtonsFollowTheRightEdge_data()
{
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("quitAndCopyright");
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("nines");
    QTest::newRow("design width") << 492 << 361 << 397 << 433;
    QTest::newRow("wider") << 600 << 469 << 505 << 541;
    QTest::newRow("narrower than the buttons") << 120 << -11 << 25 << 61;
}

void StartUpTest::cornerButtonsFollowTheRightEdge()
{
    QFETCH(int, outerWidth);
    QFETCH(int, quitAndCopyright);
    QFETCH(int, help);
    QFETCH(int, nines);
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    const int frameWidth = window->frameGeometry().width() - window->width();

    window->resize(outerWidth - frameWidth, window->height());

    QCOMPARE(control<QPushButton>(window, "buQuit")->x(), quitAndCopyright);
    QCOMPARE(control<QPushButton>(window, "buCopyright")->x(), quitAndCopyright);
    QCOMPARE(control<QPushButton>(window, "buHelp")->x(), help);
    QCOMPARE(control<QPushButton>(window, "buNinesHelp")->x(), nines);
    QCOMPARE(control<QPushButton>(window, "buQuit")->y(), 8);
    QCOMPARE(control<QPushButton>(window, "buHelp")->y(), 40);
}

QTEST_MAIN(StartUpTest)
#include "tst_start_up.moc"
