#include "PlanGenerator.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vxbench {

namespace {

constexpr double kRoomWidth = 3600.0;    // mean room width along x
constexpr int kWidthJitter = 90;         // +-900 mm in 10 mm steps
constexpr double kMinRoomWidth = 2200.0;
constexpr double kRowHeight = 3600.0;    // mean row height along y
constexpr int kHeightJitter = 60;        // +-600 mm in 10 mm steps
constexpr double kMinCrossWallGap = 300.0; // between cross walls of neighbouring rows
constexpr double kColumnSize = 400.0;
constexpr double kColumnClearance = 700.0; // to the next joint along the wall
constexpr double kColumnShare = 0.25;      // of the joints that have room for one

constexpr double kExteriorThickness = 240.0;
constexpr double kLongThickness = 200.0;
constexpr double kCrossThickness = 120.0;

// The largest divisor of n not above its square root.
int RowsFor(int n)
{
    int rows = static_cast<int>(std::sqrt(static_cast<double>(n)));
    while (rows > 1 && n % rows != 0)
        --rows;
    return std::max(rows, 1);
}

// Distance from x to the nearest interior position of a sorted row of
// positions (first and last are the outer walls and do not count).
double GapToRow(const std::vector<double>& row, double x)
{
    if (row.size() <= 2)
        return 1e300;
    const auto begin = row.begin() + 1;
    const auto end = row.end() - 1;
    const auto it = std::lower_bound(begin, end, x);
    double gap = 1e300;
    if (it != end)
        gap = std::min(gap, *it - x);
    if (it != begin)
        gap = std::min(gap, x - *(it - 1));
    return gap;
}

// Positions of the cross walls of one row: 0, the C - 1 inner ones, width.
// Each inner position is the base position jittered, kept only when the
// room before it is wide enough and it stays clear of the row below.
std::vector<double> RowPositions(int cols, double width, const std::vector<double>& below, std::mt19937& rng)
{
    std::uniform_int_distribution<int> jitter(-kWidthJitter, kWidthJitter);
    std::vector<double> xs{0.0};
    for (int k = 1; k < cols; ++k) {
        const double base = k * kRoomWidth;
        auto admissible = [&](double x) {
            return x - xs.back() >= kMinRoomWidth && width - x >= kMinRoomWidth &&
                   GapToRow(below, x) >= kMinCrossWallGap;
        };
        double x = base + 10.0 * jitter(rng);
        for (int attempt = 0; attempt < 32 && !admissible(x); ++attempt)
            x = base + 10.0 * jitter(rng);
        // The row below holds at most a few positions near base, so a scan
        // of the whole jitter range always finds a free place.
        for (int step = -kWidthJitter; step <= kWidthJitter && !admissible(x); ++step)
            x = base + 10.0 * step;
        xs.push_back(x);
    }
    xs.push_back(width);
    return xs;
}

// Merged, sorted joint positions along one long line.
std::vector<double> JointsOnLine(const std::vector<double>* below, const std::vector<double>* above)
{
    std::vector<double> xs;
    for (const std::vector<double>* row : {below, above})
        if (row)
            xs.insert(xs.end(), row->begin(), row->end());
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

} // namespace

PlanGenerator::PlanGenerator(unsigned seed, const PlanComponents& components)
    : m_seed(seed), m_components(components)
{
}

StoreyPlan PlanGenerator::Generate(int rooms) const
{
    StoreyPlan plan;
    rooms = std::max(rooms, 1);
    plan.rows = RowsFor(rooms);
    plan.cols = rooms / plan.rows;
    plan.rooms = plan.rows * plan.cols;
    plan.width = plan.cols * kRoomWidth;

    std::mt19937 rng(m_seed ^ static_cast<unsigned>(rooms));
    const int R = plan.rows;
    const int C = plan.cols;

    // Row heights and the y of every long line.
    std::uniform_int_distribution<int> hJitter(-kHeightJitter, kHeightJitter);
    std::vector<double> ys{0.0};
    for (int r = 0; r < R; ++r)
        ys.push_back(ys.back() + kRowHeight + 10.0 * hJitter(rng));
    plan.height = ys.back();

    // Cross-wall positions per row.
    std::vector<std::vector<double>> xs;
    for (int r = 0; r < R; ++r)
        xs.push_back(RowPositions(C, plan.width, r > 0 ? xs.back() : std::vector<double>{}, rng));

    auto addWall = [&](double x0, double y0, double x1, double y1, double thickness, int comId) {
        plan.walls.push_back({x0, y0, x1, y1, thickness, comId});
    };

    // Long lines: the outer ones split at every joint, the inner ones where
    // the cross walls of the row below end.
    for (int j = 0; j <= R; ++j) {
        const bool outer = j == 0 || j == R;
        const std::vector<double>& split = j == 0 ? xs[0] : xs[static_cast<size_t>(j - 1)];
        for (size_t k = 0; k + 1 < split.size(); ++k)
            addWall(split[k], ys[static_cast<size_t>(j)], split[k + 1], ys[static_cast<size_t>(j)],
                    outer ? kExteriorThickness : kLongThickness,
                    outer ? m_components.exteriorWall : m_components.longWall);
    }
    // Cross walls, and the outer walls at both ends of every row.
    for (int r = 0; r < R; ++r) {
        const double y0 = ys[static_cast<size_t>(r)];
        const double y1 = ys[static_cast<size_t>(r + 1)];
        const std::vector<double>& row = xs[static_cast<size_t>(r)];
        addWall(0.0, y0, 0.0, y1, kExteriorThickness, m_components.exteriorWall);
        addWall(plan.width, y0, plan.width, y1, kExteriorThickness, m_components.exteriorWall);
        for (size_t k = 1; k + 1 < row.size(); ++k)
            addWall(row[k], y0, row[k], y1, kCrossThickness, m_components.crossWall);
    }
    // Every joint but the four corners has one wall ending on another's body
    // or on the meeting of two collinear walls.
    plan.tJoints = 2 * (R - 1) * (C - 1) + 2 * (C - 1) + 2 * (R - 1);

    // Columns: the four corners, then a share of the joints with room.
    std::uniform_real_distribution<double> share(0.0, 1.0);
    auto addColumn = [&](double x, double y) { plan.columns.push_back({x, y, kColumnSize, m_components.column}); };
    for (int j = 0; j <= R; ++j) {
        const std::vector<double> joints = JointsOnLine(j > 0 ? &xs[static_cast<size_t>(j - 1)] : nullptr,
                                                        j < R ? &xs[static_cast<size_t>(j)] : nullptr);
        double lastColumn = -1e300;
        for (size_t k = 0; k < joints.size(); ++k) {
            const double x = joints[k];
            const bool corner = (j == 0 || j == R) && (k == 0 || k + 1 == joints.size());
            const double before = k > 0 ? x - joints[k - 1] : 1e300;
            const double after = k + 1 < joints.size() ? joints[k + 1] - x : 1e300;
            const bool room = before >= kColumnClearance && after >= kColumnClearance &&
                              x - lastColumn >= kColumnSize + kColumnClearance;
            // The draw happens for every joint so that the plan does not
            // depend on which joints had room.
            const bool chosen = share(rng) < kColumnShare;
            if (corner || (room && chosen)) {
                addColumn(x, ys[static_cast<size_t>(j)]);
                lastColumn = x;
            }
        }
    }

    // Drawing order and direction as a user leaves them: mixed.
    std::shuffle(plan.walls.begin(), plan.walls.end(), rng);
    std::bernoulli_distribution flip(0.5);
    for (PlanWall& w : plan.walls)
        if (flip(rng)) {
            std::swap(w.x0, w.x1);
            std::swap(w.y0, w.y1);
        }
    return plan;
}

namespace {

void EnsureLayer(AcDbDatabase& db, const wchar_t* name, int colour)
{
    if (db.hasLayer(name))
        return;
    AcDbLayerTableRecord layer;
    layer.name = name;
    layer.colorIndex = colour;
    layer.linetype = L"CONTINUOUS";
    db.addLayer(layer);
}

bool Append(AcDbDatabase& db, AcDbEntity* ent, AcDbObjectIdArray& out, AcDbObjectIdArray& all)
{
    AcDbObjectId id;
    if (db.appendToModelSpace(ent, id) != Acad::eOk) {
        delete ent;
        return false;
    }
    ent->close();
    out.append(id);
    all.append(id);
    return true;
}

} // namespace

int PlanGenerator::AddToDatabase(const StoreyPlan& plan, AcDbDatabase& db, StoreyIds& ids) const
{
    EnsureLayer(db, L"VX_墙", 7);
    EnsureLayer(db, L"VX_柱", 5);
    for (const PlanWall& w : plan.walls) {
        auto* wall = new CVxAcWall();
        wall->setStartPoint(AcGePoint3d(w.x0, w.y0, 0.0));
        wall->setEndPoint(AcGePoint3d(w.x1, w.y1, 0.0));
        wall->SetQH(w.thickness);
        wall->SetComId(w.comId);
        wall->SetFloorId(m_components.storeyId);
        wall->setLayer(L"VX_墙");
        wall->GetBGData()->SetDiBG(0, 0);
        wall->GetBGData()->SetDingBG(3000, 3000);
        if (!Append(db, wall, ids.walls, ids.all))
            return 0;
    }
    for (const PlanColumn& c : plan.columns) {
        const double h = c.size / 2.0;
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(c.cx - h, c.cy - h));
        outline.addVertexAt(1, AcGePoint2d(c.cx + h, c.cy - h));
        outline.addVertexAt(2, AcGePoint2d(c.cx + h, c.cy + h));
        outline.addVertexAt(3, AcGePoint2d(c.cx - h, c.cy + h));
        outline.setClosed(true);
        auto* pole = new CVxAcPole();
        pole->SetBound(outline);
        pole->SetComId(c.comId);
        pole->SetFloorId(m_components.storeyId);
        pole->setLayer(L"VX_柱");
        pole->GetBGData()->SetDiBG(0, 0);
        pole->GetBGData()->SetDingBG(3000, 3000);
        if (!Append(db, pole, ids.columns, ids.all))
            return 0;
    }
    return 1;
}

} // namespace vxbench
