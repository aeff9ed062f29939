#include "CUnionLineInfo.h"

#include "vxcadbase/GePrecision.h"
#include "BGOpr.h"
#include "CGeLineOpr.h"
#include "ZQPubFun.h"

#include "acge/AcGePoint3d.h"

#include <algorithm>
#include <cmath>

namespace GJCls {

namespace {

// Length below which a segment has no direction.
constexpr double kNoLength = GePrecision::kMinTol;

// Distance of p from the infinite line through seg (seg not degenerate).
double DistToCarrier(const AcGeLineSeg2d& seg, const AcGePoint2d& p)
{
    const AcGeVector2d d = seg.endPoint() - seg.startPoint();
    return std::fabs(d.crossProduct(p - seg.startPoint())) / d.length();
}

} // namespace

int CUnionLineInfo::IsSameType(const CUnionLineInfo& /*other*/) const { return 1; }

int CUnionLineInfo::GetLineInfo(const AcDbObjectId& id, AcGeLineSeg2d& segment, int& comId, double& /*topStart*/,
                                double& /*topEnd*/, double& /*bottomStart*/, double& /*bottomEnd*/)
{
    AcGePoint3d start, end;
    if (CGeLineOpr::Instance()->GetEndPt(id, start, end) != 1)
        return 0;
    comId = ZQPubFun::GetComIdFromObjId(id);
    segment.set(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y));
    return 1;
}

int CUnionLineInfo::UnionImp(const CUnionLineInfo& other)
{
    if (&other == this)
        return 0;
    const AcGePoint2d origin = m_segment.startPoint();
    const AcGeVector2d axis = m_segment.endPoint() - origin;
    const double len = axis.length();
    if (len <= kNoLength)
        return 0;
    const AcGeVector2d dir = axis / len;

    // The four ends with their elevations; this record's first, so that a
    // tie keeps its own end.
    struct End {
        AcGePoint2d pt;
        double top, bottom;
    };
    const End ends[4] = {
        {m_segment.startPoint(), m_topStart, m_bottomStart},
        {m_segment.endPoint(), m_topEnd, m_bottomEnd},
        {other.m_segment.startPoint(), other.m_topStart, other.m_bottomStart},
        {other.m_segment.endPoint(), other.m_topEnd, other.m_bottomEnd},
    };
    int lo = 0, hi = 1;
    double tLo = 0.0, tHi = len;
    for (int i = 2; i < 4; ++i) {
        const double t = dir.dotProduct(ends[i].pt - origin);
        if (t < tLo) {
            tLo = t;
            lo = i;
        }
        if (t > tHi) {
            tHi = t;
            hi = i;
        }
    }
    m_segment.set(ends[lo].pt, ends[hi].pt);
    m_topStart = ends[lo].top;
    m_bottomStart = ends[lo].bottom;
    m_topEnd = ends[hi].top;
    m_bottomEnd = ends[hi].bottom;
    m_ids.append(other.m_ids);
    return 1;
}

int CUnionLineInfo::Read(const AcDbObjectId& id)
{
    double topStart = 0.0, topEnd = 0.0, bottomStart = 0.0, bottomEnd = 0.0;
    AcGePoint3d start, end;
    if (CGeLineOpr::Instance()->GetEndPt(id, start, end) == 1) {
        BGOpr::GetDingBGAtPoint(id, start, topStart);
        BGOpr::GetDingBGAtPoint(id, end, topEnd);
        BGOpr::GetDiBGAtPoint(id, start, bottomStart);
        BGOpr::GetDiBGAtPoint(id, end, bottomEnd);
    }
    AcGeLineSeg2d segment;
    int comId = -1;
    if (GetLineInfo(id, segment, comId, topStart, topEnd, bottomStart, bottomEnd) != 1)
        return 0;
    m_ids.removeAll();
    m_ids.append(id);
    m_segment = segment;
    m_comId = comId;
    m_topStart = topStart;
    m_topEnd = topEnd;
    m_bottomStart = bottomStart;
    m_bottomEnd = bottomEnd;
    return 1;
}

int CUnionLineInfo::CanUnionWith(const CUnionLineInfo& other, double tol) const
{
    if (&other == this || m_comId != other.m_comId)
        return 0;
    const AcGeLineSeg2d& a = m_segment;
    const AcGeLineSeg2d& b = other.m_segment;
    const double lenA = a.length(), lenB = b.length();
    if (!(lenA > tol) || !(lenB > tol))
        return 0;
    if (DistToCarrier(a, b.startPoint()) > tol || DistToCarrier(a, b.endPoint()) > tol ||
        DistToCarrier(b, a.startPoint()) > tol || DistToCarrier(b, a.endPoint()) > tol)
        return 0;
    // Stretch of b along a, a running from 0 to lenA.
    const AcGeVector2d dir = (a.endPoint() - a.startPoint()) / lenA;
    const double t0 = dir.dotProduct(b.startPoint() - a.startPoint());
    const double t1 = dir.dotProduct(b.endPoint() - a.startPoint());
    if (std::max(t0, t1) < -tol || std::min(t0, t1) > lenA + tol)
        return 0;
    return IsSameType(other) && other.IsSameType(*this) ? 1 : 0;
}

} // namespace GJCls
