// The kernel's edge operator: borders of objects, and the operations on
// lists of borders that the room and finish searches run before and after
// the region finder.
//
// Borders of objects:
// - CreateBorder(id) is the object's own border, attached to the id:
//   a wall (any trimmable entity) gives its centre line with its thickness
//   in Tag1, a beam its axis with its width in Tag1 (whole units, truncated
//   toward zero); a line finish or an insulation layer gives its base line
//   (Tag1 0); a host line, arc or one-segment polyline (also the
//   one-segment outline entities) gives its segment. Everything else gives
//   a null border.
// - CreateBorder(id, list) appends the object's outline borders, each
//   attached to the id, Tag1 and Tag2 0: a wall's actual sides and the caps
//   of its closed ends; the outline segments of columns, beams, openings,
//   slabs and every other entity with a bound; the segments of lines, arcs
//   and polylines. Null segments are left out.
//
// Overlap rules (Merge, Subtract): two borders overlap where one lies on
// the other's carrier (line, or circle) within the tolerance T: its begin,
// middle and end lie within T of the carrier. The covered stretch is
// measured along the receiving border; stretches shorter than T are noise
// and cut nothing, unless they cover the whole border within T. Pieces left
// shorter than T are dropped. Every piece keeps the direction, the attach
// object and both tags of the border it came from. Where overlapping
// borders compete, the first input wins (the earlier list, or the earlier
// border of one list).
//
// The operator keeps no state; Instance() gives the one object.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#include <map>

class AcDbDatabase;
class AcDbPolyline;

class CGeLineOpr {
public:
    static CGeLineOpr* Instance();

    // Tag1 of a width: whole units, truncated toward zero (240.0 and
    // 240.9 give 240; a width that is a hair under a whole number, as
    // 239.9999999 from arithmetic, counts as that number). Negative or
    // non-finite widths give 0.
    static std::int64_t WidthTag(double width);

    // ---- borders of objects ------------------------------------------------

    CGeBorder CreateBorder(const AcDbObjectId& id) const;
    // Appends; returns the number of borders appended.
    int CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders) const;
    // Start and end point of a line entity, a host curve or a line finish.
    // 1 when read; 0 leaves both untouched.
    int GetEndPt(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end) const;

    // ---- overlap subtraction and union --------------------------------------

    // a less the stretches that lie on borders of b. The result replaces
    // nothing: it is returned, in a's order (each border's pieces in order
    // along it).
    CArray<CGeBorder> Merge(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, double tol) const;
    // One list made free of overlaps: each border less the stretches that
    // lie on borders before it. The list covers what it covered before,
    // each stretch once, held by the earliest border lying there.
    CArray<CGeBorder> Merge(const CArray<CGeBorder>& a, double tol) const;
    // cand less its overlap with cutter; the pieces are appended. 1 when
    // they overlap (something was cut off), 0 when not (cand itself is
    // appended as the one piece).
    int Subtract(const CGeBorder& cand, const CGeBorder& cutter, CArray<CGeBorder>& pieces,
                 double tol = GePrecision::kPointTol) const;

    // ---- parallel tests ------------------------------------------------------

    // Lines: directions within ang radians, either sense. Arcs: concentric
    // within tol. A line and an arc, or a null border, are never parallel.
    bool IsParallel(const CGeBorder& a, const CGeBorder& b, double ang, double tol = GePrecision::kPointTol) const;
    // By chord direction (begin to end), either sense, lines and arcs alike.
    bool IsParallelByPts(const CGeBorder& a, const CGeBorder& b, double ang) const;

    // ---- outline clean-up ----------------------------------------------------

    // Removes spikes in place: an edge followed by one running back along
    // it (zero width, within 1e-3) is cut back to where the path turns
    // away again; repeated vertices left by that go too. Straight and arc
    // edges alike. Returns the number of spikes removed.
    int DealSharpCorner(AcDbPolyline& pl) const;
    // Resolves self-intersections by the positive winding rule
    // (vxgeo::GeWindingCleaner): the region is where the outline winds as
    // it does as a whole (the sense of its signed area; counter-clockwise
    // when that is zero); inverted loops, which a crossing makes, are no
    // part of it. A legal outline is its own one piece, as it is.
    // All-pieces form: appends every piece of the region as its own ring,
    // in the input's orientation, the largest first, and the holes it
    // encloses (other orientation) to holes when given; returns the number
    // of pieces (0 when no closed region is left).
    int DealWithSelfIntersect(const CGeArea& area, CArray<CGeArea>& pieces, CArray<CGeArea>* holes = nullptr) const;
    // In-place forms, for callers that hold one ring: the largest piece is
    // kept; leftOut, when given, receives the number of other pieces, which
    // were not kept, so a caller can say so. 1 when the outline is (or was
    // made) simple, 0 when no closed region is left (unchanged then).
    int DealWithSelfIntersect(CGeArea& area, int* leftOut = nullptr) const;
    int DealWithSelfIntersect(AcDbPolyline& pl, int* leftOut = nullptr) const;
    // A point strictly inside the outline (for a polyline: taken as closed).
    bool GetPtOnArea(const CGeArea& area, AcGePoint3d& pt) const;
    bool GetPtOnArea(const AcDbPolyline& pl, AcGePoint3d& pt) const;

    // ---- joining -------------------------------------------------------------

    // Joins a group's borders (one host): overlapping pieces are merged
    // (the first keeps the stretch), then pieces continuing one another on
    // one line or circle, an end within tol of an end, become one border
    // (attach object and tags of the first piece in list order). out is
    // replaced. Returns the number of borders in out.
    int JoinEntOfSametype(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out, double tol = GePrecision::kPointTol) const;
    // Joins a chain across columns. chain: borders in order, from which the
    // borders lying in columns were taken out; poles: those borders. Two
    // consecutive chain borders (the last and the first too, when the
    // chain closes) with the same non-null attach object on one track
    // (collinear, or one circle turning the same way), whose gap is bridged
    // by column borders end to end or is below tol, become one border from
    // the first's begin to the second's end. Column borders bridging any
    // other gap are put back into it, oriented along the chain; column
    // borders that bridge nothing go back after the border they touch (at
    // the end when they touch none). Column borders consumed by a join are
    // dropped. out is replaced. Returns the number of borders in out.
    int JoinEntWithSameAttach(const CArray<CGeBorder>& chain, const CArray<CGeBorder>& poles,
                              CArray<CGeBorder>& out, double tol = GePrecision::kPointTol) const;

    // ---- crossings and cuts -----------------------------------------------------

    // Appends the points where a border of borders meets a border of
    // crossing: bounded crossings, touches within tol (an end within tol of
    // the other border) and the ends of collinear overlaps. Pairs come from a
    // box-overlap index (each box widened by tol), never from testing every
    // pair. Points are appended border by border of borders, in order along
    // it; a point met twice (at a joint of two crossing borders) is listed
    // twice. Returns the number appended.
    int GetBorderInsectPt(const CArray<CGeBorder>& borders, const CArray<CGeBorder>& crossing,
                          AcGePoint3dArray& pts, double tol = GePrecision::kPointTol) const;
    // Cuts border where it crosses or touches the outlines of polylines (each
    // taken closed when it is closed or has three vertices or more). mode 1:
    // every piece, in order along the border, so the pieces cover it; any
    // other mode: only the pieces whose middle lies outside every closed
    // outline. A border no outline meets is its own one piece. Pieces keep
    // the border's attach object and tags. Appended; returns the number of
    // pieces appended.
    int SplitBorderByPoly(const CGeBorder& border, const AcArray<AcDbPolyline*>& polylines,
                          CArray<CGeBorder>& out, int mode = 1, double tol = GePrecision::kPointTol) const;

    // ---- entities by id --------------------------------------------------------

    // Length of an entity: the perimeter of an area finish's or any other
    // closed outline, the length of a line entity's base line, of a line, an
    // arc or an open polyline. 0 when it gives none.
    double GetLenth(const AcDbObjectId& id) const;
    // Area enclosed by the entity's closed outline (VxFun::GetArea), in square
    // drawing units; 0 when it has none.
    double GetArea(const AcDbObjectId& id) const;

    // ---- candidates ----------------------------------------------------------

    // For every border index (each one a key, also without neighbours), the
    // indexes of the other borders whose boxes, widened by pad, overlap its
    // own, in increasing order. map is replaced. Returns the number of keys.
    int GetBorderInPerhaps(const CArray<CGeBorder>& borders, std::map<int, AcArray<int>>& map,
                           double pad = GePrecision::kPointTol) const;

    // ---- temporary edges ------------------------------------------------------
    // The outline of an entity (its bound, or a host polyline) exploded
    // into one line or arc per edge, in the outline's edge order (the
    // closing edge last), added to the entity's drawing on its layer; the
    // ids are appended to ids. They are temporaries: the caller erases them.
    // Returns the number of edges made (0 when there is no outline).
    int ExplodeToLineAndArc(const AcDbObjectId& id, AcArray<AcDbObjectId>& ids) const;
    // One line or arc entity per border, in order, added to db on layer
    // (empty: the default layer); ids appended. All or none: when one
    // cannot be added, those added are erased and 0 is returned; else the
    // number added.
    int AddBorderEntities(AcDbDatabase* db, const CArray<CGeBorder>& borders, const CString& layer,
                          AcArray<AcDbObjectId>& ids) const;

private:
    CGeLineOpr() = default;
};
