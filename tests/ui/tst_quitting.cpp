// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"
#include "log/ResultsLog.h"
#include "support/Files.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// A named pipe put in place of a file the program keeps for itself. Should
// the program wait in its opening all the same, a writer opens it from the
// hang bound on, which lets the program go on: the test then fails instead
// of hanging.
class PlantedPipe {
public:
    explicit PlantedPipe(const QString& path)
        : path_(QFile::encodeName(path))
        , made_(MakePipe(path))
        , watch_([this] { watch(); })
    {
    }
    ~PlantedPipe()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        watch_.join();
    }

    bool made() const { return made_; }
    // Whether the program was found waiting in the pipe's opening.
    bool letGo() const { return letGo_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        auto done = [this] { return done_; };
        if (changed_.wait_for(lock, std::chrono::milliseconds(HangBound), done))
            return;
        do {
            // Opened only while a reader waits in its opening.
            if (const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                ::close(fd);
                letGo_ = true;
            }
        } while (!changed_.wait_for(lock, std::chrono::milliseconds(10), done));
    }

    const QByteArray path_;
    const bool made_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::atomic<bool> letGo_ = false;
    std::thread watch_;
};

enum class Trigger { QuitButton, CloseRequest };
enum class Answer { Yes, No, Escape, CloseBox };

void Give(QWidget* box, Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        press(box, QMessageBox::Yes);
        break;
    case Answer::No:
        press(box, QMessageBox::No);
        break;
    case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        box->close();
        break;
    }
}

// The event loop's ends that the test itself brings about: after a refused
// quit was handled, and at the bound of a hang.
constexpr int StayedOpen = 42;
constexpr int Hung = 43;

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Answer)

class QuittingTest : public QObject {
    Q_OBJECT

private slots:
    void onlyYesEndsTheProgram_data();
    void onlyYesEndsTheProgram();
    void closeAtTheSessionsEndAsksNothing();
    void windowsSessionEndInTheTimeMessage();
    void aPipeInPlaceOfAFileOfItsOwn_data();
    void aPipeInPlaceOfAFileOfItsOwn();
};

void QuittingTest::onlyYesEndsTheProgram_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Quit, Yes") << Trigger::QuitButton << Answer::Yes << true;
    QTest::newRow("Quit, No") << Trigger::QuitButton << Answer::No << false;
    QTest::newRow("Quit, Escape") << Trigger::QuitButton << Answer::Escape << false;
    QTest::newRow("close request, Yes") << Trigger::CloseRequest << Answer::Yes << true;
    QTest::newRow("close request, No") << Trigger::CloseRequest << Answer::No << false;
    QTest::newRow("close request, question closed")
        << Trigger::CloseRequest << Answer::CloseBox << false;
}

void QuittingTest::onlyYesEndsTheProgram()
{
    QFETCH(Trigger, trigger);
    QFETCH(Answer, answer);
    QFETCH(bool, ends);
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();

    QString question;
    modals.once(messageStartingWith(QStringLiteral("Do not close")), [&](QWidget* box) {
        question = messageText(box) + QLatin1Char('|') + box->windowTitle();
        Give(box, answer);
    });
    QString reminder;
    modals.once(messageStartingWith(QStringLiteral("If you want")), [&](QWidget* box) {
        reminder = messageText(box) + QLatin1Char('|') + box->windowTitle();
        press(box, QMessageBox::Ok);
        // The reminder is the last thing of a refused quit. This call runs
        // only once the main window has handled the request to its end: an
        // exit(0) of the program's would leave the event loop before it.
        QMetaObject::invokeMethod(
            window, [] { QCoreApplication::exit(StayedOpen); }, Qt::QueuedConnection);
    });

    // The event loop runs as in the program, so that its end can be seen.
    QTimer::singleShot(0, window, [window, trigger] {
        if (trigger == Trigger::QuitButton)
            QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton);
        else
            window->close();
    });
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(Hung); });
    const int exitCode = QCoreApplication::exec();

    QCOMPARE(question,
        QStringLiteral("Do not close if you just want to give someone else a "
                       "turn.\nClose program?|Information"));
    QCOMPARE(exitCode, ends ? 0 : StayedOpen);
    QCOMPARE(window->isVisible(), !ends || trigger == Trigger::QuitButton);
    QCOMPARE(reminder,
        ends ? QString()
             : QStringLiteral("If you want to give someone else a turn,\nor if you "
                              "are leaving computer,\nclick on Change User.|KXB36"));
    QVERIFY(modals.unexpected().isEmpty());
}

// Windows ends a session by asking every window to close after the log was
// closed: nobody is there to answer a question, and none is put.
void QuittingTest::closeAtTheSessionsEndAsksNothing()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QCOMPARE(window->endSession().error(), QString());

    QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    QVERIFY(modals.seen().filter(QStringLiteral("Close program?")).isEmpty());
    QFile log(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray()); // no quit record
}

// Windows ends a session while a batch's time message is open; Qt passes it
// on as it does on WM_ENDSESSION: aboutToQuit, then quit(), which asks every
// window to close. The program ends by itself (its event loop returns 0)
// without a question, with the batch's line in the log and no quit record.
void QuittingTest::windowsSessionEndInTheTimeMessage()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    SessionEnd sessionEnd(*window);
    bool messageOpen = false;
    modals.once(messageStartingWith(QStringLiteral("It took")), [&](QWidget*) {
        messageOpen = true;
        const int aboutToQuit = QCoreApplication::staticMetaObject.indexOfSignal("aboutToQuit()");
        qApp->qt_metacall(QMetaObject::InvokeMetaMethod, aboutToQuit, nullptr);
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, window, [window] {
        QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
        answerRowsUpTo(window, 20);
    });
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(Hung); });

    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(messageOpen);
    QVERIFY(modals.seen().filter(QStringLiteral("Close program?")).isEmpty());
    QVERIFY(modals.unexpected().isEmpty());
    QFile log(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("38055^437^Testing^jyw^8^2^TST^M^0\r\n"));
}

void QuittingTest::aPipeInPlaceOfAFileOfItsOwn_data()
{
    QTest::addColumn<QString>("file");
    // Read by focused practice's reader while the pupil works, and waited
    // for at the end.
    QTest::newRow("the cache of the facts read") << "cache";
    QTest::newRow("the account's lock") << "lock";
    QTest::newRow("the computer's settings file") << "settings";
}

// The program neither waits on the pipe at its start nor at its end, and
// its quit record is written.
void QuittingTest::aPipeInPlaceOfAFileOfItsOwn()
{
    QFETCH(QString, file);
    TestSeams seams;
    ModalDriver modals;
    seams.practiceMode = PracticeSettings::Mode::Focused;
    const Seams places = seams.seams();
    const QString path = file == QLatin1String("cache")
        ? QDir(places.cacheFolder).filePath(QStringLiteral("practice-history.cache"))
        : file == QLatin1String("lock")
        ? QDir(places.lockFolder).filePath(QLatin1String(AccountLock::FileName))
        : places.settingsFile;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    PlantedPipe pipe(path);
    QVERIFY(pipe.made());

    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QTRY_VERIFY_WITH_TIMEOUT(window->practiceHistory(), HangBound);
    modals.once(messageStartingWith(QStringLiteral("Do not close")),
        [](QWidget* box) { press(box, QMessageBox::Yes); });
    QTimer::singleShot(0, window,
        [window] { QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton); });
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(Hung); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The windows go as at the end of main().
    program.reset();

    QVERIFY(!pipe.letGo());
    QVERIFY(modals.unexpected().isEmpty());
    QFile log(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("38055^437^Testing^jyw^8^2^TST^M^999\r\n"));
}

QTEST_MAIN(QuittingTest)
#include "tst_quitting.moc"
