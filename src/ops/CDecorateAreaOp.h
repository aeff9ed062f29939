// Common operation of the area finishes (rooms, floors, ceilings, roofs) on
// the kernel's area base.
//
// Abstract: each concrete operation says which entities and component types
// are its own (IsMyEntity, IsMyComType) and how they are selected
// (GetSelFilter). Stateless; the concrete operations are process-wide
// singletons (DeOpSingletons.h).
//
// Besides the slots below, everything keeps the kernel's behaviour. The
// kernel reaches the protected slots through its front ends (GetCcxsInfo,
// Break, UpdateXDataToEnt, CheckIntPair).
#pragma once

#include "qvlogikernel/CAreaTypeOpBase.h"

class CDecorateAreaOp : public CAreaTypeOpBase {
public:
    CDecorateAreaOp() = default;
    ~CDecorateAreaOp() override;

    // The entity's component id (any custom entity of the suite): 1 and
    // comId set; 0 with comId untouched when it does not open. An exception
    // prints the module's catch stamp and gives 0.
    int GetEntComId(const AcDbObjectId& id, int& comId) override;
    // Writes the component id: the entity's own answer; 0 when it does not
    // open for write as one of the suite's entities.
    int SetEntComId(const AcDbObjectId& id, int comId) override;
    // The plane follows the component, the slab or the storey again.
    int ResetBG(const AcDbObjectId& id) override;

    // The finish's elevation plane (its own, else the one it follows) and
    // whether it is tilted; the three points are appended to points also
    // when the plane cannot be read (they are then the origin). The
    // reading's result.
    int GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points) override;
    // Stores exactly three points as the area finish's plane: 1. Any other
    // number of points, or an entity that does not open for write as an
    // area finish, gives 0 and changes nothing. tilted is not read.
    int SetBGPlane(const AcDbObjectId& id, int tilted, const AcArray<AcGePoint3d>& points) override;

    // Tells a ceiling from a roof (IsEntOfClass) and answers 0 either way;
    // no command relies on more.
    int TestCeilingOrRoof(const AcDbObjectId& id);

protected:
    // The elevation text: the plane's elevation plus the component's
    // display offset (ZQPubFun::GetBGModeFromComId; none in mode 0), three
    // decimals. A tilted plane shows "lowest~highest" of the outline on the
    // plane and the slope in degrees as the second part
    // (ZQPubFun::ChangeToCcxsFormat); a tilted plane whose first two points
    // coincide shows its first point's elevation. 1; 0 when the component,
    // its display mode or the outline cannot be read; an unreadable plane
    // prints "取得顶标高失败!" with its place and gives 0.
    int GetCcxsInfoImp(const AcDbObjectId& id, CString& text) override;
    // Splits the finish at the breakers:
    //  - flag 0 on a ceiling: by the elevations of the objects over it
    //    (CDecorateLogic::CreateCeilingsByBG, pieces with draw-name 0); the
    //    ceiling is erased and its pieces take its place in its room's
    //    record when pieces were made (newIds is emptied first);
    //  - a roof, or any flag set: by the slabs among the breakers
    //    (DeOp::CutAreaDeBySlabs): one piece per slab cover or overlap with
    //    that slab's face as its plane; floors and rooms get no pieces.
    // newIds receives the pieces. 1 when the finish was replaced by pieces,
    // else 0 with the drawing unchanged. mode is not read.
    int BreakImp(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int mode, AcDbObjectIdArray& newIds,
                 int flag) override;
    // Nothing to write: 1.
    int UpdateXDataToEntImp(const AcDbObjectId& id) override;
    // 0 for every pair.
    int CheckIntPairImp(int a, int b) override;
};
