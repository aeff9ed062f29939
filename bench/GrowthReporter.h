// The console report of a benchmark by size, SizeRunReporter, and that of
// a growth benchmark, GrowthReporter: Google Benchmark's table, and the CPU
// time per iteration of every run kept by size (the mean aggregate when
// repetitions were asked for), into a table of results that have a field
// ms. PrintGrowth then prints one line "growth <what> N: X" per
// tenfold step of sizes (X = time at N / time at N/10).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace vxbench {

// The console report (tabular counters; colours only on a terminal), and
// every run that did not fail handed to KeepRun with its size N (the
// benchmark's argument): each single run, and of the aggregates of
// repetitions only the mean.
class SizeRunReporter : public benchmark::ConsoleReporter {
public:
    SizeRunReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "mean")
                continue;
            KeepRun(run, std::stoi(run.run_name.args.empty() ? "0" : run.run_name.args), aggregate);
        }
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    virtual void KeepRun(const Run& run, int n, bool aggregate) = 0;

    // A time of the run's unit in milliseconds.
    static double Milliseconds(double time, benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return time * 1e-6;
        case benchmark::kMicrosecond: return time * 1e-3;
        case benchmark::kMillisecond: return time;
        case benchmark::kSecond: return time * 1e3;
        }
        return time;
    }
};

template <class Result>
class GrowthReporter : public SizeRunReporter {
public:
    explicit GrowthReporter(std::map<int, Result>& results) : m_results(results) {}

protected:
    void KeepRun(const Run& run, int n, bool aggregate) override
    {
        Result& r = m_results[n];
        if (aggregate || r.ms < 0)
            r.ms = Milliseconds(run.GetAdjustedCPUTime(), run.time_unit);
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
