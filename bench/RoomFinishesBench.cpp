// bench_room_finishes: rooms with all their finishes on generated storeys of
// 10^2, 10^3 and 10^4 rooms, by the selection road: the room search on the
// storey's walls and columns, then per room its room entity, ceiling and
// floor with its relation, the wall finishes of every room over the room
// tree with skirting and wainscot, and the removal of the finishes they
// replace.
//
// Each iteration starts from a fresh copy of the storey (walls and columns
// only), built outside the timing, so every run makes the same rooms.
//
// After Google Benchmark's own table the program prints, per tenfold step,
//   growth rooms N: X        (CPU time at N rooms / at N/10 rooms)
// then for every size
//   rooms N: R, finishes F, ms T
#include "BenchProject.h"
#include "GrowthReporter.h"
#include "PlanGenerator.h"
#include "StoreyEnvironment.h"

#include "logic/DecorateLogic.h"
#include "ops/DeOpSingletons.h"

#include "acdb/AcDbDatabase.h"
#include "projectdb/ZQComponentManager.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxarxbase/VxFunObject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const int kSizes[] = {100, 1000, 10000};
const char* const kDefaultMinTime = "--benchmark_min_time=1";
constexpr int kRoomComponent = 1701;

// The plan of a storey; every iteration builds its drawing afresh.
struct Storey {
    vxbench::StoreyPlan plan;
};

// The project with the module's finish operations and the room component
// made current, and the plans; released by main.
class BenchEnvironment : public vxbench::StoreyEnvironment<BenchEnvironment, Storey> {
public:
    BenchEnvironment() : StoreyEnvironment("room_finishes")
    {
        if (!Ok())
            return;
        GetFloorOp(), GetCeilingOp(), GetRoofOp(), GetRoomOp(), GetBwcOp(), GetWallDeOp(), GetPoleDeOp(),
            GetLiangDeOp();
        if (!CZQComponentManager::SetCurComID(kRoomComponent))
            Fail("the room component could not be made current");
    }
    void BeforeStoreysGo() { DeleteDecorateLogic(); }
    void AfterStoreysGo()
    {
        ReleaseFloorOp(), ReleaseCeilingOp(), ReleaseRoofOp(), ReleaseRoomOp(), ReleaseBwcOp(), ReleaseWallDeOp(),
            ReleasePoleDeOp(), ReleaseLiangDeOp();
    }

    static std::unique_ptr<Storey> Build(int n)
    {
        return std::make_unique<Storey>(Storey{vxbench::PlanGenerator().Generate(n)});
    }
};

struct SizeResult {
    double ms = -1;
    long long rooms = 0, finishes = 0;
};
std::map<int, SizeResult> g_results;

void BM_RoomsWithFinishes(benchmark::State& state)
{
    const Storey* const storey = BenchEnvironment::StoreyFor(state);
    if (!storey)
        return;
    const vxbench::StoreyPlan& plan = storey->plan;
    const int n = static_cast<int>(state.range(0));
    long long rooms = 0, made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        vxbench::StoreyIds ids;
        if (!vxbench::PlanGenerator().AddToDatabase(plan, *db, ids)) {
            state.SkipWithError("the storey could not be built");
            return;
        }
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        state.ResumeTiming();

        AcArray<AcDbObjectId> out;
        if (!CDecorateLogic::Instance()->CreateRoomsOfSelection(ids.all, 0, 0, 0, out)) {
            state.SkipWithError("the room search failed");
            return;
        }
        made = out.length();

        state.PauseTiming();
        rooms = 0;
        for (const AcDbObjectId& id : out)
            rooms += VxFun::ent::IsKindOf(id, CVxAcRoom::desc()) ? 1 : 0;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        DeleteDecorateLogic();
        db.reset();
        state.ResumeTiming();
    }
    SizeResult& r = g_results[n];
    r.rooms = rooms;
    r.finishes = made - rooms;
    state.counters["rooms"] = static_cast<double>(rooms);
    state.counters["finishes"] = static_cast<double>(made - rooms);
}

void PrintSummary()
{
    vxbench::PrintGrowth("rooms", kSizes, g_results);
    for (const auto& [n, r] : g_results)
        if (r.ms > 0)
            std::printf("rooms %d: %lld, finishes %lld, %.1f ms\n", n, r.rooms, r.finishes, r.ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (!vxbench::InitializeBenchmarks(argc, argv, kDefaultMinTime))
        return 1;
    for (const int n : kSizes)
        benchmark::RegisterBenchmark("RoomsWithFinishes", BM_RoomsWithFinishes)->Arg(n)->Unit(benchmark::kMillisecond);
    vxbench::GrowthReporter<SizeResult> reporter(g_results);
    return BenchEnvironment::RunAll(reporter, PrintSummary);
}
