// What every benchmark shares: the median and spread of several runs, and the
// rows of the performance table that scripts/bench.sh gathers from them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

struct Runs {
    double median;
    double min;
    double max;
    int count;
};

inline Runs runs_of(std::vector<double> values) {
    if (values.empty()) return {0, 0, 0, 0};
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    const double median = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    return {median, values.front(), values.back(), static_cast<int>(values.size())};
}

// How far apart the runs were, in percent of the median.
inline double spread_percent(const Runs& runs) {
    return runs.median != 0 ? (runs.max - runs.min) / runs.median * 100.0 : 0.0;
}

// The value at fraction q (0..1) of the sorted values, the nearest rank.
inline double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

inline std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// "median (min–max, n runs)" in the given unit.
inline std::string describe(const Runs& runs, const char* number_format, const char* unit) {
    const std::string number = std::string(number_format) + " " + unit;
    return format(number.c_str(), runs.median) +
           format(" (runs %.4g–%.4g, n=%.0f)", runs.min, runs.max, runs.count);
}

// One row of the table: tab-separated after a ROW marker, so the script can
// pick the rows out of whatever else a benchmark prints.
inline void print_row(const std::string& figure, const std::string& what, const std::string& measured,
                      const std::string& target, bool met) {
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\n", figure.c_str(), what.c_str(), measured.c_str(), target.c_str(),
                met ? "yes" : "NO");
    std::fflush(stdout);
}
