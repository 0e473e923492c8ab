// SPDX-License-Identifier: GPL-3.0-or-later
// Reading results logs back for the progress report: a line's fields and
// faults, the time of day read back, and whole logs with good and bad lines.
#include "lines/LogRecord.h"
#include "report/LogReader.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

using namespace LogRecord;
using Report::PassedOver;

namespace {

// Joins the fixture directory named by the KXB36_REPORT_FIXTURES macro with a file name. The macro
// must be a string literal, because it is pasted directly before "/".
QString Fixture(const char* name)
{
    return QStringLiteral(KXB36_REPORT_FIXTURES "/") + QLatin1String(name);
}

} // namespace

// QtTest runs each private slot as a test. lineFaults_data supplies the rows that lineFaults runs
// once each.
class ReportReadingTest : public QObject {
    Q_OBJECT

private slots:
    void lineFaults_data();
    void lineFaults();
    void writtenLinesReadBack();
    void timeOfDayReadBack();
    void badLogListsEachLineOnce();
    void linesAcrossReadChunksAndOverlongLines();
    void passedOverListIsBounded();
    void longestLineTheProgramWritesIsRead();
};

void ReportReadingTest::lineFaults_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("why"); // empty: read as a record

    QTest::newRow("record") << QByteArray("38055^437^Smith^Alex^9^3^6^M^47") << "";
    QTest::newRow("empty texts") << QByteArray("38055^437^^^^^^A^47") << "";
    // Marks the upper edges that still read as a record: day 2958465 and 65535 seconds. The "day
    // after 9999" row adds one day and is refused.
    QTest::newRow("last day there is") << QByteArray("2958465^999^S^A^9^3^6^A^65535") << "";
    QTest::newRow("empty") << QByteArray() << "empty line";
    QTest::newRow("eight fields") << QByteArray("38055^437^Smith^Alex^9^3^6^M")
                                  << "8 fields instead of 9";
    QTest::newRow("a ^ in a name") << QByteArray("38055^437^Sm^ith^Alex^9^3^6^M^47")
                                   << "10 fields instead of 9 (a \"^\" typed into a name?)";
    // The second digit is the letter O, not zero, so the date is not a whole number.
    QTest::newRow("letter in the day") << QByteArray("38O55^437^Smith^Alex^9^3^6^M^47")
                                       << "field 1, the date, is not a whole number of days";
    QTest::newRow("day after 9999") << QByteArray("2958466^437^S^A^9^3^6^M^47")
                                    << "field 1, the date, is not a whole number of days";
    QTest::newRow("time 1000") << QByteArray("38055^1000^S^A^9^3^6^M^47")
                               << "field 2, the time of day, is not a number from 0 to 999";
    QTest::newRow("time empty") << QByteArray("38055^^S^A^9^3^6^M^47")
                                << "field 2, the time of day, is not a number from 0 to 999";
    QTest::newRow("unknown operation")
        << QByteArray("38055^437^S^A^9^3^6^?^47") << "field 8, the operation, is neither A nor M";
    QTest::newRow("lower-case operation")
        << QByteArray("38055^437^S^A^9^3^6^m^47") << "field 8, the operation, is neither A nor M";
    QTest::newRow("seconds with a letter") << QByteArray(
        "38055^437^S^A^9^3^6^M^4x") << "field 9, the seconds, is not a number from 0 to 65535";
    QTest::newRow("negative seconds") << QByteArray("38055^437^S^A^9^3^6^M^-5")
                                      << "field 9, the seconds, is not a number from 0 to 65535";
    // Twenty digits are more than even a 64-bit integer holds, so reading them must give the range
    // fault rather than wrap into range.
    QTest::newRow("seconds too large") << QByteArray("38055^437^S^A^9^3^6^M^99999999999999999999")
                                       << "field 9, the seconds, is not a number from 0 to 65535";
    // The length is given explicitly so that the bytes after the embedded NUL stay in the array
    // instead of the string ending at it.
    QTest::newRow("NUL byte") << QByteArray("38055^437^S\0m^A^9^3^6^M^47", 27)
                              << "byte 0x00 is not text";
    QTest::newRow("tab") << QByteArray("38055^437^S\tm^A^9^3^6^M^47") << "byte 0x09 is not text";
    QTest::newRow("CR inside") << QByteArray("38055^437^S\rm^A^9^3^6^M^47")
                               << "byte 0x0d is not text";
    QTest::newRow("byte the code page leaves unused")
        << QByteArray("38055^437^S\x81m^A^9^3^6^M^47") << "byte 0x81 is not text";
    // In the Windows-1252 code page, which FromWindows1252 reads, 0x80 is the euro sign and 0xEB
    // is e-diaeresis, so both are accepted as text.
    QTest::newRow("euro sign and e-diaeresis are text")
        << QByteArray("38055^437^\x80^Zo\xeb^9^3^6^M^47") << "";
}

void ReportReadingTest::lineFaults()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, why);
    const ReadLine read = ReadRecord(line);
    // The fault text must match the row exactly, and a line counts as faultless exactly when that
    // text is empty.
    QCOMPARE(FaultText(read), why);
    QCOMPARE(read.fault == LineFault::None, why.isEmpty());
}

void ReportReadingTest::writtenLinesReadBack()
{
    // What the program writes, the report reads as written: the same code
    // knows the layout both ways.
    const PupilDetails zoe = { QStringLiteral("Müller-Šolc"), QStringLiteral("Zoë"),
        QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("6B") };
    const QDateTime reading(QDate(2026, 12, 14), QTime(10, 30));
    const QByteArray line = RecordLine(reading, zoe, ::Operation::Addition, 58);
    // chopped(2) drops the two-byte line end that RecordLine appends, because ReadRecord is given
    // a line without its end.
    const ReadLine read = ReadRecord(QByteArrayView(line).chopped(2));
    QCOMPARE(read.fault, LineFault::None);
    QCOMPARE(DateOfDayCount(read.day), reading.date());
    // 10:30 is minute 630 of 1440, which is 0.4375 of the day, so it is written as thousandth 437.
    // Reading 437 back gives 10:30 again, because minute 629 falls in thousandth 436.
    QCOMPARE(FirstMinuteOfThousandth(read.thousandths), QTime(10, 30));
    QCOMPARE(FromWindows1252(read.fields[Surname]), QStringLiteral("Müller-Šolc"));
    QCOMPARE(FromWindows1252(read.fields[FirstName]), QStringLiteral("Zoë"));
    QCOMPARE(FromWindows1252(read.fields[Group]), QStringLiteral("6B"));
    QCOMPARE(read.operation, 'A');
    QCOMPARE(read.seconds, 58);
    QVERIFY(!read.isQuit());
    // A line written with QuitSeconds seconds must read back as a quit, whatever the operation.
    QVERIFY(ReadRecord(
        QByteArrayView(RecordLine(reading, zoe, ::Operation::Multiplication, QuitSeconds))
            .chopped(2))
                .isQuit());
}

void ReportReadingTest::timeOfDayReadBack()
{
    QCOMPARE(FirstMinuteOfThousandth(0), QTime(0, 0));
    // Worked cases: 500 is exactly minute 720, which is 12:00. For 999, minute 1439 (23:59) is
    // 0.9993 of the day, while minute 1438 is only 0.9986 and so falls in thousandth 998.
    QCOMPARE(FirstMinuteOfThousandth(437), QTime(10, 30));
    QCOMPARE(FirstMinuteOfThousandth(500), QTime(12, 0));
    QCOMPARE(FirstMinuteOfThousandth(999), QTime(23, 59));
    // Every thousandth reads back as a whole minute that the program would
    // have written as that same thousandth.
    for (int unit = 0; unit < 1000; ++unit) {
        // A day has 1440 minutes and only 1000 thousandths, so each thousandth contains at least
        // one minute, and the first of them must map back to the same unit.
        const QTime minute = FirstMinuteOfThousandth(unit);
        QCOMPARE(minute.second(), 0);
        QCOMPARE(ThousandthsOfDay(minute), unit);
    }
}

void ReportReadingTest::badLogListsEachLineOnce()
{
    Report::Progress progress;
    Report::LogReader reader(progress);
    // Bad lines do not make read fail: the error stays empty, and the faults go to passedOver
    // instead.
    QCOMPARE(reader.read(Fixture("bad.log")).error(), QString());
    // finish is called before the pupils are inspected.
    progress.finish();

    QStringList listed;
    for (const PassedOver& entry : reader.passedOver())
        listed << Report::PassedOverText(entry).remove(Fixture("bad.log") + QLatin1Char(' '));
    const QStringList expected = {
        "line 2: empty line",
        "line 3: 8 fields instead of 9",
        "line 4: 10 fields instead of 9 (a \"^\" typed into a name?)",
        "line 5: field 1, the date, is not a whole number of days",
        "line 6: field 2, the time of day, is not a number from 0 to 999",
        "line 7: field 8, the operation, is neither A nor M",
        "line 8: field 9, the seconds, is not a number from 0 to 65535",
        "line 9: byte 0x00 is not text",
        "line 10: byte 0x81 is not text",
        "line 11: field 9, the seconds, is not a number from 0 to 65535",
        "lines 12-13: empty line",
        "line 15: last line has no line end and may be cut short",
    };
    QCOMPARE(listed, expected);

    // Line 1 ends in LF alone and line 14 in CR LF: both are read.
    QCOMPARE(progress.pupils().size(), size_t(1));
    const Report::Pupil& alex = progress.pupils().front();
    QCOMPARE(alex.batches[Report::Multiplication].size(), size_t(1));
    QCOMPARE(alex.batches[Report::Multiplication].front().seconds, 47);
    QCOMPARE(alex.batches[Report::Addition].size(), size_t(1));
    QCOMPARE(alex.batches[Report::Addition].front().seconds, 50);
}

void ReportReadingTest::linesAcrossReadChunksAndOverlongLines()
{
    // More than the reader takes in one go, so that lines straddle its reads,
    // with an overlong line and a line just within the limit among them.
    QByteArray log;
    int written = 0;
    // Around this name the line adds 10 bytes before it and 15 after it ("^A^9^3^6^M^47\r\n"), so
    // the whole line is MaxLineLength - 15 bytes and just within the limit. The line of 'y'
    // characters comes to MaxLineLength + 25 bytes and is over it.
    const QByteArray longName(Report::LogReader::MaxLineLength - 40, 'x');
    while (log.size() < 3 * 1024 * 1024 + 77) {
        if (written == 5000)
            log += "38055^437^" + QByteArray(Report::LogReader::MaxLineLength, 'y')
                + "^A^9^3^6^M^47\r\n";
        if (written == 7000)
            log += "38055^437^" + longName + "^A^9^3^6^M^47\r\n";
        // Every ordinary line names the same pupil, and its day, time and seconds stay within the
        // valid ranges. Together with the long-name line, that makes exactly two pupils.
        log += QByteArray::number(38055 + written % 300) + "^" + QByteArray::number(written % 1000)
            + "^Smith^Alex^9^3^6^M^" + QByteArray::number(written % 500) + "\r\n";
        ++written;
    }
    QBuffer buffer(&log);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Report::Progress progress;
    Report::LogReader reader(progress);
    QCOMPARE(reader.read(QStringLiteral("big"), buffer).error(), QString());
    progress.finish();

    QCOMPARE(reader.passedOver().size(), size_t(1));
    QCOMPARE(Report::PassedOverText(reader.passedOver().front()),
        QStringLiteral("big line 5001: longer than %1 bytes")
            .arg(Report::LogReader::MaxLineLength));
    QCOMPARE(progress.pupils().size(), size_t(2));
    // Every ordinary line plus the line with the long name is read as a batch; only the overlong
    // line is passed over.
    QCOMPARE(progress.batchLines(), qint64(written + 1));
}

void ReportReadingTest::passedOverListIsBounded()
{
    // A file of random bytes: nearly every line is passed over, for many
    // reasons. The list names the first lines of each reason, then counts.
    QRandomGenerator random(7);
    QByteArray log;
    qint64 lines = 0;
    for (; lines < 200000; ++lines) {
        // Each line gets 0 to 199 bytes. Newlines are replaced by 'x', so the file has exactly
        // 200000 lines, and the zero-length lines give empty-line faults.
        for (int n = random.bounded(200); n > 0; --n) {
            const char byte = char(random.bounded(256));
            log.append(byte == '\n' ? 'x' : byte);
        }
        log.append('\n');
    }
    QBuffer buffer(&log);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Report::Progress progress;
    Report::LogReader reader(progress);
    QCOMPARE(reader.read(QStringLiteral("random"), buffer).error(), QString());
    progress.finish();

    QVERIFY2(
        reader.passedOver().size() <= 200, qPrintable(QString::number(reader.passedOver().size())));
    qint64 listed = 0;
    qint64 counted = 0;
    for (const PassedOver& entry : reader.passedOver()) {
        // An entry whose unlisted count is zero names a range of lines, so the test counts its
        // lines. An entry with a nonzero count holds only that count. Listed lines, counted lines
        // and read lines must add up to every line exactly once.
        listed += entry.unlisted == 0 ? entry.lastLine - entry.firstLine + 1 : 0;
        counted += entry.unlisted;
    }
    QVERIFY(counted > 0);
    QCOMPARE(listed + counted + progress.batchLines(), lines);
    // Listing starts at the file's first line, so the earliest faults are named before any count.
    QCOMPARE(reader.passedOver().front().firstLine, qint64(1));
    // The count comes after the file's listed lines, and says what it counts.
    const PassedOver& last = reader.passedOver().back();
    QVERIFY(last.unlisted > 0);
    QVERIFY2(Report::PassedOverText(last).startsWith(
                 QStringLiteral("random: %1 more lines not listed: ").arg(last.unlisted)),
        qPrintable(Report::PassedOverText(last)));
}

void ReportReadingTest::longestLineTheProgramWritesIsRead()
{
    // Every box full (the dialog takes no more), of a character that
    // composing turns into three the code page lacks, and the largest numbers.
    const QString full(MaxDetailLength, QChar(0xFB2C));
    // PupilDetails is built from five strings; all but the "99" are filled to MaxDetailLength.
    const PupilDetails longest = { full, full, full, QStringLiteral("99"), full };
    // Uses the last day and minute and the largest int for the seconds, which gives the longest
    // possible line. That line must fit LongestLine, and LongestLine must fit the reader's limit.
    QByteArray line = RecordLine(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)), longest,
        ::Operation::Multiplication, std::numeric_limits<int>::max());
    QVERIFY(line.size() <= LongestLine);
    QVERIFY(LongestLine <= Report::LogReader::MaxLineLength);

    // Rebuilt with 47 seconds, because int max is above the reader's range of 0 to 65535 and would
    // be passed over for that reason rather than for its length.
    line = RecordLine(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)), longest,
        ::Operation::Multiplication, 47);
    // The buffer keeps the line end RecordLine wrote, so no "no line end" entry appears.
    QBuffer buffer(&line);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Report::Progress progress;
    Report::LogReader reader(progress);
    QCOMPARE(reader.read(QStringLiteral("longest"), buffer).error(), QString());
    QVERIFY(reader.passedOver().empty());
    QCOMPARE(progress.batchLines(), qint64(1));
}

// Runs the test slots with a non-GUI application object.
QTEST_GUILESS_MAIN(ReportReadingTest)
#include "tst_report_reading.moc"
