// Column shape recognition.
//
// CJudgePole classifies the outline of a column by the sequence of its
// corner angles and, for the recognised non-rectangular shapes, derives the
// axes of the column's legs with their widths. The region search around a
// picked point leaves a run of columns unbridged when one of them has an
// unrecognised shape; the room search among walls and columns uses the
// clipped leg axes as the column's centre-line borders.
//
// Corner angles: entry i of an outline's angle list is the turn, in whole
// degrees (0 up to 359), from the end direction of edge i-1 to the begin
// direction of edge i, measured about the outline's plane normal. Whatever
// the orientation of the ring, a convex right-angled corner measures 90 and
// a reflex one 270.
//
// Tags: while the axes are found, tag2 of each outline edge holds 1 (a side
// edge) or 2 (a leg end). Every axis is a new straight border (no attach
// object, tag2 0) whose tag1 holds the width of its leg: the length of the
// leg-end edge, rounded. A joining border of two parallel legs carries the
// distance between the column faces on either side of it.
//
// Stateless: make one on the stack for each use. Nothing is printed; the
// outline is never changed.
#pragma once

#include "mfc/CArray.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

class CJudgePole {
public:
    // Shape codes. 7 is never produced.
    enum EPoleShape {
        EPoleShape_Convex = 0,
        EPoleShape_T = 1,
        EPoleShape_L = 2,
        EPoleShape_Cross = 3,
        EPoleShape_F = 4,
        EPoleShape_U = 5,
        EPoleShape_Z = 6,
        EPoleShape_Unused = 7,
        EPoleShape_Unknown = 8,
    };

    CJudgePole() = default;
    virtual ~CJudgePole();

    // The shape code of the outline.
    int JudgePoleShape(const CGeArea& outline) const;
    // Appends the leg axes clipped to the outline, then removes duplicates
    // over the whole of axes. 0 (nothing appended) for the codes 0, 7 and 8;
    // otherwise 1, possibly with nothing appended.
    int GetPoleAxisBorders(const CGeArea& outline, CArray<CGeBorder>& axes) const;

    // ---- the steps, usable on their own --------------------------------------

    // Shape code: 0 when no corner is reflex, 8 when a corner is neither 90
    // nor 270, else the first pattern that matches (8 when none does).
    int MatchPoleShape(const CGeArea& outline) const;
    // The corner angle list (replaces angles).
    void GetCornerAngles(const CGeArea& outline, CArray<int>& angles) const;
    // Appends the angle pattern of code (nothing for 0, 7, 8); returns the
    // number of angles appended.
    int GetPoleAnglePattern(int code, CArray<int>& pattern) const;
    // 1 when the angle list reads as the pattern from some start, backwards
    // or forwards (so a mirror image matches too).
    int IsAnglesMatchPattern(const CArray<int>& pattern, const CArray<int>& angles) const;
    // 1 when pattern[k] == angles[(start -/+ k) mod n] for every k.
    int IsAnglesMatchAt(const CArray<int>& pattern, const CArray<int>& angles, int start, int backwards) const;
    // Fills edges with the outline's edges, tag2 1 for sides and 2 for leg
    // ends (earlier tag2 values are replaced). Always 1.
    int TagLegEndBorders(const CGeArea& outline, CArray<CGeBorder>& edges) const;
    // Tags the edges and appends the leg axes: extended to one another for 3
    // to 9 legs, with a joining border for two parallel legs. Returns the
    // number of borders appended.
    int GetLegAxes(const CGeArea& outline, CArray<CGeBorder>& edges, CArray<CGeBorder>& axes) const;
    // |p2 - p1| times the sine of the angle from p2 - p1 to the border's
    // direction at half its length, about +Z: the distance of p2 from the
    // line through p1 along the border, positive when p2 lies to the right.
    double GetCrossDist(const AcGePoint3d& p1, const AcGePoint3d& p2, CGeBorder border) const;

private:
    // Width for the joining border of two parallel legs: the distance between
    // the nearest outline edges parallel to it on its left and on its right.
    long long GetJoinWidth(const CArray<CGeBorder>& edges, const CGeBorder& join) const;
};
