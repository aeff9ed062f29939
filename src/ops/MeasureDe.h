// The module's property transports: how the quantity side receives the
// calculation parameters of every finish.
//
// The kernel's data-transport manager keeps one transport per tree of
// component types: the line transport serves insulation layers, wall
// finishes, exterior wall finishes, skirting, wainscot, column finishes and
// beam finishes (tree 6), the area transport floors, roofs, ceilings and
// rooms (tree 7). CreateCalParm dispatches on the entity's class alone and
// returns a new parameter object (VxCalParm) that the caller owns and
// deletes, or null for an entity it does not serve (null, erased, another
// class; nothing printed).
//
// The line builders throw CPropException* (made with new) for a finish
// whose segment is illegal (not two points, zero length); it leaves
// CreateCalParm unchanged, and the catcher deletes it. Everything a builder
// made is released when it returns null or throws.
//
// Every parameter object carries the finish's component id, component type
// and own handle (the builders set them for every class, rooms and wall and
// beam finishes included), so the quantity side can tell whose quantities
// they are.
#pragma once

#include "qvlogikernel/CTransportProp.h"
#include "vxcalparm/VxCalParm.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePlane.h"

class AcRxClass;
class CVxAcWall;

namespace MeasureDe {

// Line finishes (tree 6).
class CTransportPropForLineTypeDe : public CTransportProp {
    DECLARE_DYNCREATE(CTransportPropForLineTypeDe)
public:
    CVxEntParm* CreateCalParm(int kind, const AcDbObjectId& id) override;
    // Old wall handles (keys) to new ones: every wall finish's
    // "WallDeOfRelation" and every insulation layer's "BwcOfRelation" whose
    // host slot holds a key gets the new handle (records whose handle is not
    // a key are not written); then the components of all wall finishes,
    // ceilings and floors of db are derived again from their rooms, whose
    // result this returns.
    int UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map) override;

    CWallDerocateParm* BuildWallDerocateParm(int kind, const AcDbObjectId& id);
    CBwcParm* BuildBwcParm(int kind, const AcDbObjectId& id);
    CPoleDerocateParm* BuildPoleDerocateParm(int kind, const AcDbObjectId& id);
    CLiangDerocateParm* BuildLiangDerocateParm(int kind, const AcDbObjectId& id);

    // The segment of the current entity (the finish the last wall-finish,
    // insulation or column-finish build was for). 1 and the outputs set; 0
    // when its short-line record or segment cannot be read. Throws
    // CPropException* for a segment of other than two points ("严重错误:
    // 发现非法的<<线性>>装饰构件!") and, after printing "发现<<0长度>>装饰构件!!",
    // for one shorter than the CAD tolerance ("严重错误:发现非法的<<0长度>>装饰构件!").
    int GetValidSegment(AcGePoint3d& start, AcGePoint3d& end, double& bulge, int& freedomDraw);
    // The outward vector of an insulation layer, wall finish or column
    // finish; 0 with out unchanged for anything else.
    static int GetLineDeVectorOut(const AcDbObjectId& id, AcGeVector3d& out);
    // The border of a finish on a slanted wall between the planes top and
    // bottom (the host a wall or an insulation layer on one). 1 with border
    // replaced; 0 with border unchanged when the wall is not slanted, the
    // border is not parallel to its centre line or a lean line misses a
    // plane.
    static int GetXQiangBorderOfDe(const AcDbObjectId& host, const AcGePlane& top, const AcGePlane& bottom,
                                   CGeBorder& border);
    static int GetXQiangBorder(const CVxAcWall& wall, const AcGePlane& top, const AcGePlane& bottom,
                               CGeBorder& border);

    const AcDbObjectId& GetCurrentEntity() const { return m_curEnt; }

private:
    AcDbObjectId m_curEnt; // kept between builds
};

// Area finishes (tree 7).
class CTransportPropForAreaTypeDe : public CTransportProp {
    DECLARE_DYNCREATE(CTransportPropForAreaTypeDe)
public:
    CVxEntParm* CreateCalParm(int kind, const AcDbObjectId& id) override;

    CRoofParm* BuildRoofParm(int kind, const AcDbObjectId& id);
    CCeilingParm* BuildCeilingParm(int kind, const AcDbObjectId& id);
    CFloorParm* BuildFloorParm(int kind, const AcDbObjectId& id);
    CRoomParm* BuildRoomParm(int kind, const AcDbObjectId& id);

    // The holes, not sub-entities, of the slabs among related that touch
    // the area finish and whose band [bottom, top] holds plane, each once,
    // that touch the finish. Always 1.
    static int GetBanHolesAtPlane(const AcDbObjectId& area, const AcArray<AcDbObjectId>& related,
                                  const AcGePlane& plane, AcArray<AcDbObjectId>& holes);
    // The sub-entity slab holes among related that touch the floor. Always 1.
    static int GetSubBanHolesIn(const AcDbObjectId& area, const AcArray<AcDbObjectId>& related,
                                AcArray<AcDbObjectId>& holes);
    // The slab holes of ids kept by FilterBanHoles(ids, flag) that touch the
    // area finish, in holes (replaced). Always 1.
    static int HolesTouching(const AcDbObjectId& area, const AcArray<AcDbObjectId>& ids, int flag,
                             AcArray<AcDbObjectId>& holes);
    // Appends the slab holes of ids whose sub-entity flag differs from flag.
    static void FilterBanHoles(const AcArray<AcDbObjectId>& ids, int flag, AcArray<AcDbObjectId>& out);
    // 1 when plane is parallel to both slab planes (vector tolerance 1e-4)
    // and lies between them, both ends included.
    static int IsPlaneBetween(const AcGePlane& plane, const AcGePlane& top, const AcGePlane& bottom);
};

// The finish's component id, component type and own handle on parm.
void SetParmIdentity(CVxEntParm& parm, const AcDbObjectId& id);

// The host handle in slot of the record named record on every entity of
// class cls in db is replaced by its value in map when it is a key there;
// records whose handle is no key are not written. Also the exported
// interface's wall upgrade.
void RemapHostHandles(AcDbDatabase* db, AcRxClass* cls, const wchar_t* record, int slot,
                      const CMapA2BArray<AcDbHandle, AcDbHandle>& map);
// The components of all wall finishes, ceilings and floors of db derived
// again from their rooms (CDecorateLogic::UpdateComIdOfDes, its result).
int UpdateComIdsFromRooms(AcDbDatabase* db);

// At load: one transport of each kind on its tree, with its component types
// (line: 712, 704, 705, 703, 706, 707, 713; area: 702, 711, 710, 701).
// Loading again registers nothing twice.
void RegisterLineTypeTransport();
void RegisterAreaTypeTransport();
// At unload: the transports are withdrawn from the manager and deleted.
void UnRegisterLineTypeTransport();
void UnRegisterAreaTypeTransport();

} // namespace MeasureDe
