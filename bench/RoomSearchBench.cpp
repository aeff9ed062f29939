// bench_room_search: the room search on whole generated storeys of 10^2,
// 10^3 and 10^4 rooms, beside GEOS noding and polygonizing the same wall
// centre lines, in one run.
//
// Per size N these benchmarks run one after the other:
//   RoomSearch_Ours/N          the module's search on the storey's walls and
//                              columns (OursName() tells which implementation
//                              that is);
//   RoomSearch_Geos/N          GEOSNode on one MultiLineString of all wall
//                              centre lines, then GEOSPolygonize, from plain
//                              coordinates;
//   RoomSearch_RegionFinder/N  only while ours is the full room search: the
//                              region finder alone on the walls' centre
//                              borders, to show its share.
// After the benchmarks the program prints, per N measured on both sides,
//   room-ratio N: X          (our mean time / GEOS mean time)
//   rooms N: ours A, GEOS B, plan C
//   rooms-digest N: H        (a hash of every room ours found, see RoomsDigest)
// then the growth between sizes and a Markdown table of the times.
// The storeys are built once, before their first benchmark, outside the
// timing. Benchmark flags work as usual (--benchmark_filter=/1000/ etc.).
#include "BenchProject.h"
#include "GrowthReporter.h"
#include "PlanGenerator.h"
#include "StoreyEnvironment.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "mfc/CArray.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxcadbase/CAreaAnalyseOpr.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#if VX_BENCH_HAVE_ROOM_SEARCH
#include "logic/DecorateLogic.h"
#endif
#if VX_BENCH_HAVE_AREA_OPR_FAST
#include "qvlogikernel/CAreaOprFast.h"
#endif
#if VX_BENCH_HAVE_LINE_OPR
#include "qvlogikernel/CGeLineOpr.h"
#endif

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <unistd.h>

namespace {

const int kSizes[] = {100, 1000, 10000, 100000};
constexpr double kSmallestRoom = 1000000.0; // one square metre, as the room search keeps
// Default of --benchmark_min_time (seconds per benchmark), so the largest
// size runs a few times; the flag given on the command line wins.
const char* const kDefaultMinTime = "--benchmark_min_time=1";

// ---- which room search runs -------------------------------------------------

const char* OursName()
{
#if VX_BENCH_HAVE_ROOM_SEARCH
    return "CDecorateLogic::AnalyseRoomsOfObjs (walls and columns)";
#elif VX_BENCH_HAVE_AREA_OPR_FAST
    return "CAreaOprFast::AnalyseAreas on the walls' centre borders (room search not built yet)";
#else
    return "CAreaAnalyseOpr::AnalyseAreas on the walls' centre borders (room search and CAreaOprFast not built yet)";
#endif
}

// ---- one generated storey -----------------------------------------------------

struct Segment {
    double x0, y0, x1, y1;
};

struct Storey {
    vxbench::StoreyPlan plan;
    std::unique_ptr<AcDbDatabase> db;
    vxbench::StoreyIds ids;
    std::vector<Segment> centreLines; // the same walls, for GEOS
};

// The project and the storeys of n rooms; released by main.
class BenchEnvironment : public vxbench::StoreyEnvironment<BenchEnvironment, Storey> {
public:
    BenchEnvironment() : StoreyEnvironment("room_search") {}
#if VX_BENCH_HAVE_ROOM_SEARCH
    void BeforeStoreysGo() { DeleteDecorateLogic(); }
#endif

    static std::unique_ptr<Storey> Build(int n)
    {
        auto s = std::make_unique<Storey>();
        s->plan = vxbench::PlanGenerator().Generate(n);
        s->db = std::make_unique<AcDbDatabase>();
        if (!vxbench::PlanGenerator().AddToDatabase(s->plan, *s->db, s->ids))
            std::fprintf(stderr, "bench_room_search: storey of %d rooms only partly built\n", n);
        for (const vxbench::PlanWall& w : s->plan.walls)
            s->centreLines.push_back({w.x0, w.y0, w.x1, w.y1});
        return s;
    }
};

// ---- our side ------------------------------------------------------------------

// A wall's own border: its centre line, attached to it, its thickness in
// Tag1 (whole units).
CGeBorder CentreBorder(const AcDbObjectId& id)
{
#if VX_BENCH_HAVE_LINE_OPR
    return CGeLineOpr::Instance()->CreateBorder(id);
#else
    CGeBorder border;
    CVxAcWall* wall = nullptr;
    if (acdbOpenObject(wall, id, AcDb::kForRead) != Acad::eOk)
        return border;
    border = wall->GetLCent();
    border.SetAttachObj(id);
    border.SetTag1(static_cast<std::int64_t>(wall->GetQH() + 1e-6));
    wall->close();
    return border;
#endif
}

#if VX_BENCH_HAVE_AREA_OPR_FAST
// The kernel's analysis, whether it is offered as a static or through the
// operator's instance.
template <class Op>
int RunAreaOprFast(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas)
{
    if constexpr (requires { Op::AnalyseAreas(borders, areas, 0); })
        return Op::AnalyseAreas(borders, areas, 0);
    else
        return Op::Instance()->AnalyseAreas(borders, areas, 0);
}
#endif

// The region finder alone on the walls' centre borders, read from the
// drawing: no gap closing, no columns. Areas of a square metre and more are
// appended, as the room search keeps them.
int RunRegionFinder(const Storey& s, CArray<CGeArea>& rooms)
{
    CArray<CGeBorder> borders;
    for (int i = 0; i < s.ids.walls.length(); ++i) {
        const CGeBorder b = CentreBorder(s.ids.walls[i]);
        if (!b.IsNull())
            borders.Add(b);
    }
    CArray<CGeArea> areas;
#if VX_BENCH_HAVE_AREA_OPR_FAST
    const int ok = RunAreaOprFast<CAreaOprFast>(borders, areas);
#else
    const int ok = CAreaAnalyseOpr::AnalyseAreas(borders, areas);
#endif
    for (INT_PTR i = 0; i < areas.GetSize(); ++i)
        if (areas[i].GetArea() >= kSmallestRoom)
            rooms.Add(areas[i]);
    return ok;
}

// One room search on the storey: the rooms found are appended. The
// temporary entities the search leaves are erased, as its callers do.
int RunOurs(const Storey& s, CArray<CGeArea>& rooms)
{
#if VX_BENCH_HAVE_ROOM_SEARCH
    AcArray<AcDbObjectId> tempIds;
    const int ok = CDecorateLogic::Instance()->AnalyseRoomsOfObjs(s.ids.all, rooms, tempIds);
    for (int i = 0; i < tempIds.length(); ++i) {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, tempIds[i], AcDb::kForWrite) == Acad::eOk) {
            obj->erase();
            obj->close();
        }
    }
    return ok;
#else
    return RunRegionFinder(s, rooms);
#endif
}

// ---- GEOS side ------------------------------------------------------------------

void GeosMessage(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
}

// GEOSNode of all centre lines as one MultiLineString, then GEOSPolygonize.
// Returns the number of polygons, -1 on failure.
int RunGeos(GEOSContextHandle_t h, const std::vector<Segment>& lines)
{
    std::vector<GEOSGeometry*> parts;
    parts.reserve(lines.size());
    for (const Segment& l : lines) {
        const double xy[4] = {l.x0, l.y0, l.x1, l.y1};
        GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(h, xy, 2, 0, 0);
        parts.push_back(GEOSGeom_createLineString_r(h, seq));
    }
    GEOSGeometry* multi = GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, parts.data(),
                                                      static_cast<unsigned>(parts.size()));
    GEOSGeometry* noded = GEOSNode_r(h, multi);
    int count = -1;
    if (noded) {
        const GEOSGeometry* in[] = {noded};
        GEOSGeometry* polygons = GEOSPolygonize_r(h, in, 1);
        if (polygons) {
            count = GEOSGetNumGeometries_r(h, polygons);
            GEOSGeom_destroy_r(h, polygons);
        }
        GEOSGeom_destroy_r(h, noded);
    }
    GEOSGeom_destroy_r(h, multi);
    return count;
}

// ---- results ----------------------------------------------------------------------

struct SizeResult {
    double oursMs = -1, geosMs = -1, finderMs = -1;
    long long oursRooms = -1, geosRooms = -1;
    int planRooms = 0;
    std::uint64_t oursDigest = 0;
    bool haveDigest = false;
};
std::map<int, SizeResult> g_results;

// The console report, and the mean time per iteration of every run kept by
// size and side (the mean aggregate when repetitions were asked for).
class RatioReporter : public vxbench::SizeRunReporter {
protected:
    void KeepRun(const Run& run, int n, bool aggregate) override
    {
        const std::string name = run.run_name.function_name;
        const double ms = Milliseconds(run.GetAdjustedRealTime(), run.time_unit);
        const auto rooms = run.counters.find("rooms");
        SizeResult& r = g_results[n];
        const long long found = rooms != run.counters.end() ? static_cast<long long>(rooms->second.value) : -1;
        if (name == "RoomSearch_Ours" && (aggregate || r.oursMs < 0)) {
            r.oursMs = ms;
            r.oursRooms = found;
        } else if (name == "RoomSearch_Geos" && (aggregate || r.geosMs < 0)) {
            r.geosMs = ms;
            r.geosRooms = found;
        } else if (name == "RoomSearch_RegionFinder" && (aggregate || r.finderMs < 0)) {
            r.finderMs = ms;
        }
    }
};

// n log n of a storey of n rooms, for the growth lines.
double NLogN(int n) { return n * std::log2(static_cast<double>(n)); }

void PrintSummary()
{
    std::printf("\nours: %s\n", OursName());
    for (const auto& [n, r] : g_results)
        if (r.oursMs > 0 && r.geosMs > 0)
            std::printf("room-ratio %d: %.2f\n", n, r.oursMs / r.geosMs);
    for (const auto& [n, r] : g_results)
        std::printf("rooms %d: ours %lld, GEOS %lld, plan %d%s\n", n, r.oursRooms, r.geosRooms, r.planRooms,
                    r.oursRooms >= 0 && r.geosRooms >= 0 && r.oursRooms != r.geosRooms ? "  (differ)" : "");
    for (const auto& [n, r] : g_results)
        if (r.haveDigest)
            std::printf("rooms-digest %d: %016llx\n", n, static_cast<unsigned long long>(r.oursDigest));
    // Growth between consecutive sizes against what n log n would give.
    const SizeResult* prev = nullptr;
    int prevN = 0;
    for (const auto& [n, r] : g_results) {
        if (prev && prev->oursMs > 0 && r.oursMs > 0 && prev->geosMs > 0 && r.geosMs > 0)
            std::printf("growth %d -> %d: ours x%.1f, GEOS x%.1f, n log n x%.1f\n", prevN, n, r.oursMs / prev->oursMs,
                        r.geosMs / prev->geosMs, NLogN(n) / NLogN(prevN));
        prev = &r;
        prevN = n;
    }
    std::printf("\n| N | ours ms | GEOS ms | ratio |%s\n|---|---|---|---|%s\n",
                VX_BENCH_HAVE_ROOM_SEARCH ? " region finder ms |" : "", VX_BENCH_HAVE_ROOM_SEARCH ? "---|" : "");
    for (const auto& [n, r] : g_results) {
        if (r.oursMs <= 0 || r.geosMs <= 0)
            continue;
        std::printf("| %d | %.1f | %.1f | %.2f |", n, r.oursMs, r.geosMs, r.oursMs / r.geosMs);
        if (VX_BENCH_HAVE_ROOM_SEARCH)
            std::printf(" %.1f |", r.finderMs);
        std::printf("\n");
    }
}

// ---- the benchmarks ----------------------------------------------------------------

using SearchFn = int (*)(const Storey&, CArray<CGeArea>&);

// FNV-1a over the bits of every room the search found, in its order: each
// border's ends, bulge, tags and host. A host that is not one of the
// storey's walls or columns (a closing polyline the search drew and that
// the run erased again, whose handle differs between runs) counts as one
// marker. Two builds whose digests agree found the same rooms to the bit.
std::uint64_t RoomsDigest(const Storey& s, const CArray<CGeArea>& rooms)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    auto mixDouble = [&mix](double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        mix(v);
    };
    std::unordered_set<std::uint64_t> storeyIds;
    for (int i = 0; i < s.ids.all.length(); ++i)
        storeyIds.insert(s.ids.all[i].asOldId());
    mix(static_cast<std::uint64_t>(rooms.GetSize()));
    for (INT_PTR r = 0; r < rooms.GetSize(); ++r) {
        const CGeArea& room = rooms[r];
        mix(static_cast<std::uint64_t>(room.GetCount()));
        for (int b = 0; b < room.GetCount(); ++b) {
            const CGeBorder& border = room.GetBorderAt(b);
            mixDouble(border.GetBeginPt().x);
            mixDouble(border.GetBeginPt().y);
            mixDouble(border.GetBeginPt().z);
            mixDouble(border.GetEndPt().x);
            mixDouble(border.GetEndPt().y);
            mixDouble(border.GetEndPt().z);
            mixDouble(border.GetBulge());
            mix(static_cast<std::uint64_t>(border.GetTag1()));
            mix(static_cast<std::uint64_t>(border.GetTag2()));
            const std::uint64_t host = border.GetAttachObj().asOldId();
            mix(storeyIds.count(host) ? host : ~0ull);
        }
    }
    return h;
}

void RunSearchBenchmark(benchmark::State& state, SearchFn search)
{
    const Storey* const storey = BenchEnvironment::StoreyFor(state);
    if (!storey)
        return;
    const Storey& s = *storey;
    const int n = static_cast<int>(state.range(0));
    g_results[n].planRooms = s.plan.rooms;
    INT_PTR found = 0;
    CArray<CGeArea> last; // the rooms of the last search, for the digest
    for (auto _ : state) {
        CArray<CGeArea> rooms;
        if (!search(s, rooms)) {
            state.SkipWithError("the room search failed");
            return;
        }
        found = rooms.GetSize();
        benchmark::DoNotOptimize(found);
        last = std::move(rooms); // frees the search before, as the scope's end did
    }
    state.counters["rooms"] = static_cast<double>(found);
    state.counters["walls"] = static_cast<double>(s.ids.walls.length());
    state.counters["columns"] = static_cast<double>(s.ids.columns.length());
    if (search == RunOurs) {
        g_results[n].oursDigest = RoomsDigest(s, last);
        g_results[n].haveDigest = true;
    }
}

void BM_RoomSearch_Ours(benchmark::State& state) { RunSearchBenchmark(state, RunOurs); }
#if VX_BENCH_HAVE_ROOM_SEARCH
void BM_RoomSearch_RegionFinder(benchmark::State& state) { RunSearchBenchmark(state, RunRegionFinder); }
#endif

void BM_RoomSearch_Geos(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Storey& s = BenchEnvironment::Get().StoreyOf(n);
    g_results[n].planRooms = s.plan.rooms;
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSContext_setErrorHandler_r(h, GeosMessage);
    int found = 0;
    for (auto _ : state) {
        found = RunGeos(h, s.centreLines);
        if (found < 0) {
            state.SkipWithError("GEOS failed");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    GEOS_finish_r(h);
    state.counters["rooms"] = static_cast<double>(found);
    state.counters["walls"] = static_cast<double>(s.centreLines.size());
    // The storey's columns; GEOS sees the centre lines only.
    state.counters["columns"] = static_cast<double>(s.ids.columns.length());
}

} // namespace

int main(int argc, char** argv)
{
    if (!vxbench::InitializeBenchmarks(argc, argv, kDefaultMinTime))
        return 1;
    std::printf("ours: %s\n", OursName());
    for (const int n : kSizes) {
        benchmark::RegisterBenchmark("RoomSearch_Ours", BM_RoomSearch_Ours)
            ->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("RoomSearch_Geos", BM_RoomSearch_Geos)
            ->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
#if VX_BENCH_HAVE_ROOM_SEARCH
        // The region finder's share of the search (same storey, no gap
        // closing or column joining); not part of the ratio.
        benchmark::RegisterBenchmark("RoomSearch_RegionFinder", BM_RoomSearch_RegionFinder)
            ->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
    }
    RatioReporter reporter;
    return BenchEnvironment::RunAll(reporter, PrintSummary);
}
