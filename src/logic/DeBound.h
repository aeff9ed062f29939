// The closed region around a picked point among a set of boundary objects.
//
// CDeBound turns walls, columns, openings, beams, lines and arcs into
// borders that remember their object (the attach object), ranks borders
// that lie on one another by the component type of their object, splits
// them at their crossings and asks the kernel's region finder for the
// outline around the point and the closed outlines inside it (islands).
// When nothing closes it asks the user for a larger joining tolerance on
// the command line and searches once more.
//
// On a region found it offers two more steps: straightening at columns
// (the column faces that an outline follows between two wall faces are
// replaced by the wall faces extended) and offsetting (every border along
// a wall moves by half the wall's thickness, so that a region on the inner
// wall faces becomes the region on the wall centre lines).
//
// Border groups, strongest first (where borders of two groups lie on one
// another, the stronger one keeps the stretch):
//   A  component types 201, 203, 302, 303, 308, 317
//   B  every other component type (202, 204, 304, 305, 307, ...)
//   C  no component: the object is not a wall, column or opening, does not
//      open, or its component id is -1 (beams, lines, arcs)
//
// One object serves one search: construct, SetIncludePole, SetIds once per
// object kind, FindBound; then StraightenAtColumns and OffsetOneArea or
// OffsetArea on the results as the caller needs. The tolerance raised by
// the user's answer stays raised.
//
// Ownership: the object owns its id list and border list (values only; it
// never holds an entity open between calls). Results are 1 (or the region
// finder's non-zero result) for success, 0 for failure; every public
// operation catches exceptions, prints the unit's stamp and gives 0.
#pragma once

#include "common/DePrecision.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

class CDeBound {
public:
    // One run of column or opening borders of an outline: the first and the
    // last position, counted from the outline's first wall border and not
    // wrapped (a run passing the end of the list has positions at or above
    // the list's length).
    struct SRange {
        int begin = 0;
        int end = 0;
    };

    CDeBound();
    virtual ~CDeBound();

    // include 0: columns among the objects give no borders (default 1).
    void SetIncludePole(int include) { m_includePole = include; }
    // Joining tolerance of the search in drawing units (default 1.0).
    void SetTol(double tol) { m_tol = tol; }
    double GetTol() const { return m_tol; }
    // Appends the ids that lie on shown storeys (entities of hidden storeys
    // are dropped, so no region takes another storey's host).
    void SetIds(const AcArray<AcDbObjectId>& ids);
    const AcArray<AcDbObjectId>& GetIds() const { return m_ids; }
    // The borders built by the last search (MakeBorders).
    const CArray<CGeBorder>& GetBorders() const { return m_borders; }

    // Builds the borders and searches. Found: collinear borders of the
    // outline and of every island are joined; the result is non-zero.
    // Nothing found: the message box asks whether to try a larger
    // tolerance, then the tolerance prompt runs (see the unit) and one
    // more search with the new tolerance gives the result. 0 when not
    // found, declined or cancelled. outer and islands are replaced.
    int FindBound(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands);
    // The search and the joins on the borders already built, with the
    // current tolerance; never asks.
    int FindBoundOnce(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands);

    // Replaces the column and opening faces that the outline follows
    // between two wall faces by the wall faces extended (or one link
    // inside the column between parallel walls). The area is left
    // counter-clockwise (Reverse(1)) whatever happens; 1 when it was
    // replaced by the straightened outline, 0 otherwise.
    int StraightenAtColumns(CGeArea& area);

    // Offsets a copy of the area. Mode 0: borders along a wall move outward
    // by half its thickness (inner faces to centre lines of a room outline);
    // mode 1: inward by half (for islands); mode 2: out is the area itself.
    // The moved outline is cleaned by the positive winding rule: the
    // largest piece of the region goes to out, every other piece (a waist
    // narrower than its walls splits it) is appended to rest; a hole that
    // an outward move closes round a bay is covered by its piece. 0 (out
    // and rest untouched) when the offset gives no piece.
    int OffsetArea(CGeArea area, int mode, CGeArea& out, CArray<CGeArea>& rest);
    // OffsetArea on a copy; on success the area becomes the largest piece,
    // and when there were others their number is said (ReportPiecesLeftOut).
    int OffsetOneArea(CGeArea& area, int mode);
    // Says on the command line that an outline came apart in pieces of
    // which only the largest is made: "房间轮廓偏移后分成多块，只保留了最大的
    // 一块，另有N块未生成。" (N = count). Nothing when count is 0.
    static void ReportPiecesLeftOut(int count);

    // ---- the steps, usable on their own --------------------------------------

    // Replaces the border list by the borders of the objects, each attached
    // to its object: a wall's sides, its caps or, at a joined end, half
    // caps from an untrimmed side to the centre line; an opening's outline;
    // a column's outline unless columns are excluded; any other object's
    // outline borders. Returns the number of borders.
    int MakeBorders();
    // Grouping, tolerance correction, priority merge, splitting and the
    // region finder on the border list (no joins, no question).
    int FindBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands);
    // The group of a border's attach object: 0 A, 1 B, 2 C.
    static int GetBorderGroup(const AcDbObjectId& obj);
    // Joins consecutive borders of the outline with the same attach object
    // (or both without one) that run on one track (straight and parallel by
    // their ends within 0.087 rad, or arcs of one circle). An outline of two
    // borders or fewer, and an outline the joins would leave with two or
    // fewer, keeps its borders. 1 when borders were joined, else 0.
    static int MergeCollinearBorders(CGeArea& area);
    // One run of column or opening borders between the wall borders prev
    // and next (changed in place on success); run becomes its replacement
    // (empty, or one link). 1 when straightened; nothing changes on 0.
    int StraightenRun(CGeBorder& prev, CArray<CGeBorder>& run, CGeBorder& next);
    // Parallel walls on either side of a block of columns: one link, which
    // must lie inside the block within tol, joins them. Nothing changes
    // unless the result is 1.
    int BridgeParallelWalls(const CGeArea& block, CGeBorder& prev, CGeBorder& next, CArray<CGeBorder>& run,
                            double tol);
    // A link square to from at pt (pt on from within 1.0) to other extended
    // beyond its end (side 2: link from the crossing X to pt) or before its
    // begin (side 1: link from pt to X); X is the crossing nearer to pt of a
    // probe 100.0 long along from's left normal, extended both ways. 1 with
    // link and x set; 0 when pt is off from or the probe crosses other's
    // extension not at all or more than twice.
    static int MakePerpendicularLink(const CGeBorder& from, const AcGePoint3d& pt, int side,
                                     const CGeBorder& other, CGeBorder& link, AcGePoint3d& x);

private:
    // Walls among the objects give their sides, caps and half caps.
    void AppendWallBorders(const AcDbObjectId& id);
    // Openings give their outline borders.
    void AppendOpeningBorders(const AcDbObjectId& id);
    // Joins the collinear borders of the outline and of every island.
    static void MergeResults(CGeArea& outer, CArray<CGeArea>& islands);
    // Asks for a larger tolerance until one is given (1) or the user
    // cancels (0).
    int AskLargerTolerance();

    AcArray<AcDbObjectId> m_ids;
    CArray<CGeBorder> m_borders;
    int m_includePole = 1;
    double m_tol = DePrecision::kPointTol;
};
