// Implementation of the host geometry value types.
#include "AcGeLineSeg2d.h"
#include "AcGeMatrix3d.h"
#include "AcGePlane.h"
#include "AcGePoint2d.h"
#include "AcGePoint3d.h"
#include "AcGeTol.h"
#include "AcGeVector2d.h"
#include "AcGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

AcGeTol AcGeContext::gTol;

const AcGeVector2d AcGeVector2d::kIdentity(0, 0);
const AcGeVector2d AcGeVector2d::kXAxis(1, 0);
const AcGeVector2d AcGeVector2d::kYAxis(0, 1);
const AcGePoint2d AcGePoint2d::kOrigin(0, 0);
const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0);
const AcGeVector3d AcGeVector3d::kXAxis(1, 0, 0);
const AcGeVector3d AcGeVector3d::kYAxis(0, 1, 0);
const AcGeVector3d AcGeVector3d::kZAxis(0, 0, 1);
const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);
const AcGeMatrix3d AcGeMatrix3d::kIdentity;
const AcGePlane AcGePlane::kXYPlane;

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

} // namespace

// ---- AcGeVector2d ----

double AcGeVector2d::angle() const
{
    double a = std::atan2(y, x);
    if (a < 0)
        a += kTwoPi;
    return a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const
{
    return std::atan2(std::fabs(crossProduct(v)), dotProduct(v));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const
{
    AcGeVector2d n(*this);
    return n.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol)
{
    const double len = length();
    if (len > tol.equalVector()) {
        x /= len;
        y /= len;
    }
    return *this;
}

AcGeVector2d& AcGeVector2d::rotateBy(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    const double nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return *this;
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    const double la = length(), lb = v.length();
    if (la <= tol.equalVector() || lb <= tol.equalVector())
        return false;
    return std::fabs(crossProduct(v)) / (la * lb) <= tol.equalVector();
}

// ---- AcGeVector3d ----

double AcGeVector3d::angleTo(const AcGeVector3d& v) const
{
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const
{
    const AcGeVector3d c = crossProduct(v);
    double a = std::atan2(c.length(), dotProduct(v));
    if (c.dotProduct(reference) < 0)
        a = kTwoPi - a;
    if (a >= kTwoPi)
        a -= kTwoPi;
    return a;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const
{
    AcGeVector3d n(*this);
    return n.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol)
{
    const double len = length();
    if (len > tol.equalVector())
        *this /= len;
    return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const
{
    if (std::fabs(x) > 1e-12 || std::fabs(y) > 1e-12)
        return AcGeVector3d(-y, x, 0);
    return AcGeVector3d(0, -z, y);
}

AcGeVector3d& AcGeVector3d::rotateBy(double a, const AcGeVector3d& axis)
{
    return transformBy(AcGeMatrix3d::rotation(a, axis));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return *this = m.apply(*this); }

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    const double la = length(), lb = v.length();
    if (la <= tol.equalVector() || lb <= tol.equalVector())
        return false;
    return crossProduct(v).length() / (la * lb) <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return isParallelTo(v, tol) && dotProduct(v) > 0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    const double la = length(), lb = v.length();
    if (la <= tol.equalVector() || lb <= tol.equalVector())
        return false;
    return std::fabs(dotProduct(v)) / (la * lb) <= tol.equalVector();
}

// ---- AcGePoint3d ----

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pt) { *this = plane.evalPoint(pt); }

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return *this = m.apply(*this); }

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const
{
    return *this - plane.normal() * plane.signedDistanceTo(*this);
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& dir) const
{
    AcGePoint3d r;
    if (plane.intersectLine(*this, dir, r))
        return r;
    return *this;
}

// ---- AcGeMatrix3d ----

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            entry[i][j] = (i == j) ? 1.0 : 0.0;
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v)
{
    AcGeMatrix3d m;
    m.entry[0][3] = v.x;
    m.entry[1][3] = v.y;
    m.entry[2][3] = v.z;
    return m;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double a, const AcGeVector3d& axisIn, const AcGePoint3d& c)
{
    const AcGeVector3d k = axisIn.normal();
    const double cs = std::cos(a), sn = std::sin(a), t = 1 - cs;
    AcGeMatrix3d r;
    r.entry[0][0] = t * k.x * k.x + cs;
    r.entry[0][1] = t * k.x * k.y - sn * k.z;
    r.entry[0][2] = t * k.x * k.z + sn * k.y;
    r.entry[1][0] = t * k.x * k.y + sn * k.z;
    r.entry[1][1] = t * k.y * k.y + cs;
    r.entry[1][2] = t * k.y * k.z - sn * k.x;
    r.entry[2][0] = t * k.x * k.z - sn * k.y;
    r.entry[2][1] = t * k.y * k.z + sn * k.x;
    r.entry[2][2] = t * k.z * k.z + cs;
    return translation(c.asVector()) * r * translation(-c.asVector());
}

AcGeMatrix3d AcGeMatrix3d::scaling(double f, const AcGePoint3d& c)
{
    AcGeMatrix3d s;
    s.entry[0][0] = s.entry[1][1] = s.entry[2][2] = f;
    return translation(c.asVector()) * s * translation(-c.asVector());
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& p, const AcGeVector3d& nIn)
{
    const AcGeVector3d n = nIn.normal();
    AcGeMatrix3d m;
    const double nv[3] = {n.x, n.y, n.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.entry[i][j] = (i == j ? 1.0 : 0.0) - 2 * nv[i] * nv[j];
    return translation(p.asVector()) * m * translation(-p.asVector());
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& o) const
{
    AcGeMatrix3d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += entry[i][k] * o.entry[k][j];
            r.entry[i][j] = s;
        }
    return r;
}

double AcGeMatrix3d::det() const
{
    const auto& e = entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    // Affine inverse: invert the 3x3 linear part, then the translation.
    const auto& e = entry;
    const double d = det();
    AcGeMatrix3d r;
    if (std::fabs(d) < 1e-300)
        return r;
    r.entry[0][0] = (e[1][1] * e[2][2] - e[1][2] * e[2][1]) / d;
    r.entry[0][1] = (e[0][2] * e[2][1] - e[0][1] * e[2][2]) / d;
    r.entry[0][2] = (e[0][1] * e[1][2] - e[0][2] * e[1][1]) / d;
    r.entry[1][0] = (e[1][2] * e[2][0] - e[1][0] * e[2][2]) / d;
    r.entry[1][1] = (e[0][0] * e[2][2] - e[0][2] * e[2][0]) / d;
    r.entry[1][2] = (e[0][2] * e[1][0] - e[0][0] * e[1][2]) / d;
    r.entry[2][0] = (e[1][0] * e[2][1] - e[1][1] * e[2][0]) / d;
    r.entry[2][1] = (e[0][1] * e[2][0] - e[0][0] * e[2][1]) / d;
    r.entry[2][2] = (e[0][0] * e[1][1] - e[0][1] * e[1][0]) / d;
    for (int i = 0; i < 3; ++i)
        r.entry[i][3] = -(r.entry[i][0] * e[0][3] + r.entry[i][1] * e[1][3] + r.entry[i][2] * e[2][3]);
    return r;
}

double AcGeMatrix3d::scale() const { return std::cbrt(std::fabs(det())); }

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector())
                return false;
    return true;
}

AcGePoint3d AcGeMatrix3d::apply(const AcGePoint3d& p) const
{
    const auto& e = entry;
    return AcGePoint3d(e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
                       e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
                       e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]);
}

AcGeVector3d AcGeMatrix3d::apply(const AcGeVector3d& v) const
{
    const auto& e = entry;
    return AcGeVector3d(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
                        e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

// ---- AcGePlane ----

AcGePlane::AcGePlane() { makeAxes(); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : m_origin(origin)
{
    if (normal.isZeroLength()) {
        m_valid = false;
    } else {
        m_normal = normal.normal();
    }
    makeAxes();
}

AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) : m_origin(p1)
{
    const AcGeVector3d n = (p2 - p1).crossProduct(p3 - p1);
    const double scale = std::max((p2 - p1).length() * (p3 - p1).length(), 1e-300);
    if (n.length() / scale <= 1e-12) {
        m_valid = false;
    } else {
        m_normal = n.normal();
    }
    makeAxes();
}

void AcGePlane::makeAxes()
{
    // Arbitrary-axis rule: u follows the world x axis projected into the
    // plane unless the plane is nearly perpendicular to it.
    AcGeVector3d ref = std::fabs(m_normal.x) < 0.9 ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    m_u = (ref - m_normal * ref.dotProduct(m_normal)).normal();
    m_v = m_normal.crossProduct(m_u).normal();
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const
{
    origin = m_origin;
    u = m_u;
    v = m_v;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const { return (p - m_origin).dotProduct(m_normal); }

double AcGePlane::distanceTo(const AcGePoint3d& p) const { return std::fabs(signedDistanceTo(p)); }

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const { return distanceTo(p) <= tol.equalPoint(); }

bool AcGePlane::isParallelTo(const AcGePlane& o, const AcGeTol& tol) const
{
    return m_normal.crossProduct(o.m_normal).length() <= tol.equalVector();
}

bool AcGePlane::isCoplanarTo(const AcGePlane& o, const AcGeTol& tol) const
{
    return isParallelTo(o, tol) && isOn(o.m_origin, tol);
}

bool AcGePlane::elevationAt(double x, double y, double& z) const
{
    AcGePoint3d r;
    if (!intersectLine(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r))
        return false;
    z = r.z;
    return true;
}

bool AcGePlane::intersectLine(const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& result) const
{
    const double denom = dir.dotProduct(m_normal);
    if (std::fabs(denom) <= 1e-12 * std::max(dir.length(), 1e-300))
        return false;
    const double t = (m_origin - p).dotProduct(m_normal) / denom;
    result = p + dir * t;
    return true;
}

AcGePoint2d AcGePlane::paramOf(const AcGePoint3d& p) const
{
    const AcGeVector3d d = p - m_origin;
    return AcGePoint2d(d.dotProduct(m_u), d.dotProduct(m_v));
}

AcGePoint3d AcGePlane::evalPoint(const AcGePoint2d& uv) const { return m_origin + m_u * uv.x + m_v * uv.y; }

// ---- AcGeLineSeg2d ----

AcGePoint2d AcGeLineSeg2d::closestPointTo(const AcGePoint2d& p) const
{
    const AcGeVector2d d = m_end - m_start;
    const double l2 = d.lengthSqrd();
    if (l2 <= 0)
        return m_start;
    const double t = std::clamp((p - m_start).dotProduct(d) / l2, 0.0, 1.0);
    return m_start + d * t;
}

bool AcGeLineSeg2d::intersectWith(const AcGeLineSeg2d& o, AcGePoint2d& result, const AcGeTol& tol) const
{
    const AcGeVector2d r = m_end - m_start, s = o.m_end - o.m_start;
    const double denom = r.crossProduct(s);
    if (std::fabs(denom) <= 1e-15 * std::max(r.lengthSqrd() * s.lengthSqrd(), 1e-300))
        return false;
    const AcGeVector2d qp = o.m_start - m_start;
    const double t = qp.crossProduct(s) / denom;
    const double u = qp.crossProduct(r) / denom;
    const double et = tol.equalPoint() / std::max(r.length(), 1e-300);
    const double eu = tol.equalPoint() / std::max(s.length(), 1e-300);
    if (t < -et || t > 1 + et || u < -eu || u > 1 + eu)
        return false;
    result = m_start + r * t;
    return true;
}
