// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "common/ClockWarning.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>

// The two QTemporaryDir members each create a fresh, empty folder for this test, removed again
// when the TestSeams is destroyed.
TestSeams::TestSeams() = default;

// Builds the Seams handed to Program. The clock and the screen density are read back through this
// object at each call, so the TestSeams must outlive the program that holds them;
// ProgramTest::cleanup resets program before seams for this reason.
Seams TestSeams::seams()
{
    Seams result;
    // A test that later moves clock.ticks or clock.now is seen by the program at its next call,
    // with no restart.
    result.tickCount = [this] { return clock.ticks; };
    result.now = [this] { return clock.now; };
    result.randomSeed = seed;
    // The settings file and the cache folder sit inside this same folder, so one temporary folder
    // holds everything the program writes except its locks.
    result.logFolder = logFolder.path();
    // No system-wide settings unless a test writes them there.
    result.settingsFile = logFolder.filePath(QStringLiteral("system-kxb36.conf"));
    result.hostName = QStringLiteral("room4-pc1");
    result.lockFolder = lockFolder.path();
    result.screenPixelsPerInch = [this] { return pixelsPerInch; };
    result.practiceMode = practiceMode;
    result.cacheFolder = logFolder.filePath(QStringLiteral("cache"));
    return result;
}

ModalDriver::ModalDriver()
{
    // At 10 ms a poll, the limit of 300 polls in poll() leaves an unanswered box open for about
    // three seconds, longer when the event loop is busy.
    timer_.setInterval(10);
    // Polls run only while an event loop turns, such as a modal exec() or a QTest wait, which is
    // when the code under test sits in a box.
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::once(Match match, Action action)
{
    // Appended, so rules added earlier are tried first; a test's own rules come before the
    // standing ones that startProgram adds after them.
    rules_.push_back({ std::move(match), std::move(action), true });
}

void ModalDriver::always(Match match, Action action)
{
    rules_.push_back({ std::move(match), std::move(action), false });
}

void ModalDriver::dropUnusedOnceRules()
{
    // Once rules are removed as soon as they answer, so any still here have never matched;
    // dropping them keeps one from answering a later, unrelated box.
    std::erase_if(rules_, [](const Rule& rule) { return rule.once; });
}

namespace {

// Closes a box no rule answered, so that the code waiting on it goes on.
void Dismiss(QWidget* modal)
{
    // reject() ends a dialog's exec() with Rejected; any other modal widget is simply closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // The property marks a showing already answered, so a box that stays visible across polls
    // while its action works is not answered twice.
    if (!modal || !modal->isVisible() || modal->property("answeredByTest").toBool())
        return;
    // Only the first matching rule, in the order added, answers the box.
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if (!rule->match(modal))
            continue;
        modal->setProperty("answeredByTest", true);
        ++answered_;
        // A dialog shown again later (the pupil dialog) is a new showing to answer.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            connect(
                dialog, &QDialog::finished, dialog,
                [dialog] { dialog->setProperty("answeredByTest", QVariant()); },
                Qt::SingleShotConnection);
        // The text is taken before the action runs, while the box still exists.
        if (isMessageBox(modal))
            seen_ << messageText(modal);
        // Copied first, since erasing the rule destroys its action before it would be called.
        Action action = rule->action;
        if (rule->once)
            rules_.erase(rule);
        // A box was answered, so the count toward the unanswered-box timeout starts over with the
        // next one.
        waiting_ = nullptr;
        // The action may destroy the box; the QPointer then turns null, and Dismiss is not called
        // on it.
        const QPointer<QWidget> answered = modal;
        action(modal);
        // An action that failed the test (a button or control not found)
        // leaves the box open; closed, it lets the test end with its failure.
        if (QTest::currentTestFailed() && answered && answered->isVisible())
            Dismiss(answered);
        // At most one box is answered per poll.
        return;
    }
    // No rule matched. The count runs only while the same box stays unanswered from poll to poll;
    // on the 301st such poll it is recorded and closed.
    if (waiting_ != modal) {
        waiting_ = modal;
        waitedPolls_ = 0;
    } else if (++waitedPolls_ > 300) {
        unexpected_ << (isMessageBox(modal) ? messageText(modal) : modal->objectName());
        // Marked so that later polls skip it while it closes instead of counting it again.
        modal->setProperty("answeredByTest", true);
        Dismiss(modal);
    }
}

bool isMessageBox(QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; }

ModalDriver::Match messageStartingWith(const QString& start)
{
    // An empty start matches every message box, since any text starts with the empty string.
    return [start](QWidget* modal) {
        return isMessageBox(modal) && messageText(modal).startsWith(start);
    };
}

void press(QWidget* box, QMessageBox::StandardButton button)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    QAbstractButton* pressed = messageBox ? messageBox->button(button) : nullptr;
    // Covers both a widget that is no message box and a box without that button; the failed test
    // then leaves the box to poll(), which dismisses it.
    if (!pressed) {
        QTest::qFail(qPrintable(QStringLiteral("no button %1 on the box %2")
                                    .arg(int(button))
                                    .arg(box ? box->objectName() : QString())),
            __FILE__, __LINE__);
        return;
    }
    pressed->click();
}

QString messageText(QWidget* box)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    return messageBox ? messageBox->text() : QString();
}

// Matched by objectName alone, so a dialog of any class with that name counts.
bool isPupilDialog(QWidget* modal) { return modal->objectName() == QLatin1String("KXB36f2"); }

void enterTestPupil(QWidget* dialog)
{
    // Only the first name is typed; the dialog's other fields keep whatever they already hold.
    QTest::keyClicks(control<QLineEdit>(dialog, "eFNam"), QStringLiteral("jyw"));
    QTest::mouseClick(control<QPushButton>(dialog, "buDone"), Qt::LeftButton);
}

void typeKeys(const QString& text)
{
    // Example: "aü" sends "a" through keyClicks, then "ü" (U+00FC) as key U+00DC, the code of "Ü",
    // with "ü" as its text.
    for (const QChar letter : text) {
        // ASCII characters go through keyClicks, which maps them to keys itself.
        if (letter.unicode() < 0x80) {
            QTest::keyClicks(static_cast<QWidget*>(nullptr), QString(letter));
            continue;
        }
        // QTest knows only ASCII keys. A keyboard sends a letter such as "ü"
        // as its own key, whose code is the capital's, with the letter as text.
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(
            QTest::Press, static_cast<QWidget*>(nullptr), key, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(
            QTest::Release, static_cast<QWidget*>(nullptr), key, QString(letter), Qt::NoModifier);
    }
}

void enterPupil(QWidget* dialog, const PupilEntry& pupil)
{
    auto child = [dialog](const QString& name) { return control<QWidget>(dialog, name); };
    // Radio buttons are clicked near their circle, inside the clickable area.
    auto clickRadio = [](QWidget* radio) {
        // x = 8 pixels lands on the circle at the left edge; a click at the centre could miss the
        // clickable area.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    };
    auto typeInto = [](QWidget* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        // Ctrl+A selects what the box already holds, so the typed text replaces it rather than
        // being appended.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
        // Backspace on the selection empties the box; an empty string would otherwise change
        // nothing.
        if (text.isEmpty())
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
        else
            typeKeys(text);
    };

    // Typed keys reach the dialog once it is the active window.
    if (!QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
        qWarning("enterPupil: the pupil dialog never became active");
    typeInto(child(QStringLiteral("eFNam")), pupil.firstName);
    typeInto(child(QStringLiteral("eSNam")), pupil.surname);
    typeInto(child(QStringLiteral("eGrp")), pupil.group);
    typeInto(child(QStringLiteral("eDOM")), pupil.day);
    // Example: month 3 clicks "rbM3"; month 0 clicks nothing.
    if (pupil.month != 0)
        clickRadio(child(QStringLiteral("rbM%1").arg(pupil.month)));
    const int age = pupil.age.toInt();
    // The age must also read back unchanged. Example: "9" clicks rbAge9, while "09" (toInt gives
    // 9, but "9" differs), "15" and "abc" (toInt gives 0) go under Other and are typed as given.
    if (age >= 8 && age <= 14 && pupil.age == QString::number(age)) {
        clickRadio(child(QStringLiteral("rbAge%1").arg(age)));
    } else {
        clickRadio(child(QStringLiteral("rbOther")));
        typeInto(child(QStringLiteral("eAge")), pupil.age);
    }

    auto* done = control<QPushButton>(dialog, "buDone");
    if (done->isEnabled()) {
        QTest::mouseClick(done, Qt::LeftButton);
    } else {
        qWarning("enterPupil: Done stayed disabled; leaving with Quit");
        QTest::mouseClick(child(QStringLiteral("Button1")), Qt::LeftButton);
    }
}

std::unique_ptr<Program> startProgram(TestSeams& seams, ModalDriver& modals)
{
    // The clock warning, in whatever language the test speaks: its words up
    // to the first date or time in it.
    const QString clockWarning = ClockWarningText(QDateTime(QDate(2000, 1, 1), QTime()));
    // The prefix stops at the first digit or "Jan". Should neither occur, indexOf gives -1 and
    // left(-1) keeps the whole text; should one be the first character, the empty prefix would
    // match every message box.
    modals.always(messageStartingWith(clockWarning.left(
                      clockWarning.indexOf(QRegularExpression(QStringLiteral("[0-9]|Jan"))))),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
    modals.always(isPupilDialog, enterTestPupil);
    // The rules are in place before the program is built, so any box it shows while starting is
    // already answered.
    auto program = std::make_unique<Program>(seams.seams());
    program->run();
    MainWindow* mainWindow = program->mainWindow.get();
    // Callers check the first activation themselves, with a message of their own.
    (void)QTest::qWaitFor(
        [mainWindow] { return !mainWindow->firstActivationPending(); }, HangBound);
    return program;
}

bool eventsHandled()
{
    // Shared, as a queue that never got there still holds the call.
    auto reached = std::make_shared<bool>(false);
    // A queued call runs after the events posted before it, so once it has run, those events have
    // been handled.
    QMetaObject::invokeMethod(
        qApp, [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([reached] { return *reached; }, HangBound);
}

QLabel* problemLabel(const QObject* mainWindow, int row)
{
    // Example: row 7 is the label "la7" and, in answerBox, the line edit "e7".
    return control<QLabel>(mainWindow, QStringLiteral("la%1").arg(row));
}

QLineEdit* answerBox(const QObject* mainWindow, int row)
{
    return control<QLineEdit>(mainWindow, QStringLiteral("e%1").arg(row));
}

void tickHintTimer(const QObject* mainWindow)
{
    // Emits the timer's timeout signal through the meta-object from this thread, so the connected
    // slots run at once, with no real time passing and no need for the timer to be running.
    QMetaObject::invokeMethod(control<QTimer>(mainWindow, "Timer1"), "timeout");
}

int currentRow(const MainWindow* window) { return window->batch().currentRow(); }

QString solve(const QString& question)
{
    const std::optional<Question> parsed = parseQuestion(question);
    if (!parsed) {
        QTest::qFail(
            qPrintable(QStringLiteral("not a problem: \"%1\"").arg(question)), __FILE__, __LINE__);
        return QString();
    }
    // Example: "7 x 8 =" gives "56", "3 + 4 =" gives "7".
    return QString::number(parsed->answer());
}

void answerRowsUpTo(MainWindow* window, int lastRow)
{
    // Each problem is read before its answer is typed; k steps on whatever the program does.
    // Example: current row 3 and lastRow 5 answer rows 3, 4 and 5; current row 0 answers nothing.
    for (int k = currentRow(window); k >= 1 && k <= lastRow; ++k)
        QTest::keyClicks(static_cast<QWidget*>(nullptr), solve(problemLabel(window, k)->text()));
}

void addFirstActivationLayouts()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("addition");
    QTest::addColumn<QRect>("multiplication");
    // At every density the addition window's x is main's x plus main's width (10 + 492 = 502 at
    // 96), the multiplication window's x is 60 beyond that, and both share main's height. Sizes
    // scale with density: 492 × 120 / 96 = 615.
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

void ProgramTest::init()
{
    // Fresh seams and a fresh driver for each test function, so neither the clock nor the rules
    // carry over from the last test.
    seams = std::make_unique<TestSeams>();
    modals = std::make_unique<ModalDriver>();
    if (startAtInit_)
        start();
}

void ProgramTest::start()
{
    program = startProgram(*seams, *modals);
    window = program->mainWindow.get();
    // A failed QVERIFY returns from start() alone; a caller that goes on should not rely on the
    // program having started.
    QVERIFY(!window->firstActivationPending());
}

void ProgramTest::cleanup()
{
    // Checked before anything is torn down, while the driver still holds the texts; a failure here
    // returns before the resets below.
    QVERIFY2(
        modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(QLatin1Char('|'))));
    // The program goes first, since its Seams call back into seams.
    program.reset();
    modals.reset();
    seams.reset();
}
