// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Faces.h"

#include "lines/LogRecord.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The alphabet's advance per pixel of size in Liberation Sans, of Arial's
// widths, in which the layout tests measure the windows.
constexpr qreal DesignedAlphabetWidth = 30.34;

bool IsBlank(QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; }

// Whether the cell of the image holds a pixel of ink.
bool HasInk(const QImage& image, const QRect& cell)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (qGray(line[x]) < 224)
                return true;
        }
    }
    return false;
}

// Smoothed as the system's own smoothing would draw it. On Windows that asks
// for ClearType's quality: Wine, without font smoothing, draws the hinted
// "I" and "!" for it, but not for the plain smoothed quality.
QFont Smoothed(QFont font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The fonts of the other faces this computer can scale, not of fixed pitch,
// those of the widths nearest to the layout's first.
QList<QFont> OtherFacesByWidth(const QFont& font, const QStringList& designedFaces)
{
    QList<std::pair<qreal, QFont>> byWidth;
    for (const QString& family : QFontDatabase::families()) {
        if (designedFaces.contains(family, Qt::CaseInsensitive)
            || QFontDatabase::isFixedPitch(family))
            continue;
        QFont other(font);
        other.setFamily(family);
        QFont measured(family);
        measured.setPixelSize(100);
        const qreal width = QFontMetricsF(measured).horizontalAdvance(Alphabet) / 100;
        byWidth.append({ std::abs(width - DesignedAlphabetWidth), other });
    }
    std::stable_sort(byWidth.begin(), byWidth.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QFont> fonts;
    for (const auto& [distance, other] : byWidth)
        fonts.append(other);
    return fonts;
}

} // namespace

QFont DialogFont()
{
    static const QFont font
        = FontThatDraws({ QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                            QStringLiteral("Liberation Sans"), QStringLiteral("Arial") },
            QFont(QString(), 8), TextCharacters());
    return font;
}

QFont ProblemFont()
{
    static const QFont font = [] {
        QFont size;
        size.setPixelSize(24);
        return FontThatDraws({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") }, size,
            ProblemCharacters());
    }();
    return font;
}

QString ProblemCharacters() { return QStringLiteral("0123456789 +=x\u00B7\u00D7"); }

QString TextCharacters()
{
    QByteArray bytes;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (LogRecord::IsTextByte(static_cast<unsigned char>(byte)))
            bytes.append(static_cast<char>(byte));
    }
    return LogRecord::FromWindows1252(bytes);
}

bool DrawsEvery(const QFont& font, const QString& characters)
{
    const QRawFont face = QRawFont::fromFont(font);
    for (const QChar c : characters) {
        if (!face.supportsCharacter(c))
            return false;
    }
    // Each character in a cell of its own, wide and high enough for any
    // bearing, drawn as the windows draw their texts: a run of glyphs drawn
    // through the raw face can have ink where the text has none.
    const QFontMetrics metrics(font);
    const int cell = 2 * metrics.height();
    constexpr int Columns = 16;
    const auto cellOf = [cell](qsizetype i) {
        return QRect(int(i % Columns) * cell, int(i / Columns) * cell, cell, cell);
    };
    QImage image(Columns * cell, int(characters.size() + Columns - 1) / Columns * cell,
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < characters.size(); ++i)
        painter.drawText(cellOf(i).topLeft() + QPoint(cell / 4, cell / 4 + metrics.ascent()),
            QString(characters[i]));
    painter.end();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (!IsBlank(characters[i]) && !HasInk(image, cellOf(i)))
            return false;
    }
    return true;
}

std::optional<QFont> FirstThatDraws(const QList<QFont>& fonts, const QString& characters)
{
    const QStringList families = QFontDatabase::families();
    for (const QFont& font : fonts) {
        if (!families.contains(font.family(), Qt::CaseInsensitive)
            || !QFontDatabase::isSmoothlyScalable(font.family()))
            continue;
        if (DrawsEvery(font, characters))
            return font;
        if (DrawsEvery(Smoothed(font), characters))
            return Smoothed(font);
    }
    return std::nullopt;
}

QFont FontThatDraws(const QStringList& designedFaces, const QFont& size, const QString& characters)
{
    QList<QFont> fonts;
    for (const QString& face : designedFaces) {
        QFont font(size);
        font.setFamily(face);
        fonts.append(font);
    }
    const QFont designed = fonts.first();
    if (const auto font = FirstThatDraws(fonts, characters))
        return *font;
    if (const auto font = FirstThatDraws(OtherFacesByWidth(designed, designedFaces), characters))
        return *font;
    // Nothing on this computer draws every letter: the designed face, as
    // asked for, draws what it can.
    return designed;
}
