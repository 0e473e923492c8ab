// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KXB36u1.h"
#include "app/Program.h"
#include "pupils/KXB36u2.h"
#include "pupils/ScoreWindow.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// What a screen reader is told a control is called.
QString AccessibleName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // A distinct text when there is no interface, so a missing interface never passes for an empty
    // name.
    return face ? face->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// "7 x 8 =" shown beside a box that is announced as "7 times 8".
bool AnnouncedAs(const QString& shown, const QString& announced)
{
    // Only the signs "x" and "+" are accepted, so a problem shown with "×" or "·" fails the check.
    static const QRegularExpression shownShape(QStringLiteral("^([0-9]) ([x+]) ([0-9]) =$"));
    const auto match = shownShape.match(shown);
    if (!match.hasMatch())
        return false;
    const QString word = match.captured(2) == QLatin1String("x") ? QStringLiteral("times")
                                                                  : QStringLiteral("plus");
    // Example: "7 x 8 =" expects exactly "7 times 8", and "3 + 4 =" expects "3 plus 4".
    return announced == match.captured(1) + u' ' + word + u' ' + match.captured(3);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerBoxAnnouncesItsProblem_data();
    void answerBoxAnnouncesItsProblem();
    void controlsNamedByTheirCaptions_data();
    void controlsNamedByTheirCaptions();

private:
    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<ModalDriver> modals;
    std::unique_ptr<Program> program;
    TKXB36f1* window = nullptr;
};

void AccessibilityTest::init()
{
    seams = std::make_unique<TestSeams>();
    modals = std::make_unique<ModalDriver>();
    // Added before startProgram, so this rule is tried before the standing rules that startProgram
    // appends; it answers every such box with OK.
    modals->always(messageStartingWith(QStringLiteral("It took")),
                   [](QWidget* box) { press(box, QMessageBox::Ok); });
    program = startProgram(*seams, *modals);
    window = program->KXB36f1.get();
    // A failure in init() skips the test function that would follow it.
    QVERIFY(!window->FirstActivation);
}

void AccessibilityTest::cleanup()
{
    QVERIFY2(modals->unexpected().isEmpty(), qPrintable(modals->unexpected().join(" | ")));
    program.reset();
    modals.reset();
    seams.reset();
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
    if (addition)
        QTest::mouseClick(window->rbAdd, Qt::LeftButton, {}, QPoint(8, window->rbAdd->height() / 2));
    QTest::mouseClick(window->buGo, Qt::LeftButton);

    for (int k = 1; k <= 20; ++k) {
        // The box a pupil types into is the one the screen reader reads out.
        QLineEdit* current = window->e[k];
        QCOMPARE(QApplication::focusWidget(), current);
        const QString shown = window->la[k]->text();
        QVERIFY2(AnnouncedAs(shown, AccessibleName(current)),
                 qPrintable(QStringLiteral("row %1 shows '%2' but is announced as '%3'")
                                .arg(k).arg(shown, AccessibleName(current))));
        // The right answer is typed to the focus; the box is then expected to be hidden and
        // announced with no name.
        QTest::keyClicks(static_cast<QWidget*>(nullptr), solve(shown));
        QVERIFY(current->isHidden());
        QCOMPARE(AccessibleName(current), QString());
    }

    // Back at the idle look: the sample rows are announced with their
    // problems, the hidden rows with nothing.
    QVERIFY(window->SetFinished);
    // Rows 1 to 4 are shown at the idle look, so they must still be announced with the problems
    // beside them.
    for (int k = 1; k <= 4; ++k)
        QVERIFY2(AnnouncedAs(window->la[k]->text(), AccessibleName(window->e[k])),
                 qPrintable(AccessibleName(window->e[k])));
    for (int k = 5; k <= 20; ++k)
        QCOMPARE(AccessibleName(window->e[k]), QString());
}

void AccessibilityTest::controlsNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const QString dialog = QStringLiteral("KXB36f2");
    QTest::newRow("first name") << dialog << "eFNam" << "Your first name:";
    // The double space is part of the expected name, which is compared exactly.
    QTest::newRow("surname") << dialog << "eSNam" << "Your surname (e.g.  Smith)";
    QTest::newRow("group") << dialog << "eGrp" << "What group are you in? (e.g. 6 for \"year 6\")";
    QTest::newRow("day of the birthday")
        << dialog << "eDOM" << "What day of the month is your birthday? (Number)";
    QTest::newRow("age") << dialog << "eAge" << "Age";
    // Both score windows hold a control named "StringGrid1", so the window's name is needed to
    // tell them apart.
    QTest::newRow("addition scores")
        << "KXB36fAdditScores" << "StringGrid1" << "Recent addition scores";
    QTest::newRow("multiplication scores")
        << "KXB36FMultScores" << "StringGrid1" << "Recent multiplication scores";
}

void AccessibilityTest::controlsNamedByTheirCaptions()
{
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* windows[] = { program->KXB36f2.get(), program->KXB36fAdditScores.get(),
        program->KXB36FMultScores.get() };
    QWidget* owner = nullptr;
    for (QWidget* candidate : windows)
        if (candidate->objectName() == windowName)
            owner = candidate;
    QVERIFY(owner);
    // findChild searches the whole tree under the window, not only its direct children.
    auto* widget = owner->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(AccessibleName(widget), name);
}

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot
// above as a test.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
