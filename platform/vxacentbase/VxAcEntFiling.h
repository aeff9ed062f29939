// Helpers shared by the entity classes of this library (not a public
// interface of the suite): filing of borders, outlines and elevation records,
// and the outline geometry that several classes draw and transform.
#pragma once

#include "acdb/AcDbExtents.h"
#include "acdb/AcDbPolyline.h"
#include "vxcadbase/CGeBorder.h"

#include <vector>

class AcDbJsonInFiler;
class AcDbJsonOutFiler;
class AcGiWorldDraw;
class OdBGData;

namespace vxacent {

// A border as {"begin", "end", "bulge", "attach", "tag1", "tag2"}.
void WriteBorder(AcDbJsonOutFiler& filer, const char* key, const CGeBorder& border);
CGeBorder ReadBorder(const AcDbJsonInFiler& filer, const char* key);

// An outline as {"vertices": [[x, y(, bulge(, sw, ew))]...], "closed", "elevation"}.
void WritePolyline(AcDbJsonOutFiler& filer, const char* key, const AcDbPolyline& pl);
void ReadPolyline(const AcDbJsonInFiler& filer, const char* key, AcDbPolyline& pl);

// An elevation record under key; reading checks that the filed class is the
// record's own class.
void WriteRecord(AcDbJsonOutFiler& filer, const char* key, const OdBGData& record);
void ReadRecord(const AcDbJsonInFiler& filer, const char* key, OdBGData& record);

// Copies the geometry of src into dst (vertices, bulges, widths, closed flag,
// elevation).
void CopyPolyline(const AcDbPolyline& src, AcDbPolyline& dst);
// The vertices of a polyline as 3D points at its elevation, with bulges.
void PolylinePoints(const AcDbPolyline& pl, std::vector<AcGePoint3d>& pts, std::vector<double>& bulges);
void DrawPolyline(AcGiWorldDraw& draw, const AcDbPolyline& pl, bool filled);
void DrawBorder(AcGiWorldDraw& draw, const CGeBorder& border);
// Extents added to ext (arcs included); false for an empty polyline.
bool AddExtents(const AcDbPolyline& pl, AcDbExtents& ext);
void TransformPolyline(AcDbPolyline& pl, const AcGeMatrix3d& m);
// A point for the label: the area centroid of the vertex polygon, or the
// middle of the vertices when the polygon has no area.
AcGePoint3d LabelPoint(const AcDbPolyline& pl);
// Appends a border's geometry as a polyline vertex (its begin, its bulge).
void AppendVertex(AcDbPolyline& pl, const AcGePoint3d& pt, double bulge);

// The stored outline of an entity (the bound of an area finish, an outline
// host or an opening). Storing copies the geometry of outline; 0, with the
// stored outline untouched, for fewer than two vertices.
int StoreOutline(AcDbPolyline& stored, const AcDbPolyline& outline);
// Copies the stored outline into outline; 0, with outline untouched, when
// none is stored.
int CopyStoredOutline(const AcDbPolyline& stored, AcDbPolyline& outline);
// The extents of the stored outline, with those of beside added when it has
// vertices; eNotApplicable, with extents untouched, when none is stored.
Acad::ErrorStatus OutlineExtents(const AcDbPolyline& stored, AcDbExtents& extents,
                                 const AcDbPolyline* beside = nullptr);

} // namespace vxacent
