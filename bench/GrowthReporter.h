// The console report of a growth benchmark: Google Benchmark's table, and
// the CPU time per iteration of every run kept by size (the mean aggregate
// when repetitions were asked for), into a table of results that have a
// field ms. PrintGrowth then prints one line "growth <what> N: X" per
// tenfold step of sizes (X = time at N / time at N/10).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace vxbench {

template <class Result>
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    explicit GrowthReporter(std::map<int, Result>& results)
        : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular), m_results(results)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "mean")
                continue;
            const int n = std::stoi(run.run_name.args.empty() ? "0" : run.run_name.args);
            Result& r = m_results[n];
            if (aggregate || r.ms < 0)
                r.ms = run.GetAdjustedCPUTime() * (run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<int, Result>& m_results;
};

template <class Result, std::size_t N>
void PrintGrowth(const char* what, const int (&sizes)[N], const std::map<int, Result>& results)
{
    for (const int n : sizes) {
        const auto cur = results.find(n), prev = results.find(n / 10);
        if (cur == results.end() || prev == results.end() || cur->second.ms <= 0 || prev->second.ms <= 0)
            continue;
        std::printf("growth %s %d: %.2f\n", what, n, cur->second.ms / prev->second.ms);
    }
}

} // namespace vxbench
