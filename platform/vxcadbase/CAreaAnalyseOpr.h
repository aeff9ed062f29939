// Region finding on a set of borders: the closed areas that straight and
// arc borders form on a plan, and the closed region around a point.
//
// The steps (Build):
// 1. screen the borders (non-finite and absurd coordinates rejected, null
//    borders skipped) and move them to coordinates near a local origin;
// 2. node them with the tolerance: crossings, T joints, overlaps and ends
//    within the tolerance of another border or end become common nodes
//    (gaps up to the tolerance close); coinciding pieces of overlapping or
//    duplicated borders become one edge that carries the attributes of the
//    first input in list order (its geometry is chosen without regard to
//    order: straight before arc, flatter arc before rounder);
// 3. prune dangling chains and cut edges (bridges), which bound nothing;
// 4. trace the faces of the planar graph (edges sorted around each node by
//    tangent, then curvature; exact orientation for straight edges);
// 5. nest the connected components: islands belong to the smallest face
//    around them.
//
// Results, in drawing coordinates:
// - every bounded face as a simple counter-clockwise ring (the Reverse(1)
//   orientation); the unbounded outer face is never returned; a face
//   with islands is returned as its outer ring, its islands (clockwise)
//   separately when asked for. Where a face's boundary touches itself at a
//   point (a column touching a wall at a corner) the touching part is an
//   island too, so every ring is simple;
// - each border of a ring lies on one input border and carries that
//   border's attach object, Tag1 and Tag2 (for merged overlaps, the first
//   input's); consecutive pieces of one input border are joined again
//   where the node between them lies on it;
// - the faces come sorted by their lowest-left vertex, each ring starting
//   there, so the result does not depend on the order or direction of the
//   input borders (only which input's attributes a merged overlap keeps).
//
// Tolerance: ends snap to ends and bodies within it; borders that merely
// pass within it of each other, away from their ends, are not joined.
//
// The operator owns a copy of the input and the arrangement built from it;
// it answers any number of point queries after one Build.
#pragma once

#include "GePrecision.h"
#include "CGeArea.h"
#include "CGeBorder.h"

#include <memory>
#include <string>

class CBoundIntersect;

class CAreaAnalyseOpr {
public:
    static constexpr double kDefaultTol = GePrecision::kPointTol;

    struct Report {
        int inputCount = 0;
        int rejectedCount = 0; // not finite or out of range: skipped
        int nullCount = 0;     // zero length: skipped
        int prunedEdges = 0;   // dangling and cut edges removed
        int faceCount = 0;
        int componentCount = 0;
        int droppedFaces = 0;  // rings that came out degenerate: not returned
        bool nodingConverged = true; // false: the noder's passes ran out while it still changed
        // Ends that meet nothing within the tolerance (open gaps, free ends
        // of dangling walls), lowest-left first, at elevation 0.
        AcGePoint3dArray openEnds;
        std::string message; // empty when all input was usable
    };

    explicit CAreaAnalyseOpr(double tol = kDefaultTol);
    ~CAreaAnalyseOpr();
    CAreaAnalyseOpr(const CAreaAnalyseOpr&) = delete;
    CAreaAnalyseOpr& operator=(const CAreaAnalyseOpr&) = delete;

    // Snapping and joining tolerance in drawing units (at least 1e-9).
    void SetTol(double tol);
    double GetTol() const { return m_tol; }
    // Join consecutive pieces of one input border in the returned rings
    // (default true).
    void SetJoinPieces(bool join) { m_joinPieces = join; }
    // Outlines of solid bodies (walls, columns, openings): a point inside
    // one of them lies in no region. Kept as a copy.
    void SetBodies(const CArray<CGeArea>& bodies);

    // Builds the arrangement of the borders. 1 on success (also when no
    // face closes), 0 on internal failure (see GetReport().message).
    int Build(const CArray<CGeBorder>& borders);

    int GetAreaCount() const;
    // Every bounded face, counter-clockwise. Returns the number appended.
    int GetAreas(CArray<CGeArea>& areas) const&;
    // The same, moved out of a finder that is done with them: it holds no
    // areas afterwards (std::move(finder).GetAreas(areas)).
    int GetAreas(CArray<CGeArea>& areas) &&;
    // The same, with the islands of each face (clockwise), one list per
    // area in the same order.
    int GetAreas(CArray<CGeArea>& areas, CArray<CGeAreaArray>& islands) const;
    // The closed region around pt: its outer ring (counter-clockwise) and
    // the outer rings of the islands inside it (clockwise). 0 when pt lies
    // in the unbounded face, within the tolerance of a border, or inside a
    // body given to SetBodies.
    int GetBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands) const;

    const Report& GetReport() const { return m_report; }

    // One-shot forms.
    static int AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, double tol = kDefaultTol);
    static int GetBoundAreaUnBreak(const AcGePoint3d& pt, const CArray<CGeBorder>& borders, CGeArea& outer,
                                   CArray<CGeArea>& islands, double tol = kDefaultTol);

private:
    struct Impl;

    double m_tol = kDefaultTol;
    bool m_joinPieces = true;
    CArray<CGeArea> m_bodies;
    std::unique_ptr<CBoundIntersect> m_bodyIndex; // box index over m_bodies
    Report m_report;
    std::unique_ptr<Impl> m_impl;
};
