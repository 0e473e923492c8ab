// SPDX-License-Identifier: GPL-3.0-or-later
// Facts files for the progress report: how a file is told to be a facts file,
// a fact's recent time from its latest answers, lines found more than once,
// and the grid's scale. A fact line's fields and faults are read in
// tests/unit/tst_fact_record.
#include "report/HeatMap.h"
#include "report/LogReader.h"

#include <QBuffer>
#include <QColor>
#include <QRegularExpression>
#include <QTest>

using namespace Report;

namespace {

// A fact line of Alex Smith in group 6, multiplication, without its line end.
QByteArray Fact(int day, int thousandths, int row, int left, int right, int milliseconds,
    const char* how = "R", int tries = 0)
{
    return QByteArray::number(day) + '^' + QByteArray::number(thousandths) + "^Smith^Alex^6^M^"
        + QByteArray::number(row) + '^' + QByteArray::number(left) + '^' + QByteArray::number(right)
        + '^' + QByteArray::number(milliseconds) + '^' + QByteArray::number(tries) + '^' + how;
}

struct Read {
    Progress progress;
    FactFigures figures;
    std::vector<PassedOver> passedOver;
};

// Reads the files in turn, each named as given.
void ReadFiles(Read& read, const QList<QPair<QString, QByteArray>>& files)
{
    LogReader reader(read.progress, &read.figures);
    for (auto file : files) {
        QBuffer device(&file.second);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(reader.read(file.first, device).error(), QString());
    }
    read.progress.finish();
    read.passedOver = reader.passedOver();
}

// What the cell of 7 x 8 shows for Alex Smith.
QString SevenTimesEight(const Read& read)
{
    const FactAnswers* answers = read.figures.of(0, Multiplication);
    return answers ? CellText(answers->recentTime(FactNumber(7, 8))) : QStringLiteral("none");
}

double Luminance(const QColor& colour)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

class ReportFactsTest : public QObject {
    Q_OBJECT

private slots:
    void kindOfFile_data();
    void kindOfFile();
    void recentTime_data();
    void recentTime();
    void repeatedLines_data();
    void repeatedLines();
    void passedOverLately();
    void scaleDarkensStepByStepAndNumbersStayReadable();
};

void ReportFactsTest::kindOfFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("facts");

    const QByteArray log = "38055^437^Smith^Alex^9^3^6^M^47\r\n";
    const QByteArray facts = Fact(38055, 437, 1, 7, 8, 2450) + "\r\n";
    QTest::newRow("by its name") << "room4/KXB36Facts.txt" << QByteArray() << true;
    QTest::newRow("by its name in other case") << "KXB36FACTS.TXT" << log << true;
    QTest::newRow("the log's name") << "room4/KXB36Data.txt" << facts << false;
    QTest::newRow("a copy of facts") << "room4-facts.txt" << facts << true;
    QTest::newRow("a copy of a log") << "room4.txt" << log << false;
    QTest::newRow("a bad line first") << "copy.txt"
                                      << "garbage^^\r\n\r\n" + facts << true;
    QTest::newRow("nothing readable") << "copy.txt" << QByteArray("x\r\n") << false;
}

void ReportFactsTest::kindOfFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, facts);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(KindOf(name, device) == FileKind::Facts, facts);
    QCOMPARE(device.pos(), 0); // the reader still gets the first line
}

void ReportFactsTest::recentTime_data()
{
    QTest::addColumn<QStringList>("answers"); // oldest first: seconds, or P for passed over
    QTest::addColumn<QString>("cell");

    QTest::newRow("one answer") << QStringList { "2.4" } << "2.4";
    QTest::newRow("the middle of five") << QStringList { "1", "9", "2", "8", "3" } << "3.0";
    QTest::newRow("only the latest five count")
        << QStringList { "20", "20", "20", "1", "2", "3", "4", "5" } << "3.0";
    QTest::newRow("an even count: the mean of the middle two")
        << QStringList { "1", "2", "3", "4" } << "2.5";
    QTest::newRow("two pass-overs of five are slow answers")
        << QStringList { "1", "P", "2", "P", "3" } << "3.0";
    QTest::newRow("three pass-overs of five") << QStringList { "1", "P", "2", "P", "P" } << "P";
    QTest::newRow("a pass-over in the middle of four") << QStringList { "1", "2", "P", "P" } << "P";
    QTest::newRow("ten seconds and more as whole seconds")
        << QStringList { "12.4", "12.4", "12.4" } << "12";
}

void ReportFactsTest::recentTime()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, cell);
    // Written newest first, so that the answers' times, not the order of the
    // lines, decide which are the latest.
    QByteArray file;
    for (qsizetype i = answers.size() - 1; i >= 0; --i) {
        const bool passed = answers[i] == "P";
        const int milliseconds = passed ? 15000 : qRound(answers[i].toDouble() * 1000);
        file += Fact(46300 + int(i), 500, 3, 7, 8, milliseconds, passed ? "P" : "R") + "\r\n";
    }
    Read read;
    ReadFiles(read, { { "KXB36Facts.txt", file } });
    QCOMPARE(SevenTimesEight(read), cell);
}

void ReportFactsTest::repeatedLines_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QString>("cell");

    // Oldest first: 1, 2, 8 and 9 seconds: the median of the four is 5.
    const QByteArray term = Fact(46300, 500, 1, 7, 8, 1000) + "\r\n"
        + Fact(46301, 500, 1, 7, 8, 2000) + "\r\n" + Fact(46302, 500, 1, 7, 8, 8000) + "\r\n"
        + Fact(46303, 500, 1, 7, 8, 9000) + "\r\n";
    QTest::newRow("once") << QList<QByteArray> { term } << "5.0";
    // Counted twice, the latest five would be 9, 9, 8, 8 and 2.
    QTest::newRow("the same file twice") << QList<QByteArray> { term, term } << "5.0";
    QTest::newRow("a copy within a later copy")
        << QList<QByteArray> { term.first(term.size() / 2), term } << "5.0";
    QTest::newRow("one line twice in one file: two batches in one thousandth")
        << QList<QByteArray> { term + Fact(46303, 500, 1, 7, 8, 9000) + "\r\n" } << "8.0";
    QTest::newRow("... and that file copied")
        << QList<QByteArray> { term + Fact(46303, 500, 1, 7, 8, 9000) + "\r\n",
               term + Fact(46303, 500, 1, 7, 8, 9000) + "\r\n" }
        << "8.0";
}

void ReportFactsTest::repeatedLines()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QString, cell);
    QList<QPair<QString, QByteArray>> named;
    for (const QByteArray& file : files)
        named.append({ QStringLiteral("computer%1/KXB36Facts.txt").arg(named.size()), file });
    Read read;
    ReadFiles(read, named);
    QCOMPARE(SevenTimesEight(read), cell);
    QVERIFY(read.passedOver.empty());
}

void ReportFactsTest::passedOverLately()
{
    // The pupil's last day of facts is day 46330: the two weeks are days
    // 46317 to 46330, whatever other pupils did later.
    const QByteArray file = Fact(46316, 500, 2, 6, 7, 15000, "P") + "\r\n"
        + Fact(46317, 500, 2, 6, 8, 15000, "P") + "\r\n" + Fact(46320, 500, 2, 6, 8, 2000) + "\r\n"
        + Fact(46330, 500, 2, 9, 9, 1500) + "\r\n" + "46400^1^Jones^Sam^6^M^2^1^1^900^0^R\r\n";
    Read read;
    ReadFiles(read, { { "KXB36Facts.txt", file } });
    const FactAnswers* answers = read.figures.of(0, Multiplication);
    QVERIFY(answers);
    QCOMPARE(answers->lastDay(), 46330);
    QCOMPARE(answers->lastPassedOver(FactNumber(6, 7)), 46316); // before the two weeks
    QCOMPARE(answers->lastPassedOver(FactNumber(6, 8)), 46317); // their first day
    QCOMPARE(answers->lastPassedOver(FactNumber(9, 9)), -1);
    QCOMPARE(read.figures.lastDay(), 46400);
    QCOMPARE(read.progress.pupils().size(), size_t(2));
}

void ReportFactsTest::scaleDarkensStepByStepAndNumbersStayReadable()
{
    // One fact at each step of the scale, and one passed over.
    FactGrid grid;
    const QList<double> seconds = { 1.0, 1.8, 2.9, 3.5, 5.0, 8.0, 14.0 };
    for (qsizetype i = 0; i < seconds.size(); ++i)
        grid[i] = RecentTime { 5, 0, false, seconds[i] * 1000 };
    grid[seconds.size()] = RecentTime { 5, 3, true, 0 };
    const QString svg = HeatMapSvg(Multiplication, grid, QStringLiteral("grid"));

    static const QRegularExpression cell(
        QStringLiteral("<rect x=\"[0-9]+\" y=\"[0-9]+\" width=\"[0-9]+\" height=\"[0-9]+\" "
                       "fill=\"(#[0-9a-f]{6})\">"
                       "<title>[^<]*</title></rect><text [^>]*?(?: "
                       "fill=\"(#[0-9a-f]{3}(?:[0-9a-f]{3})?)\")?>([^<]*)</text>"));
    QStringList texts;
    double previous = 2;
    for (auto match = cell.globalMatch(svg); match.hasNext();) {
        const auto found = match.next();
        const double background = Luminance(QColor(found.captured(1)));
        const double text = Luminance(
            QColor(found.captured(2).isEmpty() ? QStringLiteral("#111111") : found.captured(2)));
        // Slower is darker at every step, so the order reads without hues.
        QVERIFY2(background < previous, qPrintable(found.captured(1)));
        previous = background;
        // The number stands out from its cell (WCAG's 4.5 to 1 for text).
        const double contrast
            = (std::max(background, text) + 0.05) / (std::min(background, text) + 0.05);
        QVERIFY2(
            contrast >= 4.5, qPrintable(found.captured(3) + QLatin1Char(' ') + found.captured(1)));
        texts << found.captured(3);
    }
    QCOMPARE(texts, QStringList({ "1.0", "1.8", "2.9", "3.5", "5.0", "8.0", "14", "P" }));
    // The legend marks the fluency guide.
    QVERIFY(svg.contains(QStringLiteral(">3 s guide</text>")));
}

QTEST_GUILESS_MAIN(ReportFactsTest)
#include "tst_report_facts.moc"
