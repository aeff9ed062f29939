#include "VxAcEntFiling.h"

#include "vxcadbase/GePrecision.h"
#include "acdb/AcDbJsonFiler.h"
#include "acdb/AcGiWorldDraw.h"
#include "vxacentdata/OdBGData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace vxacent {

void WriteBorder(AcDbJsonOutFiler& filer, const char* key, const CGeBorder& border)
{
    nlohmann::json j;
    AcDbJsonOutFiler f(j);
    f.writePoint3d("begin", border.GetBeginPt());
    f.writePoint3d("end", border.GetEndPt());
    f.writeDouble("bulge", border.GetBulge());
    if (!border.GetAttachObj().isNull())
        f.writeId("attach", border.GetAttachObj());
    if (border.GetTag1() != 0)
        f.writeInt("tag1", border.GetTag1());
    if (border.GetTag2() != 0)
        f.writeInt("tag2", border.GetTag2());
    filer.writeJson(key, j);
}

CGeBorder ReadBorder(const AcDbJsonInFiler& filer, const char* key)
{
    const AcDbJsonInFiler f(filer.readJson(key), filer.database(), filer.placeOf(key));
    CGeBorder b(f.readPoint3d("begin"), f.readPoint3d("end"), f.readDouble("bulge"));
    if (f.has("attach"))
        b.SetAttachObj(f.readId("attach"));
    b.SetTag1(f.readInt("tag1", 0));
    b.SetTag2(f.readInt("tag2", 0));
    return b;
}

void WritePolyline(AcDbJsonOutFiler& filer, const char* key, const AcDbPolyline& pl)
{
    nlohmann::json verts = nlohmann::json::array();
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0.0, sw = 0.0, ew = 0.0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, bulge);
        pl.getWidthsAt(i, sw, ew);
        nlohmann::json v = nlohmann::json::array({p.x, p.y});
        if (bulge != 0.0 || sw != 0.0 || ew != 0.0)
            v.push_back(bulge);
        if (sw != 0.0 || ew != 0.0) {
            v.push_back(sw);
            v.push_back(ew);
        }
        verts.push_back(v);
    }
    nlohmann::json j = nlohmann::json::object();
    j["vertices"] = verts;
    j["closed"] = pl.isClosed();
    if (pl.elevation() != 0.0)
        j["elevation"] = pl.elevation();
    filer.writeJson(key, j);
}

void ReadPolyline(const AcDbJsonInFiler& filer, const char* key, AcDbPolyline& pl)
{
    const AcDbJsonInFiler f(filer.readJson(key), filer.database(), filer.placeOf(key));
    const nlohmann::json& verts = f.readJson("vertices");
    if (!verts.is_array())
        f.fail("vertices", "expected a list of vertices [x, y(, bulge(, startWidth, endWidth))]");
    AcDbPolyline loaded;
    for (size_t i = 0; i < verts.size(); ++i) {
        const std::string at = f.placeOf("vertices") + "/" + std::to_string(i);
        const nlohmann::json& v = verts[i];
        if (!v.is_array() || (v.size() != 2 && v.size() != 3 && v.size() != 5))
            throw AcDbFileError(at, "expected [x, y], [x, y, bulge] or [x, y, bulge, startWidth, endWidth]");
        double n[5] = {0, 0, 0, 0, 0};
        for (size_t k = 0; k < v.size(); ++k) {
            if (!v[k].is_number() || !std::isfinite(v[k].get<double>()))
                throw AcDbFileError(at, "expected finite numbers");
            n[k] = v[k].get<double>();
        }
        if (n[3] < 0 || n[4] < 0)
            throw AcDbFileError(at, "widths must not be negative");
        loaded.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(n[0], n[1]), n[2], n[3], n[4]);
    }
    loaded.setClosed(f.readBool("closed"));
    loaded.setElevation(f.readDouble("elevation", 0.0));
    pl.copyGeometryFrom(loaded);
}

void WriteRecord(AcDbJsonOutFiler& filer, const char* key, const OdBGData& record)
{
    nlohmann::json j;
    AcDbJsonOutFiler f(j);
    record.OutFields(f);
    filer.writeJson(key, j);
}

void ReadRecord(const AcDbJsonInFiler& filer, const char* key, OdBGData& record)
{
    const AcDbJsonInFiler f(filer.readJson(key), filer.database(), filer.placeOf(key));
    const CString cls = f.readString("class");
    const CString expected(record.GetRuntimeClass()->m_lpszClassName);
    if (cls != expected)
        f.fail("class", "expected an elevation record of class " + expected.ToUtf8() + ", found " + cls.ToUtf8());
    record.InFields(f);
}

void CopyPolyline(const AcDbPolyline& src, AcDbPolyline& dst) { dst.copyGeometryFrom(src); }

void PolylinePoints(const AcDbPolyline& pl, std::vector<AcGePoint3d>& pts, std::vector<double>& bulges)
{
    pts.clear();
    bulges.clear();
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint3d p;
        double b = 0.0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, b);
        pts.push_back(p);
        bulges.push_back(b);
    }
}

void DrawPolyline(AcGiWorldDraw& draw, const AcDbPolyline& pl, bool filled)
{
    std::vector<AcGePoint3d> pts;
    std::vector<double> bulges;
    PolylinePoints(pl, pts, bulges);
    if (pts.size() < 2)
        return;
    draw.polyline(pts, bulges, pl.isClosed(), filled && pl.isClosed());
}

void DrawBorder(AcGiWorldDraw& draw, const CGeBorder& border)
{
    draw.polyline({border.GetBeginPt(), border.GetEndPt()}, {border.GetBulge(), 0.0}, false, false);
}

bool AddExtents(const AcDbPolyline& pl, AcDbExtents& ext)
{
    AcDbExtents e;
    if (pl.numVerts() == 0 || pl.getGeomExtents(e) != Acad::eOk)
        return false;
    ext.addExt(e);
    return true;
}

void TransformPolyline(AcDbPolyline& pl, const AcGeMatrix3d& m) { pl.transformBy(m); }

AcGePoint3d LabelPoint(const AcDbPolyline& pl)
{
    const unsigned int n = pl.numVerts();
    if (n == 0)
        return AcGePoint3d(0, 0, 0);
    double a = 0.0, cx = 0.0, cy = 0.0, sx = 0.0, sy = 0.0;
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d p, q;
        pl.getPointAt(i, p);
        pl.getPointAt((i + 1) % n, q);
        const double c = p.x * q.y - q.x * p.y;
        a += c;
        cx += (p.x + q.x) * c;
        cy += (p.y + q.y) * c;
        sx += p.x;
        sy += p.y;
    }
    if (std::fabs(a) > GePrecision::kMinTol)
        return AcGePoint3d(cx / (3.0 * a), cy / (3.0 * a), pl.elevation());
    return AcGePoint3d(sx / n, sy / n, pl.elevation());
}

void AppendVertex(AcDbPolyline& pl, const AcGePoint3d& pt, double bulge)
{
    pl.addVertexAt(pl.numVerts(), AcGePoint2d(pt.x, pt.y), bulge);
}

int StoreOutline(AcDbPolyline& stored, const AcDbPolyline& outline)
{
    if (outline.numVerts() < 2)
        return 0;
    stored.copyGeometryFrom(outline);
    return 1;
}

int CopyStoredOutline(const AcDbPolyline& stored, AcDbPolyline& outline)
{
    if (stored.numVerts() == 0)
        return 0;
    outline.copyGeometryFrom(stored);
    return 1;
}

Acad::ErrorStatus OutlineExtents(const AcDbPolyline& stored, AcDbExtents& extents, const AcDbPolyline* beside)
{
    AcDbExtents e;
    if (!AddExtents(stored, e))
        return Acad::eNotApplicable;
    if (beside)
        AddExtents(*beside, e);
    extents = e;
    return Acad::eOk;
}

} // namespace vxacent
