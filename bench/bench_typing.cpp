// A pupil's typing in the real main window, on the offscreen platform: the
// keystroke that completes an answer, from its key press, delivered through
// the window system as a real one is, to the row passed, the next box holding
// the focus and the window repainted; and a whole batch of twenty answers.
//
// Counts: BENCH_BATCHES batches of twenty rows (default 100), after one
// batch of warm-up. Prints three rows of the benchmark's table.
#include "Running.h"
#include "Stats.h"

#include "app/KXB36u1.h"
#include "app/Program.h"
#include "support/TestSupport.h"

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

void KeyPress(QChar digit) { QTest::keyPress(static_cast<QWidget*>(nullptr), digit.toLatin1()); }
void KeyRelease(QChar digit) { QTest::keyRelease(static_cast<QWidget*>(nullptr), digit.toLatin1()); }

struct Batch {
    bench::Spent total;              // every key press and release of the batch
    bench::Spent end;                // the last key of row 20 and all it sets off
    std::vector<bench::Spent> rows;  // the key press that completes rows 1 to 19
};

Batch TypeBatch(TKXB36f1* window)
{
    Batch batch;
    QTest::mouseClick(window->buGo, Qt::LeftButton);
    for (int k = 1; k <= 20; ++k) {
        const QString answer = solve(window->la[k]->text());
        for (qsizetype i = 0; i < answer.size(); ++i) {
            const bool last = i == answer.size() - 1;
            if (last && k == 20)
                AnswerEndOfBatchBox(window);
            // Delivered to the focused window, after which QTest lets the event
            // loop run until it is idle: the repaint is part of the keystroke.
            bench::Spent key = bench::Microseconds([&] { KeyPress(answer[i]); });
            if (last && k < 20) {
                if (window->CurrentRow != k + 1 || QApplication::focusWidget() != window->e[k + 1])
                    bench::Fail("a right answer did not pass its row");
                batch.rows.push_back(key);
            }
            key += bench::Microseconds([&] { KeyRelease(answer[i]); });
            batch.total += key;
            if (last && k == 20)
                batch.end = key;
        }
    }
    if (!window->SetFinished)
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
    TKXB36f1* window = program->KXB36f1.get();
    if (window->FirstActivation)
        bench::Fail("the program did not reach its main window");

    TypeBatch(window); // warm-up: the first drawing of every row
    std::vector<double> rowsWall, rowsCpu, totals, ends;
    for (int b = 0; b < batches; ++b) {
        const Batch batch = TypeBatch(window);
        for (const bench::Spent& row : batch.rows) {
            rowsWall.push_back(row.wall);
            rowsCpu.push_back(row.cpu);
        }
        totals.push_back(batch.total.wall / 1000);
        ends.push_back(batch.end.wall / 1000);
    }

    auto medianAndP99 = [](const std::vector<double>& samples) {
        return bench::Format("%.0f", bench::Median(samples)) + " / **"
            + bench::Format("%.0f", bench::Percentile(samples, 0.99)) + "**";
    };
    bench::PrintRow("Keystroke that passes a row, to the next box focused and the window "
                    "repainted, µs: median / 99th pct. of "
            + std::to_string(rowsWall.size()) + " rows",
        medianAndP99(rowsWall), "—", "99th pct. < 1000");
    bench::PrintRow("The same keystroke, processor time of the program's thread, µs",
        medianAndP99(rowsCpu), "—", "—");
    bench::PrintRow("Whole batch, twenty answers typed, ms in the program: median (max) of "
            + std::to_string(batches) + " batches; of it the last key (score, message, log "
            "record), median",
        bench::Format("%.1f", bench::Median(totals)) + " ("
            + bench::Format("%.1f", *std::max_element(totals.begin(), totals.end())) + "); "
            + bench::Format("%.1f", bench::Median(ends)),
        "—", "—");
    return 0;
}
