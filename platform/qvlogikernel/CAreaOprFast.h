// The kernel's region operations on plans: the closed region around a
// picked point, all closed areas of a set of borders, the outlines of a
// group of objects, and the intersection and splitting of outlines.
//
// The region finding itself is the geometry library's (CAreaAnalyseOpr:
// noding with a tolerance, dangling edges pruned, faces traced); this class
// feeds it from the drawing and applies the kernel's rules:
// - the unbounded outer face is never an area;
// - areas come counter-clockwise (the Reverse(1) orientation), each border
//   carrying the attach object and both tags of the input border it lies
//   on (the first input's where inputs overlap);
// - a face with islands comes back as its outer ring (AnalyseAreas); the
//   islands come apart, clockwise (GetBoundAreaUnBreak);
// - a point inside the body of a wall, column or opening whose borders are
//   among the input lies in no region.
//
// mode arguments: 0 is the only mode; other values are read as 0.
// Results are int: non-zero for success. "Nothing closes" is a success
// with no area; 0 means an internal failure or unusable input.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

class AcDbPolyline;

class CAreaOprFast {
public:
    static constexpr double kDefaultTol = GePrecision::kPointTol;

    // The closed region holding pt among the borders (split or not; they
    // are noded here with tol), and the outer outlines of the islands
    // inside it. outer and islands are replaced. 1 when found; 0 when pt
    // lies in no bounded region, on a border (within tol), or inside the
    // body of a wall, column or opening that some border is attached to.
    static int GetBoundAreaUnBreak(const AcGePoint3d& pt, const CArray<CGeBorder>& borders, CGeArea& outer,
                                   CArray<CGeArea>& islands, double tol = kDefaultTol);

    // Every bounded area the borders form (areas is appended to), noded
    // with a tolerance of 1.0. 1 on success, also when none closes.
    static int AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int mode = 0);
    // The same on the segments of one polyline (which may overlap itself).
    static int AnalyseAreas(const AcDbPolyline& pl, CArray<CGeArea>& areas, int mode = 0);

    // The outer outlines of the union of the objects' bodies, one per
    // connected block (holes dropped), counter-clockwise, borders attached
    // to their objects. Objects without a body are skipped.
    static int AnalyseAreas_Large(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int mode = 0);
    // The same for the blocks that the borders enclose.
    static int AnalyseAreas_Large(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int mode = 0);

    // The pieces of a ∩ b (arcs exact), counter-clockwise, appended; where
    // the outlines share an edge a's border is kept. With the holes form,
    // holes of the pieces (clockwise) go to holes. 1 on success (also when
    // they do not meet), 0 for an unusable outline.
    static int IntersectArea(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& pieces);
    static int IntersectArea(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& pieces, CArray<CGeArea>& holes);

    // Cuts a slab's outline by the outer-wall outline entities (closed
    // outlines or single segments): the pieces of the slab between them,
    // counter-clockwise, appended. 1 when cut into pieces; 0 when the slab
    // has no outline, nothing is left, or a piece would keep a hole (an
    // outline wholly inside the slab): the caller then takes the slab's
    // own outline, so no area is counted twice.
    static int SplitArea(const AcDbObjectId& slab, const AcDbObjectIdArray& outlines, CArray<CGeArea>& pieces);
};
