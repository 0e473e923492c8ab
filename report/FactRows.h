// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every answered problem of the facts files, for a spreadsheet: one CSV row
// per fact line, decoded like the rows of the batches. The rows are held to
// put them in order, 24 bytes each, so this is the one part of the report
// whose memory grows with the lines.

#include "report/FactFigures.h"
#include "report/Progress.h"

#include <QIODevice>

#include <tuple>
#include <vector>

namespace Report {

class FactRows : public FactSink {
public:
    void add(std::uint32_t pupil, const FactRecord::ReadLine& line, int file) override;
    // Puts each pupil's rows in order of time and row, and counts a line as
    // often as the file that holds it most often. Call once, after the last add.
    void finish();
    // One row per answered problem, UTF-8 with a byte order mark, pupils in
    // the page's order.
    void writeCsv(QIODevice& out, const Progress& progress) const;

private:
    struct Row {
        std::int32_t day;
        std::uint16_t thousandths;
        std::uint8_t row;
        std::uint8_t fact;
        std::uint32_t milliseconds;
        std::uint32_t wrongTries;
        std::int32_t file;
        bool passedOver;

        auto line() const
        {
            return std::tie(day, thousandths, row, fact, milliseconds, wrongTries, passedOver);
        }
    };
    // By pupil number, then operation.
    std::vector<std::array<std::vector<Row>, OperationCount>> rows_;
};

} // namespace Report
