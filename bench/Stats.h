// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Order statistics of a set of measurements, and the table cells they go in.
namespace bench {

// The value below which the given share of the samples lies (nearest rank).
inline double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double Median(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

inline std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One row of the benchmark's table: | What | kxb36 | floor | goal |
inline void PrintRow(const std::string& what, const std::string& program, const std::string& floor,
    const std::string& goal)
{
    std::printf(
        "| %s | %s | %s | %s |\n", what.c_str(), program.c_str(), floor.c_str(), goal.c_str());
    std::fflush(stdout);
}

} // namespace bench
