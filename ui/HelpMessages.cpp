// SPDX-License-Identifier: GPL-3.0-or-later
// The three small buttons in the main window's corner: the help file, the
// about message and the hint for the nine times table.
#include "ui/MainWindow.h"

#include "common/Language.h"
#include "lines/LogRecord.h"
#include "log/ComputerLog.h"
#include "log/LogLocation.h"
#include "ui/HelpWindow.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

// KXB36.hlp is the English help; each translation has its own beside it,
// named with its language's code, KXB36.de.hlp.
QString HelpFileName(const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral("KXB36.hlp")
                                           : QStringLiteral("KXB36.%1.hlp").arg(language);
}

// The working folder first, as always; then the program's own folders, since
// a program started from a desktop menu runs in the user's home folder: beside
// the built program, or where an installed copy keeps its data
// (/usr/share/kxb36, /usr/local/share/kxb36, ~/.local/share/kxb36). The help
// in the pupil's language wherever it is, before the English one.
QString FindHelpFile()
{
    QStringList names { HelpFileName(Language::Current()) };
    if (names.front() != HelpFileName(QStringLiteral("en")))
        names << HelpFileName(QStringLiteral("en"));
    for (const QString& name : names) {
        for (const QString& folder :
            { QDir::currentPath(), QCoreApplication::applicationDirPath() }) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile())
                return file.absoluteFilePath();
        }
        const QString installed = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("kxb36/") + name);
        if (!installed.isEmpty())
            return installed;
    }
    return QString();
}

const char* const HelpFileMissing = QT_TRANSLATE_NOOP("MainWindow",
    "The program was supplied with a help file. That seems\n"
    "to be missing from your machine. Reinstall, if you want the help. If you\n"
    "don't have the install file, go to the author's website for a new copy.\n"
    "You can learn the location of the website via the copyright button");

const char* const NinesHint = QT_TRANSLATE_NOOP("MainWindow",
    "Nine times anything is \"easy\"....\n"
    "The first digit is always one less than the number you are multiplying by,\n"
    "   e.g. 9x6 is fifty something.\n"
    "The second is whatever you add to the first to make 9....\n"
    "    9x6=54,  9x7= 63,  9x8=72\n"
    "But! You have to KNOW them... but being able\n"
    "                   to work them out should be a start!");

} // namespace

void MainWindow::showHelp()
{
    const QString helpFile = FindHelpFile();
    if (helpFile.isEmpty()) {
        Messages::ShowMessageAt(tr(HelpFileMissing), x() + 10, y() + 60);
        return;
    }
    auto* help = findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new HelpWindow(this);
    help->showContents(helpFile);
}

void MainWindow::showAbout()
{
    // The log this run writes to: the home folder's, or this computer's in
    // the shared results folder.
    const QString logPath = QDir::toNativeSeparators(
        QFileInfo(computerLog_ ? computerLog_->path() : LogLocation::HomeLogPath(seams_.logFolder))
            .absoluteFilePath());
    const QStringList about = {
        tr("KXB36 drills the addition and multiplication facts from 0 + 0 to 9 x 9, "
           "twenty problems to a batch."),
        QString(),
        tr("Version of %1.").arg(QStringLiteral("26 Nov 04")),
        QString(),
        tr("Free software: you may share and change it under the GNU General Public License, "
           "version 3 or later (GPL-3.0-or-later). It comes without any warranty."),
        QString(),
        tr("Every finished batch is added as one line to the results log:"),
        logPath,
        QString(),
        tr("You can fax me on"),
        tr("       no number: please report a problem to your teacher,"),
        tr("       who will pass it on to whoever looks after this computer."),
    };
    Messages::ShowMessageAt(about.join(QLatin1Char('\n')), x() + 10, y() + 60);
}

void MainWindow::showNinesHint() { Messages::ShowMessage(tr(NinesHint)); }
