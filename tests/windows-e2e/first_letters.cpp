// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the picture of a window and fails where a line of a left-aligned
// text starts further right than the other lines: its first letter was not
// drawn. A lost "I" moves its line's ink 3 pixels right at 8 points; the
// first letters' own bearings differ by 2 at most.
//
// Each rectangle given (LEFT TOP RIGHT BOTTOM, in pixels of the picture;
// the whole picture if none) holds one text's lines, and may hold a message
// box's icon left of them and its buttons below them: the buttons, and what
// is below them, are the first band of rows with a long horizontal line of
// ink (a button's edge); the icon is set apart from the text by a gap of
// blank columns wider than any between words.
// Prints each line's first ink column; exits 1 on a line that starts too far
// right, or where a rectangle holds no line.
// Usage: kxb36-e2e-first-letters PICTURE [LEFT TOP RIGHT BOTTOM]...

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int Tolerance = 2;
constexpr int ButtonEdge = 20;
constexpr int IconGap = 8;
constexpr int MinimumLineHeight = 4;

struct Band {
    int top;
    int bottom;
};

bool IsInk(QRgb pixel) { return qGray(pixel) < 160; }

bool RowHasInk(const QImage& image, int y, int left, int right)
{
    for (int x = left; x <= right; ++x) {
        if (IsInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

bool ColumnHasInk(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (IsInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

// Rows of ink within the area's columns, as lines: a blank row alone, as
// between a letter and its descender or the dot of a "?", does not end one.
std::vector<Band> Bands(const QImage& image, const QRect& area)
{
    std::vector<Band> bands;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (!RowHasInk(image, y, area.left(), area.right()))
            continue;
        if (!bands.empty() && bands.back().bottom >= y - 2)
            bands.back().bottom = y;
        else
            bands.push_back({ y, y });
    }
    return bands;
}

int LongestRun(const QImage& image, const QRect& area, const Band& band)
{
    int longest = 0;
    for (int y = band.top; y <= band.bottom; ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = IsInk(image.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// The text's own columns: of the groups of columns with ink, set apart by
// IconGap blank columns or more, the widest.
QRect TextColumns(const QImage& image, const QRect& area)
{
    QRect widest;
    int x = area.left();
    while (x <= area.right()) {
        if (!ColumnHasInk(image, x, area.top(), area.bottom())) {
            ++x;
            continue;
        }
        const int start = x;
        int end = x;
        for (++x; x <= area.right() && x - end <= IconGap; ++x) {
            if (ColumnHasInk(image, x, area.top(), area.bottom()))
                end = x;
        }
        const QRect group(QPoint(start, area.top()), QPoint(end, area.bottom()));
        if (group.width() > widest.width())
            widest = group;
        x = end + 1;
    }
    return widest;
}

bool CheckText(const QImage& image, QRect area)
{
    // The buttons, and everything below them, are not the text.
    for (const Band& band : Bands(image, area)) {
        if (LongestRun(image, area, band) >= ButtonEdge) {
            area.setBottom(band.top - 1);
            break;
        }
    }
    const QRect text = TextColumns(image, area);
    // A line of text is some rows high; a lone dot or a stroke is not one.
    std::vector<Band> lines;
    for (const Band& band : Bands(image, text)) {
        if (band.bottom - band.top + 1 >= MinimumLineHeight)
            lines.push_back(band);
    }
    if (lines.empty()) {
        std::printf(
            "no text in %d,%d to %d,%d\n", area.left(), area.top(), area.right(), area.bottom());
        return false;
    }
    std::vector<int> firstColumns;
    for (const Band& line : lines) {
        int first = text.right();
        for (int y = line.top; y <= line.bottom; ++y)
            for (int x = text.left(); x < first; ++x)
                if (IsInk(image.pixel(x, y)))
                    first = x;
        firstColumns.push_back(first);
    }
    const int leftmost = *std::min_element(firstColumns.begin(), firstColumns.end());
    bool allAgree = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int offset = firstColumns[i] - leftmost;
        std::printf("line at rows %d-%d: ink from column %d, %d right of the leftmost line's\n",
            lines[i].top, lines[i].bottom, firstColumns[i], offset);
        if (offset > Tolerance) {
            std::printf("  its first letter is missing\n");
            allAgree = false;
        }
    }
    return allAgree;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || (argc - 2) % 4 != 0) {
        std::fputs("usage: kxb36-e2e-first-letters PICTURE [LEFT TOP RIGHT BOTTOM]...\n", stderr);
        return 2;
    }
    const QImage image
        = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "kxb36-e2e-first-letters: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<QRect> areas;
    for (int i = 2; i + 3 < argc; i += 4) {
        areas.push_back(QRect(QPoint(std::atoi(argv[i]), std::atoi(argv[i + 1])),
            QPoint(std::atoi(argv[i + 2]), std::atoi(argv[i + 3])))
                            .intersected(image.rect()));
    }
    if (areas.empty())
        areas.push_back(image.rect());
    bool passed = true;
    for (const QRect& area : areas)
        passed = CheckText(image, area) && passed;
    return passed ? 0 : 1;
}
