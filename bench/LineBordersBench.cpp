// bench_line_borders: the border collection of the line finishes
// (CDecorateLogic::CollectComponentBorders, insulation and body filter on)
// on generated storeys of about 10^2, 10^3, 10^4 and 10^5 walls.
//
// The input is what a wall-finish run along the whole storey hands over:
// one border per wall along its left face, 300 longer than the wall at
// each end, so that every border meets the walls at its wall's joints. The
// timed work starts from the drawing: the walls and columns are read and
// opened as a real caller's would be.
//
// After Google Benchmark's own table the program prints, per tenfold step,
//   growth borders N: X        (CPU time at N walls / at N/10 walls; CPU
//                              time, so that other work on a shared
//                              machine weighs less)
// where N is the nominal size (100, 1000, 10000, 100000), then
//   walls N: W, columns C, borders in B, pieces out P
// for every size. The storeys are built once, outside the timing.
#include "BenchProject.h"
#include "GrowthReporter.h"
#include "PlanGenerator.h"
#include "StoreyEnvironment.h"

#include "logic/DecorateLogic.h"
#include "ops/DeOpSingletons.h"

#include "acdb/AcDbDatabase.h"
#include "vxcadbase/CGeBorder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Nominal wall counts; the plan of N/2 rooms has about N walls.
const int kSizes[] = {100, 1000, 10000, 100000};
constexpr double kOverhang = 300.0;
const char* const kDefaultMinTime = "--benchmark_min_time=1";

struct Storey {
    vxbench::StoreyPlan plan;
    std::unique_ptr<AcDbDatabase> db;
    vxbench::StoreyIds ids;
    CArray<CGeBorder> borders;
};

// The project with the insulation operation, which lets the collection
// find insulation layers, and the storeys; released by main.
class BenchEnvironment : public vxbench::StoreyEnvironment<BenchEnvironment, Storey> {
public:
    BenchEnvironment() : StoreyEnvironment("line_borders")
    {
        if (Ok() && !GetBwcOp())
            Fail("the insulation operation could not be registered");
    }
    void BeforeStoreysGo() { DeleteDecorateLogic(); }
    void AfterStoreysGo() { ReleaseBwcOp(); }

    static std::unique_ptr<Storey> Build(int n)
    {
        auto s = std::make_unique<Storey>();
        s->plan = vxbench::PlanGenerator().Generate(std::max(1, n / 2));
        s->db = std::make_unique<AcDbDatabase>();
        if (!vxbench::PlanGenerator().AddToDatabase(s->plan, *s->db, s->ids))
            std::fprintf(stderr, "bench_line_borders: storey of %d walls only partly built\n", n);
        for (const vxbench::PlanWall& w : s->plan.walls) {
            const double len = std::hypot(w.x1 - w.x0, w.y1 - w.y0);
            if (!(len > 0.0))
                continue;
            const double ux = (w.x1 - w.x0) / len, uy = (w.y1 - w.y0) / len;
            const double off = w.thickness / 2.0; // to the left: (-uy, ux)
            s->borders.Add(CGeBorder(AcGePoint3d(w.x0 - ux * kOverhang - uy * off, w.y0 - uy * kOverhang + ux * off, 0),
                AcGePoint3d(w.x1 + ux * kOverhang - uy * off, w.y1 + uy * kOverhang + ux * off, 0)));
        }
        return s;
    }
};

struct SizeResult {
    double ms = -1;
    long long walls = 0, columns = 0, in = 0, out = 0;
};
std::map<int, SizeResult> g_results;

void BM_CollectComponentBorders(benchmark::State& state)
{
    Storey* const found = BenchEnvironment::StoreyFor(state);
    if (!found)
        return;
    Storey& storey = *found;
    const int n = static_cast<int>(state.range(0));
    long long pieces = 0;
    for (auto _ : state) {
        CArray<CGeBorder> out;
        CDecorateLogic::Instance()->CollectComponentBorders(storey.borders, 1, 1, out);
        pieces = out.GetSize();
        benchmark::DoNotOptimize(out);
    }
    SizeResult& r = g_results[n];
    r.walls = storey.ids.walls.length();
    r.columns = storey.ids.columns.length();
    r.in = storey.borders.GetSize();
    r.out = pieces;
    state.counters["walls"] = static_cast<double>(r.walls);
    state.counters["pieces"] = static_cast<double>(pieces);
}

void PrintSummary()
{
    vxbench::PrintGrowth("borders", kSizes, g_results);
    for (const auto& [n, r] : g_results)
        if (r.ms > 0)
            std::printf("walls %d: %lld, columns %lld, borders in %lld, pieces out %lld, %.1f ms\n", n, r.walls,
                r.columns, r.in, r.out, r.ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (!vxbench::InitializeBenchmarks(argc, argv, kDefaultMinTime))
        return 1;
    for (const int n : kSizes)
        benchmark::RegisterBenchmark("CollectComponentBorders", BM_CollectComponentBorders)
            ->Arg(n)->Unit(benchmark::kMillisecond);
    vxbench::GrowthReporter<SizeResult> reporter(g_results);
    return BenchEnvironment::RunAll(reporter, PrintSummary);
}
