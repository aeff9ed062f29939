#include "CDrawPLine.h"

#include "VxFunObject.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "acad/adscodes.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxcadbase/CGeBorder.h"
#include "vxcadbase/GePrecision.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kSamePointTol = GePrecision::kExactTol;

void Say(const wchar_t* text) { AcEdCommandLineLog::instance().append(text); }

bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kSamePointTol;
}

CGeBorder Segment(const AcGePoint3d& a, const AcGePoint3d& b, double bulge)
{
    return CGeBorder(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0), bulge);
}

} // namespace

CDrawPLine::CDrawPLine(int kind, int flags) : m_kind(kind), m_flags(flags) {}

CDrawPLine::~CDrawPLine()
{
    if (!m_taken && !m_id.isNull())
        VxFun::ent::Erase(m_id);
}

bool CDrawPLine::CrossesEarlier(const AcGePoint3d& from, const AcGePoint3d& to, double bulge, int skipFirst) const
{
    // The new segment starts where the last one ends: that one (and, for a
    // closing segment, the first one too) touches it by construction and is
    // only tested for running back over it.
    const CGeBorder fresh = Segment(from, to, bulge);
    const int n = m_points.length();
    for (int i = 0; i + 1 < n; ++i) {
        const CGeBorder earlier = Segment(m_points[i], m_points[i + 1], m_bulges[i]);
        const bool adjacent = i == n - 2 || (skipFirst && i == 0);
        AcGePoint3dArray pts;
        earlier.IntersectWith(fresh, pts, kSamePointTol);
        int crossings = 0;
        for (const AcGePoint3d& p : pts) {
            const bool sharedEnd = (i == n - 2 && SamePoint(p, from)) || (skipFirst && i == 0 && SamePoint(p, to));
            if (!sharedEnd)
                ++crossings;
        }
        if (crossings > 0)
            return true;
        if (adjacent && !fresh.IsArc() && !earlier.IsArc()) {
            // Doubling back along the previous segment overlaps it.
            const AcGeVector3d a = earlier.GetDirectVct();
            const AcGeVector3d b = fresh.GetDirectVct();
            const double cross = a.x * b.y - a.y * b.x;
            const double dot = a.x * b.x + a.y * b.y;
            if (std::fabs(cross) <= GePrecision::kSameAngle * a.length() * b.length() && dot < 0.0)
                return true;
        }
    }
    return false;
}

int CDrawPLine::DoLxDraw()
{
    AcEdInputService& input = AcEdInputService::instance();
    m_points.setLogicalLength(0);
    m_bulges.setLogicalLength(0);
    m_closed = false;
    double nextBulge = 0.0;
    for (;;) {
        AcGePoint3d pt;
        int status;
        if (m_points.isEmpty()) {
            status = input.getPoint(L"\n 请输入起点:", nullptr, pt);
        } else {
            input.initGet(0, L"C U B");
            const AcGePoint3d last = m_points.last();
            status = input.getPoint(L"\n 请输入下一点[闭合(C)/放弃(U)/凸度(B)]<回车结束>:", &last, pt);
        }
        if (status == RTCAN || status == RTERROR)
            return 0;
        if (status == RTNONE) {
            if (m_points.length() < 2)
                return 0;
            break;
        }
        if (status == RTKWORD) {
            const CString kw = input.lastKeyword();
            if (kw == L"U") {
                if (!m_points.isEmpty()) {
                    m_points.removeLast();
                    m_bulges.removeLast();
                }
                if (!m_bulges.isEmpty())
                    m_bulges.last() = 0.0;
                nextBulge = 0.0;
            } else if (kw == L"B") {
                double b = 0.0;
                const int st = input.getReal(L"\n 请输入凸度<0>:", b);
                if (st == RTCAN || st == RTERROR)
                    return 0;
                nextBulge = st == RTNORM ? b : 0.0;
            } else if (kw == L"C") {
                if (m_points.length() < 3) {
                    Say(L"\n 至少需要三个点才能闭合!");
                    continue;
                }
                if (!m_canInterSelf && CrossesEarlier(m_points.last(), m_points.first(), nextBulge, 1)) {
                    Say(L"\n 线段不能自相交!");
                    continue;
                }
                m_bulges.last() = nextBulge;
                m_closed = true;
                break;
            }
            continue;
        }
        if (!m_points.isEmpty()) {
            if (SamePoint(pt, m_points.last())) {
                Say(L"\n 与上一点重合!");
                continue;
            }
            if (!m_canInterSelf && CrossesEarlier(m_points.last(), pt, nextBulge, 0)) {
                Say(L"\n 线段不能自相交!");
                continue;
            }
            m_bulges.last() = nextBulge;
        }
        m_points.append(pt);
        m_bulges.append(0.0);
        nextBulge = 0.0;
    }

    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    auto pl = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < m_points.length(); ++i)
        pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(m_points[i].x, m_points[i].y), m_bulges[i]);
    pl->setClosed(m_closed);
    pl->setElevation(m_points.first().z);
    AcDbObjectId id;
    if (db->appendToModelSpace(pl.get(), id) != Acad::eOk)
        return 0;
    pl.release()->close();
    m_id = id;
    m_taken = false;
    return 1;
}

int CDrawPLine::GetZxId(AcDbObjectId& id, int take)
{
    if (m_id.isNull() || !VxFun::ent::IsObjectValid(m_id))
        return 0;
    id = m_id;
    if (take)
        m_taken = true;
    return 1;
}
