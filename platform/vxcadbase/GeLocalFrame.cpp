#include "GeLocalFrame.h"

#include <algorithm>
#include <cmath>

namespace vxgeo {

GeLocalFrame::Screen GeLocalFrame::ScreenBorder(const CGeBorder& b)
{
    GeCurve c;
    return ScreenCurve(b, c);
}

GeLocalFrame::Screen GeLocalFrame::ScreenCurve(const CGeBorder& b, GeCurve& c)
{
    const AcGePoint3d& p = b.GetBeginPt();
    const AcGePoint3d& q = b.GetEndPt();
    // Not finite or beyond the range (NaN fails every comparison).
    for (double x : {p.x, p.y, q.x, q.y})
        if (!(std::fabs(x) <= kMaxCoord))
            return Screen::kRejected;
    // Beyond this a short chord stands for a huge, nearly closed circle.
    if (!(std::fabs(b.GetBulge()) <= kMaxBulge))
        return Screen::kRejected;
    c = GeCurve(AcGePoint2d(p.x, p.y), AcGePoint2d(q.x, q.y), b.GetBulge());
    if (!(c.ChordLength() > kNullLength))
        return Screen::kNull;
    // An arc reaching absurdly far (a bulge near infinity turns a short
    // chord into a huge circle) is garbage too. So is one whose centre lies
    // beyond the range (a tiny bulge on a long chord): its points are placed
    // from the centre, which a double holds too coarsely there, so its
    // pieces would no longer lie on it.
    if (c.arc) {
        double x0, y0, x1, y1;
        c.Extents(x0, y0, x1, y1);
        if (!(std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}) <= kMaxCoord))
            return Screen::kRejected;
        if (!(std::max(std::fabs(c.center.x), std::fabs(c.center.y)) <= kMaxCoord))
            return Screen::kRejected;
    }
    return Screen::kUsable;
}

GeLocalFrame::GeLocalFrame(const CArray<CGeBorder>& borders)
{
    m_screen.reserve(static_cast<size_t>(borders.GetSize()));
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    GeCurve c;
    for (const CGeBorder& b : borders) {
        const Screen s = ScreenCurve(b, c);
        m_screen.push_back(s);
        if (s == Screen::kRejected) {
            ++m_rejected;
            continue;
        }
        if (s == Screen::kNull) {
            ++m_null;
            continue;
        }
        double x0, y0, x1, y1;
        c.Extents(x0, y0, x1, y1); // the border's own curve
        if (!any) {
            minX = x0, minY = y0, maxX = x1, maxY = y1;
            any = true;
        } else {
            minX = std::min(minX, x0);
            minY = std::min(minY, y0);
            maxX = std::max(maxX, x1);
            maxY = std::max(maxY, y1);
        }
    }
    if (any)
        m_origin.set((minX + maxX) / 2.0, (minY + maxY) / 2.0);
}

std::string GeLocalFrame::Describe() const
{
    std::string s;
    if (m_rejected > 0)
        s += std::to_string(m_rejected) +
             " border(s) set aside: a coordinate or bulge not finite or beyond the range the geometry serves";
    if (m_null > 0) {
        if (!s.empty())
            s += "; ";
        s += std::to_string(m_null) + " border(s) set aside: no length";
    }
    return s;
}

GeCurve GeLocalFrame::LocalCurve(const CGeBorder& b) const
{
    return GeCurve(ToLocal(b.GetBeginPt()), ToLocal(b.GetEndPt()), b.GetBulge());
}

CGeBorder GeLocalFrame::GlobalBorder(const GeCurve& c, const CGeBorder& src) const
{
    CGeBorder b = src;
    PlaceGlobal(b, c);
    return b;
}

void GeLocalFrame::PlaceGlobal(CGeBorder& b, const GeCurve& c) const
{
    const double z = b.GetBeginPt().z;
    b.Set(ToGlobal(c.p0, z), ToGlobal(c.p1, z), c.arc ? c.bulge : 0.0);
}

} // namespace vxgeo
