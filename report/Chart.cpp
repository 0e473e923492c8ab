// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Chart.h"

#include <QCoreApplication>

#include "practice/FactHistory.h"

#include <algorithm>
#include <cmath>

namespace Report {

namespace {

    // Units of the SVG viewBox. The margins leave room for value labels on the left, the legend at
    // the top and dates at the bottom.
    constexpr int Width = 720;
    constexpr int Height = 220;
    constexpr int Left = 46;
    constexpr int Right = 40; // room for the guide's label
    constexpr int Top = 26;
    constexpr int Bottom = 28;
    // 720 - 46 - 40 gives 634 units across, and 220 - 26 - 28 gives 166 units down, for the lines
    // themselves.
    constexpr int PlotWidth = Width - Left - Right;
    constexpr int PlotHeight = Height - Top - Bottom;
    // With more points than this the marks would merge into a smear.
    constexpr size_t MaxMarkedPoints = 120;

    // Looks is indexed by operation number, the same index the Lines array uses. Its strings go
    // straight into stroke and stroke-dasharray attributes.
    struct Look {
        const char* colour;
        const char* dashes;
    };
    // Told apart by line style as well as colour, for a black-and-white print.
    constexpr Look Looks[OperationCount] = {
        { "#d9480f", "6 4" },
        { "#1c5fb0", "" },
    };

    // A point of a line: its time in days (with the day's fraction), and its
    // value, whole.
    struct Point {
        // A batch at day 100 with 250 thousandths has time 100.25.
        double time;
        int value;
    };
    using Lines = std::array<std::vector<Point>, OperationCount>;

    // The value axis: fixed for facts fluent (0 to 100), grown to the
    // largest value for seconds, with the guide.
    struct Scale {
        // false gives the seconds axis with its guide line; true gives the facts-fluent axis in
        // fixed steps of 20.
        bool fluent = false;
    };

    // A step for the seconds axis that gives four to eight grid lines.
    int SecondsStep(int top)
    {
        // For a largest value of 95: 95/10 = 9 is over 8, while 95/15 = 6 fits, so the step is 15.
        // Values too large even for 18000 fall through to 36000.
        for (int step : { 10, 15, 20, 30, 60, 120, 300, 600, 1200, 3600, 7200, 18000 }) {
            if (top / step <= 8)
                return step;
        }
        return 36000;
    }

    // Coordinates are written with one decimal place, for example 66.0.
    QString Number(double value) { return QString::number(value, 'f', 1); }

    // Where the drawing puts a time and a value.
    struct Frame {
        double first = 0; // the first and last whole days shown
        double last = 0;
        int top = 0; // the value at the top
        int step = 0; // between the value's grid lines

        double days() const { return last - first; }
        // Maps time linearly, so first lands at x 46 and last at x 680. FrameOf makes last at
        // least first + 1, so days() is never zero.
        double x(double time) const { return Left + (time - first) / days() * PlotWidth; }
        // The axis is flipped: value 0 lands on the plot's bottom at y 192 and value top at y 26.
        double y(double value) const { return Top + PlotHeight - value / top * PlotHeight; }
    };

    // Takes the time span over all non-empty lines, and the largest value among their points and a
    // floor. Only the front and back of each line are read, so points must be in time order.
    Frame FrameOf(const Lines& lines, Scale scale)
    {
        Frame frame;
        // Starting from GuideSeconds keeps the guide line inside the seconds axis; the fluent axis
        // always reaches OrderedFactCount.
        int largest = scale.fluent ? Fluency::OrderedFactCount : GuideSeconds;
        bool any = false;
        for (const std::vector<Point>& points : lines) {
            if (points.empty())
                continue;
            // The first non-empty line sets both ends, and later lines can only widen them.
            frame.first = any ? std::min(frame.first, points.front().time) : points.front().time;
            frame.last = any ? std::max(frame.last, points.back().time) : points.back().time;
            any = true;
            for (const Point& point : points)
                largest = std::max(largest, point.value);
        }
        // Whole days at both ends, so that one day's points spread across it.
        frame.first = static_cast<qint64>(frame.first);
        // Points from 100.25 to 102.6 give first 100 and last 103, three days wide. A single day's
        // points at 100.25 and 100.75 give 100 to 101.
        frame.last = static_cast<qint64>(frame.last) + 1;
        frame.step = scale.fluent ? 20 : SecondsStep(largest);
        // Rounds largest up to a whole number of steps: 95 with step 15 gives 105, so grid lines
        // fall at 0, 15, … 105.
        frame.top = (largest + frame.step - 1) / frame.step * frame.step;
        return frame;
    }

    // The value axis, its grid and the guide's line.
    void WriteValueAxis(Markup& svg, const Frame& frame, Scale scale)
    {
        // Draws a grid line and a label at each step up to and including top. Each label is
        // right-aligned left of the plot and 4 units lower, so it sits level with its line.
        for (int value = 0; value <= frame.top; value += frame.step) {
            svg.empty(QLatin1StringView("line"),
                   { { QLatin1StringView("class"), "grid" }, { QLatin1StringView("x1"), Left },
                       { QLatin1StringView("x2"), Width - Right },
                       { QLatin1StringView("y1"), Number(frame.y(value)) },
                       { QLatin1StringView("y2"), Number(frame.y(value)) } })
                .element(QLatin1StringView("text"),
                    { { QLatin1StringView("class"), "axis" }, { QLatin1StringView("x"), Left - 6 },
                        { QLatin1StringView("y"), Number(frame.y(value) + 4) },
                        { QLatin1StringView("text-anchor"), "end" } },
                    QString::number(value))
                .text(u"\n");
        }
        // The axis name goes above the plot's top-left corner.
        svg.element(QLatin1StringView("text"),
               { { QLatin1StringView("class"), "axis" }, { QLatin1StringView("x"), Left - 40 },
                   { QLatin1StringView("y"), Top - 12 } },
               scale.fluent ? QCoreApplication::translate("Report", "facts fluent")
                            : QCoreApplication::translate("Report", "seconds"))
            .text(u"\n");
        if (scale.fluent)
            return;
        // The guide spans the plot at GuideSeconds. Its label starts just past x2, in the right
        // margin.
        svg.empty(QLatin1StringView("line"),
               { { QLatin1StringView("class"), "guide" }, { QLatin1StringView("x1"), Left },
                   { QLatin1StringView("x2"), Width - Right },
                   { QLatin1StringView("y1"), Number(frame.y(GuideSeconds)) },
                   { QLatin1StringView("y2"), Number(frame.y(GuideSeconds)) } })
            .element(QLatin1StringView("text"),
                { { QLatin1StringView("class"), "guide-label" },
                    { QLatin1StringView("x"), Width - Right + 4 },
                    { QLatin1StringView("y"), Number(frame.y(GuideSeconds) + 4) } },
                QStringLiteral("%1 s").arg(GuideSeconds))
            .text(u"\n");
    }

    // Dates along the bottom: the first, the last and a few between. One
    // day's points have one date, shown once.
    void WriteDates(Markup& svg, const Frame& frame)
    {
        // Gives up to six date labels, fewer for short spans. For first 100 and last 103: labels
        // is 2. Label 0 is day 100 at x 46. Label 1 is 100 + 3/2 = 101.5, cut to 101. Label 2 is
        // dated 102 but placed at x 680 and anchored at its end, so the text stays inside. A
        // single day gives labels 0: one date, anchored at the start.
        const int labels = static_cast<int>(std::min<double>(frame.days() - 1, 5));
        for (int i = 0; i <= labels; ++i) {
            const qint64 day
                = static_cast<qint64>(frame.first + frame.days() * i / std::max(labels, 1));
            // i > 0 keeps a lone label from counting as the last one, so it is dated first and
            // placed at the left edge.
            const bool lastLabel = i == labels && i > 0;
            const double at = lastLabel ? frame.last - 1 : day; // the last whole day shown
            svg.element(QLatin1StringView("text"),
                   { { QLatin1StringView("class"), "axis" },
                       { QLatin1StringView("x"), Number(frame.x(lastLabel ? frame.last : at)) },
                       { QLatin1StringView("y"), Height - 8 },
                       { QLatin1StringView("text-anchor"),
                           i == 0            ? "start"
                               : i == labels ? "end"
                                             : "middle" } },
                   LogRecord::DateOfDayCount(static_cast<qint64>(at)).toString(Qt::ISODate))
                .text(u"\n");
        }
        // The baseline runs along the plot's bottom at y 192.
        svg.empty(QLatin1StringView("line"),
               { { QLatin1StringView("class"), "frame" }, { QLatin1StringView("x1"), Left },
                   { QLatin1StringView("x2"), Width - Right },
                   { QLatin1StringView("y1"), Top + PlotHeight },
                   { QLatin1StringView("y2"), Top + PlotHeight } })
            .text(u"\n");
    }

    // An entry of the legend at x: a stretch of line and its name.
    void WriteLegend(Markup& svg, int x, const Look* look, const QString& name)
    {
        // A null look stands for the guide. Its sample line takes the guide class rather than an
        // explicit stroke.
        if (look)
            svg.empty(QLatin1StringView("line"),
                { { QLatin1StringView("x1"), x + 40 }, { QLatin1StringView("x2"), x + 64 },
                    { QLatin1StringView("y1"), 12 }, { QLatin1StringView("y2"), 12 },
                    { QLatin1StringView("stroke"), look->colour },
                    { QLatin1StringView("stroke-width"), 2 },
                    { QLatin1StringView("stroke-dasharray"), look->dashes } });
        else
            svg.empty(QLatin1StringView("line"),
                { { QLatin1StringView("class"), "guide" }, { QLatin1StringView("x1"), x + 40 },
                    { QLatin1StringView("x2"), x + 64 }, { QLatin1StringView("y1"), 12 },
                    { QLatin1StringView("y2"), 12 } });
        svg.element(QLatin1StringView("text"),
               { { QLatin1StringView("class"), "legend" }, { QLatin1StringView("x"), x + 70 },
                   { QLatin1StringView("y"), 16 } },
               name)
            .text(u"\n");
    }

    // One line per operation, with a mark per point where there is room.
    void WriteLines(Markup& svg, const Frame& frame, const Lines& lines, Scale scale)
    {
        // Legend entries sit along the top, 150 units apart. Only non-empty operations get one, so
        // the entries leave no gaps.
        int legendX = Left + 20;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const std::vector<Point>& points = lines[operation];
            const Look& look = Looks[operation];
            if (points.empty())
                continue;
            WriteLegend(svg, legendX, &look, OperationWord(static_cast<Operation>(operation)));
            legendX += 150;
            QString along;
            // Reserves about 12 characters per point; "123.4,56.7 " is 11.
            along.reserve(static_cast<qsizetype>(points.size()) * 12);
            for (const Point& point : points) {
                along += Number(frame.x(point.time)) + QLatin1Char(',')
                    + Number(frame.y(point.value)) + QLatin1Char(' ');
            }
            // The line is written before its marks, so the marks are painted on top of it.
            svg.empty(QLatin1StringView("polyline"),
                   { { QLatin1StringView("fill"), "none" },
                       { QLatin1StringView("stroke"), look.colour },
                       { QLatin1StringView("stroke-width"), "1.5" },
                       { QLatin1StringView("stroke-dasharray"), look.dashes },
                       { QLatin1StringView("points"), along.trimmed() } })
                .text(u"\n");
            // Past 120 points the line is still drawn, but its marks are left out.
            if (points.size() > MaxMarkedPoints)
                continue;
            for (const Point& point : points) {
                const double cx = frame.x(point.time);
                const double cy = frame.y(point.value);
                // Addition gets 6-unit squares and the other operations get circles of radius 3.5,
                // so the lines also differ by their marks.
                if (operation == Addition)
                    svg.empty(QLatin1StringView("rect"),
                        { { QLatin1StringView("x"), Number(cx - 3) },
                            { QLatin1StringView("y"), Number(cy - 3) },
                            { QLatin1StringView("width"), 6 }, { QLatin1StringView("height"), 6 },
                            { QLatin1StringView("fill"), look.colour } });
                else
                    svg.empty(QLatin1StringView("circle"),
                        { { QLatin1StringView("cx"), Number(cx) },
                            { QLatin1StringView("cy"), Number(cy) },
                            { QLatin1StringView("r"), "3.5" },
                            { QLatin1StringView("fill"), look.colour } });
            }
            svg.text(u"\n");
        }
        // The guide's legend entry follows the operations' entries, and appears only on the
        // seconds axis, where the guide is drawn.
        if (!scale.fluent)
            WriteLegend(svg, legendX, nullptr,
                QCoreApplication::translate("Report", "%1 s guide").arg(GuideSeconds));
    }

    void Draw(Markup& svg, const Lines& lines, const QString& title, Scale scale)
    {
        // Axes, dates and lines are all placed through this one frame, so they line up.
        const Frame frame = FrameOf(lines, scale);
        svg.open(QLatin1StringView("svg"),
               { { QLatin1StringView("class"), "chart" },
                   { QLatin1StringView("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(Width).arg(Height) },
                   { QLatin1StringView("role"), "img" },
                   { QLatin1StringView("aria-label"), title } })
            .element(QLatin1StringView("title"), title)
            .text(u"\n");
        // The call order sets the paint order: the grid is drawn first and the lines last, above
        // it.
        WriteValueAxis(svg, frame, scale);
        WriteDates(svg, frame);
        WriteLines(svg, frame, lines, scale);
        svg.close(QLatin1StringView("svg"));
    }

} // namespace

QString ChartSvg(const Pupil& pupil, const QString& title)
{
    Lines lines;
    for (int operation = 0; operation < OperationCount; ++operation) {
        // Makes one point per batch at its day plus the day's fraction; the value is its seconds.
        for (const Batch& batch : pupil.batches[operation])
            lines[operation].push_back(
                Point { batch.day + batch.thousandths / 1000.0, batch.seconds });
    }
    Markup svg;
    // A default Scale gives the seconds axis with the guide.
    Draw(svg, lines, title, {});
    return svg.take();
}

void WriteWeeklyChart(Markup& markup, const WeekSeries& series, const QString& title, bool fluent)
{
    // One point a week, in the middle of the week, its value whole.
    Lines lines;
    for (int operation = 0; operation < OperationCount; ++operation) {
        // Each week is placed at WeekStart + 3 days plus half a day, and its value is rounded to a
        // whole number.
        for (const WeekValue& week : series[operation])
            lines[operation].push_back(
                Point { std::int32_t(WeekStart(week.week) + 3) + 500 / 1000.0,
                    static_cast<std::uint16_t>(std::lround(week.value)) });
    }
    // fluent chooses the fixed facts-fluent axis; otherwise the seconds axis and guide are drawn.
    Draw(markup, lines, title, Scale { fluent });
}

} // namespace Report
