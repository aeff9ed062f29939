#include "logic/JudgePole.h"

#include "common/DePrecision.h"
#include "mfc/CStringArray.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <vector>

namespace {

// Corner angles of the recognised patterns, in whole degrees, as the text
// the patterns are kept in.
const wchar_t* const kPatternText[] = {
    nullptr,                                      // 0 convex
    L"90|270|90|90|270|90|90|90",                 // 1 T
    L"90|90|90|270|90|90",                        // 2 L
    L"90|270|90|90|270|90|90|270|90|90|270|90",   // 3 cross
    L"90|90|270|90|90|270|270|90|90|90",          // 4 F
    L"90|90|90|270|270|90|90|90",                 // 5 U
    L"90|270|90|90|90|270|90|90",                 // 6 Z
    nullptr,                                      // 7 unused
    nullptr,                                      // 8 unrecognised
};
constexpr int kFirstCode = 0;
constexpr int kLastCode = 8;

// Parallel test of leg axes: directions within 0.001 rad.
constexpr double kAxisParallelAng = DePrecision::kFineParallelAngle;
constexpr double kAxisParallelTol = DePrecision::kPointTol;
// Duplicate clipped axes: ends and midpoints within 1.0.
constexpr double kAxisEqualTol = DePrecision::kPointTol;
// Legs of a recognised shape: 2, 3 or 4; from 3 up to this many the axes are
// extended to one another.
constexpr int kMaxExtendedAxes = 9;

constexpr int kTagSide = 1;
constexpr int kTagLegEnd = 2;

int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Turn from the end direction of `from` to the begin direction of `to`
// about normal, in radians in [0, 2pi).
double TurnAngle(const CGeBorder& from, const CGeBorder& to, const AcGeVector3d& normal)
{
    return from.GetVectorEnd().angleTo(to.GetVectorBegin(), normal);
}

AcGePoint3d Midpoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

} // namespace

CJudgePole::~CJudgePole() = default;

int CJudgePole::JudgePoleShape(const CGeArea& outline) const
{
    return MatchPoleShape(outline);
}

void CJudgePole::GetCornerAngles(const CGeArea& outline, CArray<int>& angles) const
{
    angles.RemoveAll();
    const int n = outline.GetCount();
    if (n == 0)
        return;
    const AcGeVector3d normal = outline.GetPlaneVct();
    for (int i = 0; i < n; ++i) {
        const double rad = TurnAngle(outline.GetBorderAt(Wrap(i - 1, n)), outline.GetBorderAt(i), normal);
        // A turn just short of a full circle is a smooth joint (two arcs of
        // one circle, a collinear vertex): it rounds to 360, which is 0.
        const long long deg = vxcommon::GetNear(rad * 180.0 / M_PI) % 360;
        angles.Add(static_cast<int>(deg));
    }
}

int CJudgePole::MatchPoleShape(const CGeArea& outline) const
{
    CArray<int> angles;
    GetCornerAngles(outline, angles);

    // No reflex corner: convex, whatever the other corners measure.
    bool anyReflex = false;
    for (INT_PTR i = 0; i < angles.GetSize(); ++i)
        anyReflex = anyReflex || angles[i] > 180;
    if (!anyReflex)
        return EPoleShape_Convex;

    for (INT_PTR i = 0; i < angles.GetSize(); ++i)
        if (angles[i] != 90 && angles[i] != 270)
            return EPoleShape_Unknown;

    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CArray<int> pattern;
        GetPoleAnglePattern(code, pattern);
        if (IsAnglesMatchPattern(pattern, angles))
            return code;
    }
    return EPoleShape_Unknown;
}

int CJudgePole::GetPoleAnglePattern(int code, CArray<int>& pattern) const
{
    if (code < kFirstCode || code > kLastCode || kPatternText[code] == nullptr)
        return 0;
    CStringArray tokens;
    vxcommon::Split(CString(kPatternText[code]), CString(L"|"), tokens);
    int added = 0;
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
        const double value = std::wcstod(tokens[i].GetString(), nullptr);
        pattern.Add(static_cast<int>(vxcommon::GetNear(value)));
        ++added;
    }
    return added;
}

int CJudgePole::IsAnglesMatchPattern(const CArray<int>& pattern, const CArray<int>& angles) const
{
    const int n = static_cast<int>(angles.GetSize());
    if (n == 0 || pattern.GetSize() != n)
        return 0;
    for (int backwards = 1; backwards >= 0; --backwards)
        for (int s = 0; s < n; ++s)
            if (IsAnglesMatchAt(pattern, angles, s, backwards))
                return 1;
    return 0;
}

int CJudgePole::IsAnglesMatchAt(const CArray<int>& pattern, const CArray<int>& angles, int start, int backwards) const
{
    const int n = static_cast<int>(angles.GetSize());
    if (n == 0 || pattern.GetSize() != n)
        return 0;
    for (int k = 0; k < n; ++k) {
        const int at = Wrap(backwards ? start - k : start + k, n);
        if (pattern[k] != angles[at])
            return 0;
    }
    return 1;
}

int CJudgePole::TagLegEndBorders(const CGeArea& outline, CArray<CGeBorder>& edges) const
{
    outline.Get(edges);
    const int n = static_cast<int>(edges.GetSize());
    for (int i = 0; i < n; ++i)
        edges[i].SetTag2(0);
    if (n == 0)
        return 1;
    const AcGeVector3d normal = outline.GetPlaneVct();

    // The two edges of a reflex corner are sides of a leg; the edges beyond
    // them are leg ends. A later corner overwrites an earlier one's tags.
    for (int i = 0; i < n; ++i) {
        const int next = Wrap(i + 1, n);
        if (TurnAngle(edges[i], edges[next], normal) > M_PI) {
            edges[i].SetTag2(kTagSide);
            edges[next].SetTag2(kTagSide);
            edges[Wrap(i - 1, n)].SetTag2(kTagLegEnd);
            edges[Wrap(i + 2, n)].SetTag2(kTagLegEnd);
        }
    }
    for (int i = 0; i < n; ++i)
        if (edges[i].GetTag2() == 0)
            edges[i].SetTag2(kTagSide);

    // Of two adjacent leg ends the shorter stays (of two equal ones the
    // first).
    for (int i = 0; i < n; ++i) {
        const int next = Wrap(i + 1, n);
        if (edges[i].GetTag2() == kTagLegEnd && edges[next].GetTag2() == kTagLegEnd) {
            if (edges[i].GetLength() > edges[next].GetLength())
                edges[i].SetTag2(kTagSide);
            else
                edges[next].SetTag2(kTagSide);
        }
    }
    return 1;
}

int CJudgePole::GetLegAxes(const CGeArea& outline, CArray<CGeBorder>& edges, CArray<CGeBorder>& axes) const
{
    TagLegEndBorders(outline, edges);
    const int n = static_cast<int>(edges.GetSize());

    // One axis per leg end: from the middle of the end to the middle of the
    // leg's base, between the far ends of the leg's two sides.
    CArray<CGeBorder> legs;
    for (int i = 0; i < n; ++i) {
        if (edges[i].GetTag2() != kTagLegEnd)
            continue;
        const AcGePoint3d base =
            Midpoint(edges[Wrap(i - 1, n)].GetBeginPt(), edges[Wrap(i + 1, n)].GetEndPt());
        CGeBorder axis(edges[i].GetPointLCent(), base);
        axis.SetTag1(vxcommon::GetNear(edges[i].GetLength()));
        legs.Add(axis);
    }

    const int m = static_cast<int>(legs.GetSize());
    const INT_PTR before = axes.GetSize();
    if (m == 2) {
        axes.Add(legs[0]);
        axes.Add(legs[1]);
        if (legs[0].IsParallelTo(legs[1], kAxisParallelAng, kAxisParallelTol)) {
            // Two parallel legs (U, Z) meet through a joining border between
            // the inner ends of their axes.
            CGeBorder join(legs[0].GetEndPt(), legs[1].GetEndPt());
            if (!join.IsNull()) {
                join.SetTag1(GetJoinWidth(edges, join));
                axes.Add(join);
            }
        }
    } else if (m >= 3 && m <= kMaxExtendedAxes) {
        // Each axis runs on to its farthest crossing with the lines of the
        // axes not parallel to it; axes already extended count as extended.
        for (int i = 0; i < m; ++i) {
            const AcGeVector3d dir = legs[i].GetVectorLCent();
            const AcGePoint3d origin = legs[i].GetBeginPt();
            std::vector<AcGePoint3d> crossings;
            for (int j = 0; j < m; ++j) {
                if (j == i || legs[i].IsParallelTo(legs[j], kAxisParallelAng, kAxisParallelTol))
                    continue;
                AcGePoint3dArray pts;
                legs[i].IntersectSides(legs[j], CGeBorder::kExtendEnd, CGeBorder::kExtendEnd, pts);
                for (int k = 0; k < pts.length(); ++k)
                    crossings.push_back(pts[k]);
            }
            if (crossings.empty())
                continue;
            auto along = [&](const AcGePoint3d& p) { return (p - origin).dotProduct(dir); };
            const auto farthest = std::max_element(crossings.begin(), crossings.end(),
                [&](const AcGePoint3d& a, const AcGePoint3d& b) { return along(a) < along(b); });
            legs[i].Extend(0, *farthest);
        }
        for (int i = 0; i < m; ++i)
            axes.Add(legs[i]);
    }
    return static_cast<int>(axes.GetSize() - before);
}

int CJudgePole::GetPoleAxisBorders(const CGeArea& outline, CArray<CGeBorder>& axes) const
{
    const int code = JudgePoleShape(outline);
    if (code == EPoleShape_Convex || code == EPoleShape_Unused || code == EPoleShape_Unknown)
        return 0;

    CArray<CGeBorder> edges, legAxes;
    GetLegAxes(outline, edges, legAxes);

    // Clip each axis to the column: its line must cross the outline exactly
    // twice (enter and leave); any other count leaves the axis out.
    for (INT_PTR i = 0; i < legAxes.GetSize(); ++i) {
        const CGeBorder& axis = legAxes[i];
        if (axis.IsNull())
            continue;
        AcGePoint3dArray pts;
        if (outline.IntersectWith(axis.GetBeginPt(), axis.GetEndPt(), pts) != 2)
            continue;
        CGeBorder clipped(axis);
        if (clipped.ResignInTrack(pts[0], pts[1]))
            axes.Add(clipped);
    }

    for (INT_PTR i = 0; i < axes.GetSize(); ++i)
        for (INT_PTR j = axes.GetSize() - 1; j > i; --j)
            if (axes[j].IsEqual(axes[i], kAxisEqualTol))
                axes.RemoveAt(j);
    return 1;
}

double CJudgePole::GetCrossDist(const AcGePoint3d& p1, const AcGePoint3d& p2, CGeBorder border) const
{
    const AcGeVector3d v = p2 - p1;
    const double len = v.length();
    if (!(len > 0.0))
        return 0.0;
    const double ang = v.angleTo(border.GetVectorLCent(), AcGeVector3d::kZAxis);
    return len * std::sin(ang);
}

long long CJudgePole::GetJoinWidth(const CArray<CGeBorder>& edges, const CGeBorder& join) const
{
    // A mode-0 floor is moved by half this width off the joining border; the
    // faces the joining border runs between are where it must land.
    const AcGePoint3d mid = join.GetPointLCent();
    const AcGeVector3d dir = join.GetVectorLCent();
    const double lo = 0.0, hi = join.GetLength();
    double right = std::numeric_limits<double>::infinity();
    double left = std::numeric_limits<double>::infinity();
    for (INT_PTR i = 0; i < edges.GetSize(); ++i) {
        const CGeBorder& e = edges[i];
        if (!e.IsParallelTo(join, kAxisParallelAng, kAxisParallelTol))
            continue;
        // Only a face beside the joining border flanks it.
        const double a = (e.GetBeginPt() - join.GetBeginPt()).dotProduct(dir);
        const double b = (e.GetEndPt() - join.GetBeginPt()).dotProduct(dir);
        if (std::max(a, b) <= lo || std::min(a, b) >= hi)
            continue;
        const double d = GetCrossDist(mid, e.GetPointLCent(), join);
        if (d > CGeBorder::kNullTol)
            right = std::min(right, d);
        else if (d < -CGeBorder::kNullTol)
            left = std::min(left, -d);
    }
    if (std::isinf(left) && std::isinf(right))
        return 0;
    if (std::isinf(left))
        left = right;
    if (std::isinf(right))
        right = left;
    return vxcommon::GetNear(left + right);
}
