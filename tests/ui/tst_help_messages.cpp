// SPDX-License-Identifier: GPL-3.0-or-later
// The corner buttons: the help file or the note that it is missing, the about
// message and the nines hint, between batches and during one.
#include "support/TestSupport.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// What a message box showed, kept after the box has closed: its title, its text and its frame on
// screen, so that a test can compare them once the click that raised the box has returned.
struct Shown {
    QString title, text;
    QRect frame;
};

// Returns an action that copies the box's title, text and frame into the caller's Shown and then
// presses OK. The lambda holds a reference, so the Shown must still exist when the box appears;
// each test declares it as a local before the click.
ModalDriver::Action Note(Shown& shown)
{
    return [&shown](QWidget* box) {
        // The frame is read before OK is pressed, because pressing OK closes the box.
        shown = { box->windowTitle(), messageText(box), box->frameGeometry() };
        press(box, QMessageBox::Ok);
    };
}

// Runs the test in a working folder of its own, and returns to the old one.
class InFolder {
public:
    // The old working folder is saved before the change, so the destructor can restore it. Because
    // a failed QVERIFY returns from the test function, the destructor still runs and the next test
    // starts in the old folder.
    explicit InFolder(const QString& folder)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace

class HelpMessagesTest : public ProgramTest {
    Q_OBJECT

private slots:
    // Calls ProgramTest::init first, then clears what an earlier test function left behind.
    // workingFolder and dataFolders belong to the one test object and last for every test
    // function.
    void init();

    void helpFileInTheWorkingFolder();
    void shippedHelpFileShowsAsAPage();
    void everyLanguagesHelpHasTheSameSections_data();
    void everyLanguagesHelpHasTheSameSections();
    void helpFileOfAnInstalledCopy_data();
    void helpFileOfAnInstalledCopy();
    void helpFileMissing();
    void aboutMessage();
    void ninesHint();
    void buttonsWorkDuringABatch();

private:
    QTemporaryDir workingFolder;
    // Stand in for the system's and the user's data folders, so that a copy
    // installed on this machine plays no part.
    QTemporaryDir dataFolders;
};

void HelpMessagesTest::init()
{
    ProgramTest::init();
    // Without this, a help file copied in by an earlier test would still be found, and
    // helpFileMissing would see no note. QFile::copy also refuses to overwrite, so the later
    // copies need the file gone.
    QFile::remove(QDir(workingFolder.path()).filePath(QStringLiteral("KXB36.hlp")));
    // Emptying the folder and making it again keeps the same path but drops any copies installed
    // by earlier rows of helpFileOfAnInstalledCopy.
    QDir(dataFolders.path()).removeRecursively();
    QDir().mkpath(dataFolders.path());
    // The user's data folder becomes "home", and the system's list becomes "local" then "system",
    // joined by ':'. The three names match the rows of helpFileOfAnInstalledCopy_data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolders.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS",
        QFile::encodeName(dataFolders.filePath(QStringLiteral("local")) + QLatin1Char(':')
            + dataFolders.filePath(QStringLiteral("system"))));
}

void HelpMessagesTest::helpFileInTheWorkingFolder()
{
    // The page has an anchor named "contents" between a foreword and the body, so the test can
    // check that the help opens at that anchor and not at the top.
    const QString path = QDir(workingFolder.path()).filePath(QStringLiteral("KXB36.hlp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p>Foreword</p><h1><a name=\"contents\"></a>Contents</h1>"
               "<p>How a batch goes.</p></body></html>");
    // Closed before the click, so the written bytes are on disk when the program reads the file.
    file.close();
    InFolder here(workingFolder.path());
    const qsizetype boxesBefore = modals->seen().size(); // the clock warning

    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);

    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->browser()->source().toLocalFile(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(help->browser()->source().fragment(), QStringLiteral("contents"));
    // Each block of the page comes out as one line of plain text. Three lines and no tags mean the
    // file was shown as HTML.
    QCOMPARE(
        help->browser()->toPlainText(), QStringLiteral("Foreword\nContents\nHow a batch goes."));
    // An equal count means opening the help raised no message box.
    QCOMPARE(modals->seen().size(), boxesBefore);

    // A second click brings the same window back rather than another one.
    help->close();
    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);
    // The old pointer is still used below, so closing the window must hide it and not delete it.
    QCOMPARE(window->findChildren<HelpWindow*>().size(), 1);
    QVERIFY(help->isVisible());
}

void HelpMessagesTest::shippedHelpFileShowsAsAPage()
{
    // QFINDTESTDATA gives an empty string when the file is not found, which the next line turns
    // into a failure.
    const QString shipped = QFINDTESTDATA("../help/KXB36.hlp");
    QVERIFY(!shipped.isEmpty());
    QVERIFY(QFile::copy(shipped, QDir(workingFolder.path()).filePath(QStringLiteral("KXB36.hlp"))));
    InFolder here(workingFolder.path());

    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);

    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    const QString page = help->browser()->toPlainText();
    // Any "<h" in the plain text would be a heading tag shown as text.
    QVERIFY2(!page.contains(QLatin1String("<h")), "shown as raw text, not as a page");
    QVERIFY(page.startsWith(QStringLiteral("KXB36 Help")));
    QVERIFY(page.contains(QStringLiteral("38055^437^Smith^Alex^9^3^6^M^47")));
}

void HelpMessagesTest::everyLanguagesHelpHasTheSameSections_data()
{
    QTest::addColumn<QString>("name");
    // Each shipped translation is one row, named after its file.
    for (const char* name : { "KXB36.de.hlp", "KXB36.es.hlp", "KXB36.fr.hlp", "KXB36.nl.hlp" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A translated help has the English one's sections, links and example line,
// so that "?" opens it at its contents and every link leads somewhere.
void HelpMessagesTest::everyLanguagesHelpHasTheSameSections()
{
    QFETCH(QString, name);
    const auto read = [](const QString& file) {
        QFile help(QFINDTESTDATA("../help/" + file));
        // Gives an empty string for a file that cannot be opened, which the check on translated
        // catches.
        return help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString();
    };
    const auto marks = [](const QString& page) {
        QStringList found;
        // Captures the attribute kind and a lowercase name, skipping a leading '#'. For example,
        // <a name="contents"> gives "name contents" and href="#contents" gives "href contents".
        // The list keeps page order, so the comparison needs the same marks in the same order.
        static const QRegularExpression mark(QStringLiteral("(name|href)=\"#?([a-z]+)\""));
        for (const QRegularExpressionMatch& match : mark.globalMatch(page))
            found << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        return found;
    };
    const QString english = read(QStringLiteral("KXB36.hlp"));
    const QString translated = read(name);
    QVERIFY(!translated.isEmpty());
    QCOMPARE(marks(translated), marks(english));
    QVERIFY(translated.contains(QStringLiteral("38055^437^Smith^Alex^9^3^6^M^47")));

    InFolder here(workingFolder.path());
    QVERIFY(QFile::copy(QFINDTESTDATA("../help/" + name),
        QDir(workingFolder.path()).filePath(QStringLiteral("KXB36.hlp"))));
    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);
    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY2(!help->browser()->toPlainText().contains(QLatin1String("<h")),
        "shown as raw text, not as a page");
}

void HelpMessagesTest::helpFileOfAnInstalledCopy_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("installed for all users under /usr") << QStringLiteral("system");
    QTest::newRow("installed for all users under /usr/local") << QStringLiteral("local");
    QTest::newRow("installed for one user") << QStringLiteral("home");
}

// Started from the desktop menu, the program runs in the user's home folder
// and has to find the help file where it was installed.
void HelpMessagesTest::helpFileOfAnInstalledCopy()
{
    QFETCH(QString, dataFolder);
    const QString installed = dataFolders.filePath(dataFolder + QStringLiteral("/kxb36/KXB36.hlp"));
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QVERIFY(QFile::copy(QFINDTESTDATA("../help/KXB36.hlp"), installed));
    // The working folder holds no help file after init, so only the installed copy can be found.
    InFolder here(workingFolder.path());
    const qsizetype boxesBefore = modals->seen().size();

    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);

    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // QTemporaryDir gives an absolute path, so the installed path can be compared directly with
    // the browser's source.
    QCOMPARE(help->browser()->source().toLocalFile(), installed);
    QCOMPARE(modals->seen().size(), boxesBefore);
}

void HelpMessagesTest::helpFileMissing()
{
    // Neither the working folder nor any data folder holds a help file, so the click can only show
    // the note.
    InFolder here(workingFolder.path());
    Shown note;
    modals->once(isMessageBox, Note(note));

    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);

    QCOMPARE(note.title, QStringLiteral("KXB36"));
    QCOMPARE(note.text,
        QStringLiteral("The program was supplied with a help file. That seems\n"
                       "to be missing from your machine. Reinstall, if you want the help. If you\n"
                       "don't have the install file, go to the author's website for a new copy.\n"
                       "You can learn the location of the website via the copyright button"));
    // The note sits 10 pixels right of and 60 below the main window's frame corner. The about
    // message is placed the same way.
    QCOMPARE(note.frame.topLeft(), window->frameGeometry().topLeft() + QPoint(10, 60));
    QVERIFY(!window->findChild<HelpWindow*>());
}

void HelpMessagesTest::aboutMessage()
{
    Shown about;
    modals->once(isMessageBox, Note(about));

    QTest::mouseClick(control<QPushButton>(window, "buCopyright"), Qt::LeftButton);

    QCOMPARE(about.title, QStringLiteral("KXB36"));
    QCOMPARE(about.frame.topLeft(), window->frameGeometry().topLeft() + QPoint(10, 60));
    const QStringList lines = about.text.split(QLatin1Char('\n'));
    // Twelve lines: A, empty, B, empty, C, empty, D, E, empty, the fax line, then two indented
    // lines.
    QCOMPARE(lines.size(), 12);
    // Empty lines after texts A, B and C, none between D and E, one before
    // the contact lines.
    for (int item : { 0, 2, 4, 6, 7 })
        QVERIFY2(!lines[item].trimmed().isEmpty(), qPrintable(QString::number(item + 1)));
    for (int item : { 1, 3, 5, 8 })
        QCOMPARE(lines[item], QString());
    QCOMPARE(lines[9], QStringLiteral("You can fax me on"));
    for (int item : { 10, 11 }) {
        // Exactly seven spaces of indent: the first seven characters are spaces and the eighth is
        // not.
        QVERIFY(lines[item].startsWith(QString(7, QLatin1Char(' '))));
        QVERIFY(lines[item].at(7) != QLatin1Char(' '));
    }
    // Text C gives the licence.
    QVERIFY2(lines[4].contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(lines[4]));
    // Text E says where the log is kept.
    QCOMPARE(lines[7],
        QDir::toNativeSeparators(
            QDir(seams->logFolder.path()).filePath(QStringLiteral("KXB36Data.txt"))));
}

void HelpMessagesTest::ninesHint()
{
    Shown hint;
    modals->once(isMessageBox, Note(hint));

    QTest::mouseClick(control<QPushButton>(window, "buNinesHelp"), Qt::LeftButton);

    QCOMPARE(hint.title, QStringLiteral("KXB36"));
    QCOMPARE(hint.text,
        QStringLiteral("Nine times anything is \"easy\"....\n"
                       "The first digit is always one less than the number you are "
                       "multiplying by,\n"
                       "   e.g. 9x6 is fifty something.\n"
                       "The second is whatever you add to the first to make 9....\n"
                       "    9x6=54,  9x7= 63,  9x8=72\n"
                       "But! You have to KNOW them... but being able\n"
                       "                   to work them out should be a start!"));
    QCOMPARE(hint.text.size(), 328);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    // Within four pixels of the available area's centre, counting the x and y distances together,
    // which allows for rounding when centring.
    QVERIFY2((hint.frame.center() - screenCentre).manhattanLength() <= 4,
        qPrintable(QStringLiteral("box centred at %1,%2")
                       .arg(hint.frame.center().x())
                       .arg(hint.frame.center().y())));
}

void HelpMessagesTest::buttonsWorkDuringABatch()
{
    InFolder here(workingFolder.path());
    // Go starts the batch at row 1.
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    QCOMPARE(window->batch().currentRow(), 1);
    // Every box is answered with OK, so all three clicks return. With no help file in the working
    // folder, the help button shows the missing-file note.
    modals->always(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
    const qsizetype boxesBefore = modals->seen().size();

    for (QPushButton* button :
        { control<QPushButton>(window, "buHelp"), control<QPushButton>(window, "buCopyright"),
            control<QPushButton>(window, "buNinesHelp") })
        QTest::mouseClick(button, Qt::LeftButton);

    // Only the boxes raised by the three clicks, in click order.
    const QStringList shown = modals->seen().mid(boxesBefore);
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0].startsWith(QStringLiteral("The program was supplied")));
    QVERIFY(shown[1].contains(QStringLiteral("You can fax me on")));
    QVERIFY(shown[2].startsWith(QStringLiteral("Nine times")));
    // The batch goes on where it was.
    QCOMPARE(window->batch().currentRow(), 1);
    QVERIFY(answerBox(window, 1)->isEnabled());
    // Go stays disabled while the batch is under way.
    QVERIFY(!control<QPushButton>(window, "buGo")->isEnabled());
}

QTEST_MAIN(HelpMessagesTest)
#include "tst_help_messages.moc"
