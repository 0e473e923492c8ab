// SPDX-License-Identifier: GPL-3.0-or-later
// The built kxb36-report with facts files, as a teacher runs it: the grids
// and lists on the page, who needs attention, the rows of --csv --facts, and
// logs without facts files.
#include "RunReport.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One row's answer in a fact line: the operands, the milliseconds and how
// the row was passed ("R" right, "P" passed over).
struct Answer {
    int left;
    int right;
    int milliseconds;
    const char* how = "R";
};

// A batch's twenty fact lines of who ("surname^first name^group^operation")
// on day at noon: row 5 answers fifth, and the other nineteen rows others.
QByteArray Batch(const QByteArray& who, int day, const Answer& fifth, const Answer& others)
{
    QByteArray lines;
    for (int row = 1; row <= 20; ++row) {
        const Answer& answer = row == 5 ? fifth : others;
        lines += QByteArray::number(day) + "^500^" + who + '^' + QByteArray::number(row) + '^'
            + QByteArray::number(answer.left) + '^' + QByteArray::number(answer.right) + '^'
            + QByteArray::number(answer.milliseconds) + "^0^" + answer.how + "\r\n";
    }
    return lines;
}

QString Page(const Run& run) { return QString::fromUtf8(run.out); }

} // namespace

class ReportFactsProgramTest : public QObject {
    Q_OBJECT

private slots:
    void pageShowsPupilAndGroupGrids();
    void needsAttention();
    void overviewRanksPupilsAndNamesFactsToTeach();
    void sheetForParents();
    void sheetForANameWithAComma_data();
    void sheetForANameWithAComma();
    void wrongClockIsListedAndMovesNoOne();
    void factsWithoutTheirBatchArePassedOver();
    void logsWithoutFactsFiles();
    void csvHasOneRowPerAnsweredProblem();
    void csvGridsHaveOneRowPerPupilAndFact();
    void badFactLinesAreListed();
    void helpExplainsTheFactsOptions();
};

void ReportFactsProgramTest::pageShowsPupilAndGroupGrids()
{
    // Three pupils of group 6 on 7 x 8: 2, 6 and 4 seconds, and Alex passed
    // 6 x 9 over on the last day; every other row is 2 x 2 in 1.2 seconds.
    QTemporaryDir dir;
    const QByteArray alex = "Smith^Alex^6^M";
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch(alex, 46300, { 7, 8, 2000 }, { 2, 2, 1200 })
            + Batch(alex, 46301, { 6, 9, 15000, "P" }, { 2, 2, 1200 })
            + Batch("Jones^Sam^6^M", 46300, { 7, 8, 6000 }, { 2, 2, 1200 })
            + Batch("Brown^Leo^6^M", 46300, { 7, 8, 4000 }, { 2, 2, 1200 }));
    const QString log = WriteFileIn(dir, "KXB36Data.txt",
        "46300^500^Smith^Alex^9^3^6^M^40\r\n46301^500^Smith^Alex^9^3^6^M^41\r\n"
        "46300^500^Jones^Sam^9^3^6^M^45\r\n46300^500^Brown^Leo^9^3^6^M^50\r\n");
    const Run run = Report({ log, facts });
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);

    QVERIFY(page.contains(QStringLiteral("Per-fact times start with the first facts file, on "
                                         "2026-10-05")));
    // The group's grid: the median of 2, 6 and 4 seconds.
    const qsizetype group
        = page.indexOf(QStringLiteral("<h3>The group's multiplication facts</h3>"));
    QVERIFY(group > 0);
    QVERIFY(page.indexOf(QStringLiteral("<li>7 × 8: 4.0 s, 2 of 3 pupils over 3 s</li>"), group)
        > group);
    QVERIFY(page.contains(QStringLiteral("<title>7 × 8: 4.0 s, median of 3</title>")));
    // Alex's grid, with the number in the cell of 7 x 8 and P in 6 x 9.
    const qsizetype alexAt
        = page.indexOf(QStringLiteral("aria-label=\"Recent seconds per multiplication fact of "
                                      "Alex Smith\""));
    QVERIFY(alexAt > group);
    const QString alexGrid
        = page.mid(alexAt, page.indexOf(QStringLiteral("</svg>"), alexAt) - alexAt);
    QVERIFY(alexGrid.contains(QStringLiteral("<title>7 × 8: 2.0 s, median of 1</title></rect>")));
    QVERIFY(QRegularExpression(QStringLiteral("<title>6 × 9: passed over, median of 1, 1 passed "
                                              "over</title></rect><text [^>]*>P</text>"))
                .match(alexGrid)
                .hasMatch());
    // Beside it: the slowest facts, the pass-over first, and what was passed over.
    const qsizetype lists = page.indexOf(QStringLiteral("<h4>Slowest facts</h4>"), alexAt);
    QVERIFY(page.indexOf(QStringLiteral("<li>6 × 9: passed over</li>\n<li>7 × 8: 2.0 s</li>\n"
                                        "<li>2 × 2: 1.2 s</li>"),
                lists)
        > lists);
    QVERIFY(page.indexOf(QStringLiteral("<h4>Passed over, 2026-09-23 to 2026-10-06</h4>\n<ul>\n"
                                        "<li>6 × 9, last on 2026-10-06</li>"),
                lists)
        > lists);
    // Three pupils with facts and one grid each, and the group's grid.
    QCOMPARE(page.count(QStringLiteral("<svg class=\"heat\"")), 4);
    for (const char* outside : { "<script", "http:", "https:", "src=", "url(", "<img" })
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
}

void ReportFactsProgramTest::overviewRanksPupilsAndNamesFactsToTeach()
{
    // Group 6 in facts alone, ending on day 46330. Fay is quick on 2 x 2 on
    // two days (fluent) and on 7 x 8 in one order only (not fluent: 8 x 7
    // is unseen); Sam is slow on 7 x 8 (7 s); Ann last practised on day 46320.
    // Lou practised on one day only, so knows no fact yet. Group 7's Fay is
    // another pupil, though named like group 6's.
    QTemporaryDir dir;
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch("Fast^Fay^6^M", 46329, { 7, 8, 1000 }, { 2, 2, 1200 })
            + Batch("Fast^Fay^6^M", 46330, { 7, 8, 1000 }, { 2, 2, 1200 })
            + Batch("Slow^Sam^6^M", 46329, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("Slow^Sam^6^M", 46330, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("Away^Ann^6^M", 46319, { 7, 8, 2500 }, { 2, 2, 1200 })
            + Batch("Away^Ann^6^M", 46320, { 7, 8, 2500 }, { 2, 2, 1200 })
            + Batch("Late^Lou^6^M", 46330, { 7, 8, 3500 }, { 2, 2, 1200 })
            + Batch("Fast^Fay^7^M", 46330, { 7, 8, 1000 }, { 2, 2, 1200 }));
    const Run run = Report({ facts });
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);

    // The overview comes first, each group linked from the contents.
    const qsizetype overview = page.indexOf(QStringLiteral("<h2>Group 6: overview</h2>"));
    QVERIFY(overview > page.indexOf(QStringLiteral("<a href=\"#overview-1\">Group 6</a>")));
    QVERIFY(overview < page.indexOf(QStringLiteral("<section class=\"group\"")));
    QVERIFY(page.contains(QStringLiteral("<h2>Group 7: overview</h2>")));
    const QString section
        = page.mid(overview, page.indexOf(QStringLiteral("</section>"), overview) - overview);

    // Fluent: Fay 2 x 2 (one of the 100), Ann 2 x 2, Sam 2 x 2, Lou none.
    QVERIFY2(section.contains(QStringLiteral("multiplication: median 1 of 100 facts fluent "
                                             "(middle half 0.8 to 1, all 0 to 1)")),
        qPrintable(section));
    // Ranked: a reason first, then the fewest facts fluent; each name links
    // to the pupil's section.
    const QRegularExpression row(
        QStringLiteral("<tr><td><a href=\"#(pupil-\\d+)\">([^<]*)</a></td><td[^>]*>[^<]*</td><td "
                       "class=\"n\">(\\d+)</td><td>([^<]*)</td></tr>"));
    QStringList ranked;
    for (auto match = row.globalMatch(section); match.hasNext();) {
        const auto next = match.next();
        ranked << next.captured(2) + QLatin1Char(':') + next.captured(4);
        QVERIFY(page.contains(QStringLiteral("<div class=\"pupil\" id=\"%1\">\n<h3>%2</h3>")
                                  .arg(next.captured(1), next.captured(2))));
    }
    // (Lou, Ann and Sam: one reason each; Lou knows fewer facts; Ann and Sam
    // as many, so in the page's order.)
    QCOMPARE(ranked,
        QStringList({ QStringLiteral("Late, Lou:multiplication: 0 facts fluent, the group's "
                                     "median 1"),
            QStringLiteral("Away, Ann:not practised for 10 days"),
            QStringLiteral("Slow, Sam:1 fact over 6 s"), QStringLiteral("Fast, Fay:") }));
    // To teach first: 7 x 8, which no pupil is fluent in (8 x 7 is unseen)
    // and Sam is slow on; 2 x 2 is fluent for all.
    QVERIFY2(section.contains(QStringLiteral("<ol class=\"next\">\n<li>7 × 8: 4 of 4 pupils not "
                                             "fluent; their median 3.0 s</li>")),
        qPrintable(section));
    QVERIFY(!section.contains(QStringLiteral("<li>2 × 2")));

    // Fay's grid frames 2 x 2 as fluent, and only it.
    const qsizetype fay = page.indexOf(QStringLiteral("aria-label=\"Recent seconds per "
                                                      "multiplication fact of Fay Fast\""));
    const QString grid = page.mid(fay, page.indexOf(QStringLiteral("</svg>"), fay) - fay);
    QCOMPARE(grid.count(QStringLiteral("class=\"fluent\"")), 1);
    QVERIFY(page.contains(QStringLiteral("Fluent: 1 of 100 facts")));
}

void ReportFactsProgramTest::sheetForParents()
{
    // Mia Khan of 4A, typed two ways, slow on 7 x 8; another Mia Khan in 4B;
    // Sam Jones is nobody's sheet.
    QTemporaryDir dir;
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch("Khan^Mia^4A^M", 46329, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("khan^ mia^4A^M", 46330, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("Khan^Mia^4B^M", 46330, { 6, 9, 5000 }, { 2, 2, 1200 })
            + Batch("Jones^Sam^4A^M", 46330, { 7, 8, 1000 }, { 2, 2, 1200 }));
    const Run run = Report({ facts, "--pupil", "KHAN,MIA", "--lang", "de" });
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">")));
    // One sheet per group, each a printed page of its own.
    QCOMPARE(page.count(QStringLiteral("<section class=\"sheet\">")), 2);
    QVERIFY(page.contains(QStringLiteral("section.sheet + section.sheet { break-before: page;")));
    const qsizetype second = page.indexOf(QStringLiteral("<p>Klasse 4B</p>"));
    QVERIFY(page.indexOf(QStringLiteral("<p>Klasse 4A</p>")) < second);
    // 4A's facts to practise: 7 x 8 in both orders, slow in one and unseen in
    // the other, comes first; 2 x 2, fluent after two days, is not listed.
    const QString first = page.left(second);
    QVERIFY2(first.contains(QStringLiteral("<li>Mal: 7 × 8 und 8 × 7; ")), qPrintable(first));
    QVERIFY(!first.contains(QStringLiteral("2 × 2;")));
    QVERIFY(page.mid(second).contains(QStringLiteral("<li>Mal: 6 × 9 und 9 × 6; ")));
    QVERIFY(!page.contains(QStringLiteral("Jones")));
    QVERIFY(!page.contains(QStringLiteral("<nav")));

    const Run nobody = Report({ facts, "--pupil", "Khan, Ali" });
    QCOMPARE(nobody.exitCode, 1);
    QVERIFY(nobody.out.isEmpty());
    QVERIFY(nobody.err.contains("no pupil named \"Khan, Ali\""));
}

void ReportFactsProgramTest::sheetForANameWithAComma_data()
{
    QTest::addColumn<QString>("name"); // as given to --pupil
    QTest::addColumn<QStringList>("groups"); // of the sheets written

    QTest::newRow("in double quotes, as in the class list")
        << QStringLiteral("\"Garc\u00eda, Jr\", Luc\u00eda") << QStringList { "4A", "4B" };
    QTest::newRow("separated by semicolons, in another case")
        << QStringLiteral("GARC\u00cdA, JR;luc\u00eda") << QStringList { "4A", "4B" };
    QTest::newRow("with the group")
        << QStringLiteral("Garc\u00eda, Jr; Luc\u00eda; 4b") << QStringList { "4B" };
    QTest::newRow("split at each comma: no such pupil")
        << QStringLiteral("Garc\u00eda, Jr, Luc\u00eda") << QStringList();
}

// A surname with a comma in it names its pupil as a line of the class list
// does; the surname before the comma alone names nobody.
void ReportFactsProgramTest::sheetForANameWithAComma()
{
    QFETCH(QString, name);
    QFETCH(QStringList, groups);
    QTemporaryDir dir;
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch("Garc\xed"
              "a, Jr^Luc\xed"
              "a^4A^M",
            46329, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("Garc\xed"
                    "a, Jr^Luc\xed"
                    "a^4B^M",
                46330, { 7, 8, 7000 }, { 2, 2, 1200 })
            + Batch("Garc\xed"
                    "a^Jr, Luc\xed"
                    "a^4A^M",
                46330, { 6, 9, 5000 }, { 2, 2, 1200 }));
    const Run run = Report({ facts, "--pupil", name });
    QCOMPARE(run.exitCode, groups.isEmpty() ? 1 : 0);
    const QString page = Page(run);
    QCOMPARE(page.count(QStringLiteral("<section class=\"sheet\">")), groups.size());
    QCOMPARE(page.count(QStringLiteral("Practice sheet: Luc\u00eda Garc\u00eda, Jr</h1>")),
        groups.size());
    for (const QString& group : groups)
        QVERIFY(page.contains(QStringLiteral("<p>Group %1</p>").arg(group)));
}

void ReportFactsProgramTest::needsAttention()
{
    // The files end on day 46330.
    QTemporaryDir dir;
    const QString log = WriteFileIn(dir, "KXB36Data.txt",
        // Slow: the latest three batches over 60 seconds, after a fast one.
        "46320^500^Slow^Sue^9^3^6^M^50\r\n46321^500^Slow^Sue^9^3^6^M^61\r\n"
        "46322^500^Slow^Sue^9^3^6^M^75\r\n46330^500^Slow^Sue^9^3^6^M^90\r\n"
        // Mending: two slow batches, then one at the guide.
        "46328^500^Mending^Max^9^3^6^A^60\r\n46329^500^Mending^Max^9^3^6^A^80\r\n"
        "46330^500^Mending^Max^9^3^6^A^85\r\n46327^500^Mending^Max^9^3^6^A^70\r\n"
        // Away: last practised on day 46323, a week before the last day.
        "46323^500^Away^Ann^9^3^6^M^40\r\n"
        // Back: last practised on day 46324, within the last seven days.
        "46324^500^Back^Bob^9^3^6^M^40\r\n"
        // The batches of the facts below.
        "46330^500^Counting^Cal^9^3^6^M^40\r\n46330^500^Quick^Quin^9^3^6^M^40\r\n");
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch("Counting^Cal^6^M", 46330, { 7, 8, 6100 }, { 2, 2, 1200 })
            + Batch("Quick^Quin^6^M", 46330, { 7, 8, 6000 }, { 2, 2, 1200 }));

    Run run = Report({ log, facts });
    QCOMPARE(run.exitCode, 0);
    QString page = Page(run);
    const auto row = [&](const char* name, const char* why) {
        return page.contains(QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                                 .arg(QLatin1String(name), QString::fromUtf8(why)));
    };
    QVERIFY(page.contains(QStringLiteral("no practice in the last 7 days of the files, "
                                         "2026-10-29 to 2026-11-04")));
    QVERIFY(row("Slow, Sue", "latest 3 batches of multiplication over 60 s: 61, 75, 90 s"));
    QVERIFY(row("Away, Ann", "no practice since 2026-10-28"));
    QVERIFY(row("Counting, Cal", "multiplication facts over 6 s: 7 × 8 (6.1 s)"));
    for (const char* name : { "Mending, Max", "Back, Bob", "Quick, Quin" })
        QVERIFY2(!page.contains(QStringLiteral("<tr><td>%1</td>").arg(QLatin1String(name))), name);

    // The teacher's own day: from 2026-10-31 on, Back has not practised either.
    run = Report({ log, facts, "--not-practised-since", "2026-10-31" });
    QCOMPARE(run.exitCode, 0);
    page = Page(run);
    QVERIFY(page.contains(QStringLiteral("no practice on or after 2026-10-31")));
    QVERIFY(row("Back, Bob", "no practice since 2026-10-29"));
}

void ReportFactsProgramTest::wrongClockIsListedAndMovesNoOne()
{
    // Two computers up to 2026-11-04; a third believed it was June 2031, and
    // wrote two batches, a quit and one batch's facts then.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("room4") && QDir(dir.path()).mkpath("lib"));
    QVERIFY(QDir(dir.path()).mkpath("pc9"));
    QVERIFY(!WriteFileIn(dir, "room4/KXB36Data.txt",
        "46323^500^Away^Ann^9^3^6^M^40\r\n46330^500^Here^Hal^9^3^6^M^40\r\n")
                 .isEmpty());
    QVERIFY(!WriteFileIn(dir, "lib/KXB36Data.txt", "46329^500^Back^Bob^9^3^6^M^40\r\n").isEmpty());
    QVERIFY(!WriteFileIn(dir, "pc9/KXB36Data.txt",
        "48000^500^Here^Hal^9^3^6^M^40\r\n48001^500^Here^Hal^9^3^6^M^42\r\n"
        "48001^501^Here^Hal^9^3^6^M^999\r\n")
                 .isEmpty());
    QVERIFY(!WriteFileIn(
        dir, "pc9/KXB36Facts.txt", Batch("Here^Hal^6^M", 48000, { 7, 8, 2000 }, { 2, 2, 1200 }))
                 .isEmpty());

    // The last day of practice on or before today counts back the seven days.
    const Run run = Report({ dir.path() }, "2026-12-14");
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);
    QVERIFY2(page.contains(QStringLiteral("no practice in the last 7 days of the files, "
                                          "2026-10-29 to 2026-11-04")),
        run.out.constData());
    QVERIFY(page.contains(QStringLiteral("<tr><td>Away, Ann</td><td>no practice since "
                                         "2026-10-28</td></tr>")));
    for (const char* name : { "Back, Bob", "Here, Hal" })
        QVERIFY2(!page.contains(QStringLiteral("<tr><td>%1</td>").arg(QLatin1String(name))), name);
    // The computer is named by its files, before the groups: the quit counts
    // there too.
    const qsizetype clocks = page.indexOf(QStringLiteral("<h2>Clocks to check</h2>"));
    QVERIFY(clocks > 0 && clocks < page.indexOf(QStringLiteral("<nav class=\"contents\">")));
    QVERIFY(page.contains(QStringLiteral("Some lines are dated after today, 2026-12-14")));
    const auto row = [&](const char* file, int lines, const char* latest) {
        return QStringLiteral("<tr><td><code>%1</code></td><td class=\"n\">%2</td><td>%3</td></tr>")
            .arg(dir.filePath(QLatin1String(file)))
            .arg(lines)
            .arg(QLatin1String(latest));
    };
    QVERIFY(page.contains(row("pc9/KXB36Data.txt", 3, "2031-06-02")));
    QVERIFY(page.contains(row("pc9/KXB36Facts.txt", 20, "2031-06-01")));
    QCOMPARE(page.count(QStringLiteral("<tr><td><code>")), 2);

    // A line dated today is no wrong clock; one of the next day is.
    const Run onTheDay = Report({ dir.path(), "--csv" }, "2031-06-01");
    QCOMPARE(onTheDay.exitCode, 0);
    QCOMPARE(onTheDay.err,
        "kxb36-report: check the clock of the computer that wrote "
            + QFile::encodeName(dir.filePath("pc9/KXB36Data.txt"))
            + ": 2 lines dated after today (2031-06-01), the latest 2031-06-02\n");
}

void ReportFactsProgramTest::factsWithoutTheirBatchArePassedOver()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("room4") && QDir(dir.path()).mkpath("lib"));
    QVERIFY(QDir(dir.path()).mkpath("copies"));
    // Alex's batch is in room4's log, Sam's in the library's; Zed's block
    // was made up, and Alex has a block of a batch that no log holds.
    QVERIFY(
        !WriteFileIn(dir, "room4/KXB36Data.txt", "46300^500^Smith^Alex^9^3^6^M^40\r\n").isEmpty());
    QVERIFY(!WriteFileIn(dir, "lib/KXB36Data.txt", "46300^500^Jones^Sam^9^3^6^M^45\r\n").isEmpty());
    const QString room4 = WriteFileIn(dir, "room4/KXB36Facts.txt",
        Batch("Smith^Alex^6^M", 46300, { 7, 8, 2000 }, { 2, 2, 1200 })
            + Batch("Made^Zed^6^M", 46300, { 7, 8, 1000 }, { 2, 2, 1200 })
            + Batch("Smith^Alex^6^M", 46301, { 7, 8, 9000 }, { 2, 2, 1200 })
            + Batch("Jones^Sam^6^M", 46300, { 7, 8, 3000 }, { 2, 2, 1200 }));
    // Facts copied without their log are not checked.
    QVERIFY(!WriteFileIn(
        dir, "copies/KXB36Facts.txt", Batch("Lone^Lou^6^M", 46300, { 7, 8, 4000 }, { 2, 2, 1200 }))
                 .isEmpty());
    const QByteArray why = "facts of a batch that none of the logs read holds";

    // The facts file comes first on the command line, and its log last; the
    // logs are read first all the same.
    const Run run = Report({ room4, dir.filePath("copies"), dir.filePath("lib"),
        dir.filePath("room4/KXB36Data.txt") });
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);
    QVERIFY(!page.contains(QStringLiteral("Zed")));
    for (const char* name : { "Alex Smith", "Sam Jones", "Lou Lone" })
        QVERIFY2(page.contains(QStringLiteral("aria-label=\"Recent seconds per multiplication "
                                              "fact of %1\"")
                                   .arg(QLatin1String(name))),
            name);
    // Alex's 7 x 8 is the answer of the batch in the log, not the 9 seconds.
    QVERIFY(page.contains(QStringLiteral("<li>7 × 8: 2.0 s</li>")));
    const QString entry
        = QStringLiteral("<tr><td><code>%1</code></td><td class=\"n\">%2</td><td>%3</td></tr>");
    QVERIFY(page.contains(entry.arg(room4, QStringLiteral("21\u201360"), QString::fromUtf8(why))));
    QVERIFY(page.contains(QStringLiteral("40 lines could not be read as results")));

    const Run csv = Report(
        { room4, dir.filePath("room4/KXB36Data.txt"), dir.filePath("lib"), "--csv", "--facts" });
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.out.count("\r\n"), 1 + 40);
    QVERIFY(!csv.out.contains(",Made,Zed,"));
    QCOMPARE(
        csv.err, "kxb36-report: passed over " + room4.toUtf8() + " lines 21-60: " + why + "\n");
}

void ReportFactsProgramTest::logsWithoutFactsFiles()
{
    const Run run = Report({ QStringLiteral(KXB36_REPORT_FIXTURES "/room4.log") });
    QCOMPARE(run.exitCode, 0);
    const QString page = Page(run);
    QVERIFY(page.contains(QStringLiteral("No facts file was given, so there are no times per "
                                         "fact.")));
    QVERIFY(!page.contains(QStringLiteral("class=\"heat\"")));
    QVERIFY(page.contains(QStringLiteral("<h3>Needs attention</h3>")));
}

void ReportFactsProgramTest::csvHasOneRowPerAnsweredProblem()
{
    QTemporaryDir dir;
    const QByteArray lines = "46301^437^=Smith^Zo\xeb^6^M^2^7^8^15000^0^P\r\n"
                             "46301^437^=Smith^Zo\xeb^6^M^1^6^9^2450^2^R\r\n"
                             "46300^0^Brown^Al, Jr^5^A^20^0^9^1234^0^R\r\n"
                             // Two batches within one thousandth of a day: counted twice.
                             "46300^1^Brown^Al, Jr^5^A^3^3^3^800^0^R\r\n"
                             "46300^1^Brown^Al, Jr^5^A^3^3^3^800^0^R\r\n";
    const QString room4 = WriteFileIn(dir, "room4-KXB36Facts.txt", lines);
    // The same lines copied from another computer count once.
    QVERIFY(QDir(dir.path()).mkdir("library"));
    const QString library = WriteFileIn(dir, "library/KXB36Facts.txt", lines);
    const QString csv = dir.filePath("facts.csv");
    const Run run = Report({ room4, library, "--csv", "--facts", "-o", csv });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
        QByteArray(
            "\xEF\xBB\xBF"
            "date,time,surname,first name,group,operation,row,left,right,milliseconds,"
            "wrong tries,passed,fact,how\r\n"
            "2026-10-05,00:00,Brown,\"Al, Jr\",5,addition,20,0,9,1234,0,right answer,0 + "
            "9,right\r\n"
            "2026-10-05,00:02,Brown,\"Al, Jr\",5,addition,3,3,3,800,0,right answer,3 + 3,right\r\n"
            "2026-10-05,00:02,Brown,\"Al, Jr\",5,addition,3,3,3,800,0,right answer,3 + 3,right\r\n"
            "2026-10-06,10:30,\"'=Smith\",Zo\xC3\xAB,6,multiplication,1,6,9,2450,2,right answer,6 "
            "x "
            "9,corrected\r\n"
            "2026-10-06,10:30,\"'=Smith\",Zo\xC3\xAB,6,multiplication,2,7,8,15000,0,passed "
            "over,7 x 8,passed\r\n"));
}

void ReportFactsProgramTest::csvGridsHaveOneRowPerPupilAndFact()
{
    // Fay: 2 x 2 quick on two days (fluent), 7 x 8 once at 1 s (learning:
    // 8 x 7 unseen) and 7 x 9 passed over; the other 97 not seen.
    QTemporaryDir dir;
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        Batch("Fast^Fay^6^M", 46329, { 7, 8, 1000 }, { 2, 2, 1200 })
            + Batch("Fast^Fay^6^M", 46330, { 7, 9, 15000, "P" }, { 2, 2, 1200 }));
    const Run run = Report({ facts, "--csv", "--grids" });
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> rows = run.out.split('\n');
    QCOMPARE(rows.first(),
        "\xEF\xBB\xBFsurname,first name,group,operation,fact,left,right,median milliseconds,"
        "answers,status\r");
    QCOMPARE(rows.size(), 1 + 100 + 1); // the header, the facts, and nothing after the last CR LF
    QVERIFY(rows.contains("Fast,Fay,6,multiplication,2 x 2,2,2,1200,5,fluent\r"));
    QVERIFY(rows.contains("Fast,Fay,6,multiplication,7 x 8,7,8,1000,1,learning\r"));
    QVERIFY(rows.contains("Fast,Fay,6,multiplication,8 x 7,8,7,,0,not seen\r"));
    QVERIFY(rows.contains("Fast,Fay,6,multiplication,7 x 9,7,9,passed over,1,learning\r"));
}

void ReportFactsProgramTest::badFactLinesAreListed()
{
    QTemporaryDir dir;
    const QString facts = WriteFileIn(dir, "KXB36Facts.txt",
        "46301^437^Smith^Alex^6^M^1^6^9^2450^0^R\r\n"
        "46301^437^Smith^Alex^6^M^2^10^9^2450^0^R\r\n"
        "46301^437^Smith^Alex^9^3^6^M^47\r\n"
        "46301^437^Smith^Alex^6^M^3^6^9^24");
    Run run = Report({ facts, "--csv", "--facts" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count("\r\n"), 2); // the header and one row
    QCOMPARE(run.err,
        "kxb36-report: passed over " + facts.toUtf8()
            + " line 2: field 8, the left operand, is not a digit\n"
              "kxb36-report: passed over "
            + facts.toUtf8()
            + " line 3: 9 fields instead of 12\n"
              "kxb36-report: passed over "
            + facts.toUtf8() + " line 4: last line has no line end and may be cut short\n");

    run = Report({ facts });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(Page(run).contains(QStringLiteral("<td class=\"n\">3</td><td>9 fields instead of "
                                              "12</td>")));
}

void ReportFactsProgramTest::helpExplainsTheFactsOptions()
{
    const Run run = Report({ "--help" });
    QCOMPARE(run.exitCode, 0);
    // The grids and how --pupil reads a name are the manual page's to explain.
    for (const char* words : { "KXB36Facts.txt", "--facts", "--grids", "--not-practised-since DATE",
             "need attention", "--pupil \"SURNAME, FIRST NAME\"", "--focused" })
        QVERIFY2(run.out.contains(words), words);
}

QTEST_GUILESS_MAIN(ReportFactsProgramTest)
#include "tst_report_facts_program.moc"
