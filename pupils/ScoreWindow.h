// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

// A small window that lists recent scores of one operation: a title label
// and a grid of 3 columns (seconds, initials, group) whose row 0 is a header.
class ScoreWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int GridRows = 25;

    ScoreWindow(const QString& caption, const QString& title, const QRect& labelGeometry,
                Qt::WindowFlags extraButtons);

    void WriteHeader();
    void SetRow(int row, const QString& score, const QString& initials, const QString& group);

    QLabel* Label1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;

    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// "Addition Scores"
class TKXB36fAdditScores : public ScoreWindow {
    Q_OBJECT
public:
    TKXB36fAdditScores();
};

// "Multiplication Scores"
class TKXB36FMultScores : public ScoreWindow {
    Q_OBJECT
public:
    TKXB36FMultScores();
};
