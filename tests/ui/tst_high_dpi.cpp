// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a pupil sees it, at the screen density this test runs at
// (QT_FONT_DPI 96, 120 or 144, registered once for each, in English and in
// every language the program ships, KXB36_TEST_LANGUAGE): no control sticks
// out of its window, no text is wider or taller than its control, and no two
// controls cover each other except where the layout means them to.

#include "app/ScreenFit.h"
#include "common/Language.h"
#include "practice/PracticeHistory.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

// The controls of our own design: Qt's inner parts (viewports, scroll bars,
// headers) are named "qt_..." or not at all.
QList<QWidget*> designedControls(QWidget* parent)
{
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->objectName().isEmpty()
            && !child->objectName().startsWith(QLatin1String("qt_")))
            controls << child;
    }
    return controls;
}

QSize textSize(const QWidget* control, const QString& text, int flags = 0)
{
    return control->fontMetrics().size(flags, text);
}

// Where a control shows something, in its parent's coordinates: a label only
// where its text is, any other control over its whole area.
QRect inkRect(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect inside = label->contentsRect();
        const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
            textSize(label, label->text()).boundedTo(inside.size()), inside);
        return text.translated(label->pos());
    }
    // A radio button shows its circle and its text, centred in a row that may
    // be taller than both.
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents
            = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        const QRect text
            = QStyle::alignedRect(radio->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                textSize(radio, radio->text(), Qt::TextShowMnemonic).boundedTo(contents.size()),
                contents);
        const QRect circle
            = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        return (text | circle).translated(radio->pos());
    }
    return control->geometry();
}

// Two controls the layout lays over each other on purpose.
bool meantToOverlap(const QWidget* a, const QWidget* b, const QRect& overlap)
{
    const auto named = [](const QWidget* w, const char* prefix) {
        return w->objectName().startsWith(QLatin1String(prefix));
    };
    // The invitation after a batch covers the sample problems.
    if (named(a, "paChangeUser") || named(b, "paChangeUser"))
        return true;
    // Answer boxes are taller than the row spacing: neighbours share a border.
    return qobject_cast<const QLineEdit*>(a) && qobject_cast<const QLineEdit*>(b) && named(a, "e")
        && named(b, "e") && overlap.height() <= 4;
}

QString describe(const QWidget* w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Room a control gives its text, and the text it shows there.
void textFits(QWidget* control, QStringList& faults)
{
    const auto tooSmall = [&](const QSize& text, const QSize& room, const QString& what) {
        if (text.width() > room.width() || text.height() > room.height())
            faults << QStringLiteral("%1: %2 needs %3x%4, has %5x%6")
                          .arg(describe(control), what)
                          .arg(text.width())
                          .arg(text.height())
                          .arg(room.width())
                          .arg(room.height());
    };
    QStyle* style = control->style();

    if (auto* label = qobject_cast<QLabel*>(control)) {
        tooSmall(textSize(label, label->text()), label->contentsRect().size(),
            QLatin1Char('"') + label->text() + QLatin1Char('"'));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button);
        const QRect room = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
            button);
        tooSmall(textSize(button, button->text(), Qt::TextShowMnemonic), room.size(),
            QLatin1Char('"') + button->text() + QLatin1Char('"'));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        const int indent = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, group) + 8;
        tooSmall(textSize(group, group->title(), Qt::TextShowMnemonic),
            QSize(group->width() - indent, group->height()), group->title());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        // A line edit keeps two pixels on each side of its text.
        const QSize room = edit->size() - QSize(2 * frame + 4, 2 * frame);
        tooSmall(QSize(edit->fontMetrics().horizontalAdvance(edit->text()),
                     edit->fontMetrics().height()),
            room, QLatin1Char('"') + edit->text() + QLatin1Char('"'));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        const int margin = qCeil(memo->document()->documentMargin());
        const QSize room = memo->viewport()->size() - QSize(2 * margin, 0);
        int widest = 0;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
        if (widest > room.width())
            faults << QStringLiteral("%1: a line needs %2, has %3")
                          .arg(describe(memo))
                          .arg(widest)
                          .arg(room.width());
        if (memo->verticalScrollBar()->maximum() > 0)
            faults << QStringLiteral("%1: its text does not fit; it scrolls").arg(describe(memo));
    } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
        for (int column = 0; column < grid->columnCount(); ++column) {
            const int room = grid->columnWidth(column);
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QTableWidgetItem* cell = grid->item(row, column);
                // The header row is bold, wider than the grid's own font.
                const QVariant font = cell ? cell->data(Qt::FontRole) : QVariant();
                const QFontMetrics metrics(
                    font.isValid() ? font.value<QFont>() : grid->font(), grid);
                if (cell && !cell->text().isEmpty()
                    && metrics.horizontalAdvance(cell->text()) + 2 * margin > room)
                    faults << QStringLiteral("%1: cell %2,%3 \"%4\" is wider than its column (%5)")
                                  .arg(describe(grid))
                                  .arg(row)
                                  .arg(column)
                                  .arg(cell->text())
                                  .arg(room);
            }
        }
    }
}

// Walks a window and its controls; returns what a pupil would see clipped or
// covered.
QStringList layoutFaults(QWidget* parent)
{
    QStringList faults;
    const QList<QWidget*> controls = designedControls(parent);
    for (QWidget* control : controls) {
        if (!parent->rect().contains(control->geometry()))
            faults << QStringLiteral("%1 sticks out of %2 (%3x%4)")
                          .arg(describe(control), parent->objectName())
                          .arg(parent->width())
                          .arg(parent->height());
        textFits(control, faults);
        faults << layoutFaults(control);
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect overlap = inkRect(controls[i]) & inkRect(controls[j]);
            if (!overlap.isEmpty() && !meantToOverlap(controls[i], controls[j], overlap))
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(describe(controls[i]), describe(controls[j]));
        }
    }
    return faults;
}

// The whole program started as a pupil meets it, with the time message at the
// end of each batch answered, in whatever language it speaks.
struct RunningProgram {
    // focused: in focused practice, with a multiplication batch of the test
    // pupil's today already, so that the next is the pupil's own.
    explicit RunningProgram(bool focused = false)
    {
        if (focused) {
            seams.practiceMode = PracticeSettings::Mode::Focused;
            QFile facts(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Facts.txt")));
            if (facts.open(QIODevice::WriteOnly))
                facts.write("38055^400^Testing^jyw^TST^M^1^7^8^4200^0^R\r\n");
        }
        modals.always(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
        program = startProgram(seams, modals);
        window = program->mainWindow.get();
        if (focused)
            (void)QTest::qWaitFor(
                [this] { return window->practiceHistory() && window->practiceHistory()->ready(); });
    }
    void chooseOperation(bool addition)
    {
        QRadioButton* button = addition ? control<QRadioButton>(window, "rbAdd")
                                        : control<QRadioButton>(window, "rbMult");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    TestSeams seams;
    ModalDriver modals;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
};

void expectNoFaults(QWidget* window)
{
    const QStringList faults = layoutFaults(window);
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 at %2 dpi:\n  %3")
                       .arg(window->objectName())
                       .arg(window->logicalDpiX() * window->devicePixelRatio())
                       .arg(faults.join(QStringLiteral("\n  ")))));
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkerSeesAClippedText();
    void pupilDialogWithLongestTexts();
    void mainWindowAtEveryStage_data();
    void mainWindowAtEveryStage();
    void scoreWindowsWithEntries();
    void windowsFitTheScreen();
};

// The language the windows are checked in, "de" for one: each shipped
// language is checked at every density, as registered with CTest.
void HighDpiTest::initTestCase()
{
    const QString language = qEnvironmentVariable("KXB36_TEST_LANGUAGE");
    if (!language.isEmpty())
        QCOMPARE(Language::Install(language), language);
}

// The checker itself: a label too narrow for its text, a button outside its
// window and two overlapping boxes are each found.
void HighDpiTest::checkerSeesAClippedText()
{
    // The checker is the same at every density and in every language.
    if (qEnvironmentVariableIsSet("KXB36_LAYOUT_VARIANT"))
        QSKIP("the checker is tested once, in tst_high_dpi itself");
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("A text far too long for its label"), &window);
    label->setObjectName(QStringLiteral("narrow"));
    label->setGeometry(10, 10, 40, 13);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setObjectName(QStringLiteral("outside"));
    button->setGeometry(180, 10, 50, 25);
    auto* first = new QLineEdit(&window);
    first->setObjectName(QStringLiteral("first"));
    first->setGeometry(10, 50, 60, 21);
    auto* second = new QLineEdit(&window);
    second->setObjectName(QStringLiteral("second"));
    second->setGeometry(50, 60, 60, 21);
    window.show();

    const QString faults = layoutFaults(&window).join(QLatin1Char('\n'));
    QVERIFY2(faults.contains(QLatin1String("narrow (10,10 40x13): \"A text")), qPrintable(faults));
    QVERIFY2(
        faults.contains(QLatin1String("outside (180,10 50x25) sticks out")), qPrintable(faults));
    QVERIFY2(faults.contains(QLatin1String("first (10,50 60x21) and second")), qPrintable(faults));
}

void HighDpiTest::pupilDialogWithLongestTexts()
{
    TestSeams seams;
    ModalDriver modals;
    bool checked = false;
    modals.once(isPupilDialog, [&](QWidget* modal) {
        auto* dialog = static_cast<PupilDialog*>(modal);
        // Typical entries, and the age box opened under "Other".
        QTest::mouseClick(control<QRadioButton>(dialog, "rbOther"), Qt::LeftButton, {},
            QPoint(8, control<QRadioButton>(dialog, "rbOther")->height() / 2));
        control<QLineEdit>(dialog, "eFNam")->setText(QStringLiteral("Maximilian"));
        control<QLineEdit>(dialog, "eSNam")->setText(QStringLiteral("Montgomery-Smith"));
        control<QLineEdit>(dialog, "eGrp")->setText(QStringLiteral("6B"));
        control<QLineEdit>(dialog, "eDOM")->setText(QStringLiteral("28"));
        control<QLineEdit>(dialog, "eAge")->setText(QStringLiteral("10"));
        expectNoFaults(dialog);
        checked = true;
        for (QLineEdit* box : { control<QLineEdit>(dialog, "eFNam"),
                 control<QLineEdit>(dialog, "eSNam"), control<QLineEdit>(dialog, "eGrp"),
                 control<QLineEdit>(dialog, "eDOM"), control<QLineEdit>(dialog, "eAge") })
            box->clear();
        enterTestPupil(dialog);
    });
    auto program = startProgram(seams, modals);
    QVERIFY(checked);
}

void HighDpiTest::mainWindowAtEveryStage_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<bool>("go");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<bool>("focused");
    QTest::newRow("idle") << false << false << false << false;
    QTest::newRow("multiplication, twenty rows") << false << true << false << false;
    QTest::newRow("addition, twenty rows") << true << true << false << false;
    QTest::newRow("after a finished batch") << false << true << true << false;
    QTest::newRow("the pupil's own batch, a row showing its answer")
        << false << true << false << true;
}

void HighDpiTest::mainWindowAtEveryStage()
{
    QFETCH(bool, addition);
    QFETCH(bool, go);
    QFETCH(bool, finish);
    QFETCH(bool, focused);
    RunningProgram running(focused);
    MainWindow* window = running.window;
    if (addition)
        running.chooseOperation(true);
    if (go) {
        QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
        QVERIFY(answerBox(window, 20)->isVisible());
    }
    if (focused) {
        QVERIFY(window->batch().focusedBatch());
        answerRowsUpTo(window, 1);
        tickHintTimer(window);
        QVERIFY(window->batch().row(2).answerShown);
    }
    if (finish) {
        answerRowsUpTo(window, 20);
        QVERIFY(control<QFrame>(window, "paChangeUser")->isVisible());
    }
    expectNoFaults(window);
}

void HighDpiTest::scoreWindowsWithEntries()
{
    RunningProgram running;
    for (bool addition : { false, true }) {
        running.chooseOperation(addition);
        QTest::mouseClick(control<QPushButton>(running.window, "buGo"), Qt::LeftButton);
        // A slow batch, so the score has three digits.
        running.seams.clock.ticks += 754000;
        answerRowsUpTo(running.window, 20);
    }
    for (ScoreWindow* scores :
        { static_cast<ScoreWindow*>(running.program->multiplicationScores.get()),
            static_cast<ScoreWindow*>(running.program->additionScores.get()) }) {
        QVERIFY(!control<QTableWidget>(scores, "StringGrid1")->item(1, 0)->text().isEmpty());
        expectNoFaults(scores);
    }
}

// On a classroom screen at 150 % or 200 %, as registered with CTest, the
// three windows lie wholly inside the screen's available area, each at its
// designed proportions.
void HighDpiTest::windowsFitTheScreen()
{
    RunningProgram running;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QList<QWidget*> windows = { running.window, running.program->additionScores.get(),
        running.program->multiplicationScores.get() };
    for (QWidget* window : windows) {
        QVERIFY2(available.contains(window->frameGeometry()),
            qPrintable(QStringLiteral("%1, framed %2, is not inside the screen's %3 at scale %4")
                           .arg(describe(window))
                           .arg(text(window->frameGeometry()), text(available))
                           .arg(window->devicePixelRatio())));
    }
    QCOMPARE(running.window->frameGeometry().size(), QSize(492, 576));
    QCOMPARE(running.program->additionScores->frameGeometry().size(), QSize(274, 576));
}

// The application object is made as the program makes it, so that the
// scale it chooses for a small screen is the one checked here.
int main(int argc, char* argv[])
{
    std::optional<QApplication> application;
    ScreenFit::MakeApplication(application, argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_high_dpi.moc"
