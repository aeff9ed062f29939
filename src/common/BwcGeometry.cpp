#include "BwcGeometry.h"

#include "DePrecision.h"
#include "DePubFun.h"
#include "Stamped.h"
#include "TVxAcDbOpenAcTion.h"
#include "WithOpen.h"

#include "acdb/AcDbPolyline.h"
#include "projectdb/ComponentsContainer.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxPrint.h"
#include "vxzqgjdata/GjParamZs.h"

#include <climits>
#include <cwctype>

namespace DePubFun {

namespace {

// The unit named in open-failure reports.
constexpr const wchar_t* kUnit = L".\\DePubFun";

// Distance below which an end of a face piece counts as an end of the layer.
constexpr double kEndTol = DePrecision::kPointTol;

// The leading whole number of a thickness text: optional blanks, an
// optional sign, then digits; what follows them (a decimal part included)
// is ignored. False when there are no digits, so that a missing or
// non-numeric thickness is told apart from a thickness of 0.
bool ParseLeadingInt(const CString& text, double& value)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
        negative = s[i++] == L'-';
    long long n = 0;
    size_t digits = 0;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i, ++digits)
        if (n <= INT_MAX) // saturate: an absurd thickness must not overflow
            n = n * 10 + (s[i] - L'0');
    if (digits == 0)
        return false;
    if (n > INT_MAX)
        n = INT_MAX;
    value = static_cast<double>(negative ? -n : n);
    return true;
}

double Dist2d(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y));
}

// Moves the end of f that corresponds to the end of the face piece lying
// at the layer's end layerEnd onto target: begin when the piece begins
// there, else its end when it ends there.
void ReachLayerEnd(const CGeBorder& piece, const AcGePoint3d& layerEnd, const AcGePoint3d& target, CGeBorder& f)
{
    if (Dist2d(layerEnd, piece.GetBeginPt()) < kEndTol)
        f.Extend(1, target);
    else if (Dist2d(layerEnd, piece.GetEndPt()) < kEndTol)
        f.Extend(0, target);
}

} // namespace

int UpdateBwcWidthFromCom(const AcDbObjectId& id)
{
    int comId = -1;
    if (!GetComIdOfEnt(id, comId))
        return 0;
    CString text;
    double width = 0.0;
    // A component without a readable thickness must not wipe the layer's
    // width: its outer edge would collapse onto the face.
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strHd, text) ||
        !ParseLeadingInt(text, width))
        return 0;

    TVxAcDbOpenAcTion<CVxAcBwc> guard;
    CVxAcBwc* bwc = nullptr;
    if (guard.Open(bwc, id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    bwc->setWidth(width);
    // Starting from the stored points, a base line that cannot be offset
    // keeps its outer edge where it was.
    AcGePoint3d start = bwc->GetStartPointOfWbx();
    AcGePoint3d end = bwc->GetEndPointOfWbx();
    bwc->GetCalOffPt(start, end);
    bwc->SetStartPointOfWbx(start);
    bwc->SetEndPointOfWbx(end);
    return 1;
}

int ExtendBwcOuterToBorder(CGeBorder border, const AcDbObjectId& id, CGeBorder& out)
{
    double width = 0.0;
    CGeBorder base;
    AcGePoint3d outerStart, outerEnd;
    double outerBulge = 0.0;
    {
        TVxAcDbOpenAcTion<CVxAcBwc> guard;
        CVxAcBwc* bwc = nullptr;
        if (guard.Open(bwc, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        width = bwc->GetWidth();
        base = bwc->GetBorder();
        outerStart = bwc->GetStartPointOfWbx();
        outerEnd = bwc->GetEndPointOfWbx();
        outerBulge = bwc->GetBugleOfWbx();
    }

    // The side to move to: from the base towards the outer edge's middle as
    // the edge lies now, trimmed or not.
    const CGeBorder outer(outerStart, outerEnd, outerBulge);
    const AcGePoint3d outerMiddle = outer.GetPointLCent();
    const AcGeVector3d side = outerMiddle - base.GetClosestPoint(outerMiddle, 0);

    CGeBorder f = border;
    f.MoveByZoom(side, width);
    ReachLayerEnd(border, base.GetBeginPt(), outerStart, f);
    ReachLayerEnd(border, base.GetEndPt(), outerEnd, f);
    out = f;
    return 1;
}

int GetOneLineGeometry(const AcDbObjectId& id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge)
{
    return Stamped(L"\n FILE:DePubFun 13/3/2008 16:31", [&] {
        if (!id.isValid() || id.isNull())
            return 0;
        return WithOpen<CVxAcOneLineEnt>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcOneLineEnt& line) {
            begin = line.GetBeginPoint();
            end = line.GetEndPoint();
            bulge = line.GetBulge();
            return 1;
        });
    });
}

int GetBwcWbx(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end, double& bulge)
{
    return Stamped(L"\n FILE:DePubFun 14/3/2008 10:37", [&] {
        if (!id.isValid())
            return 0;
        return WithOpen<CVxAcBwc>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcBwc& bwc) {
            start = bwc.GetStartPointOfWbx();
            end = bwc.GetEndPointOfWbx();
            bulge = bwc.GetBugleOfWbx();
            return 1;
        });
    });
}

int GetBwcWbxBorder(const AcDbObjectId& id, CGeBorder& out)
{
    AcGePoint3d start, end;
    double bulge = 0.0;
    const int result = GetBwcWbx(id, start, end, bulge);
    out = result ? CGeBorder(start, end, bulge) : CGeBorder();
    return result;
}

int GetBwcBorderAndWidth(const AcDbObjectId& id, CGeBorder& border, double& width, AcGeVector3d& outward)
{
    return WithOpen<CVxAcBwc>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcBwc& bwc) {
        border = bwc.GetBorder();
        width = bwc.GetWidth();
        outward = bwc.GetVectorOut();
        return 1;
    });
}

int GetBwcOutline(const AcDbObjectId& id, double ext, AcDbPolyline* poly)
{
    if (!poly)
        return 0;
    CGeBorder base;
    double width = 0.0;
    AcGeVector3d outward;
    if (!GetBwcBorderAndWidth(id, base, width, outward))
        return 0;

    AcGePoint3d newEnd;
    if (!base.Extend(ext, 1, newEnd) || !base.Extend(ext, 0, newEnd))
        return 0;
    CGeBorder outer = base;
    if (!outer.MoveByZoom(outward, width))
        return 0;

    const auto at = [](const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); };
    unsigned int n = poly->numVerts();
    poly->addVertexAt(n++, at(base.GetBeginPt()), base.GetBulge());
    poly->addVertexAt(n++, at(base.GetEndPt()), 0.0);
    // The outer edge is run backwards, so its bulge turns the other way.
    poly->addVertexAt(n++, at(outer.GetEndPt()), -outer.GetBulge());
    poly->addVertexAt(n++, at(outer.GetBeginPt()), 0.0);
    poly->setClosed(true);
    return 1;
}

int ResetBwcWbx(const AcDbObjectId& id)
{
    TVxAcDbOpenAcTion<CVxAcBwc> guard;
    CVxAcBwc* bwc = nullptr;
    if (guard.Open(bwc, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    const CGeBorder base = bwc->GetBorder();
    if (base.IsNull())
        return 0;
    CGeBorder outer = base;
    if (!outer.MoveByZoom(bwc->GetVectorOut(), bwc->GetWidth()))
        return 0;
    if (bwc->upgradeOpen() != Acad::eOk)
        return 0;
    bwc->SetTrimStart(0);
    bwc->SetTrimEnd(0);
    bwc->SetStartPointOfWbx(outer.GetBeginPt());
    bwc->SetEndPointOfWbx(outer.GetEndPt());
    bwc->SetBugleOfWbx(outer.GetBulge());
    return 1;
}

int GetOneLineWidth(const AcDbObjectId& id, double& width)
{
    return Stamped(L"\n FILE:DePubFun 14/3/2008 10:44", [&] {
        if (!id.isValid())
            return 0;
        return WithOpen<CVxAcOneLineEnt>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcOneLineEnt& line) {
            width = line.GetWidth();
            return 1;
        });
    });
}

int GetOffsetWallValue(const AcDbObjectId& id, double& offset)
{
    offset = 0.0;
    return WithOpen<AcDbEntity>(id, AcDb::kForRead, kUnit, 0, [&](const AcDbEntity& ent) {
        const CVxAcWallDerocate* de = CVxAcWallDerocate::cast(&ent);
        if (!de)
            return 0;
        offset = static_cast<double>(de->GetOffsetWall());
        return 1;
    });
}

} // namespace DePubFun
