#include "support/TestSupport.h"

#include "app/KXB36u1.h"
#include "app/Program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

TestSeams::TestSeams() = default;

Seams TestSeams::seams()
{
    Seams result;
    result.tickCount = [this] { return clock.ticks; };
    result.now = [this] { return clock.now; };
    result.randomSeed = seed;
    result.logFolder = logFolder.path();
    result.screenPixelsPerInch = [this] { return pixelsPerInch; };
    return result;
}

ModalDriver::ModalDriver()
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::once(Match match, Action action)
{
    rules_.push_back({std::move(match), std::move(action), true});
}

void ModalDriver::always(Match match, Action action)
{
    rules_.push_back({std::move(match), std::move(action), false});
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("answeredByTest").toBool())
        return;
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if (!rule->match(modal))
            continue;
        modal->setProperty("answeredByTest", true);
        ++answered_;
        if (isMessageBox(modal))
            seen_ << messageText(modal);
        Action action = rule->action;
        if (rule->once)
            rules_.erase(rule);
        waiting_ = nullptr;
        action(modal);
        return;
    }
    if (waiting_ != modal) {
        waiting_ = modal;
        waitedPolls_ = 0;
    } else if (++waitedPolls_ > 300) {
        unexpected_ << (isMessageBox(modal) ? messageText(modal) : modal->objectName());
        modal->setProperty("answeredByTest", true);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

bool isMessageBox(QWidget* modal)
{
    return qobject_cast<QMessageBox*>(modal) != nullptr;
}

ModalDriver::Match messageStartingWith(const QString& start)
{
    return [start](QWidget* modal) { return isMessageBox(modal) && messageText(modal).startsWith(start); };
}

void press(QWidget* box, QMessageBox::StandardButton button)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    Q_ASSERT(messageBox);
    messageBox->button(button)->click();
}

QString messageText(QWidget* box)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    return messageBox ? messageBox->text() : QString();
}

bool isPupilDialog(QWidget* modal)
{
    return modal->objectName() == QLatin1String("KXB36f2");
}

void enterTestPupil(QWidget* dialog)
{
    auto* firstName = dialog->findChild<QLineEdit*>(QStringLiteral("eFNam"));
    auto* done = dialog->findChild<QPushButton*>(QStringLiteral("buDone"));
    Q_ASSERT(firstName && done);
    QTest::keyClicks(firstName, QStringLiteral("jyw"));
    QTest::mouseClick(done, Qt::LeftButton);
}

std::unique_ptr<Program> startProgram(TestSeams& seams, ModalDriver& modals)
{
    modals.always(messageStartingWith(QStringLiteral("The computer thinks")),
                  [](QWidget* box) { press(box, QMessageBox::Ok); });
    modals.always(isPupilDialog, enterTestPupil);
    auto program = std::make_unique<Program>(seams.seams());
    program->Run();
    TKXB36f1* mainWindow = program->KXB36f1.get();
    QTest::qWaitFor([mainWindow] { return !mainWindow->FirstActivation; }, 10000);
    return program;
}
