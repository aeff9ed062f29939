/*
 * Links wall finishes to the hosts they lie on by comparing finish base lines with host face
 * lines. Each entry operation turns its input into finish borders and a host list, then hands both
 * to MatchBorders, which builds tagged host borders, sets aside finishes that may keep their host,
 * and pairs the rest through a box index. A border carries its own identity: the attach object and
 * the two tags hold what later steps need, so array positions need not follow the id lists.
 * MatchBorders also sets writeHosts and clears the storey cache m_levels, on which the steps below
 * it depend, so those steps belong inside a matching run.
 */
#include "DeRelation.h"

#include "DePrecision.h"
#include "BwcGeometry.h"
#include "DeComType.h"
#include "IsEntOfClass.h"
#include "TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/CVxAcDbOpenAction.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit named in open-failure reports.
constexpr const wchar_t* kUnit = L".\\DeRelation";

// Half-width of a finish border's box around its middle, and the widening
// of a host border's box beyond its extents (taken with the same margin).
constexpr double kFinishBox = DePrecision::kBoxMargin;
constexpr double kHostBox = DePrecision::kBoxMargin;
// Closeness: the least distance limit, the parallel angle, the least host
// border length and the largest finish/column length ratio.
constexpr double kNearLimit = DePrecision::kHostNearLimit;
constexpr double kParallelAng = DePrecision::kParallelAngle;
constexpr double kMinHostLength = DePrecision::kBoxMargin;
constexpr double kMaxPoleRatio = DePrecision::kMaxPoleRatio;
// A finish border's middle on its current host.
constexpr double kOnHostTol = DePrecision::kPointTol;

constexpr int kComTypeBwc = 712;
constexpr int kComTypeSquarePole = 202;

// The result can still be null when there is no working database either, so callers have to test
// it.
AcDbDatabase* DbOrWorking(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

// Host component types collected from model space: columns and walls.
bool IsHostComType(int type)
{
    // Type 712 is not in this list, so insulation layers reach the matching through an override of
    // CollectHosts or through a host list given by the caller.
    switch (type) {
    case 201: case 202: case 203: case 204:
    case 302: case 303: case 304: case 305: case 307: case 308:
        return true;
    default:
        return false;
    }
}

// Distance in the plan (borders are planar; z is carried along).
double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

// ---- hosts ----------------------------------------------------------------------

void CDeRelation::CollectHosts(AcDbDatabase* db, AcDbObjectIdArray& hosts) const
{
    hosts.removeAll();
    db = DbOrWorking(db);
    if (!db)
        return;
    for (const AcDbObjectId& id : db->modelSpace()) {
        int type = -1;
        // This test comes before the class test, so an opening whose component type cannot be read
        // is left out as well.
        if (ZQPubFun::GetComTypeFromObjId(id, type) != 1)
            continue;
        if (IsHostComType(type) || IsEntOfClass<CVxAcMKQ>(id))
            hosts.append(id);
    }
}

int CDeRelation::GetHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const
{
    {
        // Opening as a wall doubles as the type test: a host that does not open as CVxAcWall falls
        // through to its bound. The inner scope ends the guard before the bound is queried by id.
        TVxAcDbOpenAcTion<CVxAcWall> guard;
        CVxAcWall* wall = nullptr;
        if (guard.Open(wall, host, AcDb::kForRead, false, kUnit, __LINE__) == Acad::eOk)
            return GetTrimableHostBorders(*wall, borders);
    }
    return GetBoundHostBorders(host, borders);
}

int CDeRelation::GetTrimableHostBorders(const CVxAcTrimableEnt& wall, CArray<CGeBorder>& borders)
{
    CGeBorder left, right;
    const bool hasLeft = wall.GetLeftBorder(left) != 0;
    const bool hasRight = wall.GetRightBorder(right) != 0;
    if (hasLeft)
        borders.Add(left);
    if (hasRight)
        borders.Add(right);
    // A cap joins the matching ends of the two sides, so both must exist. With a left side from
    // (0,0) to (1000,0) and a right side from (0,200) to (1000,200), a closed beginning adds the
    // border (0,0)-(0,200).
    if (hasLeft && hasRight) {
        if (wall.IsBeginClose())
            borders.Add(CGeBorder(left.GetBeginPt(), right.GetBeginPt()));
        if (wall.IsEndClose())
            borders.Add(CGeBorder(left.GetEndPt(), right.GetEndPt()));
    }
    return 1;
}

int CDeRelation::GetBoundHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders)
{
    AcDbPolyline bound;
    const int result = ZQPubFun::GetBound(host, bound);
    if (result) {
        // The pieces go through their own array, so borders already in the caller's array stay
        // whatever the conversion does with its output.
        CArray<CGeBorder> pieces;
        AreaOpr::GetBorderFrom(bound, pieces);
        borders.Append(pieces);
    }
    return result;
}

int CDeRelation::GetHostSurfaceClass(const AcDbObjectId& host, int& cls)
{
    AcDbObjectId subject = host;
    if (IsEntOfClass<CVxAcBwc>(host)) {
        AcDbObjectId wall;
        if (!CWallReDe::GetZxIdFromBwc(host, wall)) {
            // The class is set although the result is 0, so a caller that ignores the result, as
            // TagHostBorders does, still sees this class for a layer without a wall.
            cls = kHostSurfaceQnqm;
            return 0;
        }
        subject = wall;
    }
    int comId = -1;
    {
        CVxAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        if (action.OpenObject(obj, subject, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        // This check has to stay ahead of the cast below: the object was opened as a plain
        // AcDbObject, and the static_cast itself verifies nothing.
        if (!obj->isKindOf(CVxAcWall::desc()) && !obj->isKindOf(CVxAcPole::desc()) &&
            !obj->isKindOf(CVxAcMKQ::desc()))
            return 0;
        comId = static_cast<const CVxAcEntity*>(obj)->GetComId();
    }
    if (comId == -1)
        return 0;
    cls = DePubFun::GetHostSurfaceClass(CZQComponentManager::GetComType(comId));
    return 1;
}

void CDeRelation::TagHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const
{
    // GetHostBorders appends, so the array is emptied first. It is emptied again on failure,
    // because a failed call may have left some borders behind.
    borders.RemoveAll();
    if (!GetHostBorders(host, borders)) {
        borders.RemoveAll();
        return;
    }
    // Both defaults matter: the results of the two lookups are not tested, so a host whose class
    // or type cannot be read keeps 3 or -1 and still takes part in the matching, ranked late.
    int cls = kHostSurfaceOther;
    GetHostSurfaceClass(host, cls);
    int type = -1;
    ZQPubFun::GetComTypeFromObjId(host, type);
    for (CGeBorder& b : borders) {
        b.SetAttachObj(host);
        b.SetTag1(cls);
        b.SetTag2(type);
    }
}

CArray<CGeBorder> CDeRelation::GetAllHostBorders(const AcDbObjectIdArray& hostIds) const
{
    // A host gives several borders or none, so an index into the result is no index into hostIds.
    // The host is read back from the border's attach object.
    CArray<CGeBorder> all, one;
    for (const AcDbObjectId& host : hostIds) {
        TagHostBorders(host, one);
        all.Append(one);
    }
    return all;
}

// ---- finishes -----------------------------------------------------------------------

CGeBorder CDeRelation::GetDeBorder(const AcDbObjectId& finish)
{
    // Later steps take the finish id from this border's attach object, which is not set here, so
    // CreateBorder has to deliver it.
    CGeBorder border = CGeLineOpr::Instance()->CreateBorder(finish);
    if (border.IsNull())
        return border;
    int offset = 0;
    AcGeVector3d outward;
    {
        TVxAcDbOpenAcTion<CVxAcWallDerocate> guard;
        CVxAcWallDerocate* de = nullptr;
        if (guard.Open(de, finish, AcDb::kForRead, false, kUnit, __LINE__) == Acad::eOk) {
            offset = de->GetOffsetWall();
            outward = de->GetVectorOut();
        }
    }
    // A positive offset also proves that the finish opened and outward was read. With outward
    // (0,1) and offset 50, a line at y = 150 goes back to y = 100. Finishes of another class keep
    // their base line.
    if (offset > 0)
        border.MoveByZoom(-outward, offset);
    return border;
}

CArray<CGeBorder> CDeRelation::GetDeBorders(const AcDbObjectIdArray& finishIds) const
{
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : finishIds) {
        const CGeBorder b = GetDeBorder(id);
        if (!b.IsNull())
            borders.Add(b);
    }
    return borders;
}

// ---- entry operations -------------------------------------------------------------

void CDeRelation::RelateDes(AcDbDatabase* db, const AcDbObjectIdArray& finishIds, int keepHiddenHosts,
                            int reassignAll)
{
    CArray<CGeBorder> borders = GetDeBorders(finishIds);
    AcDbObjectIdArray hosts;
    CollectHosts(db, hosts);
    // The storey filter applies to the collected list, not to the finishes themselves.
    if (!keepHiddenHosts)
        ZQPubFun::RemoveEntNotLevelShowed(hosts);
    MatchBorders(borders, hosts, 1, reassignAll);
}

void CDeRelation::RelateDesToHosts(AcDbDatabase* /*db*/, const AcDbObjectIdArray& finishIds,
                                   const AcDbObjectIdArray& hostIds, int reassignAll)
{
    CArray<CGeBorder> borders = GetDeBorders(finishIds);
    // The given hosts are used as they are, with no filter for storeys that are not shown.
    MatchBorders(borders, hostIds, 1, reassignAll);
}

void CDeRelation::MatchWithAllHosts(AcDbDatabase* db, CArray<CGeBorder>& borders, int keepHiddenHosts,
                                    int writeMode, int reassignAll)
{
    AcDbObjectIdArray hosts;
    CollectHosts(db, hosts);
    if (!keepHiddenHosts)
        ZQPubFun::RemoveEntNotLevelShowed(hosts);
    MatchBorders(borders, hosts, writeMode, reassignAll);
}

// ---- matching ------------------------------------------------------------------------

void CDeRelation::MatchBorders(CArray<CGeBorder>& finishBorders, const AcDbObjectIdArray& hostIds, int writeMode,
                               int reassignAll)
{
    // Must be set before the loop below, since IsOnCurrentHost reads it. In tag mode that test is
    // false for each border, so nothing is set aside and the order is kept.
    writeHosts = writeMode;
    // Storeys may change between runs, so the cache is emptied before and after each one.
    m_levels.clear();
    const CArray<CGeBorder> hostBorders = GetAllHostBorders(hostIds);

    CArray<CGeBorder> toMatch, setAside;
    for (const CGeBorder& b : finishBorders) {
        if (!reassignAll && IsOnCurrentHost(b))
            setAside.Add(b);
        else
            toMatch.Add(b);
    }
    // The result can be ignored: on 0 toMatch is unchanged, and the set-aside borders still have
    // to be added back. If B of A, B, C keeps its host, the order becomes A, C, B, and B still has
    // the finish as attach object while matched borders carry their host.
    AssignHosts(toMatch, hostBorders);
    toMatch.Append(setAside);
    finishBorders = std::move(toMatch);
    m_levels.clear();
}

bool CDeRelation::IsOnCurrentHost(const CGeBorder& finishBorder) const
{
    if (!writeHosts)
        return false;
    const AcDbObjectId finish = finishBorder.GetAttachObj();
    AcDbObjectId host;
    // The link is read first, because host is meaningful for the storey comparison only when
    // GetHost succeeded.
    if (!GetHost(finish, host) || LevelOf(finish) != LevelOf(host))
        return false;
    CArray<CGeBorder> hostBorders;
    // The borders are built afresh from the linked host, so a finish can keep a host that is not
    // in the list passed to MatchBorders.
    TagHostBorders(host, hostBorders);
    const AcGePoint3d mid = finishBorder.GetPointLCent();
    for (const CGeBorder& b : hostBorders)
        if (b.IsPtOn(mid, kOnHostTol) && CGeLineOpr::Instance()->IsParallelByPts(finishBorder, b, kParallelAng))
            return true;
    return false;
}

int CDeRelation::AssignHosts(CArray<CGeBorder>& finishBorders, const CArray<CGeBorder>& hostBorders)
{
    std::vector<int> pairs;
    if (!MatchByBoundIntersect(finishBorders, hostBorders, pairs))
        return 0;
    for (INT_PTR i = 0; i < finishBorders.GetSize(); ++i) {
        CGeBorder& f = finishBorders[i];
        const int j = pairs[static_cast<size_t>(i)];
        if (j < 0) {
            // An unmatched border keeps the finish as attach object, and SetHost is not called, so
            // a link stored earlier is left alone.
            f.SetTag1(kHostSurfaceOther);
            continue;
        }
        const CGeBorder& h = hostBorders[j];
        f.SetTag1(h.GetTag1());
        // The link must be written before the attach object is replaced below, because until then
        // the border is what still names the finish.
        if (writeHosts)
            SetHost(f.GetAttachObj(), h.GetAttachObj(), static_cast<int>(h.GetTag1()));
        f.SetAttachObj(h.GetAttachObj());
    }
    return 1;
}

int CDeRelation::MatchByBoundIntersect(const CArray<CGeBorder>& finishBorders, const CArray<CGeBorder>& hostBorders,
                                       std::vector<int>& pairs) const
{
    const INT_PTR n = finishBorders.GetSize(), m = hostBorders.GetSize();
    if (n == 0 || m == 0)
        return 0;
    // One entry per finish border, so AssignHosts can index pairs with the same i.
    pairs.assign(static_cast<size_t>(n), -1);

    CBoundIntersect index;
    // Finishes and hosts share one index: finish borders take keys 0 to n-1 and host borders n to
    // n+m-1. With n = 3, host border 1 has key 4, and 4 - 3 gives its index back.
    for (INT_PTR i = 0; i < n; ++i) {
        const AcGePoint3d mid = finishBorders[i].GetPointLCent();
        index.Add(i, mid.x - kFinishBox, mid.y - kFinishBox, mid.x + kFinishBox, mid.y + kFinishBox);
    }
    for (INT_PTR j = 0; j < m; ++j) {
        const AcDbExtents ext = hostBorders[j].GetGeomExtents(kHostBox);
        index.Add(n + j, ext.minPoint().x - kHostBox, ext.minPoint().y - kHostBox, ext.maxPoint().x + kHostBox,
                  ext.maxPoint().y + kHostBox);
    }
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);

    std::vector<int> candidates;
    for (const auto& item : items) {
        if (item.key >= n)
            continue;
        const CGeBorder& f = finishBorders[item.key];
        candidates.clear();
        // Overlaps between two finish boxes are dropped here, as their keys lie below n.
        for (std::int64_t k : item.inKeys)
            if (k >= n)
                candidates.push_back(static_cast<int>(k - n));
        // The order of these two calls matters. The second sort is stable, so kind decides and
        // storey breaks ties; swapped, a host on the own storey would come before a better kind on
        // another one.
        OrderCandidatesByLevel(f, hostBorders, candidates);
        OrderCandidatesByKind(hostBorders, candidates);
        // The first suitable candidate wins, not the nearest: a class 0 wall 18 away is taken
        // before a class 2 wall 2 away.
        for (int j : candidates) {
            if (IsNearHostBorder(f, hostBorders[j])) {
                pairs[static_cast<size_t>(item.key)] = j;
                break;
            }
        }
    }
    return 1;
}

void CDeRelation::OrderCandidatesByLevel(const CGeBorder& finishBorder, const CArray<CGeBorder>& hostBorders,
                                         std::vector<int>& candidates) const
{
    const int level = LevelOf(finishBorder.GetAttachObj());
    // Hosts on other storeys are moved back, not removed, so a finish can still be matched to one
    // when nothing before it fits.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](int j) { return LevelOf(hostBorders[j].GetAttachObj()) == level; });
}

void CDeRelation::OrderCandidatesByKind(const CArray<CGeBorder>& hostBorders, std::vector<int>& candidates)
{
    // Insulation layers; classes 0, 1, 2 of types other than 202; type 202;
    // the rest.
    const auto rank = [&](int j) {
        const CGeBorder& h = hostBorders[j];
        if (h.GetTag2() == kComTypeBwc)
            return 0;
        // The type is tested before the class, so a border of type 202 with class 0 ranks 4,
        // behind a wall of class 2 with rank 3.
        if (h.GetTag2() == kComTypeSquarePole)
            return 4;
        switch (h.GetTag1()) {
        case kHostSurfaceTnqm: return 1;
        case kHostSurfaceZnqm: return 2;
        case kHostSurfaceQnqm: return 3;
        default: return 5;
        }
    };
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return rank(a) < rank(b); });
}

bool CDeRelation::IsNearHostBorder(const CGeBorder& finishBorder, const CGeBorder& hostBorder)
{
    // The attach object must still be the finish here, which holds because AssignHosts replaces it
    // after all pairs are found. An offset of 5 gives the limit 20, an offset of 60 gives 60.
    double offset = 0.0;
    DePubFun::GetOffsetWallValue(finishBorder.GetAttachObj(), offset);
    const double limit = std::max(offset, kNearLimit);
    const AcGePoint3d mid = finishBorder.GetPointLCent();
    // Height plays no part in this distance, so a host above or below the finish can pass.
    if (PlanDistance(mid, hostBorder.GetClosestPoint(mid)) > limit)
        return false;
    return IsHostBorderSuitable(finishBorder, hostBorder);
}

bool CDeRelation::IsHostBorderSuitable(const CGeBorder& finishBorder, const CGeBorder& hostBorder)
{
    if (!CGeLineOpr::Instance()->IsParallelByPts(finishBorder, hostBorder, kParallelAng))
        return false;
    const double hostLength = hostBorder.GetLength();
    // Besides dropping tiny faces, this keeps a zero length out of the division below.
    if (vxcommon::CompareDbl(hostLength, kMinHostLength) == -1)
        return false;
    // With a largest ratio of 2, a finish 500 long is refused on a column face 200 long (2.5) and
    // accepted on one 250 long (2.0).
    if (IsEntOfClass<CVxAcPole>(hostBorder.GetAttachObj()) && finishBorder.GetLength() / hostLength > kMaxPoleRatio)
        return false;
    return true;
}

int CDeRelation::LevelOf(const AcDbObjectId& id) const
{
    const auto it = m_levels.find(id);
    if (it != m_levels.end())
        return it->second;
    // Whatever GetLevel returns is kept until the run ends, so each id is looked up once. The map
    // is mutable because const matching steps fill it.
    const int level = ZQPubFun::GetLevel(id);
    m_levels.emplace(id, level);
    return level;
}
