/*
 * Stores a bottom and a top surface as three points each and answers elevation questions by
 * building a plane from them on demand. SetBG admits only points that give one height above every
 * plan position, and the queries rely on that. Heights are held relative to the storey: Offset is
 * subtracted on the way in and added on the way out. Outputs are written only once a call is sure
 * to succeed.
 */
#include "CEntBG.h"

#include "vxcadbase/GePrecision.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>

namespace {

// Surface points closer than this in height count as level.
constexpr double kLevelTol = GePrecision::kExactTol;

bool IsLevel(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    return vxcommon::CompareDbl(p1.z, p2.z, kLevelTol) == 0 && vxcommon::CompareDbl(p3.z, p2.z, kLevelTol) == 0;
}

} // namespace

CEntBG::CEntBG(const AcDbObjectId& id, BGMODE ownMode, double floorBase)
    : m_id(id), m_ownMode(ownMode), m_floorBase(floorBase)
{
}

const CEntBG::Surface* CEntBG::SurfaceOf(int mode) const
{
    if (mode == BGMODE_DI)
        return &m_surfaces[0];
    if (mode == BGMODE_DING)
        return &m_surfaces[1];
    return nullptr;
}

bool CEntBG::HasBG(int mode) const
{
    const Surface* s = SurfaceOf(mode);
    return s && s->known;
}

bool CEntBG::IsUsable(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    // Collinear or coincident points span no plane, so height alone decides: 2800, 2800, 2800
    // passes as a level surface, while 0, 50, 100 along one line is refused because the slope
    // across that line would be undefined.
    const AcGePlane plane(p1, p2, p3);
    if (!plane.isValid())
        return IsLevel(p1, p2, p3);
    double z = 0.0;
    // A normal with almost no z part belongs to a near-vertical plane, which has no single height
    // above a plan point.
    return plane.elevationAt(p1.x, p1.y, z) && std::fabs(plane.normal().z) > GePrecision::kVerticalNormal;
}

bool CEntBG::ElevationAt(const Surface& s, double x, double y, double& z)
{
    if (!s.known)
        return false;
    const AcGePlane plane(s.pts[0], s.pts[1], s.pts[2]);
    if (!plane.isValid()) {
        // Collinear points are only ever stored at one height.
        z = s.pts[0].z;
        return true;
    }
    return plane.elevationAt(x, y, z);
}

int CEntBG::GetBGAtPoint(int mode, const AcGePoint3d& pt, double& v, BGREFMODE ref) const
{
    const Surface* s = SurfaceOf(mode);
    double z = 0.0;
    if (!s || !ElevationAt(*s, pt.x, pt.y, z))
        return 0;
    // With a storey base of 3000, a stored height of 100 is given as 100 for BGREF_FLOOR and as
    // 3100 for BGREF_PROJECT.
    v = z + Offset(ref);
    return 1;
}

int CEntBG::GetDiBGAtPoint(const AcGePoint3d& pt, double& v, BGREFMODE ref) const
{
    return GetBGAtPoint(BGMODE_DI, pt, v, ref);
}

int CEntBG::GetDingBGAtPoint(const AcGePoint3d& pt, double& v, BGREFMODE ref) const
{
    return GetBGAtPoint(BGMODE_DING, pt, v, ref);
}

int CEntBG::GetBG(int& lean, AcArray<AcGePoint3d>& pts, BGMODE mode, BGREFMODE ref) const
{
    const Surface* s = SurfaceOf(mode);
    if (!s || !s->known)
        return 0;
    const AcGeVector3d up(0.0, 0.0, Offset(ref));
    pts.setLogicalLength(0);
    for (const AcGePoint3d& p : s->pts)
        pts.append(p + up);
    lean = s->lean;
    return 1;
}

int CEntBG::SetBG(int lean, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, BGMODE mode,
                  BGREFMODE ref)
{
    Surface* s = SurfaceOf(mode);
    if (!s || !IsUsable(p1, p2, p3))
        return 0;
    // The reverse of the shift in GetBG: a project elevation of 3100 on a base of 3000 is stored
    // as 100. The lean flag is stored as given, not derived from the points.
    const AcGeVector3d down(0.0, 0.0, -Offset(ref));
    s->known = true;
    s->pts[0] = p1 + down;
    s->pts[1] = p2 + down;
    s->pts[2] = p3 + down;
    s->lean = lean;
    return 1;
}

namespace {

int PlaneOf(const CEntBG& bg, CEntBG::BGMODE mode, CEntBG::BGREFMODE ref, AcGePlane& plane)
{
    int lean = 0;
    AcArray<AcGePoint3d> pts;
    if (!bg.GetBG(lean, pts, mode, ref))
        return 0;
    const AcGePlane through(pts[0], pts[1], pts[2]);
    // Invalid here means collinear points, which IsUsable admits only at one height, so any of the
    // three can carry the horizontal plane.
    plane = through.isValid() ? through : AcGePlane(pts[0], AcGeVector3d::kZAxis);
    return 1;
}

} // namespace

int CEntBG::GetDiPlane(AcGePlane& plane, BGREFMODE ref) const { return PlaneOf(*this, BGMODE_DI, ref, plane); }

int CEntBG::GetDingPlane(AcGePlane& plane, BGREFMODE ref) const { return PlaneOf(*this, BGMODE_DING, ref, plane); }

int CEntBG::GetBGRange(double& bottom, double& top, BGREFMODE ref) const
{
    const Surface& lo = m_surfaces[0];
    const Surface& hi = m_surfaces[1];
    if (!lo.known || !hi.known)
        return 0;
    // Without a footprint the six defining points of both surfaces stand in for it, and each is
    // measured on both surfaces.
    AcArray<AcGePoint3d> where = m_footprint;
    if (where.isEmpty())
        for (const Surface* s : {&lo, &hi})
            for (const AcGePoint3d& p : s->pts)
                where.append(p);
    double b = 0.0, t = 0.0;
    bool any = false;
    for (const AcGePoint3d& p : where) {
        double zb = 0.0, zt = 0.0;
        if (!ElevationAt(lo, p.x, p.y, zb) || !ElevationAt(hi, p.x, p.y, zt))
            continue;
        // Lowest and highest are tracked apart and may come from different points: bottoms 0 and
        // -50 with tops 2900 and 2800 give -50 and 2900.
        b = any ? std::min(b, zb) : zb;
        t = any ? std::max(t, zt) : zt;
        any = true;
    }
    if (!any)
        return 0;
    bottom = b + Offset(ref);
    top = t + Offset(ref);
    return 1;
}
