// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a teacher reads: logs from several computers merged, a line
// found twice counted once, quit records counted nowhere, and the best,
// median and latest times; and the CSV's cells of what pupils typed.
#include "report/Chart.h"
#include "report/Csv.h"
#include "report/LogReader.h"
#include "report/Page.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using namespace Report;

namespace {

// Builds a fixture path by joining the directory the build passes in KXB36_REPORT_FIXTURES with
// the file name; the macro must expand to a string literal, since it is joined to "/" as adjacent
// literals.
QString Fixture(const char* name)
{
    return QStringLiteral(KXB36_REPORT_FIXTURES "/") + QLatin1String(name);
}

// Feeds each raw line through LogRecord::ReadRecord straight into Progress, without a LogReader,
// so these rows test how Progress merges, counts and orders records on its own.
void Read(Progress& progress, const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines)
        progress.add(LogRecord::ReadRecord(line));
}

// Compares the decoded names exactly and case-sensitively, so a pupil shown as "Smith, Alex" is
// not found as "smith", "alex". The pointer is into progress.pupils() and holds only while that
// Progress lives unchanged.
const Pupil* Find(const Progress& progress, const QString& surname, const QString& firstName)
{
    for (const Pupil& pupil : progress.pupils()) {
        if (Text(pupil.surname) == surname && Text(pupil.firstName) == firstName)
            return &pupil;
    }
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table of rows that the
// slot of the same name fetches with QFETCH or QTEST.
class ReportFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void twoLogsWithAnOverlap();
    void namesTypedOtherwiseAreOnePupil_data();
    void namesTypedOtherwiseAreOnePupil();
    void lineCountsAsOftenAsInTheLogThatHoldsItMost_data();
    void lineCountsAsOftenAsInTheLogThatHoldsItMost();
    void figures_data();
    void figures();
    void pupilsInTheOrderATeacherLooks();
    void chartDates_data();
    void chartDates();
    void csvCellsASpreadsheetCouldRun_data();
    void csvCellsASpreadsheetCouldRun();
};

void ReportFiguresTest::twoLogsWithAnOverlap()
{
    // library.log repeats two of room4.log's lines, holds one line twice (two
    // batches of 39 seconds within 86.4 seconds), and has "smith alex", typed
    // otherwise, who is another pupil.
    Progress progress;
    LogReader reader(progress);
    // An empty error() string is how read reports that the whole file was taken.
    QCOMPARE(reader.read(Fixture("room4.log")).error(), QString());
    QCOMPARE(reader.read(Fixture("library.log")).error(), QString());
    // Every test here calls finish() after the last record and before it asks for pupils or
    // figures.
    progress.finish();
    QVERIFY(reader.passedOver().empty());

    // "smith alex" is Alex Smith typed otherwise: one pupil, shown as typed most.
    QCOMPARE(progress.pupils().size(), size_t(3));
    // Only the two lines shared with room4.log are repeats; the line library.log holds twice stays
    // two batches.
    QCOMPARE(progress.repeatedLines(), qint64(2));

    const Pupil* alex = Find(progress, "Smith", "Alex");
    QVERIFY(alex);
    const Figures times = FiguresOf(alex->batches[Multiplication]);
    // With five batches the median is the third time in sorted order, and best is the smallest
    // time.
    QCOMPARE(times.batches, 5);
    QCOMPARE(times.best, 39);
    QCOMPARE(times.median, 44.0);
    QCOMPARE(times.latest, 52);
    QCOMPARE(times.lastDate, QDate(2004, 3, 18));
    QCOMPARE(alex->spellings.size(), size_t(2));
    QCOMPARE(FiguresOf(alex->batches[Addition]).batches, 1);

    // Zoë's quit record (999) is no batch; her name is Windows-1252 in the file.
    const Pupil* zoe = Find(progress, "Green", QStringLiteral("Zoë"));
    QVERIFY(zoe);
    // With two batches the median is the mean of both, so her two times add up to 143 seconds.
    QCOMPARE(FiguresOf(zoe->batches[Multiplication]).batches, 2);
    QCOMPARE(FiguresOf(zoe->batches[Multiplication]).median, 71.5);
    QVERIFY(zoe->batches[Addition].empty());

    QVERIFY(!Find(progress, "smith", "alex"));
}

void ReportFiguresTest::namesTypedOtherwiseAreOnePupil_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QString>("shown"); // surname, first name of the first pupil

    const QByteArray day = "38055^4";
    // Gives each line its own time: n = 0 yields "38055^410", n = 1 yields "38055^411", so no two
    // lines are identical and every line is a batch.
    auto line = [&](const char* names, int n) {
        return day + QByteArray::number(10 + n) + "^" + names + "^9^3^4A^M^50";
    };
    // "khan^mia" is typed twice and each other spelling once, so it is the one shown; the blanks
    // around the caret do not make another pupil.
    QTest::newRow("case, blanks and the spelling used most")
        << QList<QByteArray> { line("Khan^Mia", 0), line("khan^mia", 1), line("Khan ^ Mia", 2),
               line("khan^mia", 3), line("KHAN^MIA", 4) }
        << 1 << QStringLiteral("khan, mia");
    // The two bytes are the capital and small accented letter of the same name; the small one is
    // typed twice, so it is shown.
    QTest::newRow("an accented capital") << QList<QByteArray> { line("Roy^\xc9lise", 0),
        line("Roy^\xe9lise", 1), line("Roy^\xe9lise", 2) }
                                         << 1 << QStringLiteral("Roy, élise");
    // The same name in group 4B beside 4A gives a second pupil.
    QTest::newRow("another group is another pupil") << QList<QByteArray> { line("Khan^Mia", 0),
        day + "20^Khan^Mia^9^3^4B^M^50" } << 2 << QStringLiteral("Khan, Mia");
    // With one of each spelling, the one read first is shown.
    QTest::newRow("the first spelling on a tie") << QList<QByteArray> { line("Khan^Mia", 0),
        line("KHAN^MIA", 1) } << 1 << QStringLiteral("Khan, Mia");
}

void ReportFiguresTest::namesTypedOtherwiseAreOnePupil()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, pupils);
    QFETCH(QString, shown);
    Progress progress;
    Read(progress, lines);
    progress.finish();
    QCOMPARE(int(progress.pupils().size()), pupils);
    // front() needs at least one pupil, which every row provides.
    const Pupil& first = progress.pupils().front();
    QCOMPARE(Text(first.surname) + QStringLiteral(", ") + Text(first.firstName), shown);
    qint64 batches = 0;
    for (const Pupil& pupil : progress.pupils())
        batches += qint64(pupil.batches[Multiplication].size());
    // Merging spellings must lose no batch: the batches of all pupils add up to the lines read.
    QCOMPARE(batches, qint64(lines.size()));
}

void ReportFiguresTest::lineCountsAsOftenAsInTheLogThatHoldsItMost_data()
{
    QTest::addColumn<QList<QByteArray>>("logs"); // each log's lines, LF-separated
    QTest::addColumn<QList<int>>("seconds"); // the batches counted, in order
    QTest::addColumn<qint64>("repeated");

    // A fluent pupil can finish two batches with the same seconds within one
    // thousandth of a day (86.4 s): two identical lines, two batches.
    const QByteArray a = "38055^437^S^A^9^3^6^M^40\n";
    const QByteArray b = "38055^438^S^A^9^3^6^M^41\n";
    // One log holding a line twice keeps both copies, so nothing is repeated.
    QTest::newRow("two real batches in one log")
        << QList<QByteArray> { a + a } << QList<int> { 40, 40 } << qint64(0);
    // a appears twice in each log and b once, so 2 + 1 = 3 batches are counted and the other 6 - 3
    // = 3 lines are repeats.
    QTest::newRow("a log copied twice")
        << QList<QByteArray> { a + a + b, a + b + a } << QList<int> { 40, 40, 41 } << qint64(3);
    // The second log holds a and b twice each, so 4 batches are counted out of 6 lines, leaving 2
    // repeats.
    QTest::newRow("a later copy with more batches")
        << QList<QByteArray> { a + b, a + b + a + b } << QList<int> { 40, 40, 41, 41 } << qint64(2);
    // The first log's three copies of a set the count; the single a in the second log is the one
    // repeat.
    QTest::newRow("an earlier copy with more batches")
        << QList<QByteArray> { a + a + a, a } << QList<int> { 40, 40, 40 } << qint64(1);
    // a is at most once in any log and b twice in the third, so 3 batches are counted of 5 lines,
    // leaving 2 repeats.
    QTest::newRow("logs that share some lines")
        << QList<QByteArray> { a, a + b, b + b } << QList<int> { 40, 41, 41 } << qint64(2);
}

void ReportFiguresTest::lineCountsAsOftenAsInTheLogThatHoldsItMost()
{
    QFETCH(QList<QByteArray>, logs);
    QFETCH(QList<int>, seconds);
    QFETCH(qint64, repeated);
    Progress progress;
    LogReader reader(progress);
    for (qsizetype i = 0; i < logs.size(); ++i) {
        // QBuffer reads from the local copy in logs, which is why the list is fetched by value and
        // indexed without const.
        QBuffer device(&logs[i]);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(reader.read(QStringLiteral("log%1").arg(i), device).error(), QString());
    }
    progress.finish();

    QCOMPARE(progress.pupils().size(), size_t(1));
    QList<int> counted;
    for (const Batch& batch : progress.pupils().front().batches[Multiplication])
        counted << batch.seconds;
    // The expected order follows the time field, 437 for a before 438 for b.
    QCOMPARE(counted, seconds);
    QCOMPARE(progress.repeatedLines(), repeated);
}

void ReportFiguresTest::figures_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("batches");
    QTest::addColumn<int>("best");
    QTest::addColumn<double>("median");
    QTest::addColumn<int>("latest");
    QTest::addColumn<QDate>("lastDate");

    // 36526 is 2000-01-01 and each later day number is one day on, as 36527 for 2000-01-02 in the
    // next row shows.
    QTest::newRow("one batch") << QList<QByteArray> { "36526^500^S^A^9^3^6^M^61" } << 1 << 61
                               << 61.0 << 61 << QDate(2000, 1, 1);
    // The line of day 36527 at time 100 is later than the one at time 99 on the same day, so
    // latest is 50, although the line with 40 comes last in the log; sorted, the times 40, 50, 70
    // give a median of 50.
    QTest::newRow("latest by date and time, not by place in the log") << QList<QByteArray> {
        "36527^100^S^A^9^3^6^M^50", "36526^900^S^A^9^3^6^M^70", "36527^99^S^A^9^3^6^M^40"
    } << 3 << 40 << 50.0 << 50 << QDate(2000, 1, 2);
    // Sorted, 30, 45, 46, 80 give (45 + 46) / 2 = 45.5; latest is 30, from time 4.
    QTest::newRow("even count: median between the middle two")
        << QList<QByteArray> { "36526^1^S^A^9^3^6^M^80", "36526^2^S^A^9^3^6^M^45",
               "36526^3^S^A^9^3^6^M^46", "36526^4^S^A^9^3^6^M^30" }
        << 4 << 30 << 45.5 << 30 << QDate(2000, 1, 1);
    // The lines differ only in the age fields, so they are not one line read twice.
    QTest::newRow("same time and seconds, another age: two batches")
        << QList<QByteArray> { "36526^1^S^A^9^3^6^M^50", "36526^1^S^A^10^0^6^M^50" } << 2 << 50
        << 50.0 << 50 << QDate(2000, 1, 1);
    // The lastDate of 2000-01-01 shows that the later quit record (999) and the line whose seconds
    // are "x" set no date either.
    QTest::newRow("quit records and bad lines count nowhere") << QList<QByteArray> {
        "36526^1^S^A^9^3^6^M^50", "36530^1^S^A^9^3^6^M^999", "36531^1^S^A^9^3^6^M^x"
    } << 1 << 50 << 50.0 << 50 << QDate(2000, 1, 1);
}

void ReportFiguresTest::figures()
{
    QFETCH(QList<QByteArray>, lines);
    Progress progress;
    Read(progress, lines);
    progress.finish();
    QCOMPARE(progress.pupils().size(), size_t(1));
    const Figures figures = FiguresOf(progress.pupils().front().batches[Multiplication]);
    QTEST(figures.batches, "batches");
    QTEST(figures.best, "best");
    QTEST(figures.median, "median");
    QTEST(figures.latest, "latest");
    QTEST(figures.lastDate, "lastDate");
}

void ReportFiguresTest::pupilsInTheOrderATeacherLooks()
{
    Progress progress;
    // Eve's group field is empty and Dee has only an addition batch; both are still listed.
    Read(progress,
        { "36526^1^Young^Ann^9^3^10^M^50", "36526^1^adams^Ben^9^3^6^M^50",
            "36526^1^Brown^Cy^9^3^6^M^50", "36526^1^Adams^Dee^9^3^6^A^50",
            "36526^1^Zed^Eve^9^3^^A^50" });
    progress.finish();
    QStringList order;
    for (const Pupil* pupil : progress.pupilsInOrder())
        order << Text(pupil->group) + QLatin1Char(' ') + Text(pupil->surname) + QLatin1Char(' ')
                + Text(pupil->firstName);
    // The empty group comes first, and group 10 follows group 6, so groups are not ordered as
    // plain text. "adams Ben" and "Adams Dee" sit before "Brown", so the case of a surname does
    // not change its place.
    QCOMPARE(order,
        QStringList({ " Zed Eve", "6 adams Ben", "6 Adams Dee", "6 Brown Cy", "10 Young Ann" }));
}

void ReportFiguresTest::chartDates_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("dates"); // along the bottom, left to right

    // Two batches on one day, one of each operation, give a single date.
    QTest::newRow("one day") << QList<QByteArray> { "36526^400^S^A^9^3^6^M^61",
        "36526^600^S^A^9^3^6^A^50" }
                             << QStringList { "2000-01-01" };
    QTest::newRow("two days") << QList<QByteArray> { "36526^400^S^A^9^3^6^M^61",
        "36527^400^S^A^9^3^6^M^55" }
                              << QStringList { "2000-01-01", "2000-01-02" };
    // Days 36526 to 36625 span 99 days; here the dates step 20 days (2000 being a leap year,
    // 2000-02-10 plus 20 is 2000-03-01) and end on the last day, 2000-04-09, not on 2000-04-10.
    QTest::newRow("a term: six dates")
        << QList<QByteArray> { "36526^400^S^A^9^3^6^M^61", "36625^400^S^A^9^3^6^A^40" }
        << QStringList { "2000-01-01", "2000-01-21", "2000-02-10", "2000-03-01", "2000-03-21",
               "2000-04-09" };
}

void ReportFiguresTest::chartDates()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, dates);
    Progress progress;
    Read(progress, lines);
    progress.finish();
    const QString svg = ChartSvg(progress.pupils().front(), QStringLiteral("S"));
    // Captures only text elements shaped like ISO dates; static, so the pattern is compiled once.
    static const QRegularExpression date(QStringLiteral(">(\\d{4}-\\d\\d-\\d\\d)</text>"));
    QStringList shown;
    for (auto match = date.globalMatch(svg); match.hasNext();)
        shown << match.next().captured(1);
    QCOMPARE(shown, dates);
}

void ReportFiguresTest::csvCellsASpreadsheetCouldRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("a name") << "Smith"
                            << "Smith";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks alone") << "  "
                                  << "  ";
    QTest::newRow("blanks before a letter") << "  Smith"
                                            << "  Smith";
    QTest::newRow("a formula further on") << "Smith=1+1"
                                          << "Smith=1+1";
    QTest::newRow("a quote further on") << "O'Neill"
                                        << "O'Neill";
    // A comma inside a value makes the cell quoted.
    QTest::newRow("a comma") << "Brown, Jr"
                             << "\"Brown, Jr\"";
    // A leading =, +, - or @, or a tab or line end, gets a ' in front, and the whole cell is then
    // quoted.
    QTest::newRow("=") << "=1+1"
                       << "\"'=1+1\"";
    QTest::newRow("+") << "+1"
                       << "\"'+1\"";
    QTest::newRow("-") << "-1"
                       << "\"'-1\"";
    QTest::newRow("@") << "@SUM(A1)"
                       << "\"'@SUM(A1)\"";
    QTest::newRow("a tab") << "\t1"
                           << "\"'\t1\"";
    QTest::newRow("a carriage return") << "\r1"
                                       << "\"'\r1\"";
    // Blanks before the first other character, no-break and ideographic spaces among them, are
    // passed over when the first character is checked, yet blanks alone or before a letter get no
    // mark.
    QTest::newRow("a space before =") << " =1+1"
                                      << "\"' =1+1\"";
    QTest::newRow("a no-break space before =") << "\u00A0=1+1"
                                               << "\"'\u00A0=1+1\"";
    QTest::newRow("an ideographic space before +") << "\u3000+1"
                                                   << "\"'\u3000+1\"";
    QTest::newRow("a tab after blanks") << "  \tSmith"
                                        << "\"'  \tSmith\"";
    QTest::newRow("a line feed before @") << "\n@x"
                                          << "\"'\n@x\"";
    // Quotes inside the value are doubled once the cell is quoted.
    QTest::newRow("quotes in a formula") << "=HYPERLINK(\"x\")"
                                         << "\"'=HYPERLINK(\"\"x\"\")\"";
    // A leading ' is always the mark: one that was typed gets a second one.
    QTest::newRow("a quote first") << "'Neill"
                                   << "\"''Neill\"";
    QTest::newRow("a quote before =") << "'=1"
                                      << "\"''=1\"";
}

void ReportFiguresTest::csvCellsASpreadsheetCouldRun()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(CsvField(text), cell);
}

// Builds a main() with a QCoreApplication; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(ReportFiguresTest)
#include "tst_report_figures.moc"
