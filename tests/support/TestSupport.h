// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Seams.h"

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
    QTemporaryDir logFolder;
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
// Fills the open pupil dialog as a pupil does, with typed keys and clicks,
// and presses Done. Should Done stay disabled, presses Quit instead, so that
// the test fails on what the main window shows rather than waiting forever.
void enterPupil(QWidget* dialog, const PupilEntry& pupil);

class TKXB36f1;

// The answer a pupil works out from a problem as shown, e.g. "7 x 8 =".
QString solve(const QString& question);
// Types the right answers of the current row and the rows after it, up to
// lastRow, to whatever has the focus, as a pupil types them.
void answerRowsUpTo(TKXB36f1* window, int lastRow);

// Starts the whole program as a pupil meets it, with standing answers for the
// clock warning (OK) and the pupil dialog (the test pupil, Done); returns once
// the main window's first activation has run (or after ten seconds).
std::unique_ptr<Program> startProgram(TestSeams& seams, ModalDriver& modals);
