// Common operation of the line finishes (insulation layers, wall finishes,
// column finishes, beam finishes) on the kernel's line base: component id,
// band outline, bottom and top elevations through the finish's elevation
// adapter, the elevation size text and the split at breakers (slabs).
//
// Abstract: each concrete operation says which entities and component types
// are its own (IsMyEntity, IsMyComType) and how they are selected
// (GetSelFilter). Stateless; the concrete operations are process-wide
// singletons (DeOpSingletons.h).
#pragma once

#include "qvlogikernel/CLineTypeOpBase.h"

class CDecorateLineOp : public CLineTypeOpBase {
public:
    CDecorateLineOp() = default;
    ~CDecorateLineOp() override;

    // The entity's component id. 1; 0 when it does not open. Stamped.
    int GetEntComId(const AcDbObjectId& id, int& comId) override;
    // The entity's SetComId; 0 when it does not open for write.
    int SetEntComId(const AcDbObjectId& id, int comId) override;
    // The band 15.0 to each side of the finish's line: side A's begin and
    // end, side B's end and begin; bulges (A's, 0, minus B's, 0). 0 for a
    // line under 1.0.
    int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) override;
    using CGjOp::GetBoundary;
    // Neither elevation user-set any more (ResetOneLineEntBG).
    int ResetBG(const AcDbObjectId& id) override;
    // Start and end bottom / top through the finish's elevation adapter
    // (insulation, wall finish, column finish; appended to values), sloped
    // 1 when they differ. 0 for a beam finish and any other class.
    int GetDiBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values) override;
    int GetDingBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values) override;
    // User-set start and end bottom / top; exactly two values, else 0.
    int SetDiBG(const AcDbObjectId& id, int flag, const AcArray<double>& values) override;
    int SetDingBG(const AcDbObjectId& id, int flag, const AcArray<double>& values) override;

protected:
    // "bottom, top" with the display offset of the component's elevation
    // mode, each "start~end" when sloped. "获取底标高数据出错!" /
    // "获取顶标高数据出错!" and 0 when an elevation cannot be read. A beam
    // finish has no elevations to show: 0 without a message. Stamped.
    int GetCcxsInfoImp(const AcDbObjectId& id, CString& text) override;
    // 0 for every pair.
    int CheckIntPairImp(int a, int b) override;
    // The split at breakers (slabs). Skirting, wainscot and an empty list
    // answer 0 with nothing changed. flag 0 cuts the line where the breaker
    // over it changes (CCmdLogic::SplitLine). Fewer than two pieces: the
    // finish stays and takes the top of the breaker over it (its one
    // piece's, else breakers[0]). Otherwise one clone per piece with its
    // breaker's top, appended to newIds; a wall finish's skirting and
    // wainscot rebuilt on the clones with their elevations handed on; the
    // room's record lists the clones and their pieces in the finish's
    // place; the finish erased (only when clones were made); the clones
    // updated from the database (flags 3). 1.
    int BreakImp(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int mode, AcDbObjectIdArray& newIds,
                 int flag) override;

    // ---- shared by the insulation, wall-finish and column-finish operations ----

    // Each of ids that is this operation's entity: erased when its line is
    // under 1.0 long, else kept in valid. Other ids are neither. 1.
    int ValidateLines(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid);
    // text := the component's display parameters with the finish's
    // elevations (CLineTypeBase::GetDisAttParmsInfo). Its result; 0 for a
    // class without elevation adapter. Stamped with stamp.
    int LineTipInfo(const AcDbObjectId& id, CString& text, const wchar_t* stamp);
};
