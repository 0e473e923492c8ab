// SPDX-License-Identifier: GPL-3.0-or-later
// Logs and facts files that anyone may have edited: many random and mutated
// lines, written in pieces of any size, never crash the report, and what it
// reads or lists always adds up. A short run under libFuzzer (tests/report/fuzz.sh) does the
// same with coverage guidance where clang is installed.
#include "report/Csv.h"
#include "report/FactRows.h"
#include "report/LogReader.h"
#include "report/Page.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Report;

namespace {

// A line as the program writes it, with names that hold the code page's
// letters and the characters a page must not take as markup.
QByteArray GoodLine(QRandomGenerator& random)
{
    static const QList<QByteArray> names
        = { "Smith", "Zo\xeb", "<b>", "O'Neill, Jr", "A&B", "\"Q\"", "", "\x80\x9f\xff" };
    const auto pick
        = [&](const QList<QByteArray>& list) { return list.at(random.bounded(list.size())); };
    return QByteArray::number(36000 + random.bounded(3000)) + '^'
        + QByteArray::number(random.bounded(1000)) + '^' + pick(names) + '^' + pick(names) + '^'
        + QByteArray::number(random.bounded(5, 13)) + '^' + QByteArray::number(random.bounded(12))
        + '^' + pick({ "3", "6", "10", "<6>", "" }) + '^' + pick({ "A", "M" }) + '^'
        + (random.bounded(20) == 0 ? QByteArray("999")
                                   : QByteArray::number(random.bounded(20, 300)));
}

// A fact line as the program writes it.
QByteArray GoodFactLine(QRandomGenerator& random)
{
    static const QList<QByteArray> names = { "Smith", "Zo\xeb", "<b>", "A&B", "\"Q\"", "" };
    const auto pick
        = [&](const QList<QByteArray>& list) { return list.at(random.bounded(list.size())); };
    return QByteArray::number(36000 + random.bounded(300)) + '^'
        + QByteArray::number(random.bounded(1000)) + '^' + pick(names) + '^' + pick(names) + '^'
        + pick({ "3", "6", "<6>", "" }) + '^' + pick({ "A", "M" }) + '^'
        + QByteArray::number(random.bounded(1, 21)) + '^' + QByteArray::number(random.bounded(10))
        + '^' + QByteArray::number(random.bounded(10)) + '^'
        + QByteArray::number(random.bounded(40000)) + '^' + QByteArray::number(random.bounded(4))
        + '^' + pick({ "R", "R", "R", "P" });
}

QByteArray Mutated(QByteArray line, QRandomGenerator& random)
{
    const int changes = random.bounded(1, 4);
    for (int i = 0; i < changes; ++i) {
        const int at = line.isEmpty() ? 0 : random.bounded(line.size() + 1);
        switch (random.bounded(6)) {
        case 0: // any byte, line ends and NUL among them
            line.insert(at, char(random.bounded(256)));
            break;
        case 1:
            line.insert(at, '^');
            break;
        case 2:
            line.remove(at, random.bounded(1, 6));
            break;
        case 3:
            line.truncate(at);
            break;
        case 4:
            if (at < line.size())
                line[at] = char(random.bounded(256));
            break;
        default:
            line.insert(at, QByteArray(random.bounded(1, 9000), char(random.bounded(32, 127))));
            break;
        }
    }
    return line;
}

QByteArray RandomLog(QRandomGenerator& random, int lines, bool facts = false)
{
    const auto good = [&] { return facts ? GoodFactLine(random) : GoodLine(random); };
    QByteArray log;
    for (int i = 0; i < lines; ++i) {
        const int kind = random.bounded(10);
        QByteArray line = kind < 5 ? good() : kind < 9 ? Mutated(good(), random) : QByteArray();
        if (kind == 9) {
            for (int n = random.bounded(80); n > 0; --n)
                line.append(char(random.bounded(256)));
        }
        log += line + (random.bounded(4) == 0 ? "\n" : "\r\n");
    }
    if (random.bounded(2))
        log.chop(random.bounded(1, 5)); // a torn last line
    return log;
}

// A device that hands out what it holds in pieces of random size, as a slow
// disk or a pipe may.
class Trickle : public QBuffer {
public:
    Trickle(QByteArray* bytes, quint32 seed)
        : QBuffer(bytes)
        , random_(seed)
    {
    }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        return QBuffer::readData(data, std::min<qint64>(size, random_.bounded(1, 70000)));
    }

private:
    QRandomGenerator random_;
};

} // namespace

class ReportFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void randomAndMutatedLogs_data();
    void randomAndMutatedLogs();
    void randomAndMutatedFactsFiles_data();
    void randomAndMutatedFactsFiles();
};

void ReportFuzzTest::randomAndMutatedLogs_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void ReportFuzzTest::randomAndMutatedLogs()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const int lineCount = 20000;
    QByteArray log = RandomLog(random, lineCount);
    const qint64 lines = log.count('\n') + (log.endsWith('\n') ? 0 : 1);

    Progress progress;
    LogReader reader(progress);
    Trickle device(&log, seed);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(reader.read(QStringLiteral("log<1>"), device).error(), QString());
    progress.finish();

    // Every line listed is a line of the log, in order, each at most once.
    qint64 previous = 0;
    qint64 passedOver = 0;
    for (const PassedOver& entry : reader.passedOver()) {
        if (entry.unlisted > 0) { // lines of a reason listed often enough, counted
            QVERIFY(!entry.why.isEmpty());
            passedOver += entry.unlisted;
            continue;
        }
        QVERIFY(entry.firstLine > previous);
        QVERIFY(entry.lastLine >= entry.firstLine);
        QVERIFY(entry.lastLine <= lines);
        QVERIFY(!entry.why.isEmpty());
        previous = entry.lastLine;
        passedOver += entry.lastLine - entry.firstLine + 1;
    }
    QVERIFY(passedOver > 0);
    QVERIFY(progress.batchLines() > 0);
    QVERIFY(passedOver + progress.batchLines() <= lines);

    qint64 batches = 0;
    for (const Pupil& pupil : progress.pupils()) {
        for (const auto& list : pupil.batches) {
            batches += static_cast<qint64>(list.size());
            for (const Batch& batch : list) {
                QVERIFY(batch.thousandths <= 999);
                QVERIFY(batch.seconds != LogRecord::QuitSeconds);
            }
        }
    }
    QCOMPARE(batches + progress.repeatedLines(), progress.batchLines());

    // The page holds only its own markup, whatever the names hold.
    QByteArray page;
    QBuffer pageDevice(&page);
    QVERIFY(pageDevice.open(QIODevice::WriteOnly));
    WriteHtml(pageDevice, progress, { QStringLiteral("log<1>") }, reader.passedOver());
    static const QSet<QString> tags = { "html", "head", "meta", "title", "style", "body", "h1",
        "h2", "h3", "p", "code", "section", "table", "caption", "thead", "tbody", "tr", "th", "td",
        "div", "svg", "line", "text", "polyline", "rect", "circle", "h4", "ol", "ul", "li", "span",
        "a", "nav", "main", "path", "pattern", "defs" };
    static const QRegularExpression tag(QStringLiteral("<(?:!DOCTYPE html>|/?([^ >/]*))"));
    const QString text = QString::fromUtf8(page);
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        QVERIFY2(name.isNull() || tags.contains(name), qPrintable(name));
    }

    // The CSV holds one row of nine fields per batch.
    QByteArray csv;
    QBuffer csvDevice(&csv);
    QVERIFY(csvDevice.open(QIODevice::WriteOnly));
    WriteCsv(csvDevice, progress);
    static const QRegularExpression row(
        QStringLiteral("^(?:(?:[^,\"\r\n]*|\"(?:[^\"]|\"\")*\"),){8}[0-9]+\r$"));
    const QList<QByteArray> rows = csv.split('\n');
    QCOMPARE(rows.size(), batches + 2); // the header, and nothing after the last CR LF
    for (qsizetype i = 1; i <= batches; ++i)
        QVERIFY2(row.match(QString::fromUtf8(rows.at(i))).hasMatch(), rows.at(i).constData());
}

void ReportFuzzTest::randomAndMutatedFactsFiles_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void ReportFuzzTest::randomAndMutatedFactsFiles()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QByteArray facts = RandomLog(random, 20000, true);
    const qint64 lines = facts.count('\n') + (facts.endsWith('\n') ? 0 : 1);
    // The same file twice, from two computers: the second adds nothing.
    QByteArray copy = facts;

    Progress progress;
    FactFigures figures;
    LogReader reader(progress, &figures);
    for (QByteArray* file : { &facts, &copy }) {
        Trickle device(file, seed);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(reader.read(QStringLiteral("KXB36Facts.txt"), device).error(), QString());
    }
    progress.finish();

    qint64 passedOver = 0;
    for (const PassedOver& entry : reader.passedOver()) {
        if (entry.unlisted > 0) { // lines of a reason listed often enough, counted
            passedOver += entry.unlisted;
            continue;
        }
        QVERIFY(entry.firstLine >= 1 && entry.lastLine >= entry.firstLine);
        QVERIFY(entry.lastLine <= lines);
        passedOver += entry.lastLine - entry.firstLine + 1;
    }
    QVERIFY(passedOver > 0);
    QCOMPARE(passedOver % 2, 0); // each bad line once in each copy
    QCOMPARE(passedOver / 2 + figures.lines() / 2, lines); // every line, one way or the other

    // Every pupil's recent times come from at most five answers each.
    for (std::uint32_t pupil = 0; pupil < progress.pupils().size(); ++pupil) {
        for (const Report::Operation operation : { Addition, Multiplication }) {
            const FactAnswers* answers = figures.of(pupil, operation);
            if (!answers)
                continue;
            QVERIFY(answers->firstDay() <= answers->lastDay());
            for (int fact = 0; fact < FactCount; ++fact) {
                const RecentTime time = answers->recentTime(fact);
                QVERIFY(time.answers <= RecentAnswers);
                QVERIFY(time.passedOver <= time.answers);
                // A pass-over in the middle makes the median a pass-over.
                QVERIFY(time.slowest == (time.any() && time.passedOver >= (time.answers + 1) / 2));
            }
        }
    }

    QByteArray page;
    QBuffer pageDevice(&page);
    QVERIFY(pageDevice.open(QIODevice::WriteOnly));
    WriteHtml(pageDevice, progress, {}, reader.passedOver(),
        FactsInput { &figures, reader.factsFiles(), QDate() });
    static const QSet<QString> tags = { "html", "head", "meta", "title", "style", "body", "h1",
        "h2", "h3", "h4", "p", "code", "section", "table", "caption", "thead", "tbody", "tr", "th",
        "td", "div", "svg", "line", "text", "polyline", "rect", "circle", "ol", "ul", "li", "span",
        "a", "nav", "main", "path", "pattern", "defs" };
    static const QRegularExpression tag(QStringLiteral("<(?:!DOCTYPE html>|/?([^ >/]*))"));
    const QString text = QString::fromUtf8(page);
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        QVERIFY2(name.isNull() || tags.contains(name), qPrintable(name));
    }

    // The rows of --csv --facts: one per line read once, of twelve fields.
    FactRows rows;
    Progress rowsProgress;
    LogReader rowsReader(rowsProgress, &rows);
    for (QByteArray* file : { &facts, &copy }) {
        QBuffer device(file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(rowsReader.read(QStringLiteral("KXB36Facts.txt"), device).error(), QString());
    }
    rows.finish();
    QByteArray csv;
    QBuffer csvDevice(&csv);
    QVERIFY(csvDevice.open(QIODevice::WriteOnly));
    rows.writeCsv(csvDevice, rowsProgress);
    static const QRegularExpression row(
        QStringLiteral("^(?:(?:[^,\"\r\n]*|\"(?:[^\"]|\"\")*\"),){9}[0-9]+,[0-9]+,(?:right "
                       "answer|passed over),[0-9] [+x] [0-9],(?:right|corrected|passed)\r$"));
    const QList<QByteArray> csvRows = csv.split('\n');
    QCOMPARE(csvRows.size() - 2, figures.lines() / 2);
    for (qsizetype i = 1; i + 1 < csvRows.size(); ++i)
        QVERIFY2(row.match(QString::fromUtf8(csvRows.at(i))).hasMatch(), csvRows.at(i).constData());
}

QTEST_GUILESS_MAIN(ReportFuzzTest)
#include "tst_report_fuzz.moc"
