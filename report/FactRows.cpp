// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FactRows.h"

#include "report/Csv.h"

#include <QStringBuilder>

#include <algorithm>

namespace Report {

// Collects each fact line read from the facts files as a compact row, per pupil number and per
// operation, and writes them all as CSV. Rows arrive through add. finish must run once after the
// last add: it sorts each list and collapses lines that several files share. writeCsv then walks
// the pupils in the page's order and turns each row back into text. Two lines are the same when
// every field but the file matches.
void FactRows::add(std::uint32_t pupil, const FactRecord::ReadLine& line, int file)
{
    // Pupil numbers index rows_ directly, so a larger number grows it; numbers never added stay as
    // empty lists.
    if (pupil >= rows_.size())
        rows_.resize(pupil + 1);
    // Any operation letter other than 'A' is taken as multiplication.
    const Operation operation = line.operation == 'A' ? Addition : Multiplication;
    rows_[pupil][operation].push_back(Row { static_cast<std::int32_t>(line.day),
        static_cast<std::uint16_t>(line.thousandths), static_cast<std::uint8_t>(line.row),
        static_cast<std::uint8_t>(FactNumber(line.left, line.right)), line.milliseconds,
        line.wrongTries, file, line.passedOver });
}

void FactRows::finish()
{
    for (auto& pupil : rows_) {
        for (std::vector<Row>& rows : pupil) {
            // Sorting by the line's fields and then by file puts equal lines side by side, grouped
            // by file, which the counting loop below relies on.
            std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
                return std::tuple_cat(a.line(), std::tie(a.file))
                    < std::tuple_cat(b.line(), std::tie(b.file));
            });
            // Equal lines lie together, by file: keep as many as the file
            // with the most of them holds.
            std::vector<Row> counted;
            // For a line held twice in file 0 and once in file 1, the runs are 2 and 1, so most is
            // 2 and two copies of the first are kept.
            for (auto begin = rows.begin(); begin != rows.end();) {
                auto end = begin;
                std::ptrdiff_t most = 0;
                while (end != rows.end() && end->line() == begin->line()) {
                    const auto fileEnd = std::find_if(end, rows.end(), [&](const Row& row) {
                        return row.file != end->file || row.line() != end->line();
                    });
                    most = std::max(most, fileEnd - end);
                    end = fileEnd;
                }
                counted.insert(counted.end(), static_cast<size_t>(most), *begin);
                begin = end;
            }
            rows = std::move(counted);
        }
    }
}

void FactRows::writeCsv(QIODevice& out, const Progress& progress) const
{
    out.write("\xEF\xBB\xBF");
    out.write("date,time,surname,first name,group,operation,row,left,right,milliseconds,"
              "wrong tries,passed,fact,how\r\n");
    QString rows;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        const std::size_t number = progress.numberOf(*pupil);
        // A pupil with no fact lines was never added, so the table can be shorter than the pupil
        // numbers.
        if (number >= rows_.size())
            continue;
        const QString who = PupilFields(*pupil);
        for (int operation = 0; operation < OperationCount; ++operation) {
            const QString name = OperationName(static_cast<Operation>(operation));
            for (const Row& row : rows_[number][operation]) {
                // The fact number is split back into operands as quotient and remainder by
                // OperandCount, for the left and right columns and again for the fact column.
                rows += LogRecord::DateOfDayCount(row.day).toString(Qt::ISODate) % QLatin1Char(',')
                    % LogRecord::FirstMinuteOfThousandth(row.thousandths)
                          .toString(QStringLiteral("HH:mm"))
                    % QLatin1Char(',') % who % QLatin1Char(',') % name % QLatin1Char(',')
                    % QString::number(row.row) % QLatin1Char(',')
                    % QString::number(row.fact / FactRecord::OperandCount) % QLatin1Char(',')
                    % QString::number(row.fact % FactRecord::OperandCount) % QLatin1Char(',')
                    % QString::number(row.milliseconds) % QLatin1Char(',')
                    % QString::number(row.wrongTries) % QLatin1Char(',')
                    % (row.passedOver ? QLatin1String("passed over")
                                      : QLatin1String("right answer"))
                    % QLatin1Char(',') % QString::number(row.fact / FactRecord::OperandCount)
                    % (operation == Addition ? QLatin1String(" + ") : QLatin1String(" x "))
                    % QString::number(row.fact % FactRecord::OperandCount) % QLatin1Char(',')
                    % (row.passedOver            ? QLatin1String("passed")
                            : row.wrongTries > 0 ? QLatin1String("corrected")
                                                 : QLatin1String("right"))
                    % QLatin1String("\r\n");
                // Text goes to the device whenever the buffer passes 65536 characters, so the
                // buffer stays small however many lines there are; the last write sends the rest.
                if (rows.size() > 65536) {
                    out.write(rows.toUtf8());
                    rows.clear();
                }
            }
        }
    }
    out.write(rows.toUtf8());
}

} // namespace Report
