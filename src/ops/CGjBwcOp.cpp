/*
 * Insulation-layer operation: it recognises the layers, reads their outline and keeps their
 * geometry and relations current. Validation and tip text are handed to the line base class with
 * this class's own stamps. The database update works in stages chosen by flag bits, from width
 * through outer edges to relations, and gathers walls, layers and columns from the drawing itself.
 * The attach update ends in the same relation call but sorts its walls and columns out of the
 * objects it is given.
 */
#include "CGjBwcOp.h"

#include "DeLineOpHosts.h"
#include "DeOpSelFilter.h"

#include "common/BwcGeometry.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "logic/DecorateLogic.h"

#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/VxFunObject.h"

CGjBwcOp::~CGjBwcOp() = default;

int CGjBwcOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcBwc>(id); }

int CGjBwcOp::IsMyComType(int comType)
{
    return comType == 712 ? 1 : 0;
}

int CGjBwcOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcBwc::GetFilterForBwc(), filter); }

int CGjBwcOp::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    TVxAcDbOpenAcTion<CVxAcBwc> open;
    CVxAcBwc* bwc = nullptr;
    if (open.Open(bwc, id, AcDb::kForRead, false, L".\\Gj", __LINE__) != Acad::eOk)
        return 0;
    points.append(bwc->GetBeginPoint());
    points.append(bwc->GetEndPoint());
    // The outer edge is taken end first so that the four points run round the layer; start first
    // would make the outline cross itself. Its bulge is negated below for the same reason.
    points.append(bwc->GetEndPointOfWbx());
    points.append(bwc->GetStartPointOfWbx());
    bulges.append(bwc->GetBulge());
    bulges.append(0.0);
    bulges.append(-bwc->GetBugleOfWbx());
    bulges.append(0.0);
    return 1;
}

namespace {

const wchar_t kValidStamp[] = L"\n FILE:CGjBwcOp 20/10/2008 15:07";
const wchar_t kTipStamp[] = L"\n FILE:DeOp 22/5/2008 13:35";
const wchar_t kEraseStamp[] = L"\n FILE:DeOp 23/5/2008 13:40";
constexpr int kColumnKind = 1;

} // namespace

int CGjBwcOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    return DePubFun::Stamped(kValidStamp, [&]() -> int { return ValidateLines(ids, valid); });
}

int CGjBwcOp::GetTipInfoImp(const AcDbObjectId& id, CString& /*title*/, CString& text, CString& /*extra1*/,
                            CString& /*extra2*/)
{
    return LineTipInfo(id, text, kTipStamp);
}

int CGjBwcOp::EraseImp(const AcDbObjectIdArray& ids)
{
    return DePubFun::Stamped(kEraseStamp, [&]() -> int {
        if (ids.isEmpty())
            return 0;
        VxFun::ent::Erase(ids);
        return 1;
    });
}

int CGjBwcOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags)
{
    // Must come before ids[0] is read. The whole list is then handled against the first layer's
    // database.
    if (ids.isEmpty())
        return 1;
    AcDbDatabase* db = ids[0].database();
    AcDbObjectIdArray walls, layers;
    ZQPubFun::GetObjsOfKey(db, CVxAcWall::desc(), walls);
    ZQPubFun::GetObjsOfKey(db, CVxAcBwc::desc(), layers);
    const AcDbObjectIdArray columns = DeOp::ObjectsOfKind(db, kColumnKind);

    // The bits are independent: flags 0x89 runs all three stages in this order, while flags 3 runs
    // just the width stage.
    if (flags & 0x1)
        for (const AcDbObjectId& id : ids)
            DePubFun::UpdateBwcWidthFromCom(id);
    if (flags & 0x80) {
        // Every listed layer is reset before the first one is trimmed. In a single loop a layer
        // would be trimmed against neighbours whose outer edges had not been reset yet.
        for (const AcDbObjectId& id : ids)
            DePubFun::ResetBwcWbx(id);
        for (const AcDbObjectId& id : ids) {
            AcDbPolyline outline;
            // A layer without an outline is skipped and the rest are still trimmed.
            if (!DePubFun::GetBwcOutline(id, 10.0, &outline))
                continue;
            AcDbObjectIdArray others, near;
            // The layer itself is left out, since it lies in its own outline and would come back
            // as its own neighbour. Layers outside ids still count as neighbours.
            for (const AcDbObjectId& layer : layers)
                if (layer != id)
                    others.append(layer);
            ZQPubFun::GetObjIn(outline, others, near, 0);
            CDecorateLogic::Instance()->TrimBwcCorners(near, id);
        }
    }
    // Runs last, so the relations are worked out on the widths and edges set above.
    if (flags & 0x8)
        CDecorateLogic::Instance()->UpdateBwcRelation(ids, walls, columns);
    return 1;
}

void CGjBwcOp::UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
{
    AcDbObjectIdArray walls, columns;
    for (const AcDbObjectId& id : attachObjects) {
        // CVxAcMKQ objects are passed on in the wall list; the relation call has no separate list
        // for them.
        if (VxFun::ent::IsKindOf(id, CVxAcWall::desc()) || VxFun::ent::IsKindOf(id, CVxAcMKQ::desc())) {
            walls.append(id);
        } else if (VxFun::ent::IsKindOf(id, CVxAcPole::desc())) {
            const int type = ZQPubFun::GetComTypeFromObjId(id);
            // Both ends are included: type 204 is taken, 205 is dropped. Objects of other classes
            // are ignored.
            if (type >= 201 && type <= 204)
                columns.append(id);
        }
    }
    // Called even when both lists came out empty.
    CDecorateLogic::Instance()->UpdateBwcRelation(entities, walls, columns);
}
