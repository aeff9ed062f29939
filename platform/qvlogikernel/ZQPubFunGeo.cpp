#include "ZQPubFunGeo.h"

#include "vxcadbase/GePrecision.h"
#include "CGeLineOpr.h"
#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/CGeAreaSub.h"

#include <algorithm>
#include <cmath>
#include <boost/make_shared.hpp>

#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <unordered_set>

// What a touch query compares: an entity's or a polyline's outline
// borders, with the region they enclose when they close one.
struct ZQPubFun::ObjBody {
    bool complete = true; // false: only ok, box and band are set (CObjBodies::GetBox)
    bool ok = false;
    bool hasArea = false;
    CGeArea area;               // the region, when the borders close one
    CArray<CGeBorder> borders;  // the borders of a body without a region
    std::vector<AcDbExtents> boxes; // per border; empty for a border not finite
    AcDbExtents box;
    // A straight wall's outline (QuickWall): its four vertices and elevation.
    bool band = false;
    AcGePoint2d corners[4];
    double bulges[4] = {};
    double elevation = 0.0;

    const CArray<CGeBorder>& Borders() const { return hasArea ? area.GetBorders() : borders; }
};

namespace {

using Body = ZQPubFun::ObjBody;

// Touching "exactly" still allows for the rounding of trimmed joints.
constexpr double kTouchTol = GePrecision::kExactTol;

bool IsClosedBody(const AcDbPolyline& pl)
{
    const unsigned n = pl.numVerts();
    if (n < 2)
        return false;
    bool closed = pl.isClosed();
    if (!closed && n >= 4) {
        AcGePoint2d a, b;
        pl.getPointAt(0, a);
        pl.getPointAt(n - 1, b);
        closed = a.distanceTo(b) <= kTouchTol;
    }
    return closed && std::fabs(pl.signedArea()) > GePrecision::kMinTol;
}

// The box of one border of a body; empty for a border not finite, which
// no test reaches.
AcDbExtents BorderBox(const CGeBorder& b) { return b.IsFinite() ? b.GetGeomExtents() : AcDbExtents(); }

void FinishBody(Body& body)
{
    const CArray<CGeBorder>& borders = body.Borders();
    body.boxes.resize(static_cast<size_t>(borders.GetSize()));
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        AcDbExtents& box = body.boxes[static_cast<size_t>(i)];
        box = BorderBox(borders[i]);
        body.box.addExt(box);
    }
    body.ok = !body.box.isEmpty();
}

// The outline polyline of an entity's body (GetActualBound's rule), closed;
// 0 when it has none, body then undefined.
int ReadActualBound(const AcDbObjectId& id, AcDbPolyline& body);
int ReadBoundOf(const AcDbEntity* e, AcDbPolyline& body);
int CloseBound(AcDbPolyline& body);

using ZQPubFun::AreaOfOutline;

// A wall between two straight sides, read without building its outline
// polyline: ReadActualBound's outline is then the band of four vertices
// through the sides' ends (BandOutline) at the wall's start elevation. When
// it passes the closed-body test and none of its four edges is null, the
// body is that band: the box (exactly as FinishBody finds it) and the
// corners go to body, with band set. False (body untouched) for any other
// entity or wall.
bool QuickWall(const AcDbEntity* ent, Body& body)
{
    CGeBorder l, r;
    const auto* wall = CVxAcTrimableEnt::cast(ent);
    if (!wall || !wall->GetActualSides(l, r))
        return false;
    const double z = wall->startPoint().z;
    if (l.GetBulge() != 0.0 || r.GetBulge() != 0.0)
        return false;
    // The outline's vertices: the right side, then the left one backwards.
    const AcGePoint2d v[4] = {{r.GetBeginPt().x, r.GetBeginPt().y}, {r.GetEndPt().x, r.GetEndPt().y},
                              {l.GetEndPt().x, l.GetEndPt().y}, {l.GetBeginPt().x, l.GetBeginPt().y}};
    for (const AcGePoint2d& p : v)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    // IsClosedBody's test on those vertices (AcDbPolyline::signedArea).
    double a = 0.0;
    for (int i = 0; i < 4; ++i) {
        const AcGePoint2d& p = v[i];
        const AcGePoint2d& q = v[(i + 1) % 4];
        a += p.x * q.y - q.x * p.y;
    }
    a /= 2.0;
    if (!(std::fabs(a) > GePrecision::kMinTol))
        return false;
    // AreaOfOutline keeps all four borders: none is null.
    for (int i = 0; i < 4; ++i)
        if (CGeBorder::IsNullChord(v[i], v[(i + 1) % 4]))
            return false;
    // The box of the four vertices, taken in their order (as adding them to
    // an empty box one by one gives it).
    double x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].x);
        y0 = std::min(y0, v[i].y);
        x1 = std::max(x1, v[i].x);
        y1 = std::max(y1, v[i].y);
    }
    body.box = AcDbExtents(AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y1, z));
    // The polyline's bulges, kept as BandOutline gives them.
    const double bulges[4] = {r.GetBulge(), 0.0, -l.GetBulge(), 0.0};
    for (int i = 0; i < 4; ++i) {
        body.corners[i] = v[i];
        body.bulges[i] = bulges[i];
    }
    body.ok = true;
    body.band = true;
    body.elevation = z;
    return true;
}

// AreaOfOutline's four borders of the band of a wall QuickWall read.
void BandBorders(const AcDbObjectId& id, const Body& body, CGeBorder borders[4])
{
    const double z = body.elevation;
    for (int i = 0; i < 4; ++i) {
        const AcGePoint2d& p = body.corners[i];
        const AcGePoint2d& q = body.corners[(i + 1) % 4];
        borders[i] = CGeBorder(AcGePoint3d(p.x, p.y, z), AcGePoint3d(q.x, q.y, z), body.bulges[i]);
        borders[i].SetAttachObj(id);
    }
}

// The whole body of a wall QuickWall read: the band's borders as its
// region, then the boxes.
void FillBodyOfBand(const AcDbObjectId& id, Body& body)
{
    CArray<CGeBorder> borders;
    borders.SetSize(4);
    BandBorders(id, body, borders.GetData());
    body.area.Set(std::move(borders));
    body.hasArea = true;
    body.box = AcDbExtents();
    FinishBody(body);
    body.complete = true;
}

// The body of an entity: the region of its outline when it has one, else
// its borders. One open reads either the straight wall's band or the
// outline polyline.
void FillBodyOfEntity(const AcDbObjectId& id, Body& body)
{
    AcDbPolyline pl;
    bool outline = false;
    {
        TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
        if (ent.IsOpen()) {
            if (QuickWall(&*ent, body)) {
                FillBodyOfBand(id, body);
                return;
            }
            outline = ReadBoundOf(&*ent, pl) != 0;
        }
    }
    if (outline && CloseBound(pl) && AreaOfOutline(id, pl, body.area))
        body.hasArea = true;
    else
        CGeLineOpr::Instance()->CreateBorder(id, body.borders);
    FinishBody(body);
}

Body BodyOfEntity(const AcDbObjectId& id)
{
    Body body;
    FillBodyOfEntity(id, body);
    return body;
}

Body BodyOfPolyline(const AcDbPolyline& pl)
{
    Body body;
    bool arcs = false;
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
        double b = 0.0;
        pl.getBulgeAt(i, b);
        arcs = arcs || b != 0.0;
    }
    CGeArea area;
    if ((pl.numVerts() >= 3 || (pl.numVerts() == 2 && arcs)) && area.ResignFrom(pl) && area.GetArea() > GePrecision::kMinTol) {
        CArray<CGeBorder> kept;
        for (const CGeBorder& b : area.GetBorders())
            if (!b.IsNull())
                kept.Add(b);
        body.area.Set(std::move(kept));
        body.hasArea = true;
    } else {
        for (unsigned i = 0; i + 1 < pl.numVerts(); ++i) {
            AcGePoint3d p, q;
            double b = 0.0;
            pl.getPointAt(i, p);
            pl.getPointAt(i + 1, q);
            pl.getBulgeAt(i, b);
            const CGeBorder seg(p, q, b);
            if (!seg.IsNull())
                body.borders.Add(seg);
        }
    }
    FinishBody(body);
    return body;
}

bool BoxesMeet(const AcDbExtents& a, const AcDbExtents& b, double tol)
{
    return a.minPoint().x - tol <= b.maxPoint().x && b.minPoint().x - tol <= a.maxPoint().x &&
           a.minPoint().y - tol <= b.maxPoint().y && b.minPoint().y - tol <= a.maxPoint().y;
}

// What the touch test reads of a body: its borders with their boxes. A
// complete body lends its own; the band of a straight wall that GetBox
// read is laid out here, on the stack, with the borders and boxes its
// complete body would have (BandBorders, BorderBox), so that a touch test
// of such a wall needs no region in the heap.
class BorderView {
public:
    BorderView(const Body& body, const AcDbObjectId& id)
    {
        if (body.complete) {
            m_borders = body.Borders().GetData();
            m_boxes = body.boxes.data();
            m_count = body.boxes.size();
            return;
        }
        Band& band = m_band.emplace();
        BandBorders(id, body, band.borders);
        for (int i = 0; i < 4; ++i)
            band.boxes[i] = BorderBox(band.borders[i]);
        m_borders = band.borders;
        m_boxes = band.boxes;
        m_count = 4;
    }
    BorderView(const BorderView&) = delete;
    BorderView& operator=(const BorderView&) = delete;

    size_t Count() const { return m_count; }
    const CGeBorder& Border(size_t i) const { return m_borders[i]; }
    const AcDbExtents& Box(size_t i) const { return m_boxes[i]; }

private:
    struct Band {
        CGeBorder borders[4];
        AcDbExtents boxes[4];
    };
    const CGeBorder* m_borders = nullptr;
    const AcDbExtents* m_boxes = nullptr;
    size_t m_count = 0;
    std::optional<Band> m_band; // laid out only for a band
};

// The two bodies meet within tol: their outlines come that close, or one
// lies inside the other. A body that GetBox read (not complete) is made
// complete through bodies only when the inside test needs its region;
// bodies is null when both are complete. A band whose elevation is not
// finite has no finite border: the caller completes it first (its body is
// then not ok).
bool Meet(const Body& a, const AcDbObjectId& aId, const Body& b, const AcDbObjectId& bId, double tol,
          ZQPubFun::CObjBodies* bodies)
{
    if (!a.ok || !b.ok || !BoxesMeet(a.box, b.box, tol))
        return false;
    const BorderView av(a, aId), bv(b, bId);
    for (size_t i = 0; i < av.Count(); ++i) {
        const AcDbExtents& ex = av.Box(i);
        if (ex.isEmpty() || !BoxesMeet(ex, b.box, tol))
            continue;
        for (size_t j = 0; j < bv.Count(); ++j) {
            const AcDbExtents& ey = bv.Box(j);
            if (ey.isEmpty() || !BoxesMeet(ex, ey, tol))
                continue;
            if (av.Border(i).IsMeetWith(bv.Border(j), tol))
                return true;
        }
    }
    // One inside the other: each one's region, tested at the other's first
    // border's begin.
    auto region = [bodies](const Body& body, const AcDbObjectId& id) -> const Body& {
        return body.complete ? body : bodies->Get(id);
    };
    if (bv.Count() > 0) {
        const Body& ra = region(a, aId);
        if (ra.hasArea && ra.area.IsPtIn(bv.Border(0).GetBeginPt(), tol))
            return true;
    }
    if (av.Count() > 0) {
        const Body& rb = region(b, bId);
        if (rb.hasArea && rb.area.IsPtIn(av.Border(0).GetBeginPt(), tol))
            return true;
    }
    return false;
}

// The outline polyline of an open entity's body, before the closed-body
// test.
int ReadBoundOf(const AcDbEntity* e, AcDbPolyline& body)
{
    if (const auto* wall = CVxAcTrimableEnt::cast(e)) {
        if (!wall->GetBoundActual(body))
            return 0;
    } else if (const auto* pole = CVxAcPole::cast(e)) {
        if (!pole->GetJmActual(body))
            return 0;
    } else if (const auto* opening = CVxAcMKQ::cast(e)) {
        AcGePoint3d ref;
        if (!opening->GetBoundWithPt(body, ref))
            return 0;
        AcDbPolyline hole, united;
        if (opening->GetSpecialHolePly(ref, hole) && CGeAreaSub::Union(body, hole, united, GePrecision::kPointTol))
            body.copyGeometryFrom(united);
    } else if (const auto* vx = CVxAcEntity::cast(e)) {
        if (!vx->GetBound(body))
            return 0;
    } else if (const auto* pl = AcDbPolyline::cast(e)) {
        body.copyGeometryFrom(*pl);
    } else {
        return 0;
    }
    return 1;
}

int CloseBound(AcDbPolyline& body)
{
    if (!IsClosedBody(body))
        return 0;
    body.setClosed(true);
    return 1;
}

int ReadActualBound(const AcDbObjectId& id, AcDbPolyline& body)
{
    {
        TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
        if (!ent.IsOpen() || !ReadBoundOf(&*ent, body))
            return 0;
    }
    return CloseBound(body);
}

} // namespace

namespace ZQPubFun {

bool AreaOfOutline(const AcDbObjectId& id, const AcDbPolyline& pl, CGeArea& area)
{
    CGeArea ring;
    if (!ring.ResignFrom(pl))
        return false;
    int kept = 0;
    for (int i = 0; i < ring.GetCount(); ++i)
        kept += ring.GetBorderAt(i).IsNull() ? 0 : 1;
    if (kept < 2)
        return false;
    if (kept == ring.GetCount()) {
        // The usual outline, no border null: the ring is the region as read.
        for (int i = 0; i < ring.GetCount(); ++i)
            ring.GetBorderAt(i).SetAttachObj(id);
        area = std::move(ring);
        return true;
    }
    CArray<CGeBorder> borders;
    borders.SetSize(kept);
    INT_PTR k = 0;
    for (const CGeBorder& b : ring.GetBorders()) {
        if (b.IsNull())
            continue;
        borders[k] = b;
        borders[k++].SetAttachObj(id);
    }
    area.Set(std::move(borders));
    return true;
}

// The bodies live in the nodes of the table, which never move; nodes come
// from one pool that is released whole with the store, so neither adding
// nor freeing a body goes through the heap for its node.
struct CObjBodies::Store {
    std::pmr::monotonic_buffer_resource pool;
    std::pmr::unordered_map<AcDbObjectId, ObjBody> bodies{&pool};

    // The body of id and whether it is new (default-constructed).
    std::pair<ObjBody*, bool> Find(const AcDbObjectId& id)
    {
        const auto [it, fresh] = bodies.try_emplace(id);
        return {&it->second, fresh};
    }
};

CObjBodies::CObjBodies() : m_store(std::make_unique<Store>()) {}
CObjBodies::~CObjBodies() = default;

void CObjBodies::Reserve(size_t n) { m_store->bodies.reserve(m_store->bodies.size() + n); }

const ObjBody& CObjBodies::Get(const AcDbObjectId& id)
{
    const auto [found, fresh] = m_store->Find(id);
    ObjBody& body = *found;
    if (fresh)
        FillBodyOfEntity(id, body);
    else if (!body.complete)
        FillBodyOfBand(id, body);
    return body;
}

const ObjBody& CObjBodies::GetBox(const AcDbObjectId& id)
{
    const auto [found, fresh] = m_store->Find(id);
    ObjBody& body = *found;
    if (!fresh)
        return body;
    bool quick = false;
    {
        TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
        quick = ent.IsOpen() && QuickWall(&*ent, body);
    }
    if (quick)
        body.complete = false;
    else
        FillBodyOfEntity(id, body);
    return body;
}

// ---- the touch index ------------------------------------------------------------

struct CObjTouchIndex::Impl {
    CObjBodies* bodies = nullptr;
    AcDbObjectIdArray ids;           // the candidates as given
    std::vector<int> first;          // per position, the first position of its id
    std::vector<const Body*> bodyAt; // per first position; null for a repeated id

    // The body of id as the touch tests read it: a straight wall's band
    // need not be complete (Meet lays it out), unless its elevation is not
    // finite: its complete body, which has no finite border, is not ok.
    const Body& Read(const AcDbObjectId& id)
    {
        const Body& body = bodies->GetBox(id);
        return body.complete || std::isfinite(body.elevation) ? body : bodies->Get(id);
    }
    std::unique_ptr<CBoundIntersect> index; // the first positions with a body, made on first use
    std::vector<std::int64_t> keys;

    const CBoundIntersect& Index()
    {
        if (!index) {
            index = std::make_unique<CBoundIntersect>();
            index->Reserve(static_cast<int>(bodyAt.size()));
            for (size_t j = 0; j < bodyAt.size(); ++j) {
                const Body* b = bodyAt[j];
                if (b && b->ok)
                    index->AddRegion(static_cast<std::int64_t>(j), b->box.minPoint().x, b->box.minPoint().y,
                                     b->box.maxPoint().x, b->box.maxPoint().y);
            }
        }
        return *index;
    }
};

CObjTouchIndex::CObjTouchIndex(const AcDbObjectIdArray& candidates, CObjBodies& bodies)
    : m_impl(std::make_unique<Impl>())
{
    Impl& im = *m_impl;
    im.bodies = &bodies;
    im.ids = candidates;
    const size_t n = static_cast<size_t>(candidates.length());
    // Candidates in strictly rising id order (the usual selection) repeat
    // none: each position is its own first.
    bool rising = true;
    for (int j = 1; rising && j < candidates.length(); ++j)
        rising = candidates[j - 1] < candidates[j];
    im.first.resize(n);
    if (rising) {
        for (size_t k = 0; k < n; ++k)
            im.first[k] = static_cast<int>(k);
    } else {
        // First positions by sorting (id, position): no node per id.
        std::vector<std::pair<AcDbObjectId, int>> sorted;
        sorted.reserve(n);
        for (int j = 0; j < candidates.length(); ++j)
            sorted.emplace_back(candidates[j], j);
        std::sort(sorted.begin(), sorted.end());
        for (size_t k = 0; k < n; ++k)
            im.first[static_cast<size_t>(sorted[k].second)] =
                k > 0 && sorted[k - 1].first == sorted[k].first ? im.first[static_cast<size_t>(sorted[k - 1].second)]
                                                                : sorted[k].second;
    }
    im.bodyAt.assign(n, nullptr);
    bodies.Reserve(n);
    for (size_t j = 0; j < n; ++j)
        if (im.first[j] == static_cast<int>(j))
            im.bodyAt[j] = &bodies.GetBox(candidates[static_cast<int>(j)]);
}

CObjTouchIndex::~CObjTouchIndex() = default;

const AcDbObjectIdArray& CObjTouchIndex::Candidates() const { return m_impl->ids; }

int CObjTouchIndex::First(int pos) const
{
    const Impl& im = *m_impl;
    return pos >= 0 && pos < im.ids.length() ? im.first[static_cast<size_t>(pos)] : pos;
}

void CObjTouchIndex::Near(const AcDbObjectId& container, double tol, std::vector<int>& near)
{
    Impl& im = *m_impl;
    near.clear();
    const Body& body = im.Read(container);
    if (!body.ok)
        return;
    const double t = std::max(tol, kTouchTol);
    im.Index().Query(body.box.minPoint().x - t, body.box.minPoint().y - t, body.box.maxPoint().x + t,
                     body.box.maxPoint().y + t, im.keys);
    for (const std::int64_t k : im.keys)
        if (im.ids[static_cast<int>(k)] != container)
            near.push_back(static_cast<int>(k));
}

void CObjTouchIndex::NearPairs(double tol, std::vector<std::pair<int, int>>& pairs)
{
    Impl& im = *m_impl;
    pairs.clear();
    // Each box widened by tol: boxes within tol of each other overlap then
    // (with those up to twice tol apart), whatever the rounding.
    CBoundIntersect widened;
    widened.Reserve(static_cast<int>(im.bodyAt.size()));
    const double t = std::max(tol, kTouchTol);
    for (size_t j = 0; j < im.bodyAt.size(); ++j) {
        const Body* b = im.bodyAt[j];
        if (b && b->ok)
            widened.AddRegion(static_cast<std::int64_t>(j), b->box.minPoint().x - t, b->box.minPoint().y - t,
                              b->box.maxPoint().x + t, b->box.maxPoint().y + t);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> found;
    widened.GetOverlapPairs(found);
    pairs.reserve(found.size());
    for (const auto& [a, b] : found)
        pairs.emplace_back(static_cast<int>(a), static_cast<int>(b));
}

bool CObjTouchIndex::Meet(const AcDbObjectId& container, int pos, double tol)
{
    Impl& im = *m_impl;
    if (pos < 0 || pos >= im.ids.length())
        return false;
    const AcDbObjectId& candId = im.ids[im.first[static_cast<size_t>(pos)]];
    const Body& cand = im.Read(candId);
    return ::Meet(im.Read(container), container, cand, candId, std::max(tol, kTouchTol), im.bodies);
}

int GetObjIn(const AcDbObjectIdArray& containers, CObjTouchIndex& candidates, ObjInTable& table, double tol)
{
    table.clear();
    // The distinct containers in order: containers in strictly rising id
    // order (the usual selection) repeat none.
    bool rising = true;
    for (int j = 1; rising && j < containers.length(); ++j)
        rising = containers[j - 1] < containers[j];
    std::vector<AcDbObjectId> ids;
    if (rising) {
        ids.assign(containers.begin(), containers.end());
    } else {
        std::unordered_set<AcDbObjectId> seen;
        for (const AcDbObjectId& id : containers)
            if (seen.insert(id).second)
                ids.push_back(id);
    }
    table.reserve(ids.size());
    std::vector<int> near;
    for (const AcDbObjectId& id : ids) {
        candidates.Near(id, tol, near);
        auto in = boost::make_shared<AcDbObjectIdArray>(static_cast<int>(near.size()));
        for (const int pos : near)
            if (candidates.Meet(id, pos, tol))
                in->append(candidates.Candidates()[pos]);
        table.push_back({id, std::move(in)});
    }
    return static_cast<int>(table.size());
}

// ---- outlines ---------------------------------------------------------------------

int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline)
{
    AcDbPolyline body;
    if (!ReadActualBound(id, body))
        return 0;
    outline.copyGeometryFrom(body);
    return 1;
}

int GetActualBound(const AcDbObjectId& id, CGeArea& outline)
{
    AcDbPolyline pl;
    CGeArea area;
    if (!ReadActualBound(id, pl) || !AreaOfOutline(id, pl, area))
        return 0;
    outline = std::move(area);
    return 1;
}

CGeArea GetActualBound(const AcDbObjectId& id)
{
    CGeArea area;
    GetActualBound(id, area);
    return area;
}

int GetBound(const AcDbObjectId& id, AcDbPolyline& outline)
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    AcDbPolyline bound;
    if (const auto* vx = CVxAcEntity::cast(&*ent)) {
        if (!vx->GetBound(bound))
            return 0;
    } else if (const auto* pl = AcDbPolyline::cast(&*ent)) {
        bound.copyGeometryFrom(*pl);
    } else {
        return 0;
    }
    if (bound.numVerts() < 2)
        return 0;
    outline.copyGeometryFrom(bound);
    return 1;
}

// ---- touch queries ---------------------------------------------------------------

int GetObjIn(const AcDbPolyline& region, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol)
{
    const Body body = BodyOfPolyline(region);
    const double t = std::max(tol, kTouchTol);
    CObjBodies bodies;
    std::unordered_set<AcDbObjectId> seen;
    out.removeAll();
    for (const AcDbObjectId& id : candidates)
        if (!id.isNull() && seen.insert(id).second && Meet(body, AcDbObjectId(), bodies.Get(id), id, t, nullptr))
            out.append(id);
    return out.length();
}

int GetObjIn(const AcDbObjectId& container, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol)
{
    CObjBodies bodies;
    CObjTouchIndex index(candidates, bodies);
    std::vector<int> near;
    index.Near(container, tol, near);
    out.removeAll();
    for (const int pos : near)
        if (index.Meet(container, pos, tol))
            out.append(candidates[pos]);
    return out.length();
}

int GetObjIn(const AcDbObjectIdArray& containers, const AcDbObjectIdArray& candidates, ObjInTable& table,
             double tol, CObjBodies* bodies)
{
    CObjBodies own;
    CObjBodies& cache = bodies ? *bodies : own;
    for (const AcDbObjectId& id : containers)
        cache.Get(id); // the containers' bodies first, in container order
    CObjTouchIndex index(candidates, cache);
    return GetObjIn(containers, index, table, tol);
}

int GetObjInByPoint(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& candidates,
                    AcDbObjectIdArray& found)
{
    found.removeAll();
    if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
        return 0;
    const double r = std::max(radius, kTouchTol);
    const AcDbExtents probe(AcGePoint3d(pt.x, pt.y, 0.0), AcGePoint3d(pt.x, pt.y, 0.0));
    std::set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : candidates) {
        if (seen.count(id))
            continue;
        const Body body = BodyOfEntity(id);
        if (!body.ok || !BoxesMeet(body.box, probe, r))
            continue;
        bool near = body.hasArea && body.area.IsPtIn(pt, r);
        for (int i = 0; !near && i < static_cast<int>(body.Borders().GetSize()); ++i)
            near = body.Borders()[i].IsFinite() && body.Borders()[i].GetClosestDist(pt) <= r;
        if (near) {
            seen.insert(id);
            found.append(id);
        }
    }
    return found.length();
}

// ---- appending ----------------------------------------------------------------------

int AppendToDb(AcDbEntity* ent, const CString& layer, AcDbObjectId& id, AcDbDatabase* db)
{
    if (!ent || ent->database())
        return 0;
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    if (!layer.IsEmpty() && !db->hasLayer(layer)) {
        AcDbLayerTableRecord rec;
        rec.name = layer;
        if (db->addLayer(rec) != Acad::eOk)
            return 0;
    }
    // The entity takes the layer before it joins the database when it can
    // (its layer must be one of the database's); else right after.
    bool layerLater = false;
    if (!layer.IsEmpty() && ent->setLayer(layer) != Acad::eOk) {
        if (!db->hasLayer(ent->layer()))
            return 0;
        layerLater = true;
    }
    AcDbObjectId newId;
    if (db->appendToModelSpace(ent, newId) != Acad::eOk)
        return 0;
    if (layerLater)
        ent->setLayer(layer);
    ent->close();
    id = newId;
    return 1;
}

int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db) { return AppendToDb(ent, CString(), id, db); }

} // namespace ZQPubFun
