// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Chart.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include "practice/CheckBatch.h"
#include "report/FactFigures.h"

#include <algorithm>
#include <cmath>

namespace Report {

namespace {

    constexpr int Width = 720;
    constexpr int Height = 220;
    constexpr int Left = 46;
    constexpr int Right = 40; // room for the guide's label
    constexpr int Top = 26;
    constexpr int Bottom = 28;
    constexpr int PlotWidth = Width - Left - Right;
    constexpr int PlotHeight = Height - Top - Bottom;
    // With more batches than this the marks would merge into a smear.
    constexpr size_t MaxMarkedBatches = 120;

    struct Look {
        const char* colour;
        const char* dashes;
    };
    // Told apart by line style as well as colour, for a black-and-white print.
    constexpr Look Looks[OperationCount] = {
        { "#d9480f", "6 4" },
        { "#1c5fb0", "" },
    };

    // A step for the seconds axis that gives four to eight grid lines.
    int SecondsStep(int top)
    {
        for (int step : { 10, 15, 20, 30, 60, 120, 300, 600, 1200, 3600, 7200, 18000 }) {
            if (top / step <= 8)
                return step;
        }
        return 36000;
    }

    QString Number(double value) { return QString::number(value, 'f', 1); }

} // namespace

namespace {

    // The value axis: fixed for facts fluent (0 to 100), grown to the
    // slowest batch for seconds, with the guide.
    struct Scale {
        bool fluent = false;
    };

    QString Draw(const Pupil& pupil, const QString& title, Scale scale);

} // namespace

QString ChartSvg(const Pupil& pupil, const QString& title) { return Draw(pupil, title, {}); }

std::vector<WeekValue> WeeklyMedianSeconds(
    const std::vector<const std::vector<Batch>*>& lists, bool checkOnly)
{
    // (week, seconds) of every batch counted, then the median of each week.
    std::vector<std::pair<std::int32_t, int>> times;
    for (const std::vector<Batch>* batches : lists) {
        std::vector<bool> check;
        if (checkOnly) {
            std::vector<CheckBatch::BatchTime> when;
            when.reserve(batches->size());
            for (const Batch& batch : *batches)
                when.push_back(CheckBatch::BatchTime { batch.day, batch.thousandths });
            check = CheckBatch::CheckBatches(when);
        }
        for (size_t i = 0; i < batches->size(); ++i) {
            if (!checkOnly || check[i])
                times.emplace_back(WeekOf((*batches)[i].day), (*batches)[i].seconds);
        }
    }
    std::sort(times.begin(), times.end());
    std::vector<WeekValue> medians;
    for (auto begin = times.begin(); begin != times.end();) {
        const auto end = std::find_if(
            begin, times.end(), [&](const auto& time) { return time.first != begin->first; });
        const auto n = end - begin;
        const double median
            = n % 2 ? begin[n / 2].second : (begin[n / 2 - 1].second + begin[n / 2].second) / 2.0;
        medians.push_back(WeekValue { begin->first, median });
        begin = end;
    }
    return medians;
}

QString WeeklyChartSvg(const WeekSeries& series, const QString& title, bool fluent)
{
    // Drawn as a pupil with one batch a week, in the middle of the week.
    Pupil weekly;
    for (int operation = 0; operation < OperationCount; ++operation) {
        for (const WeekValue& point : series[operation])
            weekly.batches[operation].push_back(Batch { std::int32_t(WeekStart(point.week) + 3),
                500, static_cast<std::uint16_t>(std::lround(point.value)), 0 });
    }
    return Draw(weekly, title, Scale { fluent });
}

namespace {

    QString Draw(const Pupil& pupil, const QString& title, Scale scale)
    {
        double first = 0;
        double last = 0;
        int slowest = scale.fluent ? Fluency::OrderedFactCount : GuideSeconds;
        bool any = false;
        for (const auto& batches : pupil.batches) {
            if (batches.empty())
                continue;
            const double from = batches.front().day + batches.front().thousandths / 1000.0;
            const double to = batches.back().day + batches.back().thousandths / 1000.0;
            first = any ? std::min(first, from) : from;
            last = any ? std::max(last, to) : to;
            any = true;
            for (const Batch& batch : batches)
                slowest = std::max<int>(slowest, batch.seconds);
        }
        // Whole days at both ends, so that one day's batches spread across it.
        first = static_cast<qint64>(first);
        last = static_cast<qint64>(last) + 1;
        const double days = last - first;
        const int step = scale.fluent ? 20 : SecondsStep(slowest);
        const int top = (slowest + step - 1) / step * step;
        const auto x = [&](double time) { return Left + (time - first) / days * PlotWidth; };
        const auto y
            = [&](double seconds) { return Top + PlotHeight - seconds / top * PlotHeight; };

        QString svg;
        svg.reserve(4096);
        svg += QStringLiteral(
                   "<svg class=\"chart\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"")
                   .arg(Width)
                   .arg(Height)
            % title.toHtmlEscaped() % QStringLiteral("\"><title>") % title.toHtmlEscaped()
            % QStringLiteral("</title>\n");

        // Seconds axis, grid and the guide's line.
        for (int seconds = 0; seconds <= top; seconds += step) {
            svg += QStringLiteral(
                "<line class=\"grid\" x1=\"%1\" x2=\"%2\" y1=\"%3\" y2=\"%3\"/>"
                "<text class=\"axis\" x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n")
                       .arg(Left)
                       .arg(Width - Right)
                       .arg(Number(y(seconds)))
                       .arg(Left - 6)
                       .arg(Number(y(seconds) + 4))
                       .arg(seconds);
        }
        svg += QStringLiteral("<text class=\"axis\" x=\"%1\" y=\"%2\">%3</text>\n")
                   .arg(Left - 40)
                   .arg(Top - 12)
                   .arg((scale.fluent ? QCoreApplication::translate("Report", "facts fluent")
                                      : QCoreApplication::translate("Report", "seconds"))
                            .toHtmlEscaped());
        if (!scale.fluent)
            svg += QStringLiteral("<line class=\"guide\" x1=\"%1\" x2=\"%2\" y1=\"%3\" y2=\"%3\"/>"
                                  "<text class=\"guide-label\" x=\"%4\" y=\"%5\">%6 s</text>\n")
                       .arg(Left)
                       .arg(Width - Right)
                       .arg(Number(y(GuideSeconds)))
                       .arg(Width - Right + 4)
                       .arg(Number(y(GuideSeconds) + 4))
                       .arg(GuideSeconds);

        // Dates along the bottom: the first, the last and a few between.
        // One day's batches have one date, shown once.
        const int labels = static_cast<int>(std::min<double>(days - 1, 5));
        for (int i = 0; i <= labels; ++i) {
            const qint64 day = static_cast<qint64>(first + days * i / std::max(labels, 1));
            const double at = i == labels && i > 0 ? last - 1 : day; // the last whole day shown
            const char* anchor = i == 0 ? "start" : i == labels ? "end" : "middle";
            svg += QStringLiteral(
                "<text class=\"axis\" x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>\n")
                       .arg(Number(x(i == labels && i > 0 ? last : at)))
                       .arg(Height - 8)
                       .arg(QLatin1String(anchor))
                       .arg(LogRecord::DateOfDayCount(static_cast<qint64>(at))
                                .toString(Qt::ISODate));
        }
        svg += QStringLiteral("<line class=\"frame\" x1=\"%1\" x2=\"%2\" y1=\"%3\" y2=\"%3\"/>\n")
                   .arg(Left)
                   .arg(Width - Right)
                   .arg(Top + PlotHeight);

        // One line per operation, with a mark per batch where there is room.
        int legendX = Left + 20;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto& batches = pupil.batches[operation];
            const Look& look = Looks[operation];
            if (batches.empty())
                continue;
            svg += QStringLiteral(
                "<line x1=\"%1\" x2=\"%2\" y1=\"12\" y2=\"12\" stroke=\"%3\" stroke-width=\"2\" "
                "stroke-dasharray=\"%4\"/><text class=\"legend\" x=\"%5\" y=\"16\">%6</text>\n")
                       .arg(legendX + 40)
                       .arg(legendX + 64)
                       .arg(QLatin1String(look.colour))
                       .arg(QLatin1String(look.dashes))
                       .arg(legendX + 70)
                       .arg(OperationWord(static_cast<Operation>(operation)).toHtmlEscaped());
            legendX += 150;
            QString points;
            points.reserve(static_cast<qsizetype>(batches.size()) * 12);
            for (const Batch& batch : batches) {
                points += Number(x(batch.day + batch.thousandths / 1000.0)) % QLatin1Char(',')
                    % Number(y(batch.seconds)) % QLatin1Char(' ');
            }
            svg += QStringLiteral("<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"1.5\" "
                                  "stroke-dasharray=\"%2\" points=\"%3\"/>\n")
                       .arg(QLatin1String(look.colour), QLatin1String(look.dashes),
                           points.trimmed());
            if (batches.size() > MaxMarkedBatches)
                continue;
            for (const Batch& batch : batches) {
                const double cx = x(batch.day + batch.thousandths / 1000.0);
                const double cy = y(batch.seconds);
                if (operation == Addition) {
                    svg += QStringLiteral(
                        "<rect x=\"%1\" y=\"%2\" width=\"6\" height=\"6\" fill=\"%3\"/>")
                               .arg(Number(cx - 3), Number(cy - 3), QLatin1String(look.colour));
                } else {
                    svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3.5\" fill=\"%3\"/>")
                               .arg(Number(cx), Number(cy), QLatin1String(look.colour));
                }
            }
            svg += QLatin1Char('\n');
        }
        if (!scale.fluent)
            svg += QStringLiteral("<line class=\"guide\" x1=\"%1\" x2=\"%2\" y1=\"12\" y2=\"12\"/>"
                                  "<text class=\"legend\" x=\"%3\" y=\"16\">%4</text>\n")
                       .arg(legendX + 40)
                       .arg(legendX + 64)
                       .arg(legendX + 70)
                       .arg(QCoreApplication::translate("Report", "%1 s guide")
                                .arg(GuideSeconds)
                                .toHtmlEscaped());
        svg += QStringLiteral("</svg>");
        return svg;
    }

} // namespace

} // namespace Report
