#include "CGeoPlan.h"

#include "GePrecision.h"

#include <algorithm>
#include <cmath>

namespace VxCls::geo {

int CGeoPlan::InitData(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    const AcGeVector3d n = (p1 - p0).crossProduct(p2 - p0);
    const double len = n.length();
    // Relative to the spans, so that large coordinates do not read as a plane.
    const double scale = (p1 - p0).length() * (p2 - p0).length();
    if (!(len > 0.0) || !(scale > 0.0) || len <= GePrecision::kRelCross * scale) {
        m_valid = false;
        return 0;
    }
    m_normal = n / len;
    m_valid = true;
    return 1;
}

int CGeoPlan::GetAngle(double& angle) const
{
    if (!m_valid)
        return 0;
    // The angle between the planes is the angle between their normals,
    // folded to 0..pi/2.
    angle = std::acos(std::clamp(std::fabs(m_normal.z), 0.0, 1.0));
    return 1;
}

} // namespace VxCls::geo
