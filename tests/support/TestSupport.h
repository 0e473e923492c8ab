// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Question.h"
#include "ui/Program.h"
#include "ui/Seams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QDateTime>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class Program;

// A clock the test sets by hand: the millisecond counter and the local date
// and time. Its seams read it at every call.
struct FakeClock {
    std::uint32_t ticks = 1000;
    QDateTime now = QDateTime(QDate(2004, 3, 9), QTime(10, 30));
};

// Seams for a test: the fake clock, a fixed seed, a fresh log folder and a
// screen of 96 pixels per inch unless told otherwise.
struct TestSeams {
    TestSeams();
    Seams seams();

    FakeClock clock;
    std::uint32_t seed = 12345;
    int pixelsPerInch = 96;
    std::optional<PracticeSettings::Mode> practiceMode;
    QTemporaryDir logFolder;
    QTemporaryDir lockFolder;
};

// Answers modal boxes and dialogs while the code under test waits in them.
// Rules are tried in the order they were added; a one-shot rule is dropped
// once used. A modal window that no rule matches is closed after a few
// seconds and counted in unexpected(), so a test fails instead of hanging.
class ModalDriver : public QObject {
public:
    using Match = std::function<bool(QWidget*)>;
    using Action = std::function<void(QWidget*)>;

    ModalDriver();
    ~ModalDriver() override;

    void once(Match match, Action action);
    void always(Match match, Action action);
    // Drops the one-shot rules that no modal window has used.
    void dropUnusedOnceRules();

    // Texts of the modal windows that no rule matched.
    const QStringList& unexpected() const { return unexpected_; }
    // Texts of every message box seen, in order.
    const QStringList& seen() const { return seen_; }
    // How many modal windows the rules have answered.
    int answered() const { return answered_; }

private:
    struct Rule {
        Match match;
        Action action;
        bool once;
    };
    void poll();

    QTimer timer_;
    std::vector<Rule> rules_;
    QStringList unexpected_;
    QStringList seen_;
    QPointer<QWidget> waiting_;
    int waitedPolls_ = 0;
    int answered_ = 0;
};

// Matches a message box whose text starts with the given text.
ModalDriver::Match messageStartingWith(const QString& start);
// Matches any message box.
bool isMessageBox(QWidget* modal);
// Presses a standard button of a message box.
void press(QWidget* box, QMessageBox::StandardButton button);
// The text of a message box.
QString messageText(QWidget* box);

// Matches the pupil details dialog.
bool isPupilDialog(QWidget* modal);
// Types the test pupil's first name into the pupil dialog and presses Done.
void enterTestPupil(QWidget* dialog);

// A pupil as typed into the pupil dialog. A month of 0 leaves "??" chosen; an
// age of 8 to 14 is chosen with its button, any other is typed under "Other".
struct PupilEntry {
    QString firstName, surname, group, day;
    int month = 0;
    QString age;
};
// Types text to whatever has the focus, key by key as a keyboard sends it,
// letters such as "ü", "ß" and "ñ" included.
void typeKeys(const QString& text);

// Fills the open pupil dialog as a pupil does, with typed keys and clicks,
// and presses Done. Should Done stay disabled, presses Quit instead, so that
// the test fails on what the main window shows rather than waiting forever.
void enterPupil(QWidget* dialog, const PupilEntry& pupil);

class MainWindow;

// A control that a failed lookup hands back, so that the test in hand fails
// with its message and goes on harmlessly to its end instead of crashing or
// aborting the run. Left to the process's end.
template <typename Control> Control* standIn()
{
    if constexpr (std::is_abstract_v<Control>)
        return new QPushButton;
    else
        return new Control;
}

// Finds a control of a window by its objectName, the name testers and
// inspection tools know it by ("buGo", "e7", "eFNam"). A missing control
// fails the test in hand, not the whole run.
template <typename Control = QWidget> Control* control(const QObject* window, const QString& name)
{
    if (auto* found = window->findChild<Control*>(name))
        return found;
    QTest::qFail(qPrintable(QStringLiteral("no control %1 in %2").arg(name, window->objectName())),
        __FILE__, __LINE__);
    return standIn<Control>();
}
template <typename Control = QWidget> Control* control(const QObject* window, const char* name)
{
    return control<Control>(window, QString::fromLatin1(name));
}
// The main window's problem label and answer box of a row, 1 to 20.
QLabel* problemLabel(const QObject* mainWindow, int row);
QLineEdit* answerBox(const QObject* mainWindow, int row);
// A tick of the main window's hint timer, as if fifteen seconds had passed.
void tickHintTimer(const QObject* mainWindow);

// The row awaiting an answer, 1 to 20, or 0 while no batch runs.
int currentRow(const MainWindow* window);

// The answer a pupil works out from a problem as shown. A text that is no
// problem fails the test in hand and gives an empty answer.
QString solve(const QString& question);
// Types the right answers of the current row and the rows after it, up to
// lastRow, to whatever has the focus, as a pupil types them.
void answerRowsUpTo(MainWindow* window, int lastRow);

// Returns once every event posted before the call has been handled: what the
// program does in answer to a key or a call, queued or not, is then done, so
// a test may say that something did not happen. False if the queue never got
// there within the bound (a hang, not a slow machine).
[[nodiscard]] bool eventsHandled();

// How long a test waits at most for something that comes within
// milliseconds: generous, so that only a hang reaches it.
constexpr int HangBound = 60000;

// Starts the whole program as a pupil meets it, with standing answers for the
// clock warning (OK) and the pupil dialog (the test pupil, Done); returns once
// the main window's first activation has run (or at HangBound).
std::unique_ptr<Program> startProgram(TestSeams& seams, ModalDriver& modals);

// Where the first activation places the three windows (outer frames) at a
// screen density, as QTest data: the columns pixelsPerInch, main, addition
// and multiplication.
void addFirstActivationLayouts();

// A test class whose every test function runs the whole program, started as
// a pupil meets it (startProgram). Its cleanup fails the test on a modal
// window that nobody answered, then ends the program.
class ProgramTest : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    // A test class whose tests prepare the folders or the answers first
    // starts the program itself, with start().
    enum class Start { AtInit, ByTest };
    explicit ProgramTest(Start when = Start::AtInit)
        : startAtInit_(when == Start::AtInit)
    {
    }
    // Starts the program and waits for its first activation.
    virtual void start();

    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<ModalDriver> modals;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;

private:
    bool startAtInit_;
};
