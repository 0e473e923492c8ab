// SPDX-License-Identifier: GPL-3.0-or-later
// The results log's line, byte for byte: fields, day and time, the code page,
// and the clock warning's text.
#include "common/ClockWarning.h"
#include "lines/LogRecord.h"

#include <QStringDecoder>
#include <QTest>

using namespace LogRecord;

namespace {

// The default pupil for rows that test only the day, time or operation; in the expected line its
// fields give "Smith^Alex^9^3^6".
const PupilDetails Alex = { QStringLiteral("Smith"), QStringLiteral("Alex"), QStringLiteral("9"),
    QStringLiteral("3"), QStringLiteral("6") };

// No time spec is given, so the value is in local time. Seconds and milliseconds default to zero,
// which lets most rows name only the hour and minute.
QDateTime At(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
}

} // namespace

// Each private slot is run by QTest, and each slot named with "_data" supplies the table rows for
// the slot of the same name.
class LogRecordTest : public QObject {
    Q_OBJECT

private slots:
    void exampleLineByteForByte();
    void dayAndTimeOfDay_data();
    void dayAndTimeOfDay();
    void readerArithmeticGoesBack();
    void fields_data();
    void fields();
    void windows1252_data();
    void windows1252();
    void referencesReadBack_data();
    void referencesReadBack();
    void everyByteReadsBackAsWritten();
    void tableAgreesWithTheSystemCodec();
    void monthName_data();
    void monthName();
    void clockWarning_data();
    void clockWarning();
    void clockWarningAdvice();
};

// Traced: 9 March 2004 is day 38055 counted from 30 Dec 1899. 10:30 is 37,800,000 ms, and
// 37,800,000 / 86,400 = 437.5, which floors to 437. Then come the five pupil fields, M for
// multiplication, the 47 seconds and a CR LF.
void LogRecordTest::exampleLineByteForByte()
{
    QCOMPARE(RecordLine(At(2004, 3, 9, 10, 30), Alex, ::Operation::Multiplication, 47),
        QByteArray("38055^437^Smith^Alex^9^3^6^M^47\r\n"));
}

void LogRecordTest::dayAndTimeOfDay_data()
{
    QTest::addColumn<QDateTime>("reading");
    QTest::addColumn<QString>("dayAndTime");

    // Days count from 30 Dec 1899 as day 0. The time is the day's thousandth, where one unit is
    // 86,400 ms.
    QTest::newRow("day zero, midnight") << At(1899, 12, 30, 0, 0) << "0^0";
    QTest::newRow("1 Jan 1900") << At(1900, 1, 1, 0, 0) << "2^0";
    // The count is plain calendar arithmetic: 1 Jan is day 2, plus 31 for January and 28 for
    // February, gives 61.
    QTest::newRow("1 Mar 1900, no leap day in 1900") << At(1900, 3, 1, 0, 0) << "61^0";
    QTest::newRow("1 Jan 2000") << At(2000, 1, 1, 0, 0) << "36526^0";
    QTest::newRow("midnight") << At(2004, 3, 9, 0, 0) << "38055^0";
    // 0:01:26.399 is 86,399 ms, one short of a whole unit, so the value floors to 0.
    QTest::newRow("last ms of the first unit") << At(2004, 3, 9, 0, 1, 26, 399) << "38055^0";
    QTest::newRow("86.4 s") << At(2004, 3, 9, 0, 1, 26, 400) << "38055^1";
    QTest::newRow("10:30") << At(2004, 3, 9, 10, 30) << "38055^437";
    QTest::newRow("noon") << At(2004, 3, 9, 12, 0) << "38055^500";
    QTest::newRow("18:00") << At(2004, 3, 9, 18, 0) << "38055^750";
    // 23:58:33.600 is 86,313,600 ms, and 86,313,600 / 86,400 = 999 exactly. One ms earlier floors
    // to 998.
    QTest::newRow("just before the last unit") << At(2004, 3, 9, 23, 58, 33, 599) << "38055^998";
    QTest::newRow("start of the last unit") << At(2004, 3, 9, 23, 58, 33, 600) << "38055^999";
    // The last unit runs to the end of the day, so no reading ever gives 1000.
    QTest::newRow("last ms of the day") << At(2004, 3, 9, 23, 59, 59, 999) << "38055^999";
    QTest::newRow("leap day 2024") << At(2024, 2, 29, 6, 0) << "45351^250";
}

void LogRecordTest::dayAndTimeOfDay()
{
    QFETCH(QDateTime, reading);
    QFETCH(QString, dayAndTime);
    // Only the first two caret-separated fields are compared, so the pupil, operation and seconds
    // do not matter here.
    const QString record = RecordText(reading, Alex, ::Operation::Multiplication, 47);
    QCOMPARE(record.section(QLatin1Char('^'), 0, 1), dayAndTime);
}

void LogRecordTest::readerArithmeticGoesBack()
{
    // DateOfDayCount undoes the day count, including day 0 itself.
    QCOMPARE(DateOfDayCount(38055), QDate(2004, 3, 9));
    QCOMPARE(DateOfDayCount(0), QDate(1899, 12, 30));
    // StartOfThousandth must give the first millisecond of a unit. That start maps back to the
    // same unit, and the millisecond before it belongs to the previous unit, which pins each
    // boundary exactly.
    for (int unit : { 0, 1, 437, 500, 999 }) {
        const QTime start = StartOfThousandth(unit);
        QCOMPARE(ThousandthsOfDay(start), unit);
        if (unit > 0)
            QCOMPARE(ThousandthsOfDay(start.addMSecs(-1)), unit - 1);
    }
}

// clang-format off
void LogRecordTest::fields_data()
{
    QTest::addColumn<QStringList>("pupil"); // surname, first name, age, months, group
    QTest::addColumn<int>("opMode");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("afterTime"); // the line from field 3 on

    // Five empty fields leave their separators side by side; nothing is put in their place.
    QTest::newRow("nobody yet: neighbouring carets")
        << QStringList { "", "", "", "", "" } << 1 << 12 << "^^^^^M^12";
    // An opMode of 0 writes A.
    QTest::newRow("addition, quit record")
        << QStringList { "Smith", "Alex", "9", "99", "6" } << 0 << 999 << "Smith^Alex^9^99^6^A^999";
    // Any value other than 0 or 1 writes a question mark, whether it is above or below the range.
    QTest::newRow("unknown operation")
        << QStringList { "S", "A", "9", "3", "6" } << 2 << 5 << "S^A^9^3^6^?^5";
    QTest::newRow("negative operation")
        << QStringList { "S", "A", "9", "3", "6" } << -1 << 5 << "S^A^9^3^6^?^5";
    // A caret inside a field is written as it is, so this line has seven pupil fields instead of
    // five.
    QTest::newRow("caret kept, so more fields")
        << QStringList { "Smith^Jones", "Alex", "9", "3", "6^b" } << 1 << 47
        << "Smith^Jones^Alex^9^3^6^b^M^47";
    // CR, LF and tab each become one space, so "\r\n" turns into two spaces.
    QTest::newRow("CR LF tab blanked")
        << QStringList { "Smith\r\n", "Al\tex", "9", "3", "\n6" } << 1 << 47
        << "Smith  ^Al ex^9^3^ 6^M^47";
    // NUL, ESC, DEL and U+0085 each become a space, while the "x" between them is kept.
    QTest::newRow("other controls blanked")
        << QStringList { QChar(0x00) + QStringLiteral("x") + QChar(0x1b),
                         QString(QChar(0x7f)),
                         QString(QChar(0x85)),
                         "",
                         "" }
        << 1 << 47 << " x ^ ^ ^^^M^47";
    // The letter and its combining mark become one precomposed character before the line is
    // written.
    QTest::newRow("a pasted accent is composed")
        << QStringList { "Mu\u0308ller", "Jose\u0301", "9", "3", "6" } << 1 << 47
        << QString::fromUtf16(u"M\u00fcller^Jos\u00e9^9^3^6^M^47");
    QTest::newRow("blanks and quotes kept")
        << QStringList { " O'Neil ", "\"Al\"", "9", "3", "6" } << 1 << 47
        << " O'Neil ^\"Al\"^9^3^6^M^47";
}
// clang-format on

void LogRecordTest::fields()
{
    QFETCH(QStringList, pupil);
    QFETCH(int, opMode);
    QFETCH(int, seconds);
    QFETCH(QString, afterTime);
    const PupilDetails details { pupil[0], pupil[1], pupil[2], pupil[3], pupil[4] };

    // A value outside the enumeration stands for a damaged operation.
    const QByteArray line
        = RecordLine(At(2004, 3, 9, 10, 30), details, static_cast<::Operation>(opMode), seconds);

    // Every expected text here uses only characters that Windows-1252 and Latin-1 write as the
    // same byte, so toLatin1 builds the expected bytes.
    QCOMPARE(line, ("38055^437^" + afterTime + "\r\n").toLatin1());
    // Exactly one CR and one LF means only the terminator holds them, so no field can split the
    // record.
    QCOMPARE(line.count('\r'), 1);
    QCOMPARE(line.count('\n'), 1);
}

// clang-format off
void LogRecordTest::windows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain")
        << "Smith" << QByteArray("Smith");
    QTest::newRow("e acute")
        << QString::fromUtf16(u"Ren\u00e9e") << QByteArray("Ren\xe9" "e");
    QTest::newRow("euro")
        << QString::fromUtf16(u"\u20ac") << QByteArray("\x80");
    QTest::newRow("oe ligature")
        << QString::fromUtf16(u"C\u0153ur") << QByteArray("C\x9cur");
    QTest::newRow("quotes and dashes")
        << QString::fromUtf16(u"\u2018\u201d\u2013\u2014") << QByteArray("\x91\x94\x96\x97");
    // Both forms exist in the code page, at 0xFF and 0x9F.
    QTest::newRow("y diaeresis, both")
        << QString::fromUtf16(u"\u00ff\u0178") << QByteArray("\xff\x9f");
    QTest::newRow("no-break space")
        << QString::fromUtf16(u"\u00a0") << QByteArray("\xa0");
    // A character the code page cannot hold is its code point in decimal.
    QTest::newRow("Greek omega")
        << QString::fromUtf16(u"\u03a9x") << QByteArray("&#937;x");
    QTest::newRow("Cyrillic")
        << QString::fromUtf16(u"\u0416") << QByteArray("&#1046;");
    QTest::newRow("Vietnamese")
        << QString::fromUtf16(u"Tr\u1ea7n, H\u1eb1ng") << QByteArray("Tr&#7847;n, H&#7857;ng");
    QTest::newRow("Polish, Turkish, Czech, Romanian")
        << QString::fromUtf16(u"\u0141ukasz Ay\u015fe Dvo\u0159\u00e1k \u015etefan")
        << QByteArray("&#321;ukasz Ay&#351;e Dvo&#345;\xe1k &#350;tefan");
    // The surrogate pair is joined first, so U+1F600 is written as one reference, decimal 128512,
    // and not as two halves.
    QTest::newRow("outside 16 bits: one code point")
        << QString::fromUtf16(u"a\U0001F600b") << QByteArray("a&#128512;b");
    QTest::newRow("lone surrogate: the replacement character")
        << QString(QChar(0xD800)) << QByteArray("&#65533;");
    // A "&" is itself only where it would read as a reference.
    QTest::newRow("ampersands as typed")
        << QStringLiteral("Bo & Co &amp; &#x41; &#; &12; &#")
        << QByteArray("Bo & Co &amp; &#x41; &#; &12; &#");
    // An ampersand that is followed by "#", digits and ";" is written as "&#38;", so the reader
    // cannot take it for a reference. The other ampersands in the row above stay as they are.
    QTest::newRow("an ampersand that would read as a reference")
        << QStringLiteral("&#233;&#12345678;") << QByteArray("&#38;#233;&#38;#12345678;");
    // Characters are composed first (Unicode NFC), as a pasted name may hold
    // a letter and its accent as two characters.
    QTest::newRow("e and a combining acute")
        << QString::fromUtf16(u"Jose\u0301") << QByteArray("Jos\xe9");
    // No precomposed letter exists, so composing leaves "q" and U+0301 (decimal 769) as two
    // characters, and the mark becomes a reference.
    QTest::newRow("an accent the code page has no letter for")
        << QString::fromUtf16(u"q\u0301") << QByteArray("q&#769;");
}
// clang-format on

void LogRecordTest::windows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // This checks the writer; the comparison below checks the reader on the same row.
    QCOMPARE(ToWindows1252(text), bytes);
    // Read back as typed, composed; a lone surrogate half is no text.
    if (!text.front().isSurrogate())
        QCOMPARE(TextOfField(bytes), text.normalized(QString::NormalizationForm_C));
}

void LogRecordTest::referencesReadBack_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // Plain bytes are decoded through the code page, so 0xEB becomes U+00EB.
    QTest::newRow("none") << QByteArray("Zo\xeb & Co") << QString::fromUtf16(u"Zo\u00eb & Co");
    // Up to seven decimal digits are read, and leading zeros count toward the seven. U+10FFFF
    // needs exactly seven.
    QTest::newRow("leading zeros, and every code point's seven digits")
        << QByteArray("&#0065;&#1114111;") << QString::fromUtf16(u"A\U0010FFFF");
    // Each reference is left as literal text, because its value or its length falls outside what
    // the reader accepts.
    QTest::newRow("not read back: control, surrogate half, past U+10FFFF, eight digits")
        << QByteArray("&#10;&#55296;&#1114112;&#00000065;")
        << QStringLiteral("&#10;&#55296;&#1114112;&#00000065;");
    QTest::newRow("not read back: no digits, no ';', hexadecimal")
        << QByteArray("&#;&#65&#x41;") << QStringLiteral("&#;&#65&#x41;");
}

void LogRecordTest::referencesReadBack()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QCOMPARE(TextOfField(field), text);
}

void LogRecordTest::everyByteReadsBackAsWritten()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // All 256 bytes must survive decode then encode. This includes the bytes the code page leaves
    // unassigned and the control bytes, so every byte must decode to something that encodes back
    // to that same byte.
    QCOMPARE(ToWindows1252(FromWindows1252(all)), all);
}

void LogRecordTest::tableAgreesWithTheSystemCodec()
{
    QStringDecoder system("windows-1252");
    if (!system.isValid())
        QSKIP("this Qt has no Windows-1252 codec to compare with");
    // Only 0x80–0x9F are compared, because that is where Windows-1252 differs from Latin-1.
    for (int b = 0x80; b <= 0x9F; ++b) {
        // The system codec may map these undefined bytes differently, so they are left out of the
        // comparison.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue; // unused by the code page
        const QByteArray byte(1, static_cast<char>(b));
        QCOMPARE(FromWindows1252(byte), system.decode(byte).operator QString());
    }
}

void LogRecordTest::monthName_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    // Any month outside 1–12 returns this same text.
    const QString error = QStringLiteral("Please contact program author: Error 040919a");
    QTest::newRow("0") << 0 << error;
    QTest::newRow("1") << 1 << "January";
    QTest::newRow("3") << 3 << "March";
    QTest::newRow("9") << 9 << "September";
    QTest::newRow("12") << 12 << "December";
    QTest::newRow("13") << 13 << error;
    // 65535 is the largest value left after the uint16 cast below.
    QTest::newRow("65535") << 65535 << error;
}

void LogRecordTest::monthName()
{
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(MonthName(static_cast<std::uint16_t>(month)), name);
}

void LogRecordTest::clockWarning_data()
{
    QTest::addColumn<QDateTime>("reading");
    QTest::addColumn<QString>("firstSentence");
    // The seconds are dropped, not rounded, so 10:05:59.999 still shows as 10:05.
    QTest::newRow("10:05") << At(2004, 3, 9, 10, 5, 59,
        999) << "The computer thinks the date is March 9, and that the time is 10:05.";
    QTest::newRow("9:05") << At(2010, 11, 30, 9,
        5) << "The computer thinks the date is November 30, and that the time is 9:05.";
    QTest::newRow("14:00") << At(2024, 1, 1, 14,
        0) << "The computer thinks the date is January 1, and that the time is 14:00.";
    // The hour has no leading zero, but the minutes are always two digits.
    QTest::newRow("0:07") << At(2004, 12, 31, 0,
        7) << "The computer thinks the date is December 31, and that the time is 0:07.";
}

void LogRecordTest::clockWarning()
{
    QFETCH(QDateTime, reading);
    QFETCH(QString, firstSentence);
    const QString text = ClockWarningText(reading);
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstSentence);
    // The warning gives the month and day but never the year.
    QVERIFY(!text.contains(QString::number(reading.date().year())));
}

void LogRecordTest::clockWarningAdvice()
{
    // The full text is the first sentence, a blank line, then the advice paragraph.
    QCOMPARE(ClockWarningText(At(2004, 3, 9, 10, 5)),
        QStringLiteral("The computer thinks the date is March 9, and that the time is 10:05.\n"
                       "\n"
                       "If this is wrong by more than an hour, please stop the program and "
                       "reset the system clock if you are allowed to do so. Otherwise, please "
                       "advise an administrator. You can use the program, but the data will "
                       "be logged with incorrect dates or times."));
}

// No QApplication is created, so the code under test must work without one.
QTEST_APPLESS_MAIN(LogRecordTest)
#include "tst_log_record.moc"
