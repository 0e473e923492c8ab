// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/ProgressReport.h"

#include "lines/FactRecord.h"
#include "log/LogLocation.h"
#include "log/ResultsLog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>

#include <utility>

namespace {

// The report's own error lines start with its name, which the box's title
// says already; a long list is cut after this many lines.
constexpr int ReasonLines = 12;

QString ReasonOf(const QByteArray& standardError)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(standardError).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("kxb36-report: ")))
            line.remove(0, 14);
        if (!line.isEmpty())
            lines << line;
    }
    if (lines.size() > ReasonLines) {
        lines.resize(ReasonLines);
        lines << QStringLiteral("...");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ReportPlaces ReportPlaces::real()
{
    ReportPlaces places;
    places.settingsFile = LogLocation::ComputerSettingsFile();
    places.logFolder = LogLocation::OwnLogFolder();
    const QString beside = QCoreApplication::applicationDirPath();
    places.reportProgram
        = QStandardPaths::findExecutable(QStringLiteral("kxb36-report"), { beside });
    // Named as it was looked for in the failure that follows.
    if (places.reportProgram.isEmpty())
        places.reportProgram = QDir(beside).filePath(QStringLiteral("kxb36-report"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    places.pageFolder
        = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    places.openPage = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
    return places;
}

ProgressReport::ProgressReport(ReportPlaces places)
    : places_(std::move(places))
    , pagePath_(QDir(places_.pageFolder).filePath(QLatin1String(PageName)))
{
    // Nothing goes to the report's input or comes from its output: the page
    // goes into its file, and what went wrong comes on its standard error.
    report_.setStandardInputFile(QProcess::nullDevice());
    report_.setStandardOutputFile(QProcess::nullDevice());
    connect(&report_, &QProcess::finished, this, &ProgressReport::reportEnded);
    connect(&report_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            reportNotStarted();
    });
}

ProgressReport::~ProgressReport()
{
    // A report still running when the launcher goes is of no more use.
    if (report_.state() != QProcess::NotRunning) {
        report_.kill();
        report_.waitForFinished();
    }
}

QStringList ProgressReport::sources(const QString& shared) const
{
    if (!shared.isEmpty())
        return { shared };
    const QString log = LogLocation::HomeLogPath(places_.logFolder);
    if (!QFileInfo::exists(log))
        return {};
    QStringList files { log };
    // Beside the file the log's path names, where it is a link.
    const QString facts = ResultsLog(log).pathBeside(QLatin1String(FactRecord::FileName));
    if (QFileInfo::exists(facts))
        files << facts;
    return files;
}

void ProgressReport::start()
{
    // The shared folder as the administrator typed it, or else the user's own log.
    const QString shared = LogLocation::SharedFolder(places_.settingsFile);
    const QStringList from = sources(shared);
    if (from.isEmpty()) {
        fail(tr("No results log was found.\n\n"
                "This computer names no shared results folder (in %1), and %2 does not exist "
                "yet: it is made when a pupil finishes a batch on this computer.")
                 .arg(QDir::toNativeSeparators(places_.settingsFile),
                     QDir::toNativeSeparators(LogLocation::HomeLogPath(places_.logFolder))));
        return;
    }
    from_ = shared.isEmpty() ? QDir::toNativeSeparators(from.first()) : shared;

    progress_ = new QProgressDialog();
    progress_->setObjectName(QStringLiteral("reportProgress"));
    progress_->setWindowTitle(tr("KXB36 progress report"));
    progress_->setLabelText(tr("Making the progress report from %1 ...").arg(from_));
    progress_->setRange(0, 0);
    progress_->setMinimumDuration(QuietMilliseconds);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, &ProgressReport::cancel);

    // An argument list, never a command line, and the paths after "--": the
    // folder's name reaches the report as it is, whatever it holds.
    report_.start(places_.reportProgram,
        QStringList { QStringLiteral("-o"), pagePath_, QStringLiteral("--") } + from);
}

void ProgressReport::cancel()
{
    cancelled_ = true;
    report_.kill();
}

void ProgressReport::reportNotStarted()
{
    fail(tr("The report program %1 could not be started: %2")
             .arg(QDir::toNativeSeparators(places_.reportProgram), report_.errorString()));
}

void ProgressReport::reportEnded(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (cancelled_) {
        closeProgress();
        emit finished(false);
        return;
    }
    const QString reason = ReasonOf(report_.readAllStandardError());
    // 3: written, with what could not be read named at the top of the page.
    const bool written = exitStatus == QProcess::NormalExit && (exitCode == 0 || exitCode == 3);
    if (!written) {
        QString why = reason;
        if (exitStatus != QProcess::NormalExit)
            why = tr("kxb36-report stopped before the page was written.");
        else if (why.isEmpty())
            why = tr("kxb36-report ended with status %1.").arg(exitCode);
        fail(tr("The progress report of %1 could not be made:\n\n%2").arg(from_, why));
        return;
    }
    if (!places_.openPage(QUrl::fromLocalFile(pagePath_))) {
        fail(tr("The progress report was written to %1, but no web browser could be started "
                "to show it.")
                 .arg(QDir::toNativeSeparators(pagePath_)));
        return;
    }
    closeProgress();
    emit finished(true);
}

void ProgressReport::closeProgress() { delete std::exchange(progress_, nullptr); }

void ProgressReport::fail(const QString& why)
{
    closeProgress();
    auto* box
        = new QMessageBox(QMessageBox::Warning, tr("KXB36 progress report"), why, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("reportFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this] { emit finished(false); });
    box->show();
}
