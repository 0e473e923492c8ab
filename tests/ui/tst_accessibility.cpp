// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// What a screen reader is told a control is called.
QString AccessibleName(QWidget* control)
{
    // queryAccessibleInterface gives null when the widget has no accessible interface. The
    // placeholder text then matches no expected name, so the check fails instead of dereferencing
    // null.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// "7 x 8 =" shown beside a box that is announced as "7 times 8".
bool AnnouncedAs(const QString& shown, const QString& announced)
{
    // Only addition and multiplication are accepted; text that parseQuestion rejects, or any other
    // sign, fails the check. Example: "7 x 8 =" parses to a=7, sign x, b=8, so the only name
    // accepted is "7 times 8".
    const std::optional<Question> question = parseQuestion(shown);
    if (!question || (question->sign != u'x' && question->sign != u'+'))
        return false;
    const QString word = question->sign == u'x' ? QStringLiteral("times") : QStringLiteral("plus");
    return announced == QStringLiteral("%1 %2 %3").arg(question->a).arg(word).arg(question->b);
}

} // namespace

class AccessibilityTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init();

    void answerBoxAnnouncesItsProblem_data();
    void answerBoxAnnouncesItsProblem();
    void controlsNamedByTheirCaptions_data();
    void controlsNamedByTheirCaptions();

private:
};

void AccessibilityTest::init()
{
    ProgramTest::init();
    // Every test that answers all twenty rows ends a batch, which raises a message starting "It
    // took". This standing handler presses OK on it each time, so the message never blocks a test.
    modals->always(messageStartingWith(QStringLiteral("It took")),
        [](QWidget* box) { press(box, QMessageBox::Ok); });
}

void AccessibilityTest::answerBoxAnnouncesItsProblem_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("multiplication") << false;
    QTest::newRow("addition") << true;
}

void AccessibilityTest::answerBoxAnnouncesItsProblem()
{
    QFETCH(bool, addition);
    // The click lands near the left edge of the radio button, at half its height, so that it falls
    // on the button itself.
    if (addition)
        QTest::mouseClick(control<QRadioButton>(window, "rbAdd"), Qt::LeftButton, {},
            QPoint(8, control<QRadioButton>(window, "rbAdd")->height() / 2));
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);

    // Before typing, focus must be on row k's box and that box's name must match row k's label.
    // After the right answer the box hides and its name becomes empty.
    for (int k = 1; k <= 20; ++k) {
        // The box a pupil types into is the one the screen reader reads out.
        QLineEdit* current = answerBox(window, k);
        QCOMPARE(QApplication::focusWidget(), current);
        const QString shown = problemLabel(window, k)->text();
        QVERIFY2(AnnouncedAs(shown, AccessibleName(current)),
            qPrintable(QStringLiteral("row %1 shows '%2' but is announced as '%3'")
                           .arg(k)
                           .arg(shown, AccessibleName(current))));
        // A null target sends the keys to whatever has the focus, so this answers row k only
        // because the focus check above passed.
        QTest::keyClicks(static_cast<QWidget*>(nullptr), solve(shown));
        QVERIFY(current->isHidden());
        QCOMPARE(AccessibleName(current), QString());
    }

    // Back at the idle look: the sample rows are announced with their
    // problems, the hidden rows with nothing.
    QVERIFY(!window->batch().inBatch());
    // In the idle look rows 1 to 4 show sample problems, and each box must still be announced as
    // its problem.
    for (int k = 1; k <= 4; ++k)
        QVERIFY2(AnnouncedAs(problemLabel(window, k)->text(), AccessibleName(answerBox(window, k))),
            qPrintable(AccessibleName(answerBox(window, k))));
    for (int k = 5; k <= 20; ++k)
        QCOMPARE(AccessibleName(answerBox(window, k)), QString());
}

// clang-format off
void AccessibilityTest::controlsNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Each of the five dialog rows finds its control inside the window whose objectName is this
    // value.
    const QString dialog = QStringLiteral("KXB36f2");
    QTest::newRow("first name")
        << dialog << "eFNam" << "Your first name:";
    QTest::newRow("surname")
        << dialog << "eSNam" << "Your surname (e.g.  Smith)";
    QTest::newRow("group")
        << dialog << "eGrp" << "What group are you in? (e.g. 6 for \"year 6\")";
    QTest::newRow("day of the birthday")
        << dialog << "eDOM" << "What day of the month is your birthday? (Number)";
    QTest::newRow("age")
        << dialog << "eAge" << "Age";
    QTest::newRow("addition scores")
        << "KXB36fAdditScores" << "StringGrid1" << "Recent addition scores";
    QTest::newRow("multiplication scores")
        << "KXB36FMultScores" << "StringGrid1" << "Recent multiplication scores";
}
// clang-format on

void AccessibilityTest::controlsNamedByTheirCaptions()
{
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The owner is picked by objectName from these three windows. If none matches, owner stays
    // null and the QVERIFY below fails the row before findChild is reached.
    QWidget* windows[] = { program->pupilDialog.get(), program->additionScores.get(),
        program->multiplicationScores.get() };
    QWidget* owner = nullptr;
    for (QWidget* candidate : windows)
        if (candidate->objectName() == windowName)
            owner = candidate;
    QVERIFY(owner);
    auto* widget = owner->findChild<QWidget*>(control);
    QVERIFY(widget);
    // The accessible name must equal the caption text exactly, down to the double space in the
    // surname row.
    QCOMPARE(AccessibleName(widget), name);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
