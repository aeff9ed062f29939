/*
 * Works out the bottom and top faces of a drawing entity as elevations above its storey's base.
 * Describe copies the entity's data into Facts, finds the storey, and fills a CEntBG through
 * DescribeArea, DescribeSlab or DescribeLine. Elevations set on the entity win, then component
 * data, then hosts, slabs or defaults. Hosts and slabs are described by the same route, so the
 * calls recurse, with g_depth as the limit. Faces of other entities are fetched as project
 * elevations and the asking entity's storey base is taken off.
 */
#include "BGOpr.h"

#include "vxcadbase/GePrecision.h"
#include "CGjRelate.h"
#include "PoleReDe.h"
#include "RelationSlots.h"
#include "SubCallBack.h"
#include "VxKernelOpen.h"
#include "ZQPubFunData.h"

#include "acdb/AcDbDatabase.h"
#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ComParmsSet_ParmName.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/ProjectDatabase.h"
#include "projectdb/ZQComponentManager.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLineEnt.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxcadbase/vxcommon.h"
#include "vxcomsservice/CComsService.h"
#include "vxzqgjdata/GjParamZs.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <optional>

namespace {

// How many host links a description may follow (finish -> insulation layer
// -> wall is two); deeper chains are cycles of records.
constexpr int kMaxDepth = 4;
// Faces of one group lie within this of each other (mm).
constexpr double kGroupTol = GePrecision::kPointTol;
// Side of the helper points of a level or line surface (mm).
constexpr double kSpan = 1000.0;

// One plain counter shared by all calls, so descriptions must not be built on two threads at once.
int g_depth = 0; // descriptions being built, nested through hosts and slabs

// Counts one description for as long as its scope lasts, so each early return restores the count.
// The count includes the description being started: with a limit of 4, the fifth nested one sees 5
// and fails, and the one that asked for it falls back to its next source.
class CDepthGuard {
public:
    CDepthGuard() { ++g_depth; }
    ~CDepthGuard() { --g_depth; }
    CDepthGuard(const CDepthGuard&) = delete;
    CDepthGuard& operator=(const CDepthGuard&) = delete;
    bool TooDeep() const { return g_depth > kMaxDepth; }
};

// Ids kept in relation records can outlast their entity, so a link is followed only while its
// target exists, is not erased and sits in the same drawing.
bool IsLiveIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid() && !id.isErased();
}

// ---- storey and attributes -------------------------------------------------

struct Storey {
    bool known = false;
    double base = 0.0;   // project elevation of the storey's base
    double height = 0.0; // storey height: the default top
};

// Picks the storey in this order: the forced one, the component's, the entity's own. If the floor
// table has no elevation for it, known stays false and base stays 0, so storey and project
// elevations then coincide.
Storey StoreyOf(int comId, int comType, int entityFloor, std::optional<int> forced)
{
    int floorId = entityFloor;
    if (forced)
        floorId = *forced;
    else
        CZQComponentManager::GetFloorId(comId, floorId); // a component of no single storey keeps the entity's
    Storey s;
    double exact = 0.0;
    if (!CAccessProject_FloorTable::GetFloorBg(floorId, exact))
        return s;
    s.known = true;
    // The base as the component service gives it (a whole number), so that
    // translated elevations agree with the module's.
    int base = 0, absFlag = 0;
    // If the service has no answer, the table's exact value is used instead.
    s.base = CComsService::GetFloorBGInfo_ComType(comType, floorId, base, absFlag) ? base : exact;
    s.height = CAccessProject_FloorTable::GetFloorCg(floorId);
    return s;
}

// The whole text is checked first because wcstod would read "12abc" as 12. A value that overflows
// to infinity is refused too. v may have been overwritten even when the result is false.
bool ToNumber(const CString& text, double& v)
{
    if (!vxcommon::IsNumeric(text))
        return false;
    v = std::wcstod(text.GetString(), nullptr);
    return std::isfinite(v);
}

// An elevation held by a component attribute: a number as it stands, or a
// project token translated to an absolute elevation (the storey's base taken
// off). Anything else (empty, a text naming the host, an unknown token) is
// not an elevation.
bool AttrElevation(int comId, const wchar_t* key, double base, double& v)
{
    if (comId <= 0)
        return false;
    CString raw;
    if (!CComponentsContainer::GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType, key, raw))
        return false;
    raw.Trim();
    if (ToNumber(raw, v))
        return true;
    if (!CProjectDatabase::IsToken(raw))
        return false;
    CString translated;
    double absolute = 0.0;
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, key, translated)
        || !ToNumber(translated.Trim(), absolute))
        return false;
    // With a base of 6000, a token translated to 6300 gives 300, while a raw attribute text of 300
    // has already been returned above as 300.
    v = absolute - base;
    return true;
}

// Unlike AttrElevation, this translates no tokens: an attribute holding one counts as having no
// number.
bool AttrNumber(int comId, const wchar_t* key, double& v)
{
    CString raw;
    return comId > 0 && CComponentsContainer::GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType, key, raw)
        && ToNumber(raw.Trim(), v);
}

// ---- surfaces ------------------------------------------------------------------

struct Plane3 {
    AcGePoint3d p[3];
};

bool IsLevel(const Plane3& pl)
{
    return vxcommon::CompareDbl(pl.p[0].z, pl.p[1].z) == 0 && vxcommon::CompareDbl(pl.p[2].z, pl.p[1].z) == 0;
}

// A level surface at z over the footprint's box (never collinear).
Plane3 LevelOver(const AcArray<AcGePoint3d>& footprint, double z)
{
    // The first point seeds the box. An empty footprint leaves it at the origin, and the widening
    // below then makes it a kSpan square.
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    for (int i = 0; i < footprint.length(); ++i) {
        const AcGePoint3d& q = footprint[i];
        x0 = i ? std::min(x0, q.x) : q.x;
        y0 = i ? std::min(y0, q.y) : q.y;
        x1 = i ? std::max(x1, q.x) : q.x;
        y1 = i ? std::max(y1, q.y) : q.y;
    }
    // A footprint without width would give collinear points and no plane. For a line from (0,0) to
    // (4000,0), y1 becomes 1000.
    if (x1 - x0 < GePrecision::kExactTol)
        x1 = x0 + kSpan;
    if (y1 - y0 < GePrecision::kExactTol)
        y1 = y0 + kSpan;
    return Plane3{{AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y0, z), AcGePoint3d(x0, y1, z)}};
}

// The surface of a line whose elevation runs from zs at its start to ze at
// its end: rising along the line (its chord, for an arc), level across it.
Plane3 AlongLine(const AcGePoint3d& start, const AcGePoint3d& end, double zs, double ze)
{
    AcGeVector3d along(end.x - start.x, end.y - start.y, 0.0);
    // A line with no length in plan, a vertical one for example, has no direction to rise along;
    // it becomes level at zs and ze is ignored.
    if (along.length() < GePrecision::kMinTol)
        return LevelOver(AcArray<AcGePoint3d>{start}, zs);
    along = along.normal();
    // The third point lies square to the line at the start's height, which keeps the surface level
    // across. A line from (0,0) to (4000,0) with zs 0 and ze 400 gets (0,1000,0) as its third
    // point, so the plane is at 200 halfway along.
    const AcGeVector3d across(-along.y * kSpan, along.x * kSpan, 0.0);
    return Plane3{{AcGePoint3d(start.x, start.y, zs), AcGePoint3d(end.x, end.y, ze),
        AcGePoint3d(start.x + across.x, start.y + across.y, zs)}};
}

void Put(CEntBG& bg, CEntBG::BGMODE mode, const Plane3& pl)
{
    bg.SetBG(IsLevel(pl) ? 0 : 1, pl.p[0], pl.p[1], pl.p[2], mode);
}

// The face of another entity in this description's storey terms.
bool FaceOf(const AcDbObjectId& other, CEntBG::BGMODE mode, double base, Plane3& out)
{
    // Going through project elevations allows for a different storey: a slab face at project 6000
    // is at 3000 for a storey whose base is 3000. On failure out is left alone.
    boost::shared_ptr<CEntBG> bg;
    int lean = 0;
    AcArray<AcGePoint3d> pts;
    if (!BGOpr::GetEntBG(other, bg) || !bg->GetBG(lean, pts, mode, CEntBG::BGREF_PROJECT))
        return false;
    for (int i = 0; i < 3; ++i)
        out.p[i] = pts[i] - AcGeVector3d(0.0, 0.0, base);
    return true;
}

// ---- what is read from the entity --------------------------------------------

struct Facts {
    // These are copies, so they stay usable after ReadFacts has let go of the entity. line is
    // filled for kLine and kPoint, area for kArea and kSlab, thickness and top for kSlab, and beam
    // when liangDe is set and a handle is stored.
    enum Kind { kArea, kSlab, kLine, kPoint } kind = kLine;
    bool ceiling = false, roof = false;
    bool wallDe = false, bwc = false, poleDe = false, liangDe = false;
    int comId = -1;
    int floorId = 0;
    AcGePoint3d start, end;
    AcArray<AcGePoint3d> footprint;
    OdBGLine line;
    OdBGArea area;
    double thickness = 0.0, top = 0.0;
    AcDbObjectId beam;

    // The kinds for which HostOf knows how to find a host; other lines are described without one.
    bool IsLineFinish() const { return wallDe || bwc || poleDe || liangDe; }
};

// Only vertices are taken, so the bulge of an arc segment is not represented. Without a bound, pts
// stays as it was.
void OutlinePoints(const CVxAcEntity& ent, AcArray<AcGePoint3d>& pts)
{
    AcDbPolyline pl;
    if (!ent.GetBound(pl))
        return;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint3d p;
        pl.getPointAt(i, p);
        pts.append(p);
    }
}

bool ReadFacts(const AcDbObjectId& id, Facts& f)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return false;
    f.comId = ent->GetComId();
    f.floorId = ent->GetFloorId();
    // The first matching cast decides the kind. An entity that matches none makes ReadFacts fail,
    // and with it the whole description.
    if (const CVxAcAreaEnt* area = CVxAcAreaEnt::cast(&*ent)) {
        f.kind = Facts::kArea;
        f.area = *area->GetBGData();
        f.ceiling = CVxAcCeiling::cast(area) != nullptr;
        f.roof = CVxAcRoof::cast(area) != nullptr;
        OutlinePoints(*area, f.footprint);
    } else if (const CVxAcBan* slab = CVxAcBan::cast(&*ent)) {
        f.kind = Facts::kSlab;
        f.area = *slab->GetBGData();
        f.thickness = slab->GetThickness();
        f.top = slab->GetTopBG();
        OutlinePoints(*slab, f.footprint);
    } else if (const CVxAcLineEnt* line = CVxAcLineEnt::cast(&*ent)) {
        f.kind = Facts::kLine;
        f.line = *line->GetBGData();
        f.start = line->startPoint();
        f.end = line->endPoint();
        f.footprint = AcArray<AcGePoint3d>{f.start, f.end};
        f.bwc = CVxAcBwc::cast(line) != nullptr;
        f.wallDe = CVxAcWallDerocate::cast(line) != nullptr;
        f.poleDe = CVxAcPoleDerocate::cast(line) != nullptr;
        if (const CVxAcLiangDerocate* de = CVxAcLiangDerocate::cast(line)) {
            f.liangDe = true;
            // The beam is stored as a handle and resolved in the finish's own drawing. The result
            // may name an erased entity; HostOf checks that later.
            const AcDbHandle h = de->GetLianghd();
            if (!h.isNull())
                f.beam = AcDbObjectId(id.database(), h.value());
        }
    } else if (const CVxAcPole* pole = CVxAcPole::cast(&*ent)) {
        f.kind = Facts::kPoint;
        f.line = *pole->GetBGData();
        OutlinePoints(*pole, f.footprint);
    } else if (const CVxAcMKQ* opening = CVxAcMKQ::cast(&*ent)) {
        f.kind = Facts::kPoint;
        f.line = *opening->GetBGData();
        OutlinePoints(*opening, f.footprint);
    } else {
        return false;
    }
    if (f.kind == Facts::kPoint && !f.footprint.isEmpty())
        f.start = f.end = f.footprint[0];
    return true;
}

// Finds the entity a finish is attached to. The link is kept in a different place for each kind: a
// relation record, the pole relation, or the handle read from the entity. A null id means there is
// no usable host.
AcDbObjectId HostOf(const AcDbObjectId& id, const Facts& f)
{
    AcDbDatabase* db = id.database();
    AcDbObjectId host;
    if (f.wallDe || f.bwc) {
        CGjRelate rec(f.bwc ? RelationSlots::kBwcRecord : RelationSlots::kWallDeRecord, db);
        const int slot = f.bwc ? RelationSlots::kBwcHostSlot : RelationSlots::kWallDeHostSlot;
        if (!rec.GetDataFrom(id) || !rec.GetObjId(slot, host))
            return AcDbObjectId();
    } else if (f.poleDe) {
        PoleReDe::GetPoleFromPoleDe(id, host);
    } else if (f.liangDe) {
        host = f.beam;
    }
    // An entity recorded as its own host would recurse straight away, so it is refused here.
    // Longer cycles, such as A to B to A, are stopped by the depth limit.
    return IsLiveIn(host, db) && host != id ? host : AcDbObjectId();
}

// ---- the descriptions ----------------------------------------------------------

void DescribeArea(const AcDbObjectId& id, const Facts& f, const Storey& st, CAreaEntBG& bg)
{
    // An area gets a single face, stored under BGMODE_DI; no top is set for it.
    if (!f.area.IsDefault()) {
        bg.SetBG(f.area.IsLean(), f.area.GetPtOn1(), f.area.GetPtOn2(), f.area.GetPtOn3(), CEntBG::BGMODE_DI);
        return;
    }
    double v = 0.0;
    if (AttrElevation(f.comId, GjParam::Zs::strDibg, st.base, v)) {
        Put(bg, CEntBG::BGMODE_DI, LevelOver(f.footprint, v));
        return;
    }
    if (f.ceiling || f.roof) {
        // A ceiling takes the bottom of its linked slab, a roof the top of its slab. A broken
        // link, or a slab that cannot be described, falls through to the storey height.
        CGjRelate rec(f.ceiling ? RelationSlots::kCeilingRecord : RelationSlots::kRoofRecord, id.database());
        const int slot = f.ceiling ? RelationSlots::kCeilingSlabSlot : RelationSlots::kRoofSlabSlot;
        AcDbObjectId slab;
        Plane3 face;
        if (rec.GetDataFrom(id) && rec.GetObjId(slot, slab) && IsLiveIn(slab, id.database())
            && FaceOf(slab, f.ceiling ? CEntBG::BGMODE_DI : CEntBG::BGMODE_DING, st.base, face)) {
            Put(bg, CEntBG::BGMODE_DI, face);
            return;
        }
        // With an unknown storey no face is set, yet Describe still returns 1, so callers must
        // check that the face exists.
        if (st.known)
            Put(bg, CEntBG::BGMODE_DI, LevelOver(f.footprint, st.height));
        return;
    }
    // Other areas default to the storey's base, which is elevation 0 in storey terms.
    Put(bg, CEntBG::BGMODE_DI, LevelOver(f.footprint, 0.0));
}

// Settles the top first, because the bottom is the top moved down by the thickness.
void DescribeSlab(const Facts& f, const Storey& st, CEntBG& bg)
{
    Plane3 top;
    double v = 0.0;
    if (!f.area.IsDefault())
        top = Plane3{{f.area.GetPtOn1(), f.area.GetPtOn2(), f.area.GetPtOn3()}};
    else if (AttrElevation(f.comId, GjParam::Zs::strJdbg, st.base, v))
        top = LevelOver(f.footprint, v);
    else
        top = LevelOver(f.footprint, f.top);
    Put(bg, CEntBG::BGMODE_DING, top);

    double thickness = f.thickness;
    // The entity's own thickness counts only when positive, then the component's attribute. With
    // neither, thickness is 0 and both faces coincide.
    if (thickness <= 0.0 && !AttrNumber(f.comId, GjParam::Zs::strHd, thickness))
        thickness = 0.0;
    const AcGePlane plane(top.p[0], top.p[1], top.p[2]);
    const double nz = plane.isValid() ? std::fabs(plane.normal().z) : 1.0;
    if (nz < GePrecision::kVerticalNormal)
        return; // a vertical face has no bottom below it
    // Thickness is measured square to the slab, so the vertical drop is larger on a slope. At 60
    // degrees nz is 0.5, and a slab 100 thick drops its bottom by 200. All three points move
    // equally, which keeps the faces parallel.
    Plane3 bottom = top;
    for (AcGePoint3d& p : bottom.p)
        p.z -= thickness / nz;
    Put(bg, CEntBG::BGMODE_DI, bottom);
}

// The host's face at both ends of a line finish, in the finish's storey
// terms.
bool HostEnds(const AcDbObjectId& host, CEntBG::BGMODE mode, const Facts& f, double base, double& zs, double& ze)
{
    // zs and ze are written only once both ends have been found, so values the caller set
    // beforehand survive a failure. The top in DescribeLine relies on this. A null host simply
    // fails.
    boost::shared_ptr<CEntBG> bg;
    double s = 0.0, e = 0.0;
    if (host.isNull() || !BGOpr::GetEntBG(host, bg) || !bg->GetBGAtPoint(mode, f.start, s, CEntBG::BGREF_PROJECT)
        || !bg->GetBGAtPoint(mode, f.end, e, CEntBG::BGREF_PROJECT))
        return false;
    zs = s - base;
    ze = e - base;
    return true;
}

void DescribeLine(const AcDbObjectId& id, const Facts& f, const Storey& st, CEntBG& bg)
{
    const int comType = CZQComponentManager::GetComType(f.comId);
    const AcDbObjectId host = f.IsLineFinish() ? HostOf(id, f) : AcDbObjectId();
    // Point entities are level over their outline and use the start value only; lines use both
    // values.
    auto surface = [&](double zs, double ze) {
        return f.kind == Facts::kLine ? AlongLine(f.start, f.end, zs, ze) : LevelOver(f.footprint, zs);
    };

    // Bottom.
    double bs = 0.0, be = 0.0, v = 0.0;
    // The bottom has to be known before the top, since a component height is added to it.
    if (f.line.IsBGModeSet(OdBGData::kBottomUserSet)) {
        bs = f.line.GetStartDiBG();
        be = f.line.GetEndDiBG();
    } else if (AttrElevation(f.comId, GjParam::Zs::strDibg, st.base, v)) {
        bs = be = v;
    } else if (!HostEnds(host, CEntBG::BGMODE_DI, f, st.base, bs, be)) {
        bs = be = 0.0;
    }
    Put(bg, CEntBG::BGMODE_DI, surface(bs, be));

    // Top.
    double ts = 0.0, te = 0.0, h = 0.0;
    if (f.line.IsBGModeSet(OdBGData::kTopUserSet)) {
        ts = f.line.GetStartDingBG();
        te = f.line.GetEndDingBG();
    } else if ((comType == 703 || comType == 706) && CZQComponentManager::GetComHeight(f.comId, h) && h > 0.0) {
        // The height is added at each end, so the top runs parallel to the bottom: bottoms of 100
        // and 150 with a height of 120 give tops of 220 and 270.
        ts = bs + h;
        te = be + h;
    } else if (AttrElevation(f.comId, GjParam::Zs::strJdbg, st.base, v)) {
        ts = te = v;
    } else {
        // NaN marks a top that no source has given yet, so that it cannot be mistaken for a real
        // elevation of 0.
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        ts = te = st.known ? st.height : kUnknown;
        // The host's top replaces the storey height if it can be read at both ends; otherwise the
        // default stays.
        if (f.IsLineFinish())
            HostEnds(host, CEntBG::BGMODE_DING, f, st.base, ts, te);
        CString parm;
        // The callback is optional and comes last, so its answer overrides both the storey height
        // and the host's top. It can also supply a top when neither was available.
        if (f.IsLineFinish() && SubCallBack::g_pGetDingbgFromAttachEnt
            && ZQPubFun::Data::GetParamNameFromDataServe(f.comId, GjParam::Zs::strJdbg, parm)
            && ZQPubFun::Data::HasBeTrans(f.comId, parm)) {
            // The outputs start at what the kernel found itself, so an
            // answer that leaves them untouched changes nothing.
            double s = ts, e = te;
            if (SubCallBack::g_pGetDingbgFromAttachEnt(id, f.comId, parm, s, e) == 1 && std::isfinite(s)
                && std::isfinite(e)) {
                ts = s;
                te = e;
            }
        }
        // The bottom set above stays in place, and Describe still returns 1 for a description that
        // has no top.
        if (!std::isfinite(ts) || !std::isfinite(te))
            return; // no source gives a top
    }
    Put(bg, CEntBG::BGMODE_DING, surface(ts, te));
}

// Builds the description for one entity. out is cleared first, so it is null whenever the result
// is 0.
int Describe(const AcDbObjectId& id, std::optional<int> floorId, boost::shared_ptr<CEntBG>& out)
{
    out.reset();
    CDepthGuard depth;
    Facts f;
    if (depth.TooDeep() || !ReadFacts(id, f))
        return 0;
    // A forced floor applies to this entity alone. Its hosts and slabs are described through
    // GetEntBG, which passes no floor, so they keep their own storeys.
    const Storey st = StoreyOf(f.comId, CZQComponentManager::GetComType(f.comId), f.floorId, floorId);
    boost::shared_ptr<CEntBG> bg;
    if (f.kind == Facts::kArea) {
        boost::shared_ptr<CAreaEntBG> area(new CAreaEntBG(id, st.base));
        DescribeArea(id, f, st, *area);
        bg = area;
    } else if (f.kind == Facts::kSlab) {
        bg.reset(new CEntBG(id, CEntBG::BGMODE_DING, st.base));
        DescribeSlab(f, st, *bg);
    } else {
        bg.reset(new CEntBG(id, CEntBG::BGMODE_DI, st.base));
        DescribeLine(id, f, st, *bg);
    }
    bg->SetFootprint(f.footprint);
    out = bg;
    return 1;
}

// Do two faces lie in one plane? Each face's own points are tested on the
// other.
bool SameFace(const CEntBG& a, const CEntBG& b, int mode)
{
    // Testing one way is not enough: points close together on one face can lie within tolerance of
    // the other plane while that face's distant points do not lie on the first.
    for (const CEntBG* one : {&a, &b}) {
        const CEntBG* other = one == &a ? &b : &a;
        int lean = 0;
        AcArray<AcGePoint3d> pts;
        // Both entities must have this face, since the result is not checked and an empty point
        // list would pass as equal. GroupByBG tests HasBG beforehand.
        one->GetBG(lean, pts, static_cast<CEntBG::BGMODE>(mode), CEntBG::BGREF_PROJECT);
        for (const AcGePoint3d& p : pts) {
            double z = 0.0;
            // Project elevations make entities of different storeys comparable.
            if (!other->GetBGAtPoint(mode, p, z, CEntBG::BGREF_PROJECT) || std::fabs(z - p.z) > kGroupTol)
                return false;
        }
    }
    return true;
}

} // namespace

namespace BGOpr {

int GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& bg) { return Describe(id, std::nullopt, bg); }

// Describes the entity as if it stood on floorId, overriding the storey of its component and its
// own.
int GetEntBGOnFloor(const AcDbObjectId& id, int floorId, boost::shared_ptr<CEntBG>& bg)
{
    return Describe(id, floorId, bg);
}

int GetAreaEntBG(const AcDbObjectId& id, boost::shared_ptr<CAreaEntBG>& bg)
{
    bg.reset();
    boost::shared_ptr<CEntBG> any;
    if (!GetEntBG(id, any))
        return 0;
    // A slab, line or point entity can be described but is no area, so the cast leaves bg null and
    // the result is 0.
    bg = boost::dynamic_pointer_cast<CAreaEntBG>(any);
    return bg ? 1 : 0;
}

// The description, hosts included, is built anew on each call. To ask for many points of one
// entity, get it once with GetEntBG and query that.
int GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt, double& v, int refMode)
{
    boost::shared_ptr<CEntBG> bg;
    return GetEntBG(id, bg) ? bg->GetDiBGAtPoint(pt, v, static_cast<CEntBG::BGREFMODE>(refMode)) : 0;
}

int GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt, double& v, int refMode)
{
    boost::shared_ptr<CEntBG> bg;
    return GetEntBG(id, bg) ? bg->GetDingBGAtPoint(pt, v, static_cast<CEntBG::BGREFMODE>(refMode)) : 0;
}

// Sorts entities into groups whose top faces (mode 1) or bottom faces (mode 2) share a plane. Any
// other mode returns 0 and leaves groups untouched.
int GroupByBG(const AcArray<AcDbObjectId>& ids, AcArray<AcArray<AcDbObjectId>*>& groups, int mode)
{
    int face = 0;
    if (mode == 1)
        face = CEntBG::BGMODE_DING;
    else if (mode == 2)
        face = CEntBG::BGMODE_DI;
    else
        return 0;
    // firsts and members run in parallel: entry g of each belongs to the same group.
    std::vector<boost::shared_ptr<CEntBG>> firsts; // the first member of each group
    std::vector<AcArray<AcDbObjectId>> members;
    for (const AcDbObjectId& id : ids) {
        boost::shared_ptr<CEntBG> bg;
        // Entities that cannot be described or lack this face are left out of every group, and the
        // result is still 1.
        if (!GetEntBG(id, bg) || !bg->HasBG(face))
            continue;
        size_t g = 0;
        // Only a group's first member is compared, so small differences cannot add up along a
        // chain. With level faces at 0, 0.8 and 1.6 times the tolerance, taken in that order, the
        // second joins the first and the third starts a new group. A different order of ids can
        // therefore give different groups.
        while (g < firsts.size() && !SameFace(*firsts[g], *bg, face))
            ++g;
        if (g == firsts.size()) {
            firsts.push_back(bg);
            members.emplace_back();
        }
        members[g].append(id);
    }
    // The new arrays are added after whatever groups already holds, and the caller must delete
    // them.
    for (const AcArray<AcDbObjectId>& m : members)
        groups.append(new AcArray<AcDbObjectId>(m));
    return 1;
}

} // namespace BGOpr
