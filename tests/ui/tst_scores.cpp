// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/ScoreRing.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/ScoreWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

namespace {

// One grid row's three cells as text; the defaulted comparison lets QCOMPARE check a whole row at
// once, and Blank, with all three cells empty, stands for a row the ring has erased.
struct Row {
    QString score, initials, group;
    bool operator==(const Row&) const = default;
};

// Reads columns 0 to 2 of one row of the window's StringGrid1 table. Every cell read must already
// hold an item, since each item() result is used directly. Row 0 is the header, and ring rows are
// numbered from 1.
Row RowOf(const ScoreWindow* window, int row)
{
    const QTableWidget* grid = control<QTableWidget>(window, "StringGrid1");
    return { grid->item(row, 0)->text(), grid->item(row, 1)->text(), grid->item(row, 2)->text() };
}

const Row Blank {};

} // namespace

namespace QTest {
// Lets a failing QCOMPARE of two rows print them as [score|initials|group]. The text is copied
// with qstrdup because QTest frees the returned string with delete[].
template <> char* toString(const Row& row)
{
    return qstrdup(
        qPrintable(QStringLiteral("[%1|%2|%3]").arg(row.score, row.initials, row.group)));
}
} // namespace QTest

class ScoresTest : public ProgramTest {
    Q_OBJECT

private slots:
    void ringWrapsAtItsBound_data();
    void ringWrapsAtItsBound();

    void firstEntryFillsRowOneAndBlanksRowTwo();
    void twentyFourRowsInARing();
    void ringsAdvanceIndependently();
    void unknownOperationGoesToAddition();
    void emptyGroupOrInitialsLeaveTheirCellEmpty();
    void finishedBatchIsEntered();
    void gridFollowsTheWindowWidth_data();
    void gridFollowsTheWindowWidth();
    void layoutAfterFirstActivation_data();
    void layoutAfterFirstActivation();
    void multiplicationEntryBringsItsWindowForward();
    void closeRequestIsRefused();

private:
    // Both windows are looked up through program on every call, so they still point at the right
    // windows after layoutAfterFirstActivation replaces the program.
    ScoreWindow* addition() const { return program->additionScores.get(); }
    ScoreWindow* multiplication() const { return program->multiplicationScores.get(); }
};

// bound is the last row given to the ring, entries is how many additions are placed, and the last
// two columns are the rows of the final placement. For example, with a bound of 24 the 24th entry
// goes in row 24 and its blank wraps to row 1, while the 25th entry starts again in row 1 and
// blanks row 2.
void ScoresTest::ringWrapsAtItsBound_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lastEntryRow");
    QTest::addColumn<int>("lastBlankRow");

    QTest::newRow("first") << 24 << 1 << 1 << 2;
    QTest::newRow("23rd") << 24 << 23 << 23 << 24;
    QTest::newRow("24th blanks row 1") << 24 << 24 << 24 << 1;
    QTest::newRow("25th starts again") << 24 << 25 << 1 << 2;
    QTest::newRow("49th") << 24 << 49 << 1 << 2;
    // Before the first activation only four rows are used.
    QTest::newRow("4th before first activation") << 4 << 4 << 4 << 1;
    QTest::newRow("5th before first activation") << 4 << 5 << 1 << 2;
}

void ScoresTest::ringWrapsAtItsBound()
{
    QFETCH(int, bound);
    QFETCH(int, entries);
    QFETCH(int, lastEntryRow);
    QFETCH(int, lastBlankRow);

    ScoreRing ring;
    ring.setLastRow(static_cast<std::uint8_t>(bound));
    // Every data row places at least one entry, so this zero placement is always replaced before
    // it is compared.
    ScoreRing::Placement last {};
    for (int i = 0; i < entries; ++i)
        last = ring.advance(Operation::Addition);
    QCOMPARE(last.entryRow, lastEntryRow);
    // After this check, the multiplication ring is advanced for the first time, and its entry
    // landing in row 1 shows that the addition entries left it where it started.
    QCOMPARE(last.blankRow, lastBlankRow);
    // Multiplication's ring has not moved.
    QCOMPARE(ring.advance(Operation::Multiplication).entryRow, 1);
}

void ScoresTest::firstEntryFillsRowOneAndBlanksRowTwo()
{
    // Row 2 holds something that the blank must erase.
    multiplication()->setRow(2, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
    // The entry goes into row 1 and blanks row 2, wiping the "x" cells set above. The header row
    // and the addition grid must stay as they were.
    window->recordScore(Operation::Multiplication, QStringLiteral("AS"), QStringLiteral("6"), 42);

    QCOMPARE(RowOf(multiplication(), 1),
        (Row { QStringLiteral("42"), QStringLiteral("AS"), QStringLiteral("6") }));
    QCOMPARE(RowOf(multiplication(), 2), Blank);
    QCOMPARE(RowOf(multiplication(), 0),
        (Row { QStringLiteral("Score"), QStringLiteral("Inits"), QStringLiteral("Group") }));
    QCOMPARE(RowOf(addition(), 1), Blank);
}

// Scores 1 to 24 fill rows 1 to 24 in turn. After the 24th, the blank has wrapped to row 1, so the
// 25th entry lands there and blanks row 2, while rows 3 to 24 keep scores equal to their row
// numbers.
void ScoresTest::twentyFourRowsInARing()
{
    for (int seconds = 1; seconds <= 24; ++seconds)
        window->recordScore(
            Operation::Addition, window->pupilInitials(), QStringLiteral("5"), seconds);
    QCOMPARE(RowOf(addition(), 24).score, QStringLiteral("24"));
    QCOMPARE(RowOf(addition(), 1), Blank); // the first entry is gone

    window->recordScore(Operation::Addition, window->pupilInitials(), QStringLiteral("5"), 25);
    QCOMPARE(RowOf(addition(), 1).score, QStringLiteral("25"));
    QCOMPARE(RowOf(addition(), 2), Blank);
    // The 23 most recent entries and one empty row.
    for (int row = 3; row <= 24; ++row)
        QCOMPARE(RowOf(addition(), row).score, QString::number(row));
}

// The addition ring keeps its own position: score 31 goes in row 2 even though a multiplication
// entry came between the two additions.
void ScoresTest::ringsAdvanceIndependently()
{
    window->recordScore(Operation::Addition, window->pupilInitials(), QStringLiteral("5"), 30);
    window->recordScore(
        Operation::Multiplication, window->pupilInitials(), QStringLiteral("5"), 40);
    window->recordScore(Operation::Addition, window->pupilInitials(), QStringLiteral("5"), 31);

    QCOMPARE(RowOf(addition(), 1).score, QStringLiteral("30"));
    QCOMPARE(RowOf(addition(), 2).score, QStringLiteral("31"));
    QCOMPARE(RowOf(addition(), 3), Blank);
    QCOMPARE(RowOf(multiplication(), 1).score, QStringLiteral("40"));
    QCOMPARE(RowOf(multiplication(), 2), Blank);
}

void ScoresTest::unknownOperationGoesToAddition()
{
    // Values outside the enumeration, as a damaged operation would be.
    window->recordScore(
        static_cast<Operation>(2), window->pupilInitials(), QStringLiteral("5"), 50);
    // Both out-of-range values, 2 and -1, fill the next addition rows in order, and the
    // multiplication grid stays blank.
    window->recordScore(
        static_cast<Operation>(-1), window->pupilInitials(), QStringLiteral("5"), 51);
    QCOMPARE(RowOf(addition(), 1).score, QStringLiteral("50"));
    QCOMPARE(RowOf(addition(), 2).score, QStringLiteral("51"));
    QCOMPARE(RowOf(multiplication(), 1), Blank);
}

void ScoresTest::emptyGroupOrInitialsLeaveTheirCellEmpty()
{
    window->recordScore(Operation::Addition, QStringLiteral("AS"), QString(), 17);
    window->recordScore(Operation::Addition, QString(), QStringLiteral("6"), 18);
    // An empty QString compares equal to the empty cell text, so a missing group or missing
    // initials show as an empty cell rather than as any placeholder.
    QCOMPARE(RowOf(addition(), 1), (Row { QStringLiteral("17"), QStringLiteral("AS"), QString() }));
    QCOMPARE(RowOf(addition(), 2), (Row { QStringLiteral("18"), QString(), QStringLiteral("6") }));
}

void ScoresTest::finishedBatchIsEntered()
{
    // The batch starts at 5000 ticks. Just before the 20th answer the clock is moved 59900 ticks
    // on, and the entered score is 59, so the part below a whole thousand is dropped.
    seams->clock.ticks = 5000;
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    // Answers the one result box that comes up when the batch is finished.
    modals->once(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    for (int k = 1; k <= 20; ++k) {
        if (k == 20)
            seams->clock.ticks = 5000 + 59900;
        // value_or turns text that cannot be parsed into an empty Question, so the sign check
        // fails cleanly instead of the test stopping on an empty optional.
        const QString shown = problemLabel(window, k)->text();
        QCOMPARE(parseQuestion(shown).value_or(Question {}).sign, u'x');
        // A null widget sends the keys to whichever widget has focus, as typing would.
        QTest::keyClicks(static_cast<QWidget*>(nullptr), solve(shown));
    }
    QCOMPARE(window->batch().currentRow(), 0);

    // The test pupil of start-up: initials from Done, group from the dialog's box.
    QCOMPARE(RowOf(multiplication(), 1),
        (Row { QStringLiteral("59"), QStringLiteral("jT"), QStringLiteral("TST") }));
    QCOMPARE(RowOf(multiplication(), 2), Blank);
    QCOMPARE(RowOf(addition(), 1), Blank);
}

void ScoresTest::gridFollowsTheWindowWidth_data()
{
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("thirdColumn");

    // The grid is 40 narrower than the outer frame, and the third column is the outer width minus
    // 123, which is the 40 plus columns of 42 and 35 plus 6 more. For example, 324 gives a grid of
    // 284 and a third column of 201, while 100 would give -23 and is held at 0.
    QTest::newRow("design width") << 274 << 234 << 151;
    QTest::newRow("50 wider") << 324 << 284 << 201;
    QTest::newRow("30 narrower") << 244 << 204 << 121;
    QTest::newRow("exactly no third column") << 123 << 83 << 0;
    // Narrower still: the third column stays empty rather than negative.
    QTest::newRow("narrower than the first two") << 100 << 60 << 0;
}

void ScoresTest::gridFollowsTheWindowWidth()
{
    QFETCH(int, outerWidth);
    QFETCH(int, gridWidth);
    QFETCH(int, thirdColumn);

    for (ScoreWindow* scores : { addition(), multiplication() }) {
        // frame is the window decoration's width, so resizing the client to outerWidth minus frame
        // makes the whole frame exactly outerWidth wide.
        const int frame = scores->frameGeometry().width() - scores->width();
        scores->resize(outerWidth - frame, scores->height());
        QCOMPARE(scores->frameGeometry().width(), outerWidth);
        const QTableWidget* grid = control<QTableWidget>(scores, "StringGrid1");
        QCOMPARE(grid->width(), gridWidth);
        QCOMPARE(grid->columnWidth(0), 42);
        QCOMPARE(grid->columnWidth(1), 35);
        QCOMPARE(grid->columnWidth(2), thirdColumn);
        // Changing the width leaves the grid's height at 497.
        QCOMPARE(grid->height(), 497);
    }
}

void ScoresTest::layoutAfterFirstActivation_data() { addFirstActivationLayouts(); }

void ScoresTest::layoutAfterFirstActivation()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(QRect, main);
    QFETCH(QRect, addition);
    QFETCH(QRect, multiplication);
    // The running program is destroyed before its seams are replaced. A new program is then
    // started with the pixels per inch taken from this data row.
    program.reset();
    seams = std::make_unique<TestSeams>();
    seams->pixelsPerInch = pixelsPerInch;
    program = startProgram(*seams, *modals);

    QCOMPARE(program->mainWindow->frameGeometry(), main);
    QCOMPARE(this->addition()->frameGeometry(), addition);
    QCOMPARE(this->multiplication()->frameGeometry(), multiplication);
    for (ScoreWindow* scores : { this->addition(), this->multiplication() }) {
        const QTableWidget* grid = control<QTableWidget>(scores, "StringGrid1");
        // Both windows are held to the addition window's expected width, using the same 40 and 123
        // offsets as in gridFollowsTheWindowWidth. The 25 rows are the header and the 24 ring
        // rows.
        QCOMPARE(grid->width(), addition.width() - 40);
        QCOMPARE(grid->columnWidth(0), 42);
        QCOMPARE(grid->columnWidth(1), 35);
        QCOMPARE(grid->columnWidth(2), addition.width() - 123);
        QCOMPARE(grid->rowCount(), 25);
        QCOMPARE(grid->rowHeight(12), 18);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!scores->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(scores->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(scores->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }
    QCOMPARE(this->addition()->windowTitle(), QStringLiteral("Addition Scores"));
    QCOMPARE(this->multiplication()->windowTitle(), QStringLiteral("Multiplication Scores"));
}

void ScoresTest::multiplicationEntryBringsItsWindowForward()
{
    // Waits until the main window is active, so any later focus change comes only from the entries
    // below.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, HangBound);
    QList<QWindow*> activated;
    // The lambda captures the local list, and this local context object ends the connection when
    // the test returns, before the list is destroyed.
    QObject listening; // ends the connection with this test
    connect(qApp, &QGuiApplication::focusWindowChanged, &listening, [&activated](QWindow* focus) {
        // A null focus window, when no window has focus, is not counted.
        if (focus)
            activated << focus;
    });

    window->recordScore(Operation::Addition, window->pupilInitials(), QStringLiteral("5"), 20);
    QVERIFY(eventsHandled());
    // Once all pending events are handled, no activation has happened, which shows that an
    // addition entry does not bring its window forward.
    QVERIFY(activated.isEmpty());

    // Activations are handled in the order asked: had the addition's entry
    // asked for one, it would come before the multiplication's two.
    window->recordScore(
        Operation::Multiplication, window->pupilInitials(), QStringLiteral("5"), 21);
    // A multiplication entry activates its score window and then hands focus back to the main
    // window. The count is checked again after pending events so that a third activation would
    // also be caught.
    QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 2, HangBound);
    QCOMPARE(activated[0], multiplication()->windowHandle());
    QCOMPARE(activated[1], window->windowHandle());
    QVERIFY(eventsHandled());
    QCOMPARE(activated.size(), 2);
    QCOMPARE(QApplication::activeWindow(), window);
}

void ScoresTest::closeRequestIsRefused()
{
    for (ScoreWindow* scores : { addition(), multiplication() }) {
        // close() returns false when the window refuses the close event, and the window stays on
        // screen.
        QVERIFY(!scores->close());
        QVERIFY(scores->isVisible());
    }
}

// QTEST_MAIN builds the QApplication these widget tests need before running the slots.
QTEST_MAIN(ScoresTest)
#include "tst_scores.moc"
