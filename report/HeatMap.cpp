// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HeatMap.h"

#include <QCoreApplication>

namespace Report {

namespace {

    // Sizes are in SVG user units. A cell is Cell wide and CellHeight high. The grid starts Left
    // units in and Top units down, leaving room for the row and column operand labels.
    constexpr int Cell = 34;
    constexpr int CellHeight = 24;
    constexpr int Left = 28; // the left operands
    constexpr int Top = 22; // the right operands
    // The grid's width and the legend's place follow from the operand count. LegendTop leaves 22
    // units under the last row for the "seconds" heading, which is written 6 units above it.
    constexpr int GridWidth = Left + FactRecord::OperandCount * Cell;
    constexpr int LegendTop = Top + FactRecord::OperandCount * CellHeight + 22;
    constexpr int Width = GridWidth + 8;
    // Height leaves 48 units under LegendTop for the 14-high swatches, their labels at + 27 and
    // the guide's label at + 40.
    constexpr int Height = LegendTop + 48;

    // Steps of the scale: pale blues up to the 3-second guide, then oranges
    // and reds to a dark purple for a pass-over. Lightness falls at every
    // step, so the order holds without telling hues apart.
    struct Step {
        // upTo is inclusive. The last entry's 0 is never compared, because StepOf stops one entry
        // short of it.
        int upTo; // milliseconds; the last time step has no end
        const char* fill;
        const char* label; // the upper end, in seconds
    };
    // The upTo values must rise, since StepOf takes the first step whose end is not below the
    // time. The legend draws the entries left to right in this order.
    constexpr Step Steps[] = {
        { 1500, "#f1f7fd", "1.5" },
        { 2000, "#d3e5f5", "2" },
        { GuideMilliseconds, "#b5d4ee", "3" },
        { 4000, "#f9a953", "4" },
        { SlowMilliseconds, "#ec7432", "6" },
        { 10000, "#c8432a", "10" },
        { 0, "#8e2422", "" },
    };
    constexpr int StepCount = sizeof Steps / sizeof Steps[0];
    // This fill is not a step. A passed-over cell uses it directly, and the legend draws its
    // swatch apart from the loop over Steps.
    constexpr char PassedOverFill[] = "#3d1036";
    // From this step on the number is written in white.
    constexpr int FirstDarkStep = 5;

    // Example: 1800 ms is over 1500 but at most 2000, so it is step 1, while exactly 1500 is step
    // 0. Any time over 10000 falls through to the last step, StepCount - 1.
    int StepOf(const RecentTime& time)
    {
        for (int i = 0; i < StepCount - 1; ++i) {
            if (time.milliseconds <= Steps[i].upTo)
                return i;
        }
        return StepCount - 1;
    }

    using Attribute = Markup::Attribute;
    constexpr QLatin1StringView X("x"), Y("y"), Fill("fill"), Anchor("text-anchor");

    // Builds a cell's hover text. It holds the fact's text, then "passed over" for a slowest fact
    // or else the time as CellText writes it, then how many answers the median was taken over. A
    // passed-over count is added only when it is above zero.
    QString TipOf(Operation operation, int fact, const RecentTime& time)
    {
        QString tip = FactText(operation, fact) + QStringLiteral(": ")
            + (time.slowest ? QCoreApplication::translate("Report", "passed over")
                            : QCoreApplication::translate("Report", "%1 s").arg(CellText(time)))
            + QCoreApplication::translate("Report", ", median of %1").arg(time.answers);
        if (time.passedOver > 0)
            tip += QCoreApplication::translate("Report", ", %1 passed over").arg(time.passedOver);
        return tip;
    }

    // The top-left corner holds the operation's sign, "+" or the multiplication sign. Each operand
    // i then heads column i above the grid and labels row i at the left, both centred. The + 4
    // lowers the baseline toward the middle of the row.
    void WriteOperands(Markup& svg, Operation operation)
    {
        svg.element(QLatin1StringView("text"),
            { { QLatin1StringView("class"), "sign" }, { X, Left / 2 }, { Y, Top - 7 },
                { Anchor, "middle" } },
            operation == Addition ? QStringLiteral("+") : QStringLiteral("\u00d7"));
        for (int i = 0; i < FactRecord::OperandCount; ++i) {
            svg.element(QLatin1StringView("text"),
                   { { QLatin1StringView("class"), "operand" }, { X, Left + i * Cell + Cell / 2 },
                       { Y, Top - 7 }, { Anchor, "middle" } },
                   QString::number(i))
                .element(QLatin1StringView("text"),
                    { { QLatin1StringView("class"), "operand" }, { X, Left / 2 },
                        { Y, Top + i * CellHeight + CellHeight / 2 + 4 }, { Anchor, "middle" } },
                    QString::number(i))
                .text(u"\n");
        }
    }

    void WriteCell(Markup& svg, Operation operation, int fact, const RecentTime& time, bool fluent)
    {
        // The row is the left operand, fact / OperandCount, and the column is the right operand,
        // the remainder. Example with ten operands: fact 23 is row 2, column 3, so x = 28 + 3 * 34
        // = 130 and y = 22 + 2 * 24 = 70.
        const int x = Left + fact % FactRecord::OperandCount * Cell;
        const int y = Top + fact / FactRecord::OperandCount * CellHeight;
        const Attribute width(QLatin1StringView("width"), Cell);
        const Attribute height(QLatin1StringView("height"), CellHeight);
        // A fact never answered gets a bare rect of class "empty", with no fill, title or number.
        if (!time.any()) {
            svg.empty(QLatin1StringView("rect"),
                { { QLatin1StringView("class"), "empty" }, { X, x }, { Y, y }, width, height });
            return;
        }
        // A passed-over cell gets step StepCount, past every real step. Its fill comes from
        // PassedOverFill, never from Steps, and the check against FirstDarkStep writes its "P" in
        // white.
        const int step = time.slowest ? StepCount : StepOf(time);
        // The title inside the rect is the cell's hover tip and the text read aloud for it.
        svg.open(QLatin1StringView("rect"),
               { { X, x }, { Y, y }, width, height,
                   { Fill, time.slowest ? PassedOverFill : Steps[step].fill } })
            .element(QLatin1StringView("title"), TipOf(operation, fact, time))
            .close(QLatin1StringView("rect"));
        if (step >= FirstDarkStep)
            svg.element(QLatin1StringView("text"),
                { { X, x + Cell / 2 }, { Y, y + CellHeight / 2 + 4 }, { Anchor, "middle" },
                    { Fill, "#fff" } },
                CellText(time));
        else
            svg.element(QLatin1StringView("text"),
                { { X, x + Cell / 2 }, { Y, y + CellHeight / 2 + 4 }, { Anchor, "middle" } },
                CellText(time));
        svg.text(u"\n");
        // The fluent frame is inset 1.5 units on each side, with width Cell - 3, so it sits inside
        // the cell's edges. Those offsets are not whole numbers, so they go in as text. The tick
        // goes in the top-left corner, 3 units in and 10 down.
        if (fluent)
            svg.empty(QLatin1StringView("rect"),
                   { { QLatin1StringView("class"), "fluent" }, { X, QString::number(x + 1.5) },
                       { Y, QString::number(y + 1.5) }, { QLatin1StringView("width"), Cell - 3 },
                       { QLatin1StringView("height"), CellHeight - 3 } })
                .element(QLatin1StringView("text"),
                    { { QLatin1StringView("class"), "tick" }, { X, x + 3 }, { Y, y + 10 } },
                    QStringLiteral("\u2713"))
                .text(u"\n");
    }

    void WriteLegend(Markup& svg)
    {
        // Swatches sit side by side from Left, 38 wide. Each label goes at the swatch's right
        // edge, x + Swatch, because it names the step's upper end. The last step's label is empty,
        // so it gets none.
        constexpr int Swatch = 38;
        svg.element(QLatin1StringView("text"), { { X, Left }, { Y, LegendTop - 6 } },
               QCoreApplication::translate("Report", "seconds"))
            .text(u"\n");
        for (int i = 0; i < StepCount; ++i) {
            const int x = Left + i * Swatch;
            svg.empty(QLatin1StringView("rect"),
                { { X, x }, { Y, LegendTop }, { QLatin1StringView("width"), Swatch },
                    { QLatin1StringView("height"), 14 }, { Fill, Steps[i].fill },
                    { QLatin1StringView("stroke"), "#888" },
                    { QLatin1StringView("stroke-width"), "0.5" } });
            if (*Steps[i].label)
                svg.element(QLatin1StringView("text"),
                    { { X, x + Swatch }, { Y, LegendTop + 27 }, { Anchor, "middle" } },
                    QString::fromLatin1(Steps[i].label));
        }
        // The fluency guide between the steps it divides.
        const int guideX = Left + 3 * Swatch;
        // The guide line goes at the edge between step 2, which ends at GuideMilliseconds, and
        // step 3. It reaches 4 units above and 4 below the 14-high swatch row.
        svg.empty(QLatin1StringView("line"),
               { { QLatin1StringView("class"), "guide-mark" }, { QLatin1StringView("x1"), guideX },
                   { QLatin1StringView("x2"), guideX }, { QLatin1StringView("y1"), LegendTop - 4 },
                   { QLatin1StringView("y2"), LegendTop + 18 } })
            .element(QLatin1StringView("text"),
                { { QLatin1StringView("class"), "guide-label" }, { X, guideX },
                    { Y, LegendTop + 40 }, { Anchor, "middle" } },
                QCoreApplication::translate("Report", "%1 s guide").arg(GuideMilliseconds / 1000))
            .text(u"\n");
        // This is 14 units past the last step's swatch. With the seven steps above, that is 28 + 7
        // * 38 + 14 = 308.
        const int passX = Left + StepCount * Swatch + 14;
        // In two lines beside the swatch, broken at the first blank.
        const QString passedOver = QCoreApplication::translate("Report", "passed over");
        // In English, "passed over" becomes "passed" and "over" on two lines. A translation with
        // no blank stays whole on the first line, and the second line's text is empty.
        const qsizetype blank = passedOver.indexOf(QLatin1Char(' '));
        svg.empty(QLatin1StringView("rect"),
               { { X, passX }, { Y, LegendTop }, { QLatin1StringView("width"), 22 },
                   { QLatin1StringView("height"), 14 }, { Fill, PassedOverFill } })
            .element(QLatin1StringView("text"),
                { { X, passX + 11 }, { Y, LegendTop + 11 }, { Anchor, "middle" },
                    { Fill, "#fff" } },
                u"P")
            .element(QLatin1StringView("text"), { { X, passX + 25 }, { Y, LegendTop + 11 } },
                blank < 0 ? passedOver : passedOver.left(blank))
            .element(QLatin1StringView("text"), { { X, passX + 25 }, { Y, LegendTop + 24 } },
                blank < 0 ? QString() : passedOver.mid(blank + 1))
            .text(u"\n");
    }

} // namespace

// Gives nothing for a fact not answered and "P" for a slowest fact. Any other time is written in
// seconds, with one decimal up to the 9.95 cut-off and as a whole number from there on.
QString CellText(const RecentTime& time)
{
    if (!time.any())
        return QString();
    if (time.slowest)
        return QStringLiteral("P");
    const double seconds = time.milliseconds / 1000;
    return seconds < 9.95 ? QString::number(seconds, 'f', 1) : QString::number(seconds, 'f', 0);
}

// Parts are written in paint order: the labels, the cells, then the frame, so that its outline
// lies over the cells' edges, then the legend. The viewBox comes from Width and Height, so the
// drawing scales to fit its container. Without fluent no cell is marked; with it, it is indexed by
// fact, as grid is.
void WriteHeatMap(Markup& svg, Operation operation, const FactGrid& grid, const QString& title,
    const FluentCells* fluent)
{
    svg.open(QLatin1StringView("svg"),
           { { QLatin1StringView("class"), "heat" },
               { QLatin1StringView("viewBox"), QStringLiteral("0 0 %1 %2").arg(Width).arg(Height) },
               { QLatin1StringView("role"), "img" }, { QLatin1StringView("aria-label"), title } })
        .element(QLatin1StringView("title"), title)
        .text(u"\n");
    WriteOperands(svg, operation);
    for (int fact = 0; fact < FactCount; ++fact)
        WriteCell(svg, operation, fact, grid[fact], fluent && (*fluent)[fact]);
    svg.empty(QLatin1StringView("rect"),
           { { QLatin1StringView("class"), "frame" }, { X, Left }, { Y, Top },
               { QLatin1StringView("width"), FactRecord::OperandCount * Cell },
               { QLatin1StringView("height"), FactRecord::OperandCount * CellHeight } })
        .text(u"\n");
    WriteLegend(svg);
    svg.close(QLatin1StringView("svg"));
}

// Writes the heat map into a new Markup of its own and returns the text that Markup took.
QString HeatMapSvg(
    Operation operation, const FactGrid& grid, const QString& title, const FluentCells* fluent)
{
    Markup svg;
    WriteHeatMap(svg, operation, grid, title, fluent);
    return svg.take();
}

} // namespace Report
