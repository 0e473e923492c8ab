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

    // "Addition Scores" and "Multiplication Scores", at their designed places.
    static ScoreWindow* makeAdditionScores();
    static ScoreWindow* makeMultiplicationScores();

    // The grid's rows: row 0 is the header.
    int rowCount() const;
    void writeHeader();
    void setRow(int row, const QString& score, const QString& initials, const QString& group);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitColumnsToWidth();

    QLabel* titleLabel_ = nullptr;
    QTableWidget* grid_ = nullptr;
};
