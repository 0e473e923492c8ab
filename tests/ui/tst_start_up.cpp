// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/ScoreWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Every test slot starts the program afresh through startProgram with its own TestSeams and
// ModalDriver, so no slot depends on what an earlier one left open.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void idleScreenAfterStartUp();
    void firstActivationLaysOutThreeWindows_data();
    void firstActivationLaysOutThreeWindows();
    void laterActivationMovesNothing();
    void cornerButtonsFollowTheRightEdge_data();
    void cornerButtonsFollowTheRightEdge();
    void hintTickDuringTheClockWarningPassesNoRow();
    void messageBoxesHavePlainButtonsAndText();
    void textsAreBlackWhateverTheDesktopColours();
};

namespace {

// A desktop without a theme of its own: Qt's default for it puts icons on
// the buttons of dialogs.
class IconsOnDialogButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Reports icons on dialog buttons for this one hint and hands every other hint to the wrapped
    // style, so a test can see whether the program's message boxes drop icons that the style asks
    // for.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Searches the top-level widgets for the object name "KXB36f1" and returns nullptr when none has
// it; it serves a dialog handler that runs inside startProgram, before the program pointer has
// been returned to the test.
QWidget* MainWindowBeingCreated()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("KXB36f1"))
            return top;
    return nullptr;
}

} // namespace

// The idle screen is checked after start-up: multiplication is chosen, four sample problems show
// with disabled boxes, rows 5 to 20 are hidden and no dialog came up that the test had not planned
// for.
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

    // Only single-digit operands match: "7 x 3 =" passes, while "12 x 3 =" or "7 + 3 =" fails and
    // prints the label's text.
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

// The rows come from the shared addFirstActivationLayouts, which supplies the pixelsPerInch, main,
// addition and multiplication columns fetched below.
void StartUpTest::firstActivationLaysOutThreeWindows_data() { addFirstActivationLayouts(); }

void StartUpTest::firstActivationLaysOutThreeWindows()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(QRect, main);
    QFETCH(QRect, addition);
    QFETCH(QRect, multiplication);
    TestSeams seams;
    // The density must be set before startProgram, because the windows are laid out during
    // start-up.
    seams.pixelsPerInch = pixelsPerInch;
    ModalDriver modals;
    auto program = startProgram(seams, modals);

    // Frame geometries include the window frame, so the expected rectangles are outer sizes and
    // positions.
    QCOMPARE(program->mainWindow->frameGeometry(), main);
    QCOMPARE(program->additionScores->frameGeometry(), addition);
    QCOMPARE(program->multiplicationScores->frameGeometry(), multiplication);
    QCOMPARE(program->mainWindow->lastScoreRow(), 24);
    for (ScoreWindow* scores : { static_cast<ScoreWindow*>(program->additionScores.get()),
             static_cast<ScoreWindow*>(program->multiplicationScores.get()) }) {
        // Row 0 of each score grid is its header row, and both windows must carry the same three
        // column titles.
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
    // Dialogs answered during start-up are counted here so that the later comparison counts only
    // those raised by the activations below.
    const int modalsBefore = modals.answered();

    program->multiplicationScores->activateWindow();
    // Activation goes through the window system, so the wait polls until the score window is
    // active, up to HangBound.
    QTRY_COMPARE_WITH_TIMEOUT(
        QApplication::activeWindow(), program->multiplicationScores.get(), HangBound);
    window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);

    QCOMPARE(window->frameGeometry().topLeft(), QPoint(40, 50));
    // The addition score window keeps the top-left it was given at first activation, which shows
    // that a later activation lays out nothing again.
    QCOMPARE(program->additionScores->frameGeometry().topLeft(), QPoint(502, 10));
    // A second pupil dialog would be open, or answered, once the activations'
    // events are handled.
    QVERIFY(eventsHandled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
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
    // The frame's extra width is measured so that the resize, which sets the client width, gives
    // the requested outer width; with a 10-pixel frame, an outer width of 492 needs a client width
    // of 482.
    const int frameWidth = window->frameGeometry().width() - window->width();

    window->resize(outerWidth - frameWidth, window->height());

    QCOMPARE(control<QPushButton>(window, "buQuit")->x(), quitAndCopyright);
    QCOMPARE(control<QPushButton>(window, "buCopyright")->x(), quitAndCopyright);
    QCOMPARE(control<QPushButton>(window, "buHelp")->x(), help);
    QCOMPARE(control<QPushButton>(window, "buNinesHelp")->x(), nines);
    // The vertical positions stay at 8 and 40 whatever the width.
    QCOMPARE(control<QPushButton>(window, "buQuit")->y(), 8);
    QCOMPARE(control<QPushButton>(window, "buHelp")->y(), 40);
}

void StartUpTest::hintTickDuringTheClockWarningPassesNoRow()
{
    TestSeams seams;
    ModalDriver modals;
    bool timerRunning = false;
    // The handler runs while the warning is open during startProgram, so the main window can only
    // be found by its object name.
    modals.once(messageStartingWith(QStringLiteral("The computer thinks")), [&](QWidget* box) {
        // The hint timer runs from the main window's creation, before the
        // warning; its tick finds no batch and no row.
        QWidget* window = MainWindowBeingCreated();
        auto* timer = window ? window->findChild<QTimer*>(QStringLiteral("Timer1")) : nullptr;
        // timerRunning stays false if the window or its timer is not found, and the QVERIFY after
        // start-up then fails.
        timerRunning = timer && timer->isActive() && timer->interval() == 15000;
        if (timer)
            QMetaObject::invokeMethod(timer, "timeout");
        press(box, QMessageBox::Ok);
    });
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();

    QVERIFY(timerRunning);
    // After the tick and the warning, start-up has still finished its first activation, the boxes
    // still show " ?" and the focus is on "Go!".
    QVERIFY(!window->firstActivationPending());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(answerBox(window, k)->text(), QStringLiteral(" ?"));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "buGo"));
    QVERIFY(modals.unexpected().isEmpty());
}

void StartUpTest::messageBoxesHavePlainButtonsAndText()
{
    // QApplication takes ownership of the style it is given; the plain Fusion style is put back
    // after the click, so later tests do not inherit the icon hint.
    QApplication::setStyle(new IconsOnDialogButtons(QStringLiteral("Fusion")));
    TestSeams seams;
    ModalDriver modals;
    bool okHasIcon = true;
    QString okText;
    // The sentinel tells apart "no label matched" and "the drag selected nothing"; only the empty
    // selection passes, which shows that the text cannot be selected with the mouse.
    QString selected = QStringLiteral("<not dragged>");
    modals.once(messageStartingWith(QStringLiteral("The computer thinks")), [&](QWidget* box) {
        QAbstractButton* ok = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
        okHasIcon = !ok->icon().isNull();
        okText = ok->text();
        // A pupil drags the mouse across the first line of the text.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().startsWith(QStringLiteral("The computer thinks")))
                continue;
            // Half the font's line height lands inside the first line of text, and the drag runs
            // from 2 pixels inside the left edge to 2 pixels inside the right edge.
            const int y = label->fontMetrics().height() / 2;
            QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, y));
            QTest::mouseMove(label, QPoint(label->width() - 2, y));
            QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, y));
            selected = label->selectedText();
        }
        press(box, QMessageBox::Ok);
    });
    bool yesOrNoHasIcon = true;
    // Handlers are registered in order: the next message box is a Yes/No question, which is
    // answered No, and the one after it is answered OK.
    modals.once(isMessageBox, [&](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        yesOrNoHasIcon = !question->button(QMessageBox::Yes)->icon().isNull()
            || !question->button(QMessageBox::No)->icon().isNull();
        press(box, QMessageBox::No);
    });
    modals.once(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
    auto program = startProgram(seams, modals);
    QTest::mouseClick(control(program->mainWindow.get(), "buQuit"), Qt::LeftButton);
    QApplication::setStyle(QStringLiteral("Fusion"));

    QVERIFY(!okHasIcon);
    QCOMPARE(okText, QStringLiteral("OK"));
    QCOMPARE(selected, QString());
    QVERIFY(!yesOrNoHasIcon);
    QVERIFY(modals.unexpected().isEmpty());
}

// Light text set in the palette must not reach the program's texts: a text pixel of (220, 220,
// 220) has a gray level of 220, so each control must show at least one pixel whose gray level is
// 0.
void StartUpTest::textsAreBlackWhateverTheDesktopColours()
{
    // A desktop whose palette writes light text.
    const QPalette desktop = QApplication::palette();
    QPalette light = desktop;
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text })
        light.setColor(role, QColor(220, 220, 220));
    QApplication::setPalette(light);
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    auto* scores = static_cast<ScoreWindow*>(program->additionScores.get());

    // The sample problems, their boxes (disabled, showing " ?"), the pupil's
    // name and group and the score window's title.
    const QList<QWidget*> controls
        = { problemLabel(window, 1), answerBox(window, 1), control<QLabel>(window, "laUser"),
              control<QLabel>(window, "laGrp"), control<QLabel>(scores, "Label1") };
    for (QWidget* control : controls) {
        // The control is rendered into an image, and its darkest pixel by qGray decides the check;
        // the control's object name is printed when the check fails.
        const QImage drawn = control->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        QVERIFY2(darkest == 0, qPrintable(control->objectName()));
    }
    QApplication::setPalette(desktop);
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(StartUpTest)
#include "tst_start_up.moc"
