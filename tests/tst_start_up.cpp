// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "pupils/ScoreWindow.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Each test starts a fresh program through startProgram, with TestSeams settings and a ModalDriver
// whose handlers answer the dialogs raised on the way.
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
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        // Forces icons onto dialog buttons, and every other hint comes from the wrapped style, so
        // the test can show that the program's message boxes still drop them.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Used from dialog handlers that run while startProgram has not yet returned a program pointer;
// the main window is found by object name, and null means it does not exist yet.
QWidget* MainWindowBeingCreated()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("KXB36f1"))
            return top;
    return nullptr;
}

} // namespace

void StartUpTest::idleScreenAfterStartUp()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    TKXB36f1* window = program->KXB36f1.get();

    QCOMPARE(window->windowTitle(),
             QStringLiteral("KXB36, version 26 Nov 04 (Uses PN23vok ver. 15 Mar 04 and PN21vok ver. 15 Mar 04)"));
    QCOMPARE(window->laGo->text(), QStringLiteral("<<--- Click to start exercise."));
    QCOMPARE(window->laGo->alignment(), Qt::AlignCenter);
    // The start label's background must be pure green.
    QCOMPARE(window->laGo->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(window->rbMult->isChecked());
    QVERIFY(!window->rbAdd->isChecked());

    // One digit on each side, so each sample problem uses single digits only.
    static const QRegularExpression multiplication(QStringLiteral("^[0-9] x [0-9] =$"));
    for (int k = 1; k <= 4; ++k) {
        QVERIFY2(multiplication.match(window->la[k]->text()).hasMatch(),
                 qPrintable(window->la[k]->text()));
        QVERIFY(window->la[k]->isVisible());
        QVERIFY(window->e[k]->isVisible());
        QVERIFY(!window->e[k]->isEnabled());
        // The disabled boxes show a question mark after a leading space.
        QCOMPARE(window->e[k]->text(), QStringLiteral(" ?"));
    }
    // Only the first four problem rows show before an exercise starts.
    for (int k = 5; k <= 20; ++k) {
        QVERIFY(!window->la[k]->isVisible());
        QVERIFY(!window->e[k]->isVisible());
    }
    QVERIFY(window->buGo->isEnabled());
    QVERIFY(window->paUser->isVisible());
    QVERIFY(window->buChangeUser->isVisible());
    QVERIFY(!window->paChangeUser->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->buGo);
    QVERIFY(modals.unexpected().isEmpty());
}

void StartUpTest::firstActivationLaysOutThreeWindows_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("addition");
    QTest::addColumn<QRect>("multiplication");
    // Sizes scale from the 96 row and are rounded down: 274 becomes 342 at 120 and 205 at 72. The
    // addition window starts at the main window's right edge (10 + 492 = 502), while the
    // multiplication window sits 60 pixels further right at every resolution.
    QTest::newRow("96") << 96 << QRect(10, 10, 492, 576) << QRect(502, 10, 274, 576)
                        << QRect(562, 10, 274, 576);
    QTest::newRow("120") << 120 << QRect(10, 10, 615, 720) << QRect(625, 10, 342, 720)
                         << QRect(685, 10, 342, 720);
    QTest::newRow("144") << 144 << QRect(10, 10, 738, 864) << QRect(748, 10, 411, 864)
                         << QRect(808, 10, 411, 864);
    QTest::newRow("72") << 72 << QRect(10, 10, 369, 432) << QRect(379, 10, 205, 432)
                        << QRect(439, 10, 205, 432);
    // Kept whole rather than wrapped at 256: a broken layout otherwise.
    QTest::newRow("288") << 288 << QRect(10, 10, 1476, 1728) << QRect(1486, 10, 822, 1728)
                         << QRect(1546, 10, 822, 1728);
}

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

    // frameGeometry includes the window frame, so these are the outer rectangles.
    QCOMPARE(program->KXB36f1->frameGeometry(), main);
    QCOMPARE(program->KXB36fAdditScores->frameGeometry(), addition);
    QCOMPARE(program->KXB36FMultScores->frameGeometry(), multiplication);
    // The score windows keep 24 rows at every resolution, with headings in row 0.
    QCOMPARE(program->KXB36f1->Scores.ScoreRowCount, 24);
    for (ScoreWindow* scores : {static_cast<ScoreWindow*>(program->KXB36fAdditScores.get()),
                                static_cast<ScoreWindow*>(program->KXB36FMultScores.get())}) {
        QCOMPARE(scores->StringGrid1->item(0, 0)->text(), QStringLiteral("Score"));
        QCOMPARE(scores->StringGrid1->item(0, 1)->text(), QStringLiteral("Inits"));
        QCOMPARE(scores->StringGrid1->item(0, 2)->text(), QStringLiteral("Group"));
    }
}

void StartUpTest::laterActivationMovesNothing()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    TKXB36f1* window = program->KXB36f1.get();
    window->move(40, 50);
    const int modalsBefore = modals.answered();

    program->KXB36FMultScores->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), program->KXB36FMultScores.get());
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);

    QCOMPARE(window->frameGeometry().topLeft(), QPoint(40, 50));
    // The addition window keeps the place the 96 row of the layout test expects.
    QCOMPARE(program->KXB36fAdditScores->frameGeometry().topLeft(), QPoint(502, 10));
    // Gives a pupil dialog that is queued on activation time to appear before the count is
    // compared.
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
    TKXB36f1* window = program->KXB36f1.get();
    // resize takes the inner size, so the frame's share is subtracted to reach the requested outer
    // width.
    const int frameWidth = window->frameGeometry().width() - window->width();

    window->resize(outerWidth - frameWidth, window->height());

    QCOMPARE(window->buQuit->x(), quitAndCopyright);
    QCOMPARE(window->buCopyright->x(), quitAndCopyright);
    QCOMPARE(window->buHelp->x(), help);
    QCOMPARE(window->buNinesHelp->x(), nines);
    QCOMPARE(window->buQuit->y(), 8);
    QCOMPARE(window->buHelp->y(), 40);
}

void StartUpTest::hintTickDuringTheClockWarningPassesNoRow()
{
    TestSeams seams;
    ModalDriver modals;
    bool timerRunning = false;
    modals.once(messageStartingWith(QStringLiteral("The computer thinks")), [&](QWidget* box) {
        // The hint timer runs from the main window's creation, before the
        // warning; its tick finds no batch and no row.
        QWidget* window = MainWindowBeingCreated();
        // The handler runs while the start-up warning is up, which is already after the main
        // window has been created.
        auto* timer = window ? window->findChild<QTimer*>(QStringLiteral("Timer1")) : nullptr;
        timerRunning = timer && timer->isActive() && timer->interval() == 15000;
        if (timer)
            QMetaObject::invokeMethod(timer, "timeout");
        press(box, QMessageBox::Ok);
    });
    auto program = startProgram(seams, modals);
    TKXB36f1* window = program->KXB36f1.get();

    QVERIFY(timerRunning);
    // After the tick, start-up still completes: the boxes keep their question marks and focus goes
    // to the start button.
    QVERIFY(!window->FirstActivation);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(window->e[k]->text(), QStringLiteral(" ?"));
    QCOMPARE(QApplication::focusWidget(), window->buGo);
    QVERIFY(modals.unexpected().isEmpty());
}

void StartUpTest::messageBoxesHavePlainButtonsAndText()
{
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new IconsOnDialogButtons(QStringLiteral("Fusion")));
    TestSeams seams;
    ModalDriver modals;
    bool okHasIcon = true;
    QString okText;
    QString selected = QStringLiteral("<not dragged>");
    modals.once(messageStartingWith(QStringLiteral("The computer thinks")), [&](QWidget* box) {
        QAbstractButton* ok = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
        okHasIcon = !ok->icon().isNull();
        okText = ok->text();
        // A pupil drags the mouse across the first line of the text.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().startsWith(QStringLiteral("The computer thinks")))
                continue;
            const int y = label->fontMetrics().height() / 2;
            QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, y));
            QTest::mouseMove(label, QPoint(label->width() - 2, y));
            QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, y));
            // An empty selection after the drag means the message text cannot be selected.
            selected = label->selectedText();
        }
        press(box, QMessageBox::Ok);
    });
    bool yesOrNoHasIcon = true;
    // Boxes that follow are handled in turn: one expected to carry Yes and No is answered No, and
    // a later one is answered OK.
    modals.once(isMessageBox, [&](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        yesOrNoHasIcon = !question->button(QMessageBox::Yes)->icon().isNull()
            || !question->button(QMessageBox::No)->icon().isNull();
        press(box, QMessageBox::No);
    });
    modals.once(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
    auto program = startProgram(seams, modals);
    program->KXB36f1->buQuitClick();
    // Restores plain Fusion so later tests get no forced icons.
    QApplication::setStyle(QStringLiteral("Fusion"));

    QVERIFY(!okHasIcon);
    QCOMPARE(okText, QStringLiteral("OK"));
    QCOMPARE(selected, QString());
    QVERIFY(!yesOrNoHasIcon);
    QVERIFY(modals.unexpected().isEmpty());
}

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
    TKXB36f1* window = program->KXB36f1.get();
    auto* scores = static_cast<ScoreWindow*>(program->KXB36fAdditScores.get());

    // The sample problems, their boxes (disabled, showing " ?"), the pupil's
    // name and group and the score window's title.
    const QList<QWidget*> controls
        = { window->la[1], window->e[1], window->laUser, window->laGrp, scores->Label1 };
    for (QWidget* control : controls) {
        // Each control must draw at least one pure black pixel, a gray level of 0, even though the
        // palette asks for light grey text.
        const QImage drawn = control->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        QVERIFY2(darkest == 0, qPrintable(control->objectName()));
    }
    // Puts the desktop palette back for later tests.
    QApplication::setPalette(desktop);
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(StartUpTest)
#include "tst_start_up.moc"
