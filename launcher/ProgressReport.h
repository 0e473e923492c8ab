// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "KXB36 progress report" in the desktop's menu: kxb36-report makes the page
// from this computer's results, the shared results folder that its settings
// file names or else the user's own log, into the user's documents folder,
// and the default browser opens it. What goes wrong is shown in a message
// box with its reason; a report that takes a while shows a window saying so,
// whose Cancel stops it.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <functional>

class QProgressDialog;

// Where the launcher finds what it needs. Production uses real(); tests give
// each of them.
struct ReportPlaces {
    // The computer's settings file, which may name a shared results folder.
    QString settingsFile;
    // The folder of the user's own log, read where no shared folder is set.
    QString logFolder;
    // The report program, kxb36-report.
    QString reportProgram;
    // The folder the page is written into.
    QString pageFolder;
    // Shows the page in the default browser; false when none could be started.
    std::function<bool(const QUrl&)> openPage;

    // The settings file and log folder as kxb36 has them; kxb36-report
    // beside this program; the user's documents folder, or the home folder
    // where there is none.
    static ReportPlaces real();
};

class ProgressReport : public QObject {
    Q_OBJECT

public:
    // The page's name in its folder.
    static constexpr char PageName[] = "KXB36 progress report.html";
    // How long the report may take before the window saying so shows.
    static constexpr int QuietMilliseconds = 1000;

    explicit ProgressReport(ReportPlaces places);
    ~ProgressReport() override;

    // Starts the report; finished() follows once the page is open, once the
    // box saying why not is closed, or once Cancel has stopped the report.
    void start();

signals:
    void finished(bool opened);

private:
    void reportEnded(int exitCode, QProcess::ExitStatus exitStatus);
    void reportNotStarted();
    void cancel();
    void closeProgress();
    void fail(const QString& why);
    // Where the report reads from, or empty where there is nothing to read.
    QStringList sources(const QString& shared) const;

    ReportPlaces places_;
    QString pagePath_;
    QString from_; // what the report reads, as the user knows it
    QProcess report_;
    QProgressDialog* progress_ = nullptr;
    bool cancelled_ = false;
};
