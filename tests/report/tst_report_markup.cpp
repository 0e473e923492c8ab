// SPDX-License-Identifier: GPL-3.0-or-later
// The page's markup: what a translation holds is text, never markup, on the
// page and the sheet alike, in the heat maps' tooltips too; and a translated
// sentence gets its markup only where its placeholders say.
#include "report/LogReader.h"
#include "report/Markup.h"
#include "report/Page.h"
#include "report/PageFigures.h"
#include "report/Sheet.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace Report;

namespace {

// A translation of every text of the report that holds markup's characters.
class MarkupTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "Report") != 0)
            return QString();
        return QStringLiteral("<i>&\"") + QString::fromUtf8(sourceText) + QStringLiteral("</i>");
    }
    bool isEmpty() const override { return false; }
};

QString Fixture(const char* name)
{
    return QStringLiteral(KXB36_REPORT_FIXTURES "/") + QLatin1String(name);
}

} // namespace

class ReportMarkupTest : public QObject {
    Q_OBJECT

private slots:
    void translationsStayText_data();
    void translationsStayText();
    void sentenceFillsItsPlaceholders_data();
    void sentenceFillsItsPlaceholders();
};

void ReportMarkupTest::translationsStayText_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::newRow("the page") << false;
    QTest::newRow("a sheet") << true;
}

void ReportMarkupTest::translationsStayText()
{
    QFETCH(bool, sheet);
    // The facts file first, so that its blocks are not checked against the
    // log: Ava Johnson gets grids, with a tooltip on each cell.
    Progress progress;
    FactFigures figures;
    LogReader reader(progress, &figures);
    QCOMPARE(reader.read(Fixture("room4.facts")).error(), QString());
    QCOMPARE(reader.read(Fixture("room4.log")).error(), QString());
    progress.finish();
    const FactsInput facts { &figures, reader.factsFiles(), QDate() };

    MarkupTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (sheet)
        WriteSheets(out, SheetsFiguresOf(progress, PupilsNamed(progress, "Johnson, Ava"), facts));
    else
        WriteHtml(out, progress, { Fixture("room4.log") }, reader.passedOver(), facts);
    QCoreApplication::removeTranslator(&translator);

    const QString page = QString::fromUtf8(bytes);
    static const QRegularExpression tooltip(
        QStringLiteral("<title>\\d [+×] \\d: &lt;i&gt;&amp;&quot;\\d+\\.\\d s&lt;/i&gt;"));
    QVERIFY(tooltip.match(page).hasMatch());
    QVERIFY(page.contains(QStringLiteral("&lt;i&gt;&amp;&quot;Slowest facts&lt;/i&gt;")));
    static const QRegularExpression markup(QStringLiteral("<i>|&\"|&[^a-z#]"));
    const QRegularExpressionMatch found = markup.match(page);
    QVERIFY2(!found.hasMatch(), qPrintable(page.mid(found.capturedStart() - 80, 160)));
}

void ReportMarkupTest::sentenceFillsItsPlaceholders_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("texts"); // a part each; "<code>" for the file list
    QTest::addColumn<QString>("written");

    QTest::newRow("markup where the pattern says, text escaped")
        << "From %1: %2 & %3." << QStringList { "<code>", "<b>", "\"x\"" }
        << "From <code>a&lt;1&gt;.txt</code>, <code>b.txt</code>: &lt;b&gt; &amp; &quot;x&quot;.";
    QTest::newRow("a placeholder twice, in another order")
        << "%2 to %1, on %2" << QStringList { "one", "two" } << "two to one, on two";
    QTest::newRow("a part is never filled in again")
        << "%1 %2" << QStringList { "%2", "b" } << "%2 b";
    QTest::newRow("a percent sign that is no placeholder")
        << "100% of %1" << QStringList { "it" } << "100% of it";
}

void ReportMarkupTest::sentenceFillsItsPlaceholders()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, texts);
    QFETCH(QString, written);
    const QStringList files { QStringLiteral("a<1>.txt"), QStringLiteral("b.txt") };
    const auto part = [&](qsizetype i) {
        return i >= texts.size()                  ? Markup::Part(QString())
            : texts[i] == QLatin1String("<code>") ? CodeList(files)
                                                  : Markup::Part(texts[i]);
    };
    Markup markup;
    markup.sentence(pattern, { part(0), part(1), part(2) });
    QCOMPARE(markup.take(), written);
}

QTEST_GUILESS_MAIN(ReportMarkupTest)
#include "tst_report_markup.moc"
