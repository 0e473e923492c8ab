// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HeatMap.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace Report {

namespace {

    constexpr int Cell = 34;
    constexpr int CellHeight = 24;
    constexpr int Left = 28; // the left operands
    constexpr int Top = 22; // the right operands
    constexpr int GridWidth = Left + FactRecord::OperandCount * Cell;
    constexpr int LegendTop = Top + FactRecord::OperandCount * CellHeight + 22;
    constexpr int Width = GridWidth + 8;
    constexpr int Height = LegendTop + 48;

    // Steps of the scale: pale blues up to the 3-second guide, then oranges
    // and reds to a dark purple for a pass-over. Lightness falls at every
    // step, so the order holds without telling hues apart.
    struct Step {
        int upTo; // milliseconds; the last time step has no end
        const char* fill;
        const char* label; // the upper end, in seconds
    };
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
    constexpr char PassedOverFill[] = "#3d1036";
    // From this step on the number is written in white.
    constexpr int FirstDarkStep = 5;

    int StepOf(const RecentTime& time)
    {
        for (int i = 0; i < StepCount - 1; ++i) {
            if (time.milliseconds <= Steps[i].upTo)
                return i;
        }
        return StepCount - 1;
    }

    QString Legend()
    {
        constexpr int Swatch = 38;
        QString svg;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>\n")
                   .arg(Left)
                   .arg(LegendTop - 6)
                   .arg(QCoreApplication::translate("Report", "seconds").toHtmlEscaped());
        for (int i = 0; i < StepCount; ++i) {
            const int x = Left + i * Swatch;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"14\" fill=\"%4\" "
                                  "stroke=\"#888\" stroke-width=\"0.5\"/>")
                       .arg(x)
                       .arg(LegendTop)
                       .arg(Swatch)
                       .arg(QLatin1String(Steps[i].fill));
            if (*Steps[i].label) {
                svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                           .arg(x + Swatch)
                           .arg(LegendTop + 27)
                           .arg(QLatin1String(Steps[i].label));
            }
        }
        // The fluency guide between the steps it divides.
        const int guideX = Left + 3 * Swatch;
        svg += QStringLiteral("<line class=\"guide-mark\" x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\"/>"
                              "<text class=\"guide-label\" x=\"%1\" y=\"%4\" "
                              "text-anchor=\"middle\">%5</text>\n")
                   .arg(guideX)
                   .arg(LegendTop - 4)
                   .arg(LegendTop + 18)
                   .arg(LegendTop + 40)
                   .arg(QCoreApplication::translate("Report", "%1 s guide")
                            .arg(GuideMilliseconds / 1000)
                            .toHtmlEscaped());
        const int passX = Left + StepCount * Swatch + 14;
        // In two lines beside the swatch, broken at the first blank.
        const QString passedOver
            = QCoreApplication::translate("Report", "passed over").toHtmlEscaped();
        const qsizetype blank = passedOver.indexOf(QLatin1Char(' '));
        svg += QStringLiteral(
            "<rect x=\"%1\" y=\"%2\" width=\"22\" height=\"14\" fill=\"%3\"/>"
            "<text x=\"%4\" y=\"%5\" text-anchor=\"middle\" fill=\"#fff\">P</text>"
            "<text x=\"%6\" y=\"%5\">%8</text>"
            "<text x=\"%6\" y=\"%7\">%9</text>\n")
                   .arg(passX)
                   .arg(LegendTop)
                   .arg(QLatin1String(PassedOverFill))
                   .arg(passX + 11)
                   .arg(LegendTop + 11)
                   .arg(passX + 25)
                   .arg(LegendTop + 24)
                   .arg(blank < 0 ? passedOver : passedOver.left(blank),
                       blank < 0 ? QString() : passedOver.mid(blank + 1));
        return svg;
    }

} // namespace

FactGrid GridOf(const FactAnswers& answers)
{
    FactGrid grid;
    for (int fact = 0; fact < FactCount; ++fact)
        grid[fact] = answers.recentTime(fact);
    return grid;
}

QString CellText(const RecentTime& time)
{
    if (!time.any())
        return QString();
    if (time.slowest)
        return QStringLiteral("P");
    const double seconds = time.milliseconds / 1000;
    return seconds < 9.95 ? QString::number(seconds, 'f', 1) : QString::number(seconds, 'f', 0);
}

QString HeatMapSvg(
    Operation operation, const FactGrid& grid, const QString& title, const FluentCells* fluent)
{
    const QString sign = operation == Addition ? QStringLiteral("+") : QStringLiteral("\u00d7");
    QString svg;
    svg.reserve(16 * 1024);
    svg += QStringLiteral("<svg class=\"heat\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"")
               .arg(Width)
               .arg(Height)
        % title.toHtmlEscaped() % QStringLiteral("\"><title>") % title.toHtmlEscaped()
        % QStringLiteral("</title>\n");
    svg += QStringLiteral("<text class=\"sign\" x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
               .arg(Left / 2)
               .arg(Top - 7)
               .arg(sign);
    for (int i = 0; i < FactRecord::OperandCount; ++i) {
        svg += QStringLiteral(
            "<text class=\"operand\" x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>"
            "<text class=\"operand\" x=\"%4\" y=\"%5\" text-anchor=\"middle\">%3</text>\n")
                   .arg(Left + i * Cell + Cell / 2)
                   .arg(Top - 7)
                   .arg(i)
                   .arg(Left / 2)
                   .arg(Top + i * CellHeight + CellHeight / 2 + 4);
    }
    for (int fact = 0; fact < FactCount; ++fact) {
        const RecentTime& time = grid[fact];
        const int x = Left + fact % FactRecord::OperandCount * Cell;
        const int y = Top + fact / FactRecord::OperandCount * CellHeight;
        if (!time.any()) {
            svg += QStringLiteral(
                "<rect class=\"empty\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                       .arg(x)
                       .arg(y)
                       .arg(Cell)
                       .arg(CellHeight);
            continue;
        }
        const int step = time.slowest ? StepCount : StepOf(time);
        const char* fill = time.slowest ? PassedOverFill : Steps[step].fill;
        QString tip = FactText(operation, fact) % QStringLiteral(": ")
            % (time.slowest ? QCoreApplication::translate("Report", "passed over")
                            : QCoreApplication::translate("Report", "%1 s").arg(CellText(time)))
            % QCoreApplication::translate("Report", ", median of %1").arg(time.answers);
        if (time.passedOver > 0)
            tip += QCoreApplication::translate("Report", ", %1 passed over").arg(time.passedOver);
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\">"
                              "<title>%6</title></rect><text x=\"%7\" y=\"%8\" "
                              "text-anchor=\"middle\"%9>")
                   .arg(x)
                   .arg(y)
                   .arg(Cell)
                   .arg(CellHeight)
                   .arg(QLatin1String(fill), tip)
                   .arg(x + Cell / 2)
                   .arg(y + CellHeight / 2 + 4)
                   .arg(step >= FirstDarkStep ? QStringLiteral(" fill=\"#fff\"") : QString())
            % CellText(time) % QStringLiteral("</text>\n");
        if (fluent && (*fluent)[fact])
            svg += QStringLiteral(
                "<rect class=\"fluent\" x=\"%1\" y=\"%2\" width=\"%3\" "
                "height=\"%4\"/><text class=\"tick\" x=\"%5\" y=\"%6\">\u2713</text>\n")
                       .arg(x + 1.5)
                       .arg(y + 1.5)
                       .arg(Cell - 3)
                       .arg(CellHeight - 3)
                       .arg(x + 3)
                       .arg(y + 10);
    }
    svg += QStringLiteral("<rect class=\"frame\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
               .arg(Left)
               .arg(Top)
               .arg(FactRecord::OperandCount * Cell)
               .arg(FactRecord::OperandCount * CellHeight);
    svg += Legend();
    svg += QStringLiteral("</svg>");
    return svg;
}

} // namespace Report
