// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's typing in the real main window, on the offscreen platform: the
// keystroke that completes an answer, from its key press delivered to the
// answer box to the row passed and the next box holding the focus, then the
// repaint that follows once the event loop runs; and a whole batch of twenty
// answers.
//
// Counts: BENCH_BATCHES batches of twenty rows (default 100), after one
// batch of warm-up. Prints four rows of the benchmark's table.
#include "Running.h"
#include "Stats.h"

#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Presses OK in the box that ends a batch as soon as its own event loop runs,
// so that no waiting of ours is counted as the program's time.
void AnswerEndOfBatchBox(QObject* context)
{
    QTimer::singleShot(0, context, [context] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::Ok)->click();
        else
            AnswerEndOfBatchBox(context);
    });
}

// Delivered to the focused box at once, with nothing else of the event loop.
void KeyPress(QChar digit) { QTest::keyPress(QApplication::focusWidget(), digit.toLatin1()); }
void KeyRelease(QChar digit) { QTest::keyRelease(QApplication::focusWidget(), digit.toLatin1()); }

// What the event loop does next: the repaint of all that changed.
void RunEventLoop() { QCoreApplication::processEvents(); }

struct Batch {
    bench::Spent total; // every key of the batch and the repaints after them
    bench::Spent end; // the last key of row 20 and all it sets off
    std::vector<bench::Spent> rows; // the key press that completes rows 1 to 19
    std::vector<bench::Spent> repaints; // the event loop's run after each of them
};

Batch TypeBatch(MainWindow* window)
{
    Batch batch;
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    for (int k = 1; k <= 20; ++k) {
        const QString answer = solve(problemLabel(window, k)->text());
        for (qsizetype i = 0; i < answer.size(); ++i) {
            const bool last = i == answer.size() - 1;
            if (last && k == 20)
                AnswerEndOfBatchBox(window);
            bench::Spent key = bench::Microseconds([&] { KeyPress(answer[i]); });
            if (last && k < 20) {
                if (window->batch().currentRow() != k + 1
                    || QApplication::focusWidget() != answerBox(window, k + 1))
                    bench::Fail("a right answer did not pass its row");
                batch.rows.push_back(key);
            }
            const bench::Spent repaint = bench::Microseconds(RunEventLoop);
            if (last && k < 20)
                batch.repaints.push_back(repaint);
            key += repaint;
            key += bench::Microseconds([&] { KeyRelease(answer[i]); });
            key += bench::Microseconds(RunEventLoop);
            batch.total += key;
            if (last && k == 20)
                batch.end = key;
        }
    }
    if (window->batch().inBatch())
        bench::Fail("the batch did not end at row 20");
    return batch;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::UseOffscreenPlatform();
    QApplication application(argc, argv);
    const int batches = bench::Count("BENCH_BATCHES", 100);

    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    if (window->firstActivationPending())
        bench::Fail("the program did not reach its main window");

    TypeBatch(window); // warm-up: the first drawing of every row
    std::vector<double> rowsWall, rowsCpu, repaintsWall, totals, ends;
    for (int b = 0; b < batches; ++b) {
        const Batch batch = TypeBatch(window);
        for (const bench::Spent& row : batch.rows) {
            rowsWall.push_back(row.wall);
            rowsCpu.push_back(row.cpu);
        }
        for (const bench::Spent& repaint : batch.repaints)
            repaintsWall.push_back(repaint.wall);
        totals.push_back(batch.total.wall / 1000);
        ends.push_back(batch.end.wall / 1000);
    }

    auto medianAndP99 = [](const std::vector<double>& samples) {
        return bench::Format("%.0f", bench::Median(samples)) + " / **"
            + bench::Format("%.0f", bench::Percentile(samples, 0.99)) + "**";
    };
    bench::PrintRow("Keystroke that passes a row, to the next box focused, µs: median / 99th "
                    "pct. of "
            + std::to_string(rowsWall.size()) + " rows",
        medianAndP99(rowsWall), "—", "99th pct. < 1000");
    bench::PrintRow("The same keystroke, processor time of the program's thread, µs",
        medianAndP99(rowsCpu), "—", "—");
    bench::PrintRow("The repaint after it (the event loop's next run), µs",
        medianAndP99(repaintsWall), "—", "—");
    bench::PrintRow("Whole batch, twenty answers typed, ms in the program: median (max) of "
            + std::to_string(batches)
            + " batches; of it the last key (score, message, log "
              "record), median",
        bench::Format("%.1f", bench::Median(totals)) + " ("
            + bench::Format("%.1f", *std::max_element(totals.begin(), totals.end())) + "); "
            + bench::Format("%.1f", bench::Median(ends)),
        "—", "—");
    return 0;
}
