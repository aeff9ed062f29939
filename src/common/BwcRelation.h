// Host relation of insulation layers: a layer's host is the wall (column or
// opening) whose face it covers, stored by the wall model as the layer's
// "BwcOfRelation" link. The surface class is not stored.
#pragma once

#include "DeRelation.h"

class CBwcRelation final : public CDeRelation {
public:
    CBwcRelation() = default;
    ~CBwcRelation() = default;

    // 11: the insulation layers' operation kind.
    int GetOpType() const override;
    // CWallReDe::SetZxIdFromBwc.
    int SetHost(const AcDbObjectId& finish, const AcDbObjectId& host, int surfaceClass) override;
    // CWallReDe::GetZxIdFromBwc.
    int GetHost(const AcDbObjectId& finish, AcDbObjectId& host) const override;
};
