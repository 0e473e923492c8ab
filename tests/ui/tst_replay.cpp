// SPDX-License-Identifier: GPL-3.0-or-later
// Replays seeded random sessions at the keyboard (typing, Enter, Backspace,
// hint timer ticks, "Go!", the operation, "Change User", the pupil dialog,
// Quit answered No) and compares everything the program shows and writes
// after each step with the traces recorded in replay/traces.txt: each row,
// the buttons, the focus, the hint timer, every message, the score grids and
// the results log's bytes.
//
// KXB36_RECORD_TRACES=1 records the traces afresh instead of comparing.
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Seeds 1 to SequenceCount each replay one session and give one line of the traces file. When
// comparing, the file must hold exactly this many seeds, or the test fails before any session
// runs.
constexpr int SequenceCount = 48;
// Each session runs this many steps, and each step adds one digest to its line in the traces file.
constexpr int StepsPerSequence = 240;
// Only this many hex characters of each SHA-1 are kept, so 8 gives 32 bits per step. Changing it
// makes every recorded digest differ.
constexpr int DigestLength = 8;

// The text of "laGo" that marks a running batch. step() reads it to choose between the InBatch and
// Idle tables, and countCoverage() looks for it in snapshots.
const QString BatchLook = QStringLiteral("There is no penalty for mistakes.");

enum class Action {
    TypeAnswer,
    TypeDigit,
    TypeOther,
    Backspace,
    Enter,
    EnterThenAbandon,
    Tick,
    Go,
    OtherOperation,
    SameOperation,
    ChangeUser,
    QuitAnsweredNo,
};

// The returned text goes into the failure report and the step's result. countCoverage() finds
// abandoned batches by the substring "Change User", which matches both ChangeUser and
// EnterThenAbandon, so renaming either changes that count.
const char* ActionName(Action action)
{
    switch (action) {
    case Action::TypeAnswer:
        return "type the answer";
    case Action::TypeDigit:
        return "type a digit";
    case Action::TypeOther:
        return "type another character";
    case Action::Backspace:
        return "Backspace";
    case Action::Enter:
        return "Enter";
    case Action::EnterThenAbandon:
        return "Enter, then Change User answered No";
    case Action::Tick:
        return "hint timer tick";
    case Action::Go:
        return "Go!";
    case Action::OtherOperation:
        return "the other operation";
    case Action::SameOperation:
        return "the chosen operation again";
    case Action::ChangeUser:
        return "Change User";
    case Action::QuitAnsweredNo:
        return "Quit answered No";
    }
    return "?";
}

// A weight is relative to the sum of its table, not a percentage. In InBatch the weights add up to
// 98, so TypeAnswer is picked 55 times in 98.
struct Weighted {
    Action action;
    int weight;
};

// What a pupil does: mostly answers during a batch, mostly "Go!" between.
const std::vector<Weighted> InBatch = { { Action::TypeAnswer, 55 }, { Action::TypeDigit, 10 },
    { Action::TypeOther, 4 }, { Action::Backspace, 4 }, { Action::Enter, 7 },
    { Action::EnterThenAbandon, 1 }, { Action::Tick, 12 }, { Action::Go, 1 },
    { Action::OtherOperation, 1 }, { Action::ChangeUser, 2 }, { Action::QuitAnsweredNo, 1 } };
// Between batches "Go!" weighs 40 of 91. EnterThenAbandon never comes up here, and SameOperation
// only comes up here.
const std::vector<Weighted> Idle = { { Action::TypeAnswer, 4 }, { Action::TypeDigit, 4 },
    { Action::TypeOther, 2 }, { Action::Backspace, 2 }, { Action::Enter, 4 }, { Action::Tick, 8 },
    { Action::Go, 40 }, { Action::OtherOperation, 12 }, { Action::SameOperation, 2 },
    { Action::ChangeUser, 10 }, { Action::QuitAnsweredNo, 3 } };

// Draws one number below the total weight and walks the table, subtracting each weight until the
// pick falls inside one. With InBatch, a pick of 60 passes TypeAnswer (55), leaves 5, and lands on
// TypeDigit (10). The table order and weights are therefore part of every recorded trace.
Action Choose(QRandomGenerator& random, const std::vector<Weighted>& table)
{
    int total = 0;
    for (const Weighted& entry : table)
        total += entry.weight;
    int pick = random.bounded(total);
    for (const Weighted& entry : table) {
        if (pick < entry.weight)
            return entry.action;
        pick -= entry.weight;
    }
    return table.back().action;
}

// Returns the first top-level widget whose objectName matches, or nullptr. Callers use it for the
// main window, the pupil dialog and the score grids without checking for null.
QWidget* TopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// Two characters: "v" or "-" for visible, then "e" or "-" for enabled. So "v-" is a widget that is
// shown but disabled, which the empty-preview pattern in countCoverage() relies on.
QString Flags(const QWidget* widget)
{
    return QStringLiteral("%1%2")
        .arg(widget->isVisible() ? 'v' : '-')
        .arg(widget->isEnabled() ? 'e' : '-');
}

// Coverage of one run, reported at its end.
struct Coverage {
    int steps = 0;
    int finishedBatches = 0;
    int abandonedBatches = 0;
    int carryOvers = 0;
    // Indexed by currentRow(): 0 between batches, 1 to 20 for the batch's rows.
    int ticksOnRow[21] = {};
};

// All the randomness comes from random_, and seams_.seed is given the same seed. A seed therefore
// replays the same steps against the same program each time, which is what makes the digests
// comparable.
class Session {
public:
    Session(quint32 seed, Coverage& coverage)
        : random_(seed)
        , coverage_(coverage)
    {
        seams_.seed = seed;
        // These messages are answered with OK every time they appear, so no step stays blocked in
        // one of them.
        modals_.always(messageStartingWith(QStringLiteral("The computer thinks")),
            [](QWidget* box) { press(box, QMessageBox::Ok); });
        modals_.always(messageStartingWith(QStringLiteral("It took")),
            [](QWidget* box) { press(box, QMessageBox::Ok); });
        modals_.always(messageStartingWith(QStringLiteral("If you want to give")),
            [](QWidget* box) { press(box, QMessageBox::Ok); });
        // Now and then the first pupil leaves the dialog with Quit.
        queuePupil(random_.bounded(6) == 0 ? 2 : 0);
        // The program is built from this session's seams, so its clock, seed and log folder are
        // the ones step() and snapshot() use.
        program_ = std::make_unique<Program>(seams_.seams());
        program_->run();
        main_ = TopLevel(QStringLiteral("KXB36f1"));
        (void)QTest::qWaitFor([this] { return modals_.answered() >= 2; }, HangBound);
        settle();
    }

    ~Session()
    {
        // The program goes first; the posted DeferredDelete events are delivered only after it.
        program_.reset();
        // Windows deleted later must be gone before the next session starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs one step and returns what was done.
    QString step()
    {
        // Both clocks move by 0 to 2999 before the action is chosen. These two draws come first in
        // every step, so reordering them changes every later choice.
        seams_.clock.ticks += random_.bounded(3000);
        seams_.clock.now = seams_.clock.now.addMSecs(random_.bounded(3000));
        const bool inBatch = control<QLabel>(main_, "laGo")->text() == BatchLook;
        const Action action = Choose(random_, inBatch ? InBatch : Idle);
        QString done = QLatin1String(ActionName(action));
        switch (action) {
        case Action::TypeAnswer: {
            // currentRow() is 0 between batches. In that case one of rows 1 to 4 is solved
            // instead, so the answer is typed into whatever has focus.
            const int row = currentRow(static_cast<MainWindow*>(main_));
            const int shown = row == 0 ? 1 + random_.bounded(4) : row;
            // A pupil who sees a wrong answer in the box takes it back first.
            if (row != 0) {
                const auto* box = answerBox(main_, row);
                // One Backspace per character in the box; the loop stops early if the box is
                // hidden.
                for (qsizetype i = box->text().size(); i > 0 && box->isVisible(); --i)
                    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
            }
            type(solve(problemLabel(main_, shown)->text()));
            break;
        }
        case Action::TypeDigit:
            type(QString::number(random_.bounded(10)));
            break;
        case Action::TypeOther: {
            static const QString others = QStringLiteral("aQqx-. +");
            type(others.at(random_.bounded(int(others.size()))));
            break;
        }
        case Action::Backspace:
            // With a null widget, QTest delivers the key to the focus widget, as a real keyboard
            // would.
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
            break;
        case Action::Enter:
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
            break;
        case Action::EnterThenAbandon:
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
            changeUser(inBatch, 1);
            break;
        case Action::Tick:
            // A stopped timer never ticks.
            if (hintTimer()->isActive()) {
                ++coverage_.ticksOnRow[currentRow(static_cast<MainWindow*>(main_))];
                // The timeout signal is emitted directly; no real time passes and the timer is not
                // restarted.
                QMetaObject::invokeMethod(hintTimer(), "timeout");
            }
            break;
        case Action::Go:
            QTest::mouseClick(control(main_, "buGo"), Qt::LeftButton);
            break;
        case Action::OtherOperation:
        case Action::SameOperation: {
            const bool addition = control<QAbstractButton>(main_, "rbAdd")->isChecked();
            // Worked example: addition checked and OtherOperation gives true != true, which is
            // false, so rbMult is clicked. SameOperation with addition checked gives false !=
            // true, which is true, so rbAdd is clicked.
            const bool chooseAddition = (action == Action::OtherOperation) != addition;
            QWidget* radio = control(
                main_, chooseAddition ? QStringLiteral("rbAdd") : QStringLiteral("rbMult"));
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            break;
        }
        case Action::ChangeUser: {
            // Draws 0 to 2 answer Yes (3 in 10), 3 to 7 answer No (5 in 10), and 8 or 9 close the
            // question (2 in 10).
            const int answer = random_.bounded(10);
            done += answer < 3 ? QLatin1String(", Yes")
                : answer < 8   ? QLatin1String(", No")
                               : QLatin1String(", closed");
            changeUser(inBatch, answer < 3 ? 0 : answer < 8 ? 1 : 2);
            break;
        }
        case Action::QuitAnsweredNo:
            // The rule is queued before the click so the modal question finds it.
            modals_.once(messageStartingWith(QStringLiteral("Do not close")),
                [](QWidget* box) { press(box, QMessageBox::No); });
            QTest::mouseClick(control(main_, "buQuit"), Qt::LeftButton);
            break;
        }
        // Once-rules queued in this step but not used are dropped here, so they cannot answer a
        // message in a later step.
        modals_.dropUnusedOnceRules();
        settle();
        // No real time passes between steps: the hint timer ticks only when told.
        if (auto* timer = hintTimer(); timer->isActive())
            timer->start();
        return done;
    }

    // Everything a pupil or a teacher can see after a step, one line each.
    QString snapshot()
    {
        QStringList lines;
        for (int k = 1; k <= 20; ++k) {
            auto* label = problemLabel(main_, k);
            auto* box = answerBox(main_, k);
            lines << QStringLiteral("row %1: %2 [%3] %4 [%5]")
                         .arg(k)
                         .arg(Flags(label), label->text(), Flags(box), box->text());
        }
        // Cast without a check; main_ is the window found by the name "KXB36f1".
        lines << QStringLiteral("current row: %1").arg(currentRow(static_cast<MainWindow*>(main_)));
        for (const char* name : { "buGo", "buChangeUser", "buQuit", "rbAdd", "rbMult" }) {
            auto* button = control<QAbstractButton>(main_, QLatin1String(name));
            lines << QStringLiteral("%1: %2%3")
                         .arg(QLatin1String(name), Flags(button),
                             button->isChecked() ? QStringLiteral(" checked") : QString());
        }
        for (const char* name : { "laGo", "laUser", "laGrp", "laMSB" })
            lines << QStringLiteral("%1: %2").arg(
                QLatin1String(name), control<QLabel>(main_, QLatin1String(name))->text());
        lines << QStringLiteral("paChangeUser: %1").arg(Flags(control(main_, "paChangeUser")));
        lines << QStringLiteral("hint timer: %1")
                     .arg(hintTimer()->isActive() ? QStringLiteral("running")
                                                  : QStringLiteral("stopped"));
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* active = QApplication::activeWindow();
        lines << QStringLiteral("focus: %1 in %2, active window %3")
                     .arg(focus ? focus->objectName() : QStringLiteral("none"),
                         focus ? focus->window()->objectName() : QStringLiteral("none"),
                         active ? active->objectName() : QStringLiteral("none"));

        // The pupil dialog is looked up even when it is hidden, and its boxes are read through it.
        // Its visibility shows only in Flags().
        QWidget* dialog = TopLevel(QStringLiteral("KXB36f2"));
        QStringList boxes;
        for (const char* name : { "eFNam", "eSNam", "eGrp", "eAge", "eDOM" })
            boxes << control<QLineEdit>(dialog, QLatin1String(name))->text();
        lines << QStringLiteral("pupil dialog: %1 %2 done %3")
                     .arg(Flags(dialog), boxes.join(QLatin1Char('|')),
                         Flags(control(dialog, "buDone")));

        // Every cell must have an item, since its text is read without a null check.
        for (const char* name : { "KXB36FMultScores", "KXB36fAdditScores" }) {
            auto* grid = control<QTableWidget>(
                TopLevel(QLatin1String(name)), QStringLiteral("StringGrid1"));
            QStringList cells;
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    cells << grid->item(row, column)->text();
            lines << QStringLiteral("%1: %2").arg(
                QLatin1String(name), cells.join(QLatin1Char('|')));
        }

        const QStringList& seen = modals_.seen();
        // Only messages that appeared since the last snapshot are listed, so each message belongs
        // to the step that brought it. countCoverage() relies on this to count each finished batch
        // once.
        for (qsizetype i = messagesShown_; i < seen.size(); ++i)
            lines << QStringLiteral("message: ") + seen.at(i);
        messagesShown_ = seen.size();
        // Unlike seen messages, unexpected ones are listed again in every snapshot once they
        // occur.
        for (const QString& text : modals_.unexpected())
            lines << QStringLiteral("unexpected: ") + text;

        QFile log(seams_.logFolder.filePath(QStringLiteral("KXB36Data.txt")));
        // "none" stands for a log file that cannot be opened, which is the case before anything
        // has been written.
        const QByteArray bytes = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("none");
        // Every byte except space and '^' is percent-encoded, so a CRLF shows as %0D%0A and the
        // whole log stays on one line of the snapshot.
        lines << QStringLiteral("log: ") + QString::fromLatin1(bytes.toPercentEncoding(" ^"));
        return lines.join(QLatin1Char('\n'));
    }

    void countCoverage(const QString& before, const QString& after, const QString& done)
    {
        ++coverage_.steps;
        // Each "It took" message appears in only one snapshot, so no batch is counted twice.
        const int finished = after.count(QStringLiteral("message: It took"));
        coverage_.finishedBatches += finished;
        const bool wasInBatch = before.contains(QStringLiteral("laGo: ") + BatchLook);
        const bool isInBatch = after.contains(QStringLiteral("laGo: ") + BatchLook);
        // A batch counts as abandoned when the batch text is gone, no "It took" message came, and
        // the step went through Change User.
        if (wasInBatch && !isInBatch && finished == 0
            && done.contains(QLatin1String("Change User")))
            ++coverage_.abandonedBatches;
        // A preview whose boxes were emptied by an Enter typed before it.
        static const QRegularExpression emptyPreviewBox(
            QStringLiteral("^row 1: [^\n]*\\] v- \\[\\]$"), QRegularExpression::MultilineOption);
        // Only counted on the step where such a row 1 first appears: box visible but disabled
        // ("v-") and empty.
        if (!isInBatch && after.contains(emptyPreviewBox) && !before.contains(emptyPreviewBox))
            ++coverage_.carryOvers;
    }

private:
    // Sends the keys to the focus widget, like the single key clicks in step().
    void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }

    // Looked up by the name "Timer1" on each call. The result is used without a null check.
    QTimer* hintTimer() const { return main_->findChild<QTimer*>(QStringLiteral("Timer1")); }

    // answer: 0 Yes, 1 No, 2 the box closed.
    void changeUser(bool inBatch, int answer)
    {
        if (inBatch)
            modals_.once(
                messageStartingWith(QStringLiteral("It would be better")), [answer](QWidget* box) {
                    if (answer == 0)
                        press(box, QMessageBox::Yes);
                    else if (answer == 1)
                        press(box, QMessageBox::No);
                    else
                        box->close();
                });
        queuePupil(random_.bounded(20));
        QTest::mouseClick(control(main_, "buChangeUser"), Qt::LeftButton);
    }

    // choice: 0 to 12 the test pupil, 13 to 16 a pupil typed in full, 17 and up Quit.
    void queuePupil(int choice)
    {
        // With queuePupil(random_.bounded(20)), 0 to 12 picks the test pupil (13 in 20), 13 to 16
        // picks a typed pupil (4 in 20), and 17 to 19 picks Quit (3 in 20).
        if (choice <= 12) {
            modals_.once(isPupilDialog, enterTestPupil);
        } else if (choice <= 16) {
            static const QStringList first
                = { QStringLiteral("Alex"), QStringLiteral("Sam"), QStringLiteral("Jo") };
            static const QStringList last = { QStringLiteral("Smith"), QStringLiteral("Lee") };
            // The elements of a braced initializer are evaluated left to right. The six draws
            // therefore happen in a fixed order, and a seed gives the same pupil everywhere.
            PupilEntry pupil { first.at(random_.bounded(int(first.size()))),
                last.at(random_.bounded(int(last.size()))), QString::number(3 + random_.bounded(4)),
                QString::number(1 + random_.bounded(35)), random_.bounded(13),
                QString::number(6 + random_.bounded(10)) };
            modals_.once(isPupilDialog, [pupil](QWidget* dialog) { enterPupil(dialog, pupil); });
        } else {
            modals_.once(isPupilDialog, [](QWidget* dialog) {
                QTest::mouseClick(
                    dialog->findChild<QWidget*>(QStringLiteral("Button1")), Qt::LeftButton);
            });
        }
    }

    // Three rounds of processEvents also deliver events posted while earlier ones were handled.
    // Timers are not waited for.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QRandomGenerator random_;
    Coverage& coverage_;
    TestSeams seams_;
    ModalDriver modals_;
    std::unique_ptr<Program> program_;
    QWidget* main_ = nullptr;
    // How many entries of modals_.seen() earlier snapshots have already listed.
    qsizetype messagesShown_ = 0;
};

// The first DigestLength hex characters of the SHA-1 of the snapshot's UTF-8 bytes.
QString Digest(const QString& snapshot)
{
    return QString::fromLatin1(QCryptographicHash::hash(snapshot.toUtf8(), QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(DigestLength));
}

// One line per session: its seed, then the digest after each step.
QMap<quint32, QStringList> ReadTraces(const QString& path)
{
    QMap<quint32, QStringList> traces;
    QFile file(path);
    // A missing file gives an empty map. When comparing, this fails the size check; when
    // recording, it means no session is reported as changed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return traces;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '));
        const quint32 seed = fields.takeFirst().toUInt();
        // A repeated seed replaces the earlier line. The remaining fields, split on single spaces,
        // are the digests in step order.
        traces.insert(seed, fields);
    }
    return traces;
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void tracesReplayStepByStep();
};

void ReplayTest::tracesReplayStepByStep()
{
    const bool recording = qEnvironmentVariableIntValue("KXB36_RECORD_TRACES") == 1;
    // KXB36_TRACES is a path given at build time; the same file is read here and rewritten when
    // recording.
    const QString path = QStringLiteral(KXB36_TRACES);
    const QMap<quint32, QStringList> recorded = ReadTraces(path);
    if (!recording)
        QVERIFY2(recorded.size() == SequenceCount, qPrintable(path));

    Coverage coverage;
    QStringList written;
    int changedSteps = 0;
    for (quint32 seed = 1; seed <= SequenceCount; ++seed) {
        // Built and destroyed once per seed, so each session starts with a fresh program and fresh
        // seams.
        Session session(seed, coverage);
        QStringList digests;
        // Taken before the first step, so messages from startup are listed here and not counted
        // against step 0.
        QString before = session.snapshot();
        bool reported = false;
        for (int step = 0; step < StepsPerSequence; ++step) {
            const QString done = session.step();
            const QString after = session.snapshot();
            session.countCoverage(before, after, done);
            digests << Digest(after);
            // value() gives an empty string for a seed or step the file lacks, so missing entries
            // count as differences.
            if (recorded.value(seed).value(step) != digests.last()) {
                const QString report
                    = QStringLiteral("session %1, step %2 (%3) differs from the recorded trace.\n"
                                     "Before the step:\n%4\n\nAfter it:\n%5")
                          .arg(seed)
                          .arg(step)
                          .arg(done, before, after);
                // When comparing, the first differing step ends the whole test, and its report
                // shows both snapshots.
                if (!recording)
                    QFAIL(qPrintable(report));
                // Recording afresh: say where each session first changed.
                ++changedSteps;
                // When recording, each session reports only its first changed step, and only if
                // the seed had a recorded trace.
                if (!reported && recorded.contains(seed))
                    qInfo("%s", qPrintable(report.section(QLatin1Char('\n'), 0, 0)));
                reported = true;
            }
            before = after;
        }
        written << QString::number(seed) + QLatin1Char(' ') + digests.join(QLatin1Char(' '));
    }
    if (recording)
        qInfo("%d steps differ from the traces recorded before", changedSteps);

    // ticksOnRow[0] counts ticks between batches, when currentRow() is 0.
    qInfo("%d sessions, %d steps: %d batches finished, %d abandoned, %d previews emptied by an "
          "Enter; hint timer ticks on row 1: %d, row 10: %d, row 20: %d, between batches: %d",
        SequenceCount, coverage.steps, coverage.finishedBatches, coverage.abandonedBatches,
        coverage.carryOvers, coverage.ticksOnRow[1], coverage.ticksOnRow[10],
        coverage.ticksOnRow[20], coverage.ticksOnRow[0]);

    if (recording) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        file.write("# Seed of each session, then a digest of what the program showed and wrote\n"
                   "# after each step. Recorded with KXB36_RECORD_TRACES=1 ctest -R tst_replay.\n");
        // Lines are written in seed order, each ending in a newline, after the two '#' lines that
        // ReadTraces() skips.
        file.write(written.join(QLatin1Char('\n')).toLatin1() + '\n');
    }
}

QTEST_MAIN(ReplayTest)
#include "tst_replay.moc"
