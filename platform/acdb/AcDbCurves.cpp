// The host's line, arc and polyline entities.
#include "AcDbArc.h"
#include "AcDbJsonFiler.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcGiWorldDraw.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)
ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE")
ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, "ARC")
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")

void acdbRegisterHostClasses()
{
    AcDbLine::desc();
    AcDbArc::desc();
    AcDbPolyline::desc();
}

namespace {
constexpr double kPi = std::numbers::pi;

double normAngle(double a)
{
    a = std::fmod(a, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    return a;
}

// Adds the extreme points of the arc (center, r, ccw from a0 through sweep).
void addArcExtents(AcDbExtents& ext, const AcGePoint3d& c, double r, double a0, double sweep)
{
    ext.addPoint(AcGePoint3d(c.x + r * std::cos(a0), c.y + r * std::sin(a0), c.z));
    ext.addPoint(AcGePoint3d(c.x + r * std::cos(a0 + sweep), c.y + r * std::sin(a0 + sweep), c.z));
    for (int k = 0; k < 4; ++k) {
        const double q = k * kPi / 2;
        if (normAngle(q - a0) <= sweep)
            ext.addPoint(AcGePoint3d(c.x + r * std::cos(q), c.y + r * std::sin(q), c.z));
    }
}

// Center, radius, start angle and signed sweep of a bulge arc.
bool bulgeArc(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, AcGePoint2d& c, double& r, double& a0,
              double& sweep)
{
    const double chord = a.distanceTo(b);
    if (bulge == 0.0 || chord == 0.0)
        return false;
    sweep = 4.0 * std::atan(bulge);
    r = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
    // Signed distance from the chord's midpoint to the centre, measured to
    // the left of a->b.
    const double h = chord * (1 - bulge * bulge) / (4 * bulge);
    const AcGeVector2d d = (b - a) / chord;
    const AcGeVector2d left(-d.y, d.x);
    const AcGePoint2d m((a.x + b.x) / 2, (a.y + b.y) / 2);
    c = m + left * h;
    a0 = std::atan2(a.y - c.y, a.x - c.x);
    return true;
}
} // namespace

// ---------------------------------------------------------------- line

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_start = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_end = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& ext) const
{
    assertReadEnabled();
    ext = AcDbExtents();
    ext.addPoint(m_start);
    ext.addPoint(m_end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& m)
{
    assertWriteEnabled();
    m_start = m * m_start;
    m_end = m * m_end;
    return Acad::eOk;
}

void AcDbLine::worldDraw(AcGiWorldDraw& draw) const { draw.polyline({m_start, m_end}, {}, false, false); }

void AcDbLine::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbCurve::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("AcDbLine");
    f.writePoint3d("start", m_start);
    f.writePoint3d("end", m_end);
}

void AcDbLine::dwgInFields(const AcDbJsonInFiler& filer)
{
    AcDbCurve::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("AcDbLine");
    m_start = f.readPoint3d("start");
    m_end = f.readPoint3d("end");
}

// ---------------------------------------------------------------- arc

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c)
{
    assertWriteEnabled();
    m_center = c;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double r)
{
    assertWriteEnabled();
    if (!(r > 0))
        return Acad::eInvalidInput;
    m_radius = r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double a)
{
    assertWriteEnabled();
    m_start = a;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double a)
{
    assertWriteEnabled();
    m_end = a;
    return Acad::eOk;
}

double AcDbArc::totalAngle() const
{
    double t = normAngle(m_end - m_start);
    if (t == 0.0)
        t = 2 * kPi;
    return t;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& p) const
{
    assertReadEnabled();
    p.set(m_center.x + m_radius * std::cos(m_start), m_center.y + m_radius * std::sin(m_start), m_center.z);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& p) const
{
    assertReadEnabled();
    p.set(m_center.x + m_radius * std::cos(m_end), m_center.y + m_radius * std::sin(m_end), m_center.z);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& ext) const
{
    assertReadEnabled();
    ext = AcDbExtents();
    addArcExtents(ext, m_center, m_radius, m_start, totalAngle());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& m)
{
    assertWriteEnabled();
    AcGePoint3d s, e;
    getStartPoint(s);
    getEndPoint(e);
    const AcGePoint3d mid(m_center.x + m_radius * std::cos(m_start + totalAngle() / 2),
                          m_center.y + m_radius * std::sin(m_start + totalAngle() / 2), m_center.z);
    s = m * s;
    e = m * e;
    const AcGePoint3d mm = m * mid;
    m_center = m * m_center;
    m_radius = m_center.distanceTo(s);
    double a0 = std::atan2(s.y - m_center.y, s.x - m_center.x);
    double a1 = std::atan2(e.y - m_center.y, e.x - m_center.x);
    // A mirroring reverses the sense: keep the arc counter-clockwise.
    const double am = std::atan2(mm.y - m_center.y, mm.x - m_center.x);
    if (normAngle(am - a0) > normAngle(a1 - a0))
        std::swap(a0, a1);
    m_start = normAngle(a0);
    m_end = normAngle(a1);
    return Acad::eOk;
}

void AcDbArc::worldDraw(AcGiWorldDraw& draw) const
{
    AcGePoint3d s, e;
    getStartPoint(s);
    getEndPoint(e);
    draw.polyline({s, e}, {std::tan(totalAngle() / 4)}, false, false);
}

void AcDbArc::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbCurve::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("AcDbArc");
    f.writePoint3d("center", m_center);
    f.writeDouble("radius", m_radius);
    f.writeDouble("startAngle", m_start);
    f.writeDouble("endAngle", m_end);
}

void AcDbArc::dwgInFields(const AcDbJsonInFiler& filer)
{
    AcDbCurve::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("AcDbArc");
    m_center = f.readPoint3d("center");
    m_radius = f.readDouble("radius");
    if (!(m_radius > 0))
        f.fail("radius", "radius must be positive");
    m_start = f.readDouble("startAngle");
    m_end = f.readDouble("endAngle");
}

// ---------------------------------------------------------------- polyline

AcDbPolyline::AcDbPolyline(unsigned int numVerts) { m_verts.reserve(numVerts); }

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth)
{
    assertWriteEnabled();
    Vertex v;
    v.pt = pt;
    v.bulge = bulge;
    v.startWidth = startWidth < 0 ? 0.0 : startWidth;
    v.endWidth = endWidth < 0 ? 0.0 : endWidth;
    if (index >= m_verts.size())
        m_verts.push_back(v);
    else
        m_verts.insert(m_verts.begin() + index, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    assertWriteEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    m_verts.erase(m_verts.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const
{
    assertReadEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    pt = m_verts[index].pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const
{
    assertReadEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    pt.set(m_verts[index].pt.x, m_verts[index].pt.y, m_elevation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt)
{
    assertWriteEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    m_verts[index].pt = pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    assertReadEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    bulge = m_verts[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    assertWriteEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    m_verts[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& s, double& e) const
{
    assertReadEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    s = m_verts[index].startWidth;
    e = m_verts[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double s, double e)
{
    assertWriteEnabled();
    if (index >= m_verts.size())
        return Acad::eOutOfRange;
    if (s < 0 || e < 0)
        return Acad::eInvalidInput;
    m_verts[index].startWidth = s;
    m_verts[index].endWidth = e;
    return Acad::eOk;
}

void AcDbPolyline::setClosed(bool closed)
{
    assertWriteEnabled();
    m_closed = closed;
}

void AcDbPolyline::setElevation(double elevation)
{
    assertWriteEnabled();
    m_elevation = elevation;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int newSize)
{
    assertWriteEnabled();
    if (!reuse)
        m_verts.clear();
    else if (newSize < m_verts.size())
        m_verts.resize(newSize);
    return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const
{
    const auto n = static_cast<unsigned int>(m_verts.size());
    if (n < 2)
        return 0;
    return m_closed ? n : n - 1;
}

double AcDbPolyline::signedArea() const
{
    assertReadEnabled();
    const size_t n = m_verts.size();
    if (n < 2)
        return 0.0;
    double a = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const AcGePoint2d& p = m_verts[i].pt;
        const AcGePoint2d& q = m_verts[(i + 1) % n].pt;
        a += p.x * q.y - q.x * p.y;
    }
    a /= 2.0;
    // Each arc segment adds (or removes) its circular segment.
    const size_t segs = m_closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        const double b = m_verts[i].bulge;
        if (b == 0.0)
            continue;
        const double c = m_verts[i].pt.distanceTo(m_verts[(i + 1) % n].pt);
        const double theta = 4.0 * std::atan(std::fabs(b));
        const double r = c / (2.0 * std::sin(theta / 2.0));
        const double seg = r * r / 2.0 * (theta - std::sin(theta));
        a += b > 0 ? seg : -seg;
    }
    return a;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    area = std::fabs(signedArea());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& p) const { return getPointAt(0, p); }

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& p) const
{
    if (m_verts.empty())
        return Acad::eOutOfRange;
    return getPointAt(m_closed ? 0u : static_cast<unsigned int>(m_verts.size() - 1), p);
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& ext) const
{
    assertReadEnabled();
    ext = AcDbExtents();
    if (m_verts.empty())
        return Acad::eInvalidInput;
    const size_t n = m_verts.size();
    for (const auto& v : m_verts)
        ext.addPoint(AcGePoint3d(v.pt.x, v.pt.y, m_elevation));
    for (unsigned int i = 0; i < numSegments(); ++i) {
        AcGePoint2d c;
        double r, a0, sweep;
        if (bulgeArc(m_verts[i].pt, m_verts[(i + 1) % n].pt, m_verts[i].bulge, c, r, a0, sweep)) {
            const double start = sweep > 0 ? a0 : a0 + sweep;
            addArcExtents(ext, AcGePoint3d(c.x, c.y, m_elevation), r, normAngle(start), std::fabs(sweep));
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& m)
{
    assertWriteEnabled();
    const bool mirrored = m.det() < 0;
    for (auto& v : m_verts) {
        const AcGePoint3d p = m * AcGePoint3d(v.pt.x, v.pt.y, m_elevation);
        v.pt.set(p.x, p.y);
        if (mirrored)
            v.bulge = -v.bulge;
        v.startWidth *= m.scale();
        v.endWidth *= m.scale();
    }
    m_elevation = (m * AcGePoint3d(0, 0, m_elevation)).z;
    return Acad::eOk;
}

void AcDbPolyline::worldDraw(AcGiWorldDraw& draw) const
{
    std::vector<AcGePoint3d> pts;
    std::vector<double> bulges;
    for (const auto& v : m_verts) {
        pts.emplace_back(v.pt.x, v.pt.y, m_elevation);
        bulges.push_back(v.bulge);
    }
    draw.polyline(pts, bulges, m_closed, false);
}

void AcDbPolyline::copyGeometryFrom(const AcDbPolyline& other)
{
    assertWriteEnabled();
    other.assertReadEnabled();
    m_verts = other.m_verts;
    m_closed = other.m_closed;
    m_elevation = other.m_elevation;
}

void AcDbPolyline::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbCurve::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("AcDbPolyline");
    nlohmann::json verts = nlohmann::json::array();
    for (const auto& v : m_verts) {
        nlohmann::json jv = nlohmann::json::array({v.pt.x, v.pt.y});
        if (v.bulge != 0.0 || v.startWidth != 0.0 || v.endWidth != 0.0)
            jv.push_back(v.bulge);
        if (v.startWidth != 0.0 || v.endWidth != 0.0) {
            jv.push_back(v.startWidth);
            jv.push_back(v.endWidth);
        }
        verts.push_back(jv);
    }
    f.writeJson("vertices", verts);
    f.writeBool("closed", m_closed);
    if (m_elevation != 0.0)
        f.writeDouble("elevation", m_elevation);
}

void AcDbPolyline::dwgInFields(const AcDbJsonInFiler& filer)
{
    AcDbCurve::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("AcDbPolyline");
    const nlohmann::json& verts = f.readJson("vertices");
    if (!verts.is_array())
        f.fail("vertices", "expected a list of vertices [x, y(, bulge(, startWidth, endWidth))]");
    std::vector<Vertex> loaded;
    for (size_t i = 0; i < verts.size(); ++i) {
        const std::string at = f.placeOf("vertices") + "/" + std::to_string(i);
        const auto& jv = verts[i];
        if (!jv.is_array() || (jv.size() != 2 && jv.size() != 3 && jv.size() != 5))
            throw AcDbFileError(at, "expected [x, y], [x, y, bulge] or [x, y, bulge, startWidth, endWidth]");
        for (const auto& n : jv)
            if (!n.is_number() || !std::isfinite(n.get<double>()))
                throw AcDbFileError(at, "expected finite numbers");
        Vertex v;
        v.pt.set(jv[0].get<double>(), jv[1].get<double>());
        if (jv.size() >= 3)
            v.bulge = jv[2].get<double>();
        if (jv.size() == 5) {
            v.startWidth = jv[3].get<double>();
            v.endWidth = jv[4].get<double>();
            if (v.startWidth < 0 || v.endWidth < 0)
                throw AcDbFileError(at, "widths must not be negative");
        }
        loaded.push_back(v);
    }
    m_verts = std::move(loaded);
    m_closed = f.readBool("closed", false);
    m_elevation = f.readDouble("elevation", 0.0);
}
