/*
 * Keeps no state of its own: setting and getting a layer's host go straight to the wall model,
 * whose result is returned unchanged.
 */
#include "BwcRelation.h"

#include "modelwall/CWallReDe.h"

namespace {
constexpr int kOpKindBwc = 11;
}

int CBwcRelation::GetOpType() const { return kOpKindBwc; }

int CBwcRelation::SetHost(const AcDbObjectId& finish, const AcDbObjectId& host, int /*surfaceClass*/)
{
    return CWallReDe::SetZxIdFromBwc(finish, host);
}

int CBwcRelation::GetHost(const AcDbObjectId& finish, AcDbObjectId& host) const
{
    return CWallReDe::GetZxIdFromBwc(finish, host);
}
