// SPDX-License-Identifier: GPL-3.0-or-later
// The faces of the windows' texts, chosen for what this computer draws: a
// face it lacks, a bitmap face and a face without one of the characters are
// passed over, and a face is found where none of the designed ones is.

#include "ui/Faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTest>
#include <QXmlStreamReader>

class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void firstFaceThatDraws_data();
    void firstFaceThatDraws();
    void bitmapFaceIsPassedOver();
    void aFaceIsFoundWhereNoDesignedFaceIs();
    void everyWindowTextIsMadeOfTheCheckedCharacters();
};

namespace {

QList<QFont> AtEightPoints(const QStringList& faces)
{
    QList<QFont> fonts;
    for (const QString& face : faces)
        fonts.append(QFont(face, 8));
    return fonts;
}

} // namespace

void FacesTest::firstFaceThatDraws_data()
{
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("chosen"); // empty: none
    const QString check = QStringLiteral("\u2713");
    QTest::newRow("the first that draws every letter") << QStringList { "Liberation Sans",
        "DejaVu Sans" } << TextCharacters() << "Liberation Sans";
    QTest::newRow("a face this computer lacks")
        << QStringList { "No Such Face", "DejaVu Sans" } << TextCharacters() << "DejaVu Sans";
    QTest::newRow("a face without one of the characters") << QStringList { "Liberation Sans",
        "DejaVu Sans" } << TextCharacters() + check << "DejaVu Sans";
    QTest::newRow("no face draws them")
        << QStringList { "Liberation Sans", "No Such Face" } << check << "";
}

void FacesTest::firstFaceThatDraws()
{
    QFETCH(QStringList, faces);
    QFETCH(QString, characters);
    QFETCH(QString, chosen);
    const auto font = FirstThatDraws(AtEightPoints(faces), characters);
    QCOMPARE(font ? font->family() : QString(), chosen);
}

// Wine's "MS Sans Serif", a TrueType file of bitmaps alone, drawn at their
// sizes only: what the name stands for in a Wine set up as Windows is.
void FacesTest::bitmapFaceIsPassedOver()
{
    const QString bitmapFace = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (!QFile::exists(bitmapFace))
        QSKIP("Wine's fonts (fonts-wine) are not installed");
    QVERIFY(QFontDatabase::addApplicationFont(bitmapFace) >= 0);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")));
    QVERIFY(!QFontDatabase::isSmoothlyScalable(QStringLiteral("MS Sans Serif")));
    const auto font = FirstThatDraws(
        AtEightPoints({ QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans") }),
        TextCharacters());
    QVERIFY(font);
    QCOMPARE(font->family(), QStringLiteral("Liberation Sans"));
}

void FacesTest::aFaceIsFoundWhereNoDesignedFaceIs()
{
    const QFont font
        = FontThatDraws({ QStringLiteral("No Such Face") }, QFont(QString(), 8), TextCharacters());
    QVERIFY(QFontDatabase::families().contains(font.family()));
    QVERIFY2(DrawsEvery(font, TextCharacters()), qPrintable(font.family()));
    QCOMPARE(font.pointSize(), 8);
}

// Every text of the windows, in every language, is made of the characters
// the faces are checked for, and each language's multiplication sign is
// among the problems'. The teacher's page is drawn by a web browser.
void FacesTest::everyWindowTextIsMadeOfTheCheckedCharacters()
{
    const QString checked = TextCharacters() + QLatin1Char('\n');
    const QDir translations(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations"));
    const QStringList files = translations.entryList({ QStringLiteral("*.ts") });
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        QFile file(translations.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (context != QLatin1String("Report")
                && (xml.name() == QLatin1String("source")
                    || xml.name() == QLatin1String("translation"))) {
                const bool isSource = xml.name() == QLatin1String("source");
                // A plural's forms are elements of their own.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                const bool isSign = context == QLatin1String("MainWindow") && source == "x";
                for (const QChar c : text)
                    QVERIFY2((isSign && !isSource ? ProblemCharacters() : checked).contains(c),
                        qPrintable(QStringLiteral("%1, %2: \"%3\" in \"%4\"")
                                       .arg(name, context, QString(c), text)));
                if (isSource)
                    source = text;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
}

QTEST_MAIN(FacesTest)
#include "tst_faces.moc"
