// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Csv.h"

#include <QStringBuilder>

namespace Report {

namespace {

    void Put(QIODevice& out, const QString& text) { out.write(text.toUtf8()); }

    // Rows are written in pieces of about this many characters.
    constexpr qsizetype PieceSize = 65536;

    // A field a spreadsheet could run as a formula: one that starts, after
    // any blanks (spaces, no-break spaces and the like), with =, +, -, @, a
    // tab or a carriage return. One that starts with ' is marked too, so
    // that a ' at the start of a field is always the mark.
    bool StartsLikeAFormula(const QString& text)
    {
        if (text.startsWith(QLatin1Char('\'')))
            return true;
        for (const QChar c : text) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r'))
                return true;
            if (!c.isSpace())
                return QStringLiteral("=+-@").contains(c);
        }
        return false;
    }

} // namespace

// RFC 4180: a field with a comma, a quote or a line break goes in quotes.
QString CsvField(const QString& text)
{
    // A name is typed by a pupil: one that starts like a formula would be
    // run by the teacher's spreadsheet, so it is marked as plain text with a
    // ' before it, and quoted, which some spreadsheets take as text too.
    const bool marked = StartsLikeAFormula(text);
    if (!marked && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = marked ? QLatin1Char('\'') + text : text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') % quoted % QLatin1Char('"');
}

QString PupilFields(const Pupil& pupil)
{
    return CsvField(Text(pupil.surname)) % QLatin1Char(',') % CsvField(Text(pupil.firstName))
        % QLatin1Char(',') % CsvField(Text(pupil.group));
}

void WriteCsv(QIODevice& out, const Progress& progress)
{
    out.write("\xEF\xBB\xBF");
    Put(out,
        QStringLiteral(
            "date,time,surname,first name,age,months since birthday,group,operation,seconds\r\n"));
    QString rows;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        const QString surname = CsvField(Text(pupil->surname));
        const QString firstName = CsvField(Text(pupil->firstName));
        const QString group = CsvField(Text(pupil->group));
        for (int operation = 0; operation < OperationCount; ++operation) {
            const QString name = OperationName(static_cast<Operation>(operation));
            for (const Batch& batch : pupil->batches[operation]) {
                rows += LogRecord::DateOfDayCount(batch.day).toString(Qt::ISODate)
                    % QLatin1Char(',')
                    % LogRecord::FirstMinuteOfThousandth(batch.thousandths)
                          .toString(QStringLiteral("HH:mm"))
                    % QLatin1Char(',') % surname % QLatin1Char(',') % firstName % QLatin1Char(',')
                    % CsvField(Text(progress.age(batch))) % QLatin1Char(',')
                    % CsvField(Text(progress.monthsSinceBirthday(batch))) % QLatin1Char(',') % group
                    % QLatin1Char(',') % name % QLatin1Char(',') % QString::number(batch.seconds)
                    % QLatin1String("\r\n");
                if (rows.size() > PieceSize) {
                    Put(out, rows);
                    rows.clear();
                }
            }
        }
    }
    Put(out, rows);
}

void WriteGridsCsv(QIODevice& out, const std::vector<PupilFigures>& pupils)
{
    out.write("\xEF\xBB\xBF");
    out.write("surname,first name,group,operation,fact,left,right,median milliseconds,answers,"
              "status\r\n");
    QString rows;
    for (const PupilFigures& pupil : pupils) {
        const QString who = PupilFields(*pupil.pupil);
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            const GridFigures* facts = pupil.operations[operation].facts.get();
            if (!facts)
                continue;
            for (int fact = 0; fact < FactCount; ++fact) {
                const int left = fact / FactRecord::OperandCount;
                const int right = fact % FactRecord::OperandCount;
                const RecentTime& time = facts->grid[fact];
                const QLatin1String status = !time.any() ? QLatin1String("not seen")
                    : facts->fluent[fact]                ? QLatin1String("fluent")
                                                         : QLatin1String("learning");
                rows += who % QLatin1Char(',') % OperationName(kind) % QLatin1Char(',')
                    % QString::number(left)
                    % (kind == Addition ? QLatin1String(" + ") : QLatin1String(" x "))
                    % QString::number(right) % QLatin1Char(',') % QString::number(left)
                    % QLatin1Char(',') % QString::number(right) % QLatin1Char(',')
                    % (!time.any()         ? QString()
                            : time.slowest ? QStringLiteral("passed over")
                                           : QString::number(qRound(time.milliseconds)))
                    % QLatin1Char(',') % QString::number(time.answers) % QLatin1Char(',') % status
                    % QLatin1String("\r\n");
            }
            if (rows.size() > PieceSize) {
                Put(out, rows);
                rows.clear();
            }
        }
    }
    Put(out, rows);
}

} // namespace Report
