// The room at a picked point: each point the user picks inside a region
// bounded by walls, columns, beams and openings gives, in one go, the room
// on the region's wall centre lines, its ceiling (split under slabs of other
// elevations), its floor, wall finishes on every face bounding it from
// inside (walls, columns, insulation layers, openings), wainscot and
// skirting from those, and the room's relation listing them all. The room
// options dialog stays shown while the user picks and is read at every
// pick. Picking the same room again replaces the earlier one with its
// finishes.
//
// One object serves one command: construct, Run, destroy. It holds ids
// only, never an open object; the storey's elevation cache is shared by
// pointer and freed with its last owner.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#include <boost/shared_ptr.hpp>

class CFastBG;

class CDrawRoomAround {
public:
    // The elevation cache of the current storey; the options are set by
    // Reset, which Run calls first.
    CDrawRoomAround();
    virtual ~CDrawRoomAround();
    CDrawRoomAround(const CDrawRoomAround&) = delete;
    CDrawRoomAround& operator=(const CDrawRoomAround&) = delete;

    // Reset; the options dialog shown; pick and build until either ends;
    // the dialog hidden again on every way out.
    virtual void Run();
    // The point prompt "\n 请选择区域内一点:", the dialog's modes read and the
    // boundary objects collected. 0 when the prompt ended otherwise.
    virtual int InputPoint();
    // The room and its finishes at the picked point. 1 when the room was
    // made (a finish may be missing); 0 when no region closes there or the
    // room cannot be made (nothing of the pick is left).
    virtual int BuildRoom();
    // Component -1, lists emptied, floor and ceiling modes 2, boundaries
    // visible 1.
    virtual void Reset();

    // Host priority of two component types: 1 the host wins, -1 the
    // neighbour, 0 neither (equal types or equal rank). Ranks: 712; then
    // 302, 303, 308, 317; then 201, 202, 203; then 304, 305; a type
    // without rank loses only to 712.
    static int CompareHostComType(int hostType, int neighbourType);

    // The settings of the last pick (for the command's callers).
    int GetFloorMode() const { return m_floorMode; }
    int GetCeilingMode() const { return m_ceilingMode; }
    int GetBoundVisible() const { return m_boundVisible; }

private:
    void CollectAroundEnts(int boundVisible);
    int FindAroundArea(CGeArea& centre, CGeArea& inner, CArray<CGeArea>& islands);
    int CreateRoom(const CGeArea& area, AcDbObjectId& room);
    int CreateCeilings(const CGeArea& area, AcArray<AcDbObjectId>& ceilings);
    int CreateCeiling(const CGeArea& area, AcDbObjectId& id);
    void SplitCeilingByBG(const AcDbObjectId& ceiling, AcArray<AcDbObjectId>& ceilings);
    int CreateFloor(const CGeArea& area, AcDbObjectId& id);
    void CreateWallDes(const CGeArea& room, const CArray<CGeArea>& islands, AcArray<AcDbObjectId>& ids);
    void CreateWallDesOfHost(const AcDbObjectId& host, const CGeArea& room, const CArray<CGeArea>& islands,
                             const AcArray<AcDbObjectId>& neighbours, AcArray<AcDbObjectId>& ids);
    void RemovePiecesOnNeighbour(CArray<CGeBorder>& pieces, const AcDbObjectId& host,
                                 const CArray<CGeArea>& neighbourOutlines, const AcArray<AcDbObjectId>& neighbours,
                                 double tol);
    int CreateWallDe(CGeBorder border, AcDbObjectId& id);
    int CreateQQTJ(const AcArray<AcDbObjectId>& wallDes, AcArray<AcDbObjectId>& wainscot,
                   AcArray<AcDbObjectId>& skirting);
    int IsCrossHost(const AcDbObjectId& host, const AcDbObjectId& neighbour);
    int IsBGRangeOverlap(const AcDbObjectId& a, const AcDbObjectId& b);

    boost::shared_ptr<CFastBG> m_fastBG;
    int m_comId = -1;
    AcGePoint3d m_pt;
    int m_floorMode = 2;
    int m_ceilingMode = 2;
    int m_boundVisible = 1;
    AcArray<AcDbObjectId> m_poleIds;
    AcArray<AcDbObjectId> m_wallIds;
    AcArray<AcDbObjectId> m_bwcIds;
    AcArray<AcDbObjectId> m_liangIds;
    AcArray<AcDbObjectId> m_mkqIds;
    AcArray<AcDbObjectId> m_allPoleIds;
};
