// SPDX-License-Identifier: GPL-3.0-or-later
// The facts file's line, byte for byte: a block as a finished batch writes it,
// each line read back as written, and a line edited by hand: whether it reads,
// and if not, its fault and the words the report lists it with.
#include "lines/FactRecord.h"
#include "lines/LogRecord.h"

#include <QTest>

using namespace FactRecord;

namespace {

// The fact line keeps only the last of the three fields after the names, "6", as its group field,
// while the results log's line keeps all three: compare the two expected lines in
// blockStartsAsTheBatchsLogLine.
const LogRecord::PupilDetails Alex = { QStringLiteral("Smith"), QStringLiteral("Alex"),
    QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("6") };

// 9 March 2004, 10:30: day 38055, thousandth 437.
const QDateTime Reading(QDate(2004, 3, 9), QTime(10, 30));

} // namespace

// QTest runs the private slots in the order declared, and each slot ending in _data fills the
// table for the slot of the same name without the suffix, which runs once per row.
class FactRecordTest : public QObject {
    Q_OBJECT

private slots:
    // Both _data slots call addFactRows, so every line that lineByteForByte expects BlockLines to
    // write is the same line readsBackAsWritten hands to ReadFact.
    void lineByteForByte_data();
    void lineByteForByte();
    void readsBackAsWritten_data();
    void readsBackAsWritten();
    void blockStartsAsTheBatchsLogLine();
    void pupilFieldsAsTheLogWritesThem();
    void lineEditedByHand_data();
    void lineEditedByHand();
};

// One fact per row of the table, as the block's line for it.
static void addFactRows()
{
    // The last column is the whole expected line, ending in "\r\n"; the other columns are the Fact
    // fields that BlockLines turns into it.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<quint32>("milliseconds");
    QTest::addColumn<quint32>("wrongTries");
    QTest::addColumn<bool>("passedOver");
    QTest::addColumn<QByteArray>("line");

    // clang-format off
    QTest::newRow("right at once")
        << 1 << 7 << 8 << 2345u << 0u << false
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^2345^0^R\r\n");
    // A wrong try fills field 11 only; the line still ends in R.
    QTest::newRow("right after a wrong try")
        << 1 << 7 << 8 << 2450u << 1u << false
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^2450^1^R\r\n");
    QTest::newRow("right after two wrong tries")
        << 5 << 3 << 4 << 9870u << 2u << false
        << QByteArray("38055^437^Smith^Alex^6^M^5^3^4^9870^2^R\r\n");
    // A pass-over ends the line in P even though a wrong try is counted too.
    QTest::newRow("passed over")
        << 12 << 6 << 9 << 15000u << 1u << true
        << QByteArray("38055^437^Smith^Alex^6^M^12^6^9^15000^1^P\r\n");
    // Zeros everywhere except the row, whose lowest value ReadFact accepts is 1.
    QTest::newRow("zeros, the first row")
        << 1 << 0 << 0 << 0u << 0u << false
        << QByteArray("38055^437^Smith^Alex^6^M^1^0^0^0^0^R\r\n");
    // 4294967295 is the largest quint32, written in full as unsigned decimal; 20 is the highest
    // row ReadFact accepts.
    QTest::newRow("largest times and tries, the last row")
        << 20 << 9 << 9 << 4294967295u << 4294967295u << true
        << QByteArray("38055^437^Smith^Alex^6^M^20^9^9^4294967295^4294967295^P\r\n");
    // clang-format on
}

void FactRecordTest::lineByteForByte_data() { addFactRows(); }

void FactRecordTest::lineByteForByte()
{
    QFETCH(int, row);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(quint32, milliseconds);
    QFETCH(quint32, wrongTries);
    QFETCH(bool, passedOver);
    QFETCH(QByteArray, line);

    // One Fact in the list gives exactly one line, so the block can be compared to a single
    // expected line; M is the letter BlockLines writes for Operation::Multiplication.
    const QByteArray block = BlockLines(Reading, Alex, Operation::Multiplication,
        { Fact { row, left, right, milliseconds, wrongTries, passedOver } });

    // The comparison is of whole bytes, so the field separators and the "\r\n" ending are checked
    // too.
    QCOMPARE(block, line);
}

void FactRecordTest::readsBackAsWritten_data() { addFactRows(); }

void FactRecordTest::readsBackAsWritten()
{
    QFETCH(int, row);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(quint32, milliseconds);
    QFETCH(quint32, wrongTries);
    QFETCH(bool, passedOver);
    QFETCH(QByteArray, line);

    // chopped(2) drops the "\r\n" that BlockLines ends each line with, because ReadFact is given
    // lines without their ends, as in lineEditedByHand.
    const ReadLine read = ReadFact(QByteArrayView(line).chopped(2));

    QCOMPARE(read.fault, LineFault::None);
    // FaultText gives an empty QString for a line that reads.
    QCOMPARE(FaultText(read), QString());
    // Day and time come from Reading, not from the table, so they are the same for every row:
    // 10:30 is 0.4375 of a day and the line keeps 437.
    QCOMPARE(read.day, qint64(38055));
    QCOMPARE(read.thousandths, 437);
    QCOMPARE(read.surname.toByteArray(), QByteArray("Smith"));
    QCOMPARE(read.firstName.toByteArray(), QByteArray("Alex"));
    QCOMPARE(read.group.toByteArray(), QByteArray("6"));
    // The operation comes back as its letter, not as an Operation value.
    QCOMPARE(read.operation, 'M');
    QCOMPARE(read.row, row);
    QCOMPARE(read.left, left);
    QCOMPARE(read.right, right);
    // Both are compared as quint32, so the 4294967295 row checks that the largest value reads back
    // without wrapping.
    QCOMPARE(read.milliseconds, milliseconds);
    QCOMPARE(read.wrongTries, wrongTries);
    QCOMPARE(read.passedOver, passedOver);
}

void FactRecordTest::blockStartsAsTheBatchsLogLine()
{
    // The report finds a fact's batch by these fields: day, time, surname,
    // first name, then the group and the operation.
    const QByteArray block = BlockLines(Reading, Alex, Operation::Addition,
        { Fact { 1, 2, 3, 1000, 0, false }, Fact { 2, 4, 5, 2000, 1, true } });
    // 47 is the last field of the log's line; the fact lines have no such field.
    const QByteArray logLine = LogRecord::RecordLine(Reading, Alex, Operation::Addition, 47);

    // Two facts give two lines in list order, each a full line with its own "\r\n"; A is the
    // letter for Operation::Addition.
    QCOMPARE(block,
        QByteArray("38055^437^Smith^Alex^6^A^1^2^3^1000^0^R\r\n"
                   "38055^437^Smith^Alex^6^A^2^4^5^2000^1^P\r\n"));
    // The log's line has nine fields: after the names come all three remaining pupil fields, then
    // the operation letter and 47.
    QCOMPARE(logLine, QByteArray("38055^437^Smith^Alex^9^3^6^A^47\r\n"));
    // Each side is cut before its first field after the names; with these values both prefixes are
    // "38055^437^Smith^Alex", as no earlier "^6^" or "^9^" occurs.
    QCOMPARE(block.left(block.indexOf("^6^")), logLine.left(logLine.indexOf("^9^")));
}

void FactRecordTest::pupilFieldsAsTheLogWritesThem()
{
    // Control characters blanked, accents composed into the code page's
    // letters; a "^" typed into a name stays and makes a line of too many
    // fields, as in the log.
    const LogRecord::PupilDetails pupil
        = { QStringLiteral("Mu\u0308ller\t"), QStringLiteral("Jo^se\u0301"), QStringLiteral("9"),
              QStringLiteral("3"), QStringLiteral("6\r\n") };
    // The surname holds a decomposed u with its mark and a trailing tab, the first name a "^" and
    // a decomposed e, and the last field "\r\n".
    const QByteArray block = BlockLines(
        Reading, pupil, Operation::Multiplication, { Fact { 3, 2, 5, 700, 0, false } });

    // The tab becomes one blank and "\r\n" two, each decomposed pair becomes a single byte, and
    // the "^" is written as it stands, splitting the first name into two fields.
    QCOMPARE(block, QByteArray("38055^437^M\xfcller ^Jo^s\xe9^6  ^M^3^2^5^700^0^R\r\n"));
    // Read back, the extra "^" gives 13 fields, so the line is refused as a whole rather than read
    // with shifted fields.
    const ReadLine read = ReadFact(QByteArrayView(block).chopped(2));
    QCOMPARE(read.fault, LineFault::TooManyFields);
    QCOMPARE(
        FaultText(read), QStringLiteral("13 fields instead of 12 (a \"^\" typed into a name?)"));
}

// clang-format off
void FactRecordTest::lineEditedByHand_data()
{
    // ReadFact is given these bytes directly, so no row has "\r\n".
    QTest::addColumn<QByteArray>("line"); // without its line end
    QTest::addColumn<LineFault>("fault");
    // Rows pass "", which converts to an empty QString and so equals the FaultText of a line that
    // reads.
    QTest::addColumn<QString>("why"); // empty where the line reads

    // The three fields after the time are empty and still read, and so do row 20 and left operand
    // 0.
    QTest::newRow("passed over, empty names, addition")
        << QByteArray("38055^437^^^^A^20^0^9^15000^0^P")
        << LineFault::None << "";
    // Names of one letter read, and both counters read at their largest quint32 value.
    QTest::newRow("the tick counter's range, short names")
        << QByteArray("38055^437^S^A^6^M^10^9^9^4294967295^4294967295^R")
        << LineFault::None << "";
    // An empty line is its own fault, not a line of too few fields.
    QTest::newRow("empty")
        << QByteArray()
        << LineFault::Empty << "empty line";
    // The writer blanks control characters, so a tab only comes from hand editing; the byte is
    // named in hex.
    QTest::newRow("a tab")
        << QByteArray("38055^437^Smith^Al\tex^6^M^1^7^8^2345^0^R")
        << LineFault::NotText << "byte 0x09 is not text";
    // This line has only three fields, yet the byte fault is reported: bytes are checked before
    // the field count.
    QTest::newRow("a byte the code page leaves unused, before a wrong count")
        << QByteArray("38055^437^Smith\x81")
        << LineFault::NotText << "byte 0x81 is not text";
    // One field fewer than 12: the count is reported, with no hint.
    QTest::newRow("a field short")
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^2345^0")
        << LineFault::TooFewFields << "11 fields instead of 12";
    // A results log's line put into the facts file is caught by its count of nine fields.
    QTest::newRow("a results log's line")
        << QByteArray("38055^437^Smith^Alex^9^3^6^M^47")
        << LineFault::TooFewFields << "9 fields instead of 12";
    // 13 fields: the text adds the hint about a "^" in a name.
    QTest::newRow("a ^ typed into a name")
        << QByteArray("38055^437^Sm^ith^Alex^6^M^1^7^8^2450^1^R")
        << LineFault::TooManyFields << "13 fields instead of 12 (a \"^\" typed into a name?)";
    // The trailing "^" makes an empty 13th field, and the count is reported ahead of the "x" in
    // field 1.
    QTest::newRow("a wrong count goes before a bad field")
        << QByteArray("x^437^Smith^Alex^6^M^1^7^8^2345^0^R^")
        << LineFault::TooManyFields << "13 fields instead of 12 (a \"^\" typed into a name?)";
    // The day must be digits only, so a leading sign fails.
    QTest::newRow("day with a sign")
        << QByteArray("-1^437^Smith^Alex^6^M^1^7^8^2345^0^R")
        << LineFault::DayNotANumber << "field 1, the date, is not a whole number of days";
    // A letter among the digits fails the same way.
    QTest::newRow("day with a letter O for a zero")
        << QByteArray("38O55^437^S^A^6^M^1^7^8^2450^0^R")
        << LineFault::DayNotANumber << "field 1, the date, is not a whole number of days";
    // All digits, but past the last day accepted, and reported with the same fault as a
    // non-number.
    QTest::newRow("day after 9999")
        << QByteArray("2958466^437^Smith^Alex^6^M^1^7^8^2345^0^R")
        << LineFault::DayNotANumber << "field 1, the date, is not a whole number of days";
    // The time is a count of thousandths, so 1000 is out of range.
    QTest::newRow("time 1000")
        << QByteArray("38055^1000^Smith^Alex^6^M^1^7^8^2345^0^R")
        << LineFault::TimeNotANumber << "field 2, the time of day, is not a number from 0 to 999";
    // The operation letter is case-sensitive.
    QTest::newRow("operation lower case")
        << QByteArray("38055^437^Smith^Alex^6^m^1^7^8^2345^0^R")
        << LineFault::OperationUnknown << "field 6, the operation, is neither A nor M";
    // Any letter other than A or M is refused.
    QTest::newRow("operation neither A nor M")
        << QByteArray("38055^437^S^A^6^x^1^7^8^2450^0^R")
        << LineFault::OperationUnknown << "field 6, the operation, is neither A nor M";
    // Rows run from 1, so 0 fails.
    QTest::newRow("row 0")
        << QByteArray("38055^437^Smith^Alex^6^M^0^7^8^2345^0^R")
        << LineFault::RowNotANumber << "field 7, the row, is not a number from 1 to 20";
    // 21 is one past the last row.
    QTest::newRow("row 21")
        << QByteArray("38055^437^Smith^Alex^6^M^21^7^8^2345^0^R")
        << LineFault::RowNotANumber << "field 7, the row, is not a number from 1 to 20";
    // Each operand is a single digit, so 10 fails.
    QTest::newRow("left 10")
        << QByteArray("38055^437^Smith^Alex^6^M^1^10^8^2345^0^R")
        << LineFault::LeftNotADigit << "field 8, the left operand, is not a digit";
    // An empty operand is not a digit.
    QTest::newRow("right empty")
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^^2345^0^R")
        << LineFault::RightNotADigit << "field 9, the right operand, is not a digit";
    // A sign makes the operand two bytes, not a digit.
    QTest::newRow("right negative")
        << QByteArray("38055^437^S^A^6^M^1^7^-8^2450^0^R")
        << LineFault::RightNotADigit << "field 9, the right operand, is not a digit";
    // 4294967296 is one past the largest quint32; it is refused rather than wrapped to 0.
    QTest::newRow("milliseconds past the tick counter")
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^4294967296^0^R")
        << LineFault::MillisecondsNotANumber
        << "field 10, the milliseconds, is not a number from 0 to 4294967295";
    // Only whole milliseconds read; a decimal point fails.
    QTest::newRow("milliseconds written as seconds with a decimal point")
        << QByteArray("38055^437^S^A^6^M^1^7^8^2.45^0^R")
        << LineFault::MillisecondsNotANumber
        << "field 10, the milliseconds, is not a number from 0 to 4294967295";
    // Wrong tries likewise are whole numbers only.
    QTest::newRow("wrong tries with a decimal point")
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^2345^1.0^R")
        << LineFault::WrongTriesNotANumber
        << "field 11, the wrong tries, is not a number from 0 to 4294967295";
    // An empty count is refused, not read as 0.
    QTest::newRow("wrong tries empty")
        << QByteArray("38055^437^S^A^6^M^1^7^8^2450^^R")
        << LineFault::WrongTriesNotANumber
        << "field 11, the wrong tries, is not a number from 0 to 4294967295";
    // The last field must be exactly one letter; "RP" fails.
    QTest::newRow("how passed neither R nor P")
        << QByteArray("38055^437^Smith^Alex^6^M^1^7^8^2345^0^RP")
        << LineFault::HowPassedUnknown << "field 12, how the row was passed, is neither R nor P";
    // Lower case fails, as for the operation.
    QTest::newRow("how passed in lower case")
        << QByteArray("38055^437^S^A^6^M^1^7^8^2450^0^r")
        << LineFault::HowPassedUnknown << "field 12, how the row was passed, is neither R nor P";
    // Fields are checked from left to right and only the first bad one is named: field 8, not
    // field 9.
    QTest::newRow("the first bad field is named")
        << QByteArray("38055^437^Smith^Alex^6^M^1^x^y^2345^0^R")
        << LineFault::LeftNotADigit << "field 8, the left operand, is not a digit";
}
// clang-format on

void FactRecordTest::lineEditedByHand()
{
    QFETCH(QByteArray, line);
    QFETCH(LineFault, fault);
    QFETCH(QString, why);

    // The row's bytes go to ReadFact as they stand; fault and text are both checked, so each
    // LineFault must map to the expected wording.
    const ReadLine read = ReadFact(line);

    QCOMPARE(read.fault, fault);
    QCOMPARE(FaultText(read), why);
}

// QTEST_GUILESS_MAIN builds a main with a QCoreApplication, as no widgets are needed.
QTEST_GUILESS_MAIN(FactRecordTest)
#include "tst_fact_record.moc"
