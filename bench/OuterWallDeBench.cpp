// bench_outer_wall_de: the exterior wall finishes
// (CDecorateLogic::CreateOuterWallDe) on generated buildings of about 10^2,
// 10^3 and 10^4 outer walls.
//
// A building is one row of rooms (a prime number of rooms keeps the plan
// generator to one row), so its outer walls, split at every joint, number
// about twice its rooms. The outer-wall outline is drawn as the wall model
// keeps it: one line per outer wall along its outer face, on the outline
// layer, the corner lines carried to the corners. Square columns of type
// 201 stand on the corners and on some joints, so the closed loop is
// completed through them. The pass lays the whole exterior and is timed
// once per size on the fresh drawing (see g_passes).
//
// After Google Benchmark's own table the program prints, per tenfold step,
//   growth exterior N: X       (CPU time at N outer walls / at N/10)
// then, per size, the outer walls, the outline lines and the finishes made.
#include "BenchProject.h"
#include "GrowthReporter.h"
#include "PlanGenerator.h"
#include "StoreyEnvironment.h"

#include "logic/DecorateLogic.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbLine.h"
#include "modelwall/WallExport.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxarxbase/VxLayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Nominal outer-wall counts, and the prime room counts of one row that
// give about as many outer walls (2 * rooms + 2).
const int kSizes[] = {100, 1000, 10000};
const std::map<int, int> kRoomsOf = {{100, 53}, {1000, 499}, {10000, 4999}};
const char* const kDefaultMinTime = "--benchmark_min_time=1";
constexpr int kOuterCom = 1705;
// One pass per size, on the fresh drawing: a later pass replaces the
// finishes of the one before, which stay in the drawing as erased objects,
// so repeated passes would measure a heavier drawing each time. Run with
// --passes=3 to time the replacing passes as well (then every size runs
// three).
int g_passes = 1;

// The exterior wall finish of the benchmark project.
const wchar_t* const kOuterDeSql = LR"SQL(
INSERT INTO components (id, name, type, storey_id) VALUES (1705, '外墙涂料', 705, 1);
)SQL";

struct Storey {
    vxbench::StoreyPlan plan;
    std::unique_ptr<AcDbDatabase> db;
    vxbench::StoreyIds ids;
    int outerWalls = 0;
    int outlineLines = 0;
};

// The project with the exterior finish, and the buildings; released by main.
class BenchEnvironment : public vxbench::StoreyEnvironment<BenchEnvironment, Storey> {
public:
    BenchEnvironment() : StoreyEnvironment("outer_wall_de", kOuterDeSql) {}
    void BeforeStoreysGo() { DeleteDecorateLogic(); }

    static std::unique_ptr<Storey> Build(int n)
    {
        auto s = std::make_unique<Storey>();
        const vxbench::PlanGenerator generator;
        s->plan = generator.Generate(kRoomsOf.at(n));
        s->db = std::make_unique<AcDbDatabase>();
        if (!generator.AddToDatabase(s->plan, *s->db, s->ids))
            std::fprintf(stderr, "bench_outer_wall_de: building of %d outer walls only partly built\n", n);
        CVxAcWallJoints().UpdateJoints(s->db.get());

        acdbHostApplicationServices()->setWorkingDatabase(s->db.get());
        VxLayer::CreateNewLayer(WallExport::kOuterOutlineLayer, {});
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const vxbench::PlanWall& w : s->plan.walls) {
            x0 = std::min({x0, w.x0, w.x1});
            x1 = std::max({x1, w.x0, w.x1});
            y0 = std::min({y0, w.y0, w.y1});
            y1 = std::max({y1, w.y0, w.y1});
        }
        const vxbench::PlanComponents com;
        for (const vxbench::PlanWall& w : s->plan.walls) {
            if (w.comId != com.exteriorWall)
                continue;
            const double h = w.thickness / 2.0;
            AcGePoint3d a(w.x0, w.y0, 0), b(w.x1, w.y1, 0);
            // Out to the face, and on to the corner where a wall ends on one.
            auto outward = [&](AcGePoint3d& p) {
                if (std::fabs(w.y0 - w.y1) < 1e-9) { // along x
                    p.y += std::fabs(p.y - y0) < 1e-9 ? -h : h;
                    if (std::fabs(p.x - x0) < 1e-9)
                        p.x -= h;
                    if (std::fabs(p.x - x1) < 1e-9)
                        p.x += h;
                } else {
                    p.x += std::fabs(p.x - x0) < 1e-9 ? -h : h;
                    if (std::fabs(p.y - y0) < 1e-9)
                        p.y -= h;
                    if (std::fabs(p.y - y1) < 1e-9)
                        p.y += h;
                }
            };
            outward(a);
            outward(b);
            auto* line = new AcDbLine(a, b);
            line->setLayer(WallExport::kOuterOutlineLayer);
            AcDbObjectId id;
            if (s->db->appendToModelSpace(line, id) == Acad::eOk) {
                line->close();
                ++s->outlineLines;
            } else {
                delete line;
            }
            ++s->outerWalls;
        }
        return s;
    }
};

struct SizeResult {
    double ms = -1;
    long long outerWalls = 0, lines = 0, finishes = 0;
};
std::map<int, SizeResult> g_results;

void BM_CreateOuterWallDe(benchmark::State& state)
{
    Storey* const found = BenchEnvironment::StoreyFor(state);
    if (!found)
        return;
    const Storey& storey = *found;
    const int n = static_cast<int>(state.range(0));
    long long finishes = 0;
    for (auto _ : state) {
        AcArray<AcDbObjectId> ids;
        CDecorateLogic::Instance()->CreateOuterWallDe(kOuterCom, kOuterCom, kOuterCom, 0, ids);
        finishes = ids.length();
        benchmark::DoNotOptimize(ids);
    }
    SizeResult& r = g_results[n];
    r.outerWalls = storey.outerWalls;
    r.lines = storey.outlineLines;
    r.finishes = finishes;
    state.counters["outer walls"] = static_cast<double>(r.outerWalls);
    state.counters["finishes"] = static_cast<double>(finishes);
}

void PrintSummary()
{
    vxbench::PrintGrowth("exterior", kSizes, g_results);
    for (const auto& [n, r] : g_results)
        if (r.ms > 0)
            std::printf("outer walls %d: %lld, outline lines %lld, finishes %lld, %.1f ms\n", n, r.outerWalls, r.lines,
                r.finishes, r.ms);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--passes=", 0) == 0)
            g_passes = std::max(1, std::atoi(argv[i] + 9));
        else
            args.push_back(argv[i]);
    }
    if (!vxbench::InitializeBenchmarks(static_cast<int>(args.size()), args.data(), kDefaultMinTime))
        return 1;
    for (const int n : kSizes)
        benchmark::RegisterBenchmark("CreateOuterWallDe", BM_CreateOuterWallDe)
            ->Arg(n)
            ->Iterations(g_passes)
            ->Unit(benchmark::kMillisecond);
    vxbench::GrowthReporter<SizeResult> reporter(g_results);
    return BenchEnvironment::RunAll(reporter, PrintSummary);
}
