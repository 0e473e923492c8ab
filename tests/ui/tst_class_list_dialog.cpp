// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil dialog with a class list in the teacher's folder: the names
// offered as a pupil types, a choice filling the other boxes, and the
// dialog's look and rules as they were.
#include "pupils/ClassList.h"
#include "support/TeacherFolder.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QByteArray Room4 = "# Room 4\n"
                         "Surname, First name, Group\n"
                         "Khan, Aisha, 4A\n"
                         "Kowalski, Jan, 4A\n"
                         "Khan, Omar, 4B\n"
                         "Lee, Mary\n";

} // namespace

class ClassListDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingOffersTheListsNames_data();
    void typingOffersTheListsNames();
    void choosingFillsTheOtherBoxes_data();
    void choosingFillsTheOtherBoxes();
    void clickBesideTheListGoesWhereAimed_data();
    void clickBesideTheListGoesWhereAimed();
    void rulesAndLookAsWithoutAList();
    void readAtEachShowing();

private:
    QString sharedFolder() const { return QDir(seams->logFolder.path()).filePath("shared"); }
    void writeList(const QByteArray& bytes);
    void openDialog();
    QLineEdit* box(const char* name) { return control<QLineEdit>(dialog, name); }
    // Clicks into a box and types, as a pupil does; a list open under
    // another box is closed with Escape first.
    void typeInto(const char* name, const QString& text);
    void closeList();
    // The rows of the list shown under a name box; none while it is hidden.
    QStringList offered(const char* name);
    // The controls of the dialog as shown: name, geometry, text, enabled.
    QStringList shownControls();

    std::unique_ptr<TestSeams> seams;
    std::unique_ptr<Program> program;
    MainWindow* window = nullptr;
    PupilDialog* dialog = nullptr;
};

void ClassListDialogTest::init()
{

    seams = std::make_unique<TestSeams>();
    seams->clock.now = QDateTime(QDate(2004, 3, 15), QTime(9, 0));
    QVERIFY(QDir().mkpath(sharedFolder()));
    QFile settings(seams->seams().settingsFile);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nResultsFolder=" + QFile::encodeName(sharedFolder()) + "\n");
    settings.close();
    writeList(Room4);

    ModalDriver startUp;
    program = startProgram(*seams, startUp);
    QVERIFY(startUp.unexpected().isEmpty());
    window = program->mainWindow.get();
    dialog = program->pupilDialog.get();
    QVERIFY(!window->firstActivationPending());
}

void ClassListDialogTest::cleanup()
{
    program.reset();
    seams.reset();
}

void ClassListDialogTest::writeList(const QByteArray& bytes)
{
    QVERIFY(!WriteTeachersFile(sharedFolder(), ClassList::FileName, bytes).isEmpty());
}

void ClassListDialogTest::openDialog()
{
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), HangBound);
    dialog->open();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), HangBound);
}

void ClassListDialogTest::closeList()
{
    if (QApplication::activePopupWidget())
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    // A window system gives the keys back to the dialog once the list is
    // gone; the offscreen platform leaves them with the hidden list.
    dialog->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), dialog->windowHandle(), HangBound);
}

void ClassListDialogTest::typeInto(const char* name, const QString& text)
{
    closeList();
    QTest::mouseClick(box(name), Qt::LeftButton);

    typeKeys(text);
}

QStringList ClassListDialogTest::offered(const char* name)
{
    QStringList rows;
    QCompleter* completer = box(name)->completer();
    if (!completer || !completer->popup()->isVisible())
        return rows;
    QAbstractItemModel* model = completer->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

QStringList ClassListDialogTest::shownControls()
{
    QStringList shown;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty())
            continue;
        const QRect place(widget->mapTo(dialog, QPoint()), widget->size());
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text() + (button->isChecked() ? "*" : "");
        shown << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                     .arg(widget->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(text)
                     .arg(widget->isEnabled());
    }
    shown.sort();
    shown.prepend(QStringLiteral("dialog %1x%2").arg(dialog->width()).arg(dialog->height()));
    return shown;
}

// clang-format off
void ClassListDialogTest::typingOffersTheListsNames_data()
{
    QTest::addColumn<QString>("firstName"); // typed first, where not empty
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QStringList>("offered"); // under the box typed in last

    QTest::newRow("surname: any case, the list's order by name")
        << "" << "kh" << QStringList { "Khan, Aisha (4A)", "Khan, Omar (4B)" };
    QTest::newRow("surname: one letter")
        << "" << "K" << QStringList { "Khan, Aisha (4A)", "Khan, Omar (4B)", "Kowalski, Jan (4A)" };
    QTest::newRow("first name; no group on the list")
        << "m" << "" << QStringList { "Mary Lee" };
    QTest::newRow("surname narrowed by the first name typed")
        << "OMAR" << "k" << QStringList { "Khan, Omar (4B)" };
    QTest::newRow("a name not on the list")
        << "" << "Kz" << QStringList();
    QTest::newRow("a first name not on the list narrows to none")
        << "Zoe" << "K" << QStringList();
}
// clang-format on

void ClassListDialogTest::typingOffersTheListsNames()
{
    QFETCH(QString, firstName);
    QFETCH(QString, surname);
    QFETCH(QStringList, offered);

    openDialog();
    if (!firstName.isEmpty())
        typeInto("eFNam", firstName);
    const char* typedIn = surname.isEmpty() ? "eFNam" : "eSNam";
    if (!surname.isEmpty())
        typeInto("eSNam", surname);
    // The list shows, or not, as the key is handled.
    QCOMPARE(this->offered(typedIn), offered);
    // What the pupil typed stays as typed until a name is chosen.
    QCOMPARE(box(typedIn)->text(), surname.isEmpty() ? firstName : surname);
}

// clang-format off
void ClassListDialogTest::choosingFillsTheOtherBoxes_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    // "click N": a click on row N, from 0; "down N": N presses of Down, then Enter.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("boxes"); // first name, surname, group afterwards

    QTest::newRow("surname, clicked")
        << "eSNam" << "kh" << "click 1" << QStringList { "Omar", "Khan", "4B" };
    QTest::newRow("surname, arrow and Enter")
        << "eSNam" << "kh" << "down 1" << QStringList { "Aisha", "Khan", "4A" };
    QTest::newRow("first name, clicked")
        << "eFNam" << "j" << "click 0" << QStringList { "Jan", "Kowalski", "4A" };
    // The group typed stays where the list gives none.
    QTest::newRow("first name, no group on the list")
        << "eFNam" << "ma" << "down 1" << QStringList { "Mary", "Lee", "5" };
}
// clang-format on

void ClassListDialogTest::choosingFillsTheOtherBoxes()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, choice);
    QFETCH(QStringList, boxes);

    openDialog();
    typeInto("eGrp", QStringLiteral("5"));
    const QByteArray name = boxName.toLatin1();
    typeInto(name.constData(), typed);
    QVERIFY(!offered(name.constData()).isEmpty());
    QAbstractItemView* list = box(name.constData())->completer()->popup();
    QCOMPARE(list->objectName(), boxName == "eSNam" ? "lbSNam" : "lbFNam");
    const int row = choice.section(' ', 1).toInt();
    if (choice.startsWith("click")) {
        const QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    } else {
        for (int down = 0; down < row; ++down)
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), HangBound);
    QCOMPARE(
        QStringList({ box("eFNam")->text(), box("eSNam")->text(), box("eGrp")->text() }), boxes);
    // Still in the box typed in, and the dialog still open: Enter chose a name.
    QCOMPARE(QApplication::focusWidget(), box(name.constData()));
    QVERIFY(dialog->isVisible());
    QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());

    // The rest as ever, then Done: the pupil as the list spells them.
    typeInto("eDOM", QStringLiteral("10"));
    QTest::mouseClick(control<QRadioButton>(dialog, "rbM1"), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(control<QRadioButton>(dialog, "rbAge9"), Qt::LeftButton, {}, QPoint(8, 8));
    closeList();
    QTest::mouseClick(control<QPushButton>(dialog, "buDone"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(control<QLabel>(window, "laUser")->text(), boxes[0] + ' ' + boxes[1]);
    QCOMPARE(control<QLabel>(window, "laGrp")->text(), boxes[2]);
}

void ClassListDialogTest::clickBesideTheListGoesWhereAimed_data()
{
    QTest::addColumn<QString>("aimedAt");
    QTest::newRow("another box") << "eSNam";
    QTest::newRow("a month") << "rbM3";
    QTest::newRow("Quit") << "Button1";
}

void ClassListDialogTest::clickBesideTheListGoesWhereAimed()
{
    // The list holds the mouse while it is open, as on a real screen: a
    // click beside it reaches the list first.
    QFETCH(QString, aimedAt);
    openDialog();
    typeInto("eFNam", QStringLiteral("Ai"));
    QAbstractItemView* list = box("eFNam")->completer()->popup();
    QVERIFY(list->isVisible());
    QWidget* aimed = control(dialog, aimedAt);
    const QPoint spot = aimed->mapToGlobal(QPoint(8, aimed->height() / 2));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->mapFromGlobal(spot));
    QVERIFY(!list->isVisible());

    if (auto* radio = qobject_cast<QRadioButton*>(aimed)) {
        QVERIFY(radio->isChecked());
        QCOMPARE(dialog->currentPupil().birthMonth, 3);
    } else if (auto* edit = qobject_cast<QLineEdit*>(aimed)) {
        QCOMPARE(QApplication::focusWidget(), edit);
        closeList();
        typeKeys(QStringLiteral("Lee"));
        QCOMPARE(edit->text(), QStringLiteral("Lee"));
        QCOMPARE(box("eFNam")->text(), QStringLiteral("Ai"));
    } else {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(control<QLabel>(window, "laUser")->text(),
            QStringLiteral("Click \"Change User\" button"));
    }
}

void ClassListDialogTest::rulesAndLookAsWithoutAList()
{
    // The same keys and clicks with and without a list leave the dialog
    // looking the same and holding the same, a name not on the list included.
    const auto fillIn = [this] {
        typeInto("eFNam", QStringLiteral("Ai"));
        typeInto("eSNam", QStringLiteral("Khanh"));
        typeInto("eGrp", QStringLiteral("4A"));
        typeInto("eDOM", QStringLiteral("32"));
        QTest::mouseClick(control<QRadioButton>(dialog, "rbM2"), Qt::LeftButton, {}, QPoint(8, 8));
        typeInto("eAge", QStringLiteral("x9"));
        QCOMPARE(box("eAge")->text(), QStringLiteral("9"));
        QCOMPARE(box("eDOM")->text(), QString());
        QVERIFY(!control<QPushButton>(dialog, "buDone")->isEnabled());
        typeInto("eDOM", QStringLiteral("3"));
        QVERIFY(control<QPushButton>(dialog, "buDone")->isEnabled());
    };

    openDialog();
    QVERIFY(box("eSNam")->completer());
    fillIn();
    const QStringList withList = shownControls();
    closeList();
    QTest::mouseClick(control<QPushButton>(dialog, "buDone"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(window, "laUser")->text(), QStringLiteral("Ai Khanh"));

    writeList(QByteArray());
    openDialog();
    QVERIFY(!box("eSNam")->completer());
    fillIn();
    QCOMPARE(shownControls(), withList);
}

void ClassListDialogTest::readAtEachShowing()
{
    // The teacher changes the list during the day; what cannot be read
    // offers nothing, and the dialog works as without a list.
    const auto showingOffers = [this](const char* surname) {
        openDialog();
        typeInto("eSNam", QString::fromLatin1(surname).left(2));
        const QStringList rows = offered("eSNam");
        closeList();
        QTest::mouseClick(control<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        return rows;
    };

    QCOMPARE(showingOffers("Khan"), QStringList({ "Khan, Aisha (4A)", "Khan, Omar (4B)" }));
    writeList("Nowak; Ewa; 4C\n");
    QCOMPARE(showingOffers("Nowak"), QStringList { "Nowak, Ewa (4C)" });
    writeList(QByteArray());
    QCOMPARE(showingOffers("Nowak"), QStringList());
    QVERIFY(!box("eSNam")->completer());
    QVERIFY(!box("eFNam")->completer());

    // A list too large to be one, a link in the teacher's folder, and a list
    // in the shared folder itself, where every pupil account may write.
    writeList("Nowak; Ewa; 4C\n" + QByteArray(ClassList::MaxFileSize, '\n'));
    QCOMPARE(showingOffers("Nowak"), QStringList());
    writeList(QByteArray());
    const QString elsewhere = QDir(seams->logFolder.path()).filePath("elsewhere.txt");
    QFile file(elsewhere);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Nowak; Ewa; 4C\n");
    file.close();
    QVERIFY(QFile::link(
        elsewhere, QDir(sharedFolder()).filePath("kxb36-teacher/kxb36-class-list.txt")));
    QCOMPARE(showingOffers("Nowak"), QStringList());
    QVERIFY(!box("eSNam")->completer());
    writeList(QByteArray());
    QVERIFY(QFile::copy(elsewhere, QDir(sharedFolder()).filePath(ClassList::FileName)));
    QCOMPARE(showingOffers("Nowak"), QStringList());
    QVERIFY(!box("eSNam")->completer());
}

QTEST_MAIN(ClassListDialogTest)
#include "tst_class_list_dialog.moc"
