/*
 * Ties a wall finish to the host whose face it lies on, and supplies the hosts and borders it can
 * lie on. The link itself is written and read through CWallReDe, while hosts and borders come from
 * CDeRelation, with insulation layers handled here. Both option fields are read at each call, so
 * they must be set before hosts or borders are requested.
 */
#include "WallDeRelation.h"

#include "DePubFun.h"
#include "IsEntOfClass.h"
#include "TVxAcDbOpenAcTion.h"

#include "modelwall/CWallReDe.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"

namespace {
constexpr const wchar_t* kUnit = L".\\DeRelation";
constexpr int kOpKindWallDe = 5;
} // namespace

int CWallDeRelation::GetOpType() const { return kOpKindWallDe; }

int CWallDeRelation::SetHost(const AcDbObjectId& finish, const AcDbObjectId& host, int surfaceClass)
{
    // The range test must come before the cast: a class outside ETag_Class0 to ETag_None becomes
    // ETag_None, so no undefined tag is stored.
    const auto tag = surfaceClass >= CVxAcWallDerocate::ETag_Class0 && surfaceClass <= CVxAcWallDerocate::ETag_None
                         ? static_cast<CVxAcWallDerocate::ETag_T>(surfaceClass)
                         : CVxAcWallDerocate::ETag_None;
    DePubFun::SetTagOfWallDe(finish, tag);
    return CWallReDe::SetZxIdFromWallDe(finish, host);
}

int CWallDeRelation::GetHost(const AcDbObjectId& finish, AcDbObjectId& host) const
{
    return CWallReDe::GetZxIdFromWallDe(finish, host);
}

void CWallDeRelation::CollectHosts(AcDbDatabase* db, AcDbObjectIdArray& hosts) const
{
    CDeRelation::CollectHosts(db, hosts);
    if (!withBwcHosts)
        return;
    // Layers go after the base hosts, whose order stays as collected.
    AcDbObjectIdArray layers;
    ZQPubFun::GetObjsOfKey(db, CVxAcBwc::desc(), layers);
    hosts.append(layers);
}

int CWallDeRelation::GetHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const
{
    // The kernel's bound of an insulation layer is its whole body; the
    // layer offers only the one border its options choose.
    if (IsEntOfClass<CVxAcBwc>(host))
        return GetBwcHostBorder(host, borders);
    return CDeRelation::GetHostBorders(host, borders);
}

int CWallDeRelation::GetBwcHostBorder(const AcDbObjectId& host, CArray<CGeBorder>& borders) const
{
    TVxAcDbOpenAcTion<CVxAcBwc> guard;
    CVxAcBwc* bwc = nullptr;
    // This method is public, so it does its own class check through the guard; on failure borders
    // is left unchanged.
    if (guard.Open(bwc, host, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    if (useBwcOuterEdge)
        borders.Add(CGeBorder(bwc->GetStartPointOfWbx(), bwc->GetEndPointOfWbx(), bwc->GetBugleOfWbx()));
    else
        borders.Add(bwc->GetBorder());
    return 1;
}
