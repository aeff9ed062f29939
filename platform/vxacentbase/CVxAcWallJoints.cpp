#include "CVxAcWallJoints.h"

#include "vxcadbase/GePrecision.h"
#include "CVxAcTrimableEnt.h"
#include "acdb/AcDbOpen.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/GeBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Share of the thinner wall's thickness that also counts as touching.
constexpr double kThicknessShare = 0.01;
// Rays closer than this (radians) to one line are a straight continuation.
constexpr double kParallelAngle = GePrecision::kFineParallelAngle;
// A mitre point may lie at most this many times farther from the node than
// the mitre of two walls of the thicker wall's thickness at the same angle.
constexpr double kMitreReach = 2.0;
// Trimmed points closer than this count as unchanged (no rewrite).
constexpr double kSamePoint = GePrecision::kMinTol;

using ESide = CVxAcTrimableEnt::ESide_T;
constexpr ESide kSides[2] = {CVxAcTrimableEnt::ESide_Left, CVxAcTrimableEnt::ESide_Right};

double Dist2d(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The joint state of one wall end: open (no cap) and the trimmed end point
// of each side ([0] left, [1] right), when trimmed.
struct EndState {
    int open = 0;
    bool has[2] = {false, false};
    AcGePoint3d pt[2];

    bool SameAs(const EndState& o) const
    {
        if (open != o.open)
            return false;
        for (int s = 0; s < 2; ++s) {
            if (has[s] != o.has[s])
                return false;
            if (has[s] && Dist2d(pt[s], o.pt[s]) > kSamePoint)
                return false;
        }
        return true;
    }
};

// A wall as the solver sees it: centre line, thickness, plain sides, and its
// joints as stored ([0] begin, [1] end).
struct Wall {
    AcDbObjectId id;
    int floor = 0;
    CGeBorder centre;
    double thick = 0.0;
    CGeBorder side[2];
    EndState stored[2];
    EndState result[2];
    bool usable = false;
    vxgeo::GeBox box;
};

// One ray out of a node: a joined end (end 0 begin, 1 end) or one direction
// of a wall running through the node (end -1).
struct Ray {
    int wall = -1;
    int end = -1;
    double angle = 0.0;
    // The side lying counter-clockwise of the ray and the one lying
    // clockwise of it (0 left, 1 right).
    int ccwSide = 0;
    int cwSide = 1;
    // Per side: where it would end at the node untrimmed (a through wall:
    // the foot of the node on that side).
    AcGePoint3d ref[2];

    bool IsEnd() const { return end >= 0; }
};

double Angle(const AcGeVector3d& v)
{
    double a = std::atan2(v.y, v.x);
    if (a < 0)
        a += kTwoPi;
    return a;
}

// Reads a model-space wall; false for anything that is not a usable
// trimmable entity (the id is then no wall to the solver).
bool ReadWall(const AcDbObjectId& id, Wall& w)
{
    CVxAcTrimableEnt* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
        return false;
    w.id = id;
    w.floor = ent->GetFloorId();
    w.centre = ent->GetLCent();
    w.thick = ent->GetWidth();
    w.usable = ent->GetPlainBorder(kSides[0], w.side[0]) && ent->GetPlainBorder(kSides[1], w.side[1]) &&
               w.centre.IsFinite() && std::isfinite(w.thick);
    if (w.usable) {
        CGeBorder actual[2];
        ent->GetLeftBorder(actual[0]);
        ent->GetRightBorder(actual[1]);
        for (int k = 0; k < 2; ++k) {
            EndState& st = w.stored[k];
            st.open = (k == 0 ? ent->IsBeginClose() : ent->IsEndClose()) ? 0 : 1;
            for (int s = 0; s < 2; ++s) {
                st.has[s] = ent->HasSideEnd(kSides[s], k == 0 ? 1 : 0);
                if (st.has[s])
                    st.pt[s] = k == 0 ? actual[s].GetBeginPt() : actual[s].GetEndPt();
            }
        }
    }
    ent->close();
    return true;
}

bool WriteWall(const Wall& w)
{
    CVxAcTrimableEnt* ent = nullptr;
    if (acdbOpenObject(ent, w.id, AcDb::kForWrite) != Acad::eOk)
        return false;
    for (int k = 0; k < 2; ++k) {
        const EndState& st = w.result[k];
        const int atBegin = k == 0 ? 1 : 0;
        for (int s = 0; s < 2; ++s) {
            if (st.has[s])
                ent->SetSideEnd(kSides[s], atBegin, st.pt[s]);
            else
                ent->ClearSideEnd(kSides[s], atBegin);
        }
        if (atBegin)
            ent->SetBeginClose(st.open ? 0 : 1);
        else
            ent->SetEndClose(st.open ? 0 : 1);
    }
    ent->close();
    return true;
}

// Every model-space wall, in id order.
std::vector<Wall> ReadWalls(AcDbDatabase* db)
{
    std::vector<Wall> walls;
    for (const AcDbObjectId& id : db->modelSpace()) {
        Wall w;
        if (ReadWall(id, w))
            walls.push_back(w);
    }
    std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.id < b.id; });
    return walls;
}

// The joints of the walls of one storey.
class StoreySolver {
public:
    StoreySolver(std::vector<Wall>& walls, double tol) : m_walls(walls), m_tol(tol) { Prepare(); }

    // Solves every node that holds an end of a wall marked in affected (all
    // nodes when affected is null) into the walls' results; results of the
    // other ends stay as stored. Returns the walls whose results changed.
    std::vector<int> Solve(const std::vector<char>* affected);

    // Walls whose reach overlaps that of wall i (i excluded).
    void Near(int i, std::vector<int>& out) const;

private:
    void Prepare();
    double JoinTol(double thickA, double thickB) const
    {
        return std::max(m_tol, kThicknessShare * std::min(thickA, thickB));
    }
    void ClusterEnds();
    AcGePoint3d NodePoint(const std::vector<int>& ends) const;
    void CollectRays(const std::vector<int>& ends, const AcGePoint3d& node, std::vector<Ray>& rays) const;
    void JoinNeighbours(const Ray& a, const Ray& b, const AcGePoint3d& node);
    bool SideStaysLegal(const Wall& w, int s) const;
    void KeepSidesLegal(Wall& w, const bool solved[2]) const;

    std::vector<Wall>& m_walls;
    double m_tol;
    double m_maxJoinTol = 0.0;
    CBoundIntersect m_bodies; // usable walls' boxes, keyed by wall index
    // Nodes: groups of end indices (2 * wall + end), each in increasing order.
    std::vector<std::vector<int>> m_nodes;
};

void StoreySolver::Prepare()
{
    double maxThick = 0.0;
    for (Wall& w : m_walls) {
        if (!w.usable)
            continue;
        // A wall not longer than its own joints has no ends to join.
        if (w.centre.GetLength() <= 2.0 * JoinTol(w.thick, w.thick)) {
            w.usable = false;
            continue;
        }
        maxThick = std::max(maxThick, w.thick);
    }
    m_maxJoinTol = std::max(m_tol, kThicknessShare * maxThick);
    for (std::size_t i = 0; i < m_walls.size(); ++i) {
        Wall& w = m_walls[i];
        if (!w.usable)
            continue;
        const AcDbExtents e = w.centre.GetGeomExtents(w.thick / 2.0 + m_maxJoinTol);
        w.box = {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
        m_bodies.AddRegion(static_cast<std::int64_t>(i), w.box.minX, w.box.minY, w.box.maxX, w.box.maxY);
    }
    ClusterEnds();
}

void StoreySolver::ClusterEnds()
{
    const int n = static_cast<int>(m_walls.size());
    auto endPt = [&](int e) {
        const Wall& w = m_walls[e / 2];
        return e % 2 == 0 ? w.centre.GetBeginPt() : w.centre.GetEndPt();
    };
    CBoundIntersect boxes; // ends of usable walls, keyed by end index
    const double r = m_maxJoinTol / 2.0 * (1.0 + GePrecision::kRelJoinMargin);
    for (int e = 0; e < 2 * n; ++e) {
        if (!m_walls[e / 2].usable)
            continue;
        const AcGePoint3d p = endPt(e);
        boxes.AddRegion(e, p.x - r, p.y - r, p.x + r, p.y + r);
    }
    std::vector<int> parent(2 * n);
    for (int e = 0; e < 2 * n; ++e)
        parent[e] = e;
    auto find = [&](int e) {
        while (parent[e] != e)
            e = parent[e] = parent[parent[e]];
        return e;
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    boxes.GetOverlapPairs(pairs);
    for (const auto& [keyA, keyB] : pairs) {
        const int a = static_cast<int>(keyA), b = static_cast<int>(keyB);
        if (Dist2d(endPt(a), endPt(b)) > JoinTol(m_walls[a / 2].thick, m_walls[b / 2].thick))
            continue;
        const int ra = find(a), rb = find(b);
        if (ra != rb)
            parent[std::max(ra, rb)] = std::min(ra, rb);
    }
    std::map<int, std::vector<int>> groups;
    for (int e = 0; e < 2 * n; ++e)
        if (m_walls[e / 2].usable)
            groups[find(e)].push_back(e);
    for (auto& g : groups)
        m_nodes.push_back(std::move(g.second));
}

AcGePoint3d StoreySolver::NodePoint(const std::vector<int>& ends) const
{
    // The mean of the ends, summed in coordinate order so that it does not
    // depend on the order in which the walls were drawn.
    std::vector<AcGePoint3d> pts;
    for (int e : ends) {
        const Wall& w = m_walls[e / 2];
        pts.push_back(e % 2 == 0 ? w.centre.GetBeginPt() : w.centre.GetEndPt());
    }
    std::sort(pts.begin(), pts.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
    });
    double x = 0, y = 0, z = 0;
    for (const AcGePoint3d& p : pts) {
        x += p.x;
        y += p.y;
        z += p.z;
    }
    const double k = static_cast<double>(pts.size());
    return AcGePoint3d(x / k, y / k, z / k);
}

void StoreySolver::CollectRays(const std::vector<int>& ends, const AcGePoint3d& node, std::vector<Ray>& rays) const
{
    double thinnest = 0.0;
    std::set<int> endWalls;
    for (int e : ends) {
        const Wall& w = m_walls[e / 2];
        thinnest = endWalls.empty() ? w.thick : std::min(thinnest, w.thick);
        endWalls.insert(e / 2);
        Ray r;
        r.wall = e / 2;
        r.end = e % 2;
        if (r.end == 0) {
            // The wall leaves the node along its own direction: its left side
            // lies counter-clockwise of the ray.
            r.angle = Angle(w.centre.GetVectorBegin());
            r.ccwSide = 0;
            r.cwSide = 1;
            for (int s = 0; s < 2; ++s)
                r.ref[s] = w.side[s].GetBeginPt();
        } else {
            r.angle = Angle(-w.centre.GetVectorEnd());
            r.ccwSide = 1;
            r.cwSide = 0;
            for (int s = 0; s < 2; ++s)
                r.ref[s] = w.side[s].GetEndPt();
        }
        rays.push_back(r);
    }
    // Walls whose body holds the node away from their own ends.
    std::vector<std::int64_t> hits;
    m_bodies.QueryPoint(node.x, node.y, hits);
    for (std::int64_t key : hits) {
        const int i = static_cast<int>(key);
        const Wall& w = m_walls[i];
        if (!w.usable || endWalls.count(i))
            continue;
        const double tol = JoinTol(w.thick, thinnest);
        const AcGePoint3d foot = w.centre.GetClosestPoint(node, 0);
        if (Dist2d(foot, node) > w.thick / 2.0 + tol)
            continue;
        if (Dist2d(foot, w.centre.GetBeginPt()) <= tol || Dist2d(foot, w.centre.GetEndPt()) <= tol)
            continue;
        const AcGeVector3d tan = w.centre.GetTanVct(foot);
        for (int k = 0; k < 2; ++k) {
            Ray r;
            r.wall = i;
            r.end = -1;
            r.angle = Angle(k == 0 ? tan : -tan);
            r.ccwSide = k == 0 ? 0 : 1;
            r.cwSide = 1 - r.ccwSide;
            for (int s = 0; s < 2; ++s)
                r.ref[s] = w.side[s].GetClosestPoint(node, 1);
            rays.push_back(r);
        }
    }
    std::sort(rays.begin(), rays.end(), [&](const Ray& a, const Ray& b) {
        if (a.angle != b.angle)
            return a.angle < b.angle;
        // Rays on top of each other: a geometric order first.
        const Wall &wa = m_walls[a.wall], &wb = m_walls[b.wall];
        if (wa.thick != wb.thick)
            return wa.thick < wb.thick;
        if (a.wall != b.wall)
            return a.wall < b.wall;
        return a.end < b.end;
    });
}

// Meets the counter-clockwise side of ray a with the clockwise side of the
// next ray b; moves the sides of joined ends to their crossing.
void StoreySolver::JoinNeighbours(const Ray& a, const Ray& b, const AcGePoint3d& node)
{
    if (!a.IsEnd() && !b.IsEnd())
        return;
    double gap = b.angle - a.angle;
    if (gap < 0)
        gap += kTwoPi;
    if (gap < kParallelAngle || std::fabs(gap - std::numbers::pi) < kParallelAngle || gap > kTwoPi - kParallelAngle)
        return; // straight on, or on top of each other: plain ends
    Wall& wa = m_walls[a.wall];
    Wall& wb = m_walls[b.wall];
    const CGeBorder& sa = wa.side[a.ccwSide];
    const CGeBorder& sb = wb.side[b.cwSide];
    AcGePoint3dArray pts;
    if (sa.IntersectSides(sb, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts) == 0)
        return;
    const AcGePoint3d& refA = a.ref[a.ccwSide];
    const AcGePoint3d& refB = b.ref[b.cwSide];
    int best = 0;
    for (int i = 1; i < pts.length(); ++i)
        if (Dist2d(pts[i], refA) + Dist2d(pts[i], refB) < Dist2d(pts[best], refA) + Dist2d(pts[best], refB))
            best = i;
    const double narrow = std::min(gap, kTwoPi - gap);
    const double reach = kMitreReach * std::max(wa.thick, wb.thick) / 2.0 / std::sin(narrow / 2.0) +
                         JoinTol(wa.thick, wb.thick);
    if (Dist2d(pts[best], node) > reach)
        return;
    auto store = [&](const Ray& r, Wall& w, int side, const AcGePoint3d& ref) {
        if (!r.IsEnd())
            return;
        EndState& st = w.result[r.end];
        st.has[side] = true;
        st.pt[side] = AcGePoint3d(pts[best].x, pts[best].y, ref.z);
    };
    store(a, wa, a.ccwSide, refA);
    store(b, wb, b.cwSide, refB);
}

// The side with its trimmed ends still runs the way the wall runs and has a
// length: a wall shorter than its joints would turn inside out.
bool StoreySolver::SideStaysLegal(const Wall& w, int s) const
{
    CGeBorder b = w.side[s];
    const EndState& atBegin = w.result[0];
    const EndState& atEnd = w.result[1];
    if (atBegin.has[s] && !b.Extend(1, atBegin.pt[s]))
        return false;
    if (atEnd.has[s] && !b.Extend(0, atEnd.pt[s]))
        return false;
    if (b.GetLength() <= JoinTol(w.thick, w.thick))
        return false;
    if (!b.IsArc()) {
        const AcGePoint3d &p0 = w.side[s].GetBeginPt(), &p1 = w.side[s].GetEndPt();
        const AcGePoint3d &q0 = b.GetBeginPt(), &q1 = b.GetEndPt();
        if ((q1.x - q0.x) * (p1.x - p0.x) + (q1.y - q0.y) * (p1.y - p0.y) <= 0)
            return false;
    }
    return true;
}

void StoreySolver::KeepSidesLegal(Wall& w, const bool solved[2]) const
{
    for (int s = 0; s < 2; ++s) {
        if (SideStaysLegal(w, s))
            continue;
        // Drop the trims just made first, then any left from before.
        for (int k = 0; k < 2; ++k)
            if (solved[k])
                w.result[k].has[s] = false;
        if (!SideStaysLegal(w, s))
            for (int k = 0; k < 2; ++k)
                w.result[k].has[s] = false;
    }
}

std::vector<int> StoreySolver::Solve(const std::vector<char>* affected)
{
    const int n = static_cast<int>(m_walls.size());
    std::vector<std::array<bool, 2>> solved(n, {false, false});
    for (Wall& w : m_walls) {
        w.result[0] = w.stored[0];
        w.result[1] = w.stored[1];
    }
    for (const std::vector<int>& ends : m_nodes) {
        bool wanted = !affected;
        for (int e : ends)
            wanted = wanted || (*affected)[e / 2];
        if (!wanted)
            continue;
        for (int e : ends) {
            m_walls[e / 2].result[e % 2] = EndState();
            solved[e / 2][e % 2] = true;
        }
        const AcGePoint3d node = NodePoint(ends);
        std::vector<Ray> rays;
        CollectRays(ends, node, rays);
        if (rays.size() < 2)
            continue; // a free end: closed, plain
        for (int e : ends)
            m_walls[e / 2].result[e % 2].open = 1;
        for (std::size_t k = 0; k < rays.size(); ++k)
            JoinNeighbours(rays[k], rays[(k + 1) % rays.size()], node);
    }
    std::vector<int> changed;
    for (int i = 0; i < n; ++i) {
        Wall& w = m_walls[i];
        if (!w.usable || !(solved[i][0] || solved[i][1]))
            continue;
        const bool s[2] = {solved[i][0], solved[i][1]};
        KeepSidesLegal(w, s);
        if (!w.result[0].SameAs(w.stored[0]) || !w.result[1].SameAs(w.stored[1]))
            changed.push_back(i);
    }
    return changed;
}

void StoreySolver::Near(int i, std::vector<int>& out) const
{
    const Wall& w = m_walls[i];
    if (!w.usable)
        return;
    std::vector<std::int64_t> hits;
    m_bodies.Query(w.box.minX, w.box.minY, w.box.maxX, w.box.maxY, hits);
    for (std::int64_t j : hits)
        if (j != i && m_walls[static_cast<std::size_t>(j)].usable)
            out.push_back(static_cast<int>(j));
}

// The walls of one storey, taken out of the drawing's walls.
std::vector<Wall> OfStorey(const std::vector<Wall>& all, int floor)
{
    std::vector<Wall> out;
    for (const Wall& w : all)
        if (w.floor == floor)
            out.push_back(w);
    return out;
}

// The storeys that hold one of the walls of ids.
std::set<int> StoreysOf(const std::vector<Wall>& all, const std::set<AcDbObjectId>& ids)
{
    std::set<int> floors;
    for (const Wall& w : all)
        if (ids.count(w.id))
            floors.insert(w.floor);
    return floors;
}

// Files the walls a solve changed (indices into walls), counting them in
// written; false when one of them could not be written.
bool WriteSolved(const std::vector<Wall>& walls, const std::vector<int>& solved, int& written)
{
    bool ok = true;
    for (int i : solved) {
        if (WriteWall(walls[i]))
            ++written;
        else
            ok = false;
    }
    return ok;
}

} // namespace

CVxAcWallJoints::CVxAcWallJoints(double tolerance)
    : m_tol(std::isfinite(tolerance) && tolerance > 0.0 ? tolerance : kDefaultTolerance)
{
}

int CVxAcWallJoints::UpdateJoints(AcDbDatabase* db, int storeyId)
{
    m_written = 0;
    if (!db)
        return 0;
    const std::vector<Wall> all = ReadWalls(db);
    std::set<int> floors;
    for (const Wall& w : all)
        if (storeyId == kAllStoreys || w.floor == storeyId)
            floors.insert(w.floor);
    int ok = 1;
    for (int floor : floors) {
        std::vector<Wall> walls = OfStorey(all, floor);
        StoreySolver solver(walls, m_tol);
        if (!WriteSolved(walls, solver.Solve(nullptr), m_written))
            ok = 0;
    }
    return ok;
}

int CVxAcWallJoints::UpdateJoints(AcDbDatabase* db, const AcDbObjectIdArray& changed)
{
    m_written = 0;
    if (!db)
        return 0;
    const std::vector<Wall> all = ReadWalls(db);
    const std::set<AcDbObjectId> wanted(changed.begin(), changed.end());
    int ok = 1;
    for (int floor : StoreysOf(all, wanted)) {
        std::vector<Wall> walls = OfStorey(all, floor);
        StoreySolver solver(walls, m_tol);
        std::vector<char> affected(walls.size(), 0);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            if (!wanted.count(walls[i].id))
                continue;
            affected[i] = 1;
            std::vector<int> near;
            solver.Near(static_cast<int>(i), near);
            for (int j : near)
                affected[j] = 1;
        }
        if (!WriteSolved(walls, solver.Solve(&affected), m_written))
            ok = 0;
    }
    return ok;
}

int CVxAcWallJoints::CollectNeighbours(AcDbDatabase* db, const AcDbObjectIdArray& walls,
                                       AcDbObjectIdArray& neighbours) const
{
    if (!db)
        return 0;
    const std::vector<Wall> all = ReadWalls(db);
    const std::set<AcDbObjectId> given(walls.begin(), walls.end());
    std::set<AcDbObjectId> found;
    for (int floor : StoreysOf(all, given)) {
        std::vector<Wall> ws = OfStorey(all, floor);
        StoreySolver solver(ws, m_tol);
        for (std::size_t i = 0; i < ws.size(); ++i) {
            if (!given.count(ws[i].id))
                continue;
            std::vector<int> near;
            solver.Near(static_cast<int>(i), near);
            for (int j : near)
                if (!given.count(ws[j].id))
                    found.insert(ws[j].id);
        }
    }
    std::set<AcDbObjectId> already(neighbours.begin(), neighbours.end());
    int added = 0;
    for (const AcDbObjectId& id : found) {
        if (already.count(id))
            continue;
        neighbours.append(id);
        ++added;
    }
    return added > 0 ? 1 : 0;
}
