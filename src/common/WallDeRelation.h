// Host relation of wall finishes (skirting and wainscot included): a wall
// finish's host is the wall, column, opening or insulation layer whose face
// it lies on, stored by the wall model as its "WallDeOfRelation" link, and
// the host's surface class is stored as the finish's tag.
//
// Insulation layers count as hosts while withBwcHosts is set; such a host
// offers one border: its outer edge (useBwcOuterEdge set) or its own base
// line. Callers set both options directly after construction.
#pragma once

#include "DeRelation.h"

class CWallDeRelation final : public CDeRelation {
public:
    CWallDeRelation() = default;
    ~CWallDeRelation() = default;

    int withBwcHosts = 1;
    int useBwcOuterEdge = 1;

    // 5: the wall finishes' operation kind.
    int GetOpType() const override;
    // The finish's tag := the class (SetTagOfWallDe), then the link
    // (CWallReDe::SetZxIdFromWallDe), whose result is returned.
    int SetHost(const AcDbObjectId& finish, const AcDbObjectId& host, int surfaceClass) override;
    // CWallReDe::GetZxIdFromWallDe.
    int GetHost(const AcDbObjectId& finish, AcDbObjectId& host) const override;
    // The base hosts, then every insulation layer of db when withBwcHosts.
    void CollectHosts(AcDbDatabase* db, AcDbObjectIdArray& hosts) const override;
    // An insulation layer: GetBwcHostBorder. Any other host: the base
    // borders.
    int GetHostBorders(const AcDbObjectId& host, CArray<CGeBorder>& borders) const override;

    // Appends the insulation layer's outer edge (start to end as stored,
    // with its bulge) or, without useBwcOuterEdge, its base line. 1; 0 when
    // host does not open as an insulation layer.
    int GetBwcHostBorder(const AcDbObjectId& host, CArray<CGeBorder>& borders) const;
};
