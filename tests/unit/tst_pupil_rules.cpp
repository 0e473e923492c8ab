// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/PupilRules.h"

#include <QTest>

#include <optional>

// Lets QTest::addColumn and QFETCH carry an optional int; an empty optional is the expected result
// for text that StrToInt refuses.
Q_DECLARE_METATYPE(std::optional<int>)

class PupilRulesTest : public QObject {
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void monthsSinceLastBirthday_data();
    void monthsSinceLastBirthday();
};

// The accepted forms are decimal digits after leading blanks and at most one sign, or hex digits
// after a dollar sign with no sign. The value must lie in the 32-bit signed range, and anything
// else gives an empty optional.
void PupilRulesTest::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected");
    const std::optional<int> fails;

    QTest::newRow("digits") << "31" << std::optional(31);
    QTest::newRow("leading zero") << "05" << std::optional(5);
    QTest::newRow("leading blanks") << "  7" << std::optional(7);
    QTest::newRow("plus") << "+7" << std::optional(7);
    QTest::newRow("minus") << "-12" << std::optional(-12);
    QTest::newRow("blanks then sign") << " -3" << std::optional(-3);
    QTest::newRow("hex") << "$1F" << std::optional(31);
    QTest::newRow("hex lower case") << "$ff" << std::optional(255);
    QTest::newRow("largest") << "2147483647" << std::optional(2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int, so
    // -2147483648 would not be an int expression.
    QTest::newRow("smallest") << "-2147483648" << std::optional(-2147483647 - 1);
    QTest::newRow("largest hex") << "$7FFFFFFF" << std::optional(2147483647);
    QTest::newRow("long run of zeros") << "0000000000000000000042" << std::optional(42);

    QTest::newRow("empty") << "" << fails;
    QTest::newRow("only blanks") << "   " << fails;
    QTest::newRow("lone minus") << "-" << fails;
    QTest::newRow("lone plus") << "+" << fails;
    QTest::newRow("lone dollar") << "$" << fails;
    QTest::newRow("trailing blank") << "7 " << fails;
    QTest::newRow("blank after sign") << "- 7" << fails;
    QTest::newRow("letter") << "x" << fails;
    QTest::newRow("digits then letter") << "12a" << fails;
    // Hex is taken only after the dollar sign, so "1F" fails on its letter.
    QTest::newRow("hex digits without dollar") << "1F" << fails;
    QTest::newRow("sign before dollar") << "-$1F" << fails;
    QTest::newRow("C-style hex") << "0x1F" << fails;
    QTest::newRow("decimal point") << "7.0" << fails;
    QTest::newRow("tab before digits") << "\t7" << fails;
    QTest::newRow("one past largest") << "2147483648" << fails;
    QTest::newRow("one past smallest") << "-2147483649" << fails;
    // $80000000 is 2147483648, one past the largest int, so a hex value is not wrapped round to a
    // negative number.
    QTest::newRow("hex past signed range") << "$80000000" << fails;
    QTest::newRow("huge") << "99999999999999999999" << fails;
    // Only ASCII digits count; other Unicode decimal digits fail.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << fails;
    QTest::newRow("full-width digit") << QString(QChar(0xFF17)) << fails;
}

void PupilRulesTest::strToInt()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(PupilRules::StrToInt(text), expected);
}

// The expected value is whole months since the most recent birthday on or before today. With today
// 15 March and a birthday of 10 Jan, March minus January is 2, and 15 ≥ 10 keeps it 2. For 20 Jan,
// 15 < 20 takes one off, giving 1.
void PupilRulesTest::monthsSinceLastBirthday_data()
{
    QTest::addColumn<int>("birthMonth");
    QTest::addColumn<int>("birthDay");
    QTest::addColumn<int>("todayMonth");
    QTest::addColumn<int>("todayDay");
    QTest::addColumn<int>("expected");

    // Today 15 March.
    QTest::newRow("10 Mar") << 3 << 10 << 3 << 15 << 0;
    QTest::newRow("15 Mar, the day itself") << 3 << 15 << 3 << 15 << 0;
    // The birthday has not come yet this year, so the last one was 16 March of the year before.
    // That is 12 months back, and 15 < 16 takes one off, giving 11.
    QTest::newRow("16 Mar, tomorrow") << 3 << 16 << 3 << 15 << 11;
    QTest::newRow("10 Jan") << 1 << 10 << 3 << 15 << 2;
    QTest::newRow("20 Jan") << 1 << 20 << 3 << 15 << 1;
    QTest::newRow("20 Dec") << 12 << 20 << 3 << 15 << 2;
    QTest::newRow("10 Apr") << 4 << 10 << 3 << 15 << 11;
    QTest::newRow("20 Apr") << 4 << 20 << 3 << 15 << 10;

    // Feb to March is one month, and 15 < 31 takes it off, giving 0. The day is not checked
    // against the month's length.
    QTest::newRow("31 Feb is taken as given") << 2 << 31 << 3 << 15 << 0;
    QTest::newRow("1 Jan seen on 31 Dec") << 1 << 1 << 12 << 31 << 11;
    // December to January counts as one month, and day 1 < 31 takes it off, giving 0.
    QTest::newRow("31 Dec seen on 1 Jan") << 12 << 31 << 1 << 1 << 0;
}

void PupilRulesTest::monthsSinceLastBirthday()
{
    QFETCH(int, birthMonth);
    QFETCH(int, birthDay);
    QFETCH(int, todayMonth);
    QFETCH(int, todayDay);
    QFETCH(int, expected);
    QCOMPARE(
        PupilRules::MonthsSinceLastBirthday(birthMonth, birthDay, todayMonth, todayDay), expected);
}

// The tests run without any application object, as the functions under test need no event loop.
QTEST_APPLESS_MAIN(PupilRulesTest)
#include "tst_pupil_rules.moc"
