// Shared fixture of the finish-creation tests: a project with finish
// components of every kind (two storeys, storey 1 shown, storey 2 hidden),
// the kernel's host operations and the module's eight finish operations
// registered, and a working drawing. Every test must leave nothing open and
// the logic instance and the operations released.
#pragma once

#include "LogicFixture.h"

#include "ops/DeOpSingletons.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdEntitySelection.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxarxbase/VxFunObject.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace areadetest {

// Storey 1 (base 0, height 3000) shown, storey 2 hidden. Hosts have the id
// of their type; finishes: 702 floor, 7021 a second floor, 710 ceiling
// following its slab (no number as bottom), 7101 ceiling at 2800, 711 roof,
// 703 skirting, 706 wainscot, 704 / 705 wall finishes, 713 beam finish; 701
// a room. 2702 is a floor of storey 2.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1), (2, '二层', 3000, 3000, 0, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (201, '柱', 201, 1, '', 7, 'CONTINUOUS', 3000), (302, '砼墙', 302, 1, '', 7, 'CONTINUOUS', 3000),
    (304, '砖墙', 304, 1, '', 7, 'CONTINUOUS', 3000), (401, '现浇板', 401, 1, '', 7, 'CONTINUOUS', 120),
    (601, '门', 601, 1, '', 7, 'CONTINUOUS', 2100), (101, '梁', 101, 1, '', 7, 'CONTINUOUS', 500),
    (701, '房间', 701, 1, '', 7, 'CONTINUOUS', 0),
    (702, '地砖楼地面', 702, 1, '', 7, 'CONTINUOUS', 0), (7021, '木地板', 702, 1, 'VX_木地板', 3, 'CONTINUOUS', 0),
    (2702, '二层地面', 702, 2, '', 7, 'CONTINUOUS', 0),
    (710, '乳胶漆天棚', 710, 1, '', 7, 'CONTINUOUS', 0), (7101, '吊顶', 710, 1, '', 7, 'CONTINUOUS', 0),
    (711, '屋面', 711, 1, '', 7, 'CONTINUOUS', 0),
    (703, '踢脚线 150', 703, 1, '', 7, 'CONTINUOUS', 150), (706, '墙裙 1200', 706, 1, 'VX_墙裙', 5, 'CONTINUOUS', 1200),
    (704, '乳胶漆墙面', 704, 1, '', 7, 'CONTINUOUS', 0), (705, '外墙面', 705, 1, '', 7, 'CONTINUOUS', 0),
    (707, '柱面', 707, 1, '', 7, 'CONTINUOUS', 0), (713, '梁面', 713, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (702, 1, '底标高', '0'), (7021, 1, '底标高', '0'), (2702, 1, '底标高', '0'),
    (710, 1, '底标高', '同板底'), (7101, 1, '底标高', '2800'), (711, 1, '底标高', '同板顶'),
    (701, 1, '楼地面', '702'), (701, 1, '天棚', '710'), (701, 1, '砼内墙面', '704'),
    (701, 1, '踢脚线', '703'), (701, 1, '墙裙', '706');
)SQL";

using vxtest::SetRect;

class AreaDeTest : public logictest::LogicFixture {
protected:
    // The fixture on another project (a test suite of its own components).
    explicit AreaDeTest(const wchar_t* projectSql = kProjectSql) : LogicFixture("areade", projectSql) {}

    // The module's eight finish operations.
    void RegisterOps() override
    {
        GetFloorOp(), GetCeilingOp(), GetRoofOp(), GetRoomOp(), GetBwcOp(), GetWallDeOp(), GetPoleDeOp(),
            GetLiangDeOp();
    }
    void ReleaseOps() override
    {
        ReleaseFloorOp(), ReleaseCeilingOp(), ReleaseRoofOp(), ReleaseRoomOp(), ReleaseBwcOp(), ReleaseWallDeOp(),
            ReleasePoleDeOp(), ReleaseLiangDeOp();
    }

    // An area finish of class T on the rectangle, of component and storey.
    template <class T>
    AcDbObjectId AddArea(double x0, double y0, double x1, double y1, int comId, int floorId = 1)
    {
        AcDbPolyline outline;
        SetRect(outline, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<T>(db, outline, comId, floorId);
    }
    template <class T>
    AcDbObjectId AddLine(AcGePoint3d a, AcGePoint3d b, int comId, int floorId = 1, double width = 0.0)
    {
        return vxtest::AddLineEnt<T>(db, a, b, width, comId, floorId);
    }
    // A slab of component 401 on the rectangle with its top at top (120
    // thick), on storey floorId.
    AcDbObjectId AddSlab(double x0, double y0, double x1, double y1, double top, int floorId = 1)
    {
        AcDbPolyline outline;
        SetRect(outline, x0, y0, x1, y1);
        auto* ban = new CVxAcBan();
        ban->SetBound(outline);
        ban->SetThickness(120);
        ban->SetTopBG(top);
        ban->SetComId(401);
        ban->SetFloorId(floorId);
        return Append(ban);
    }
    // A wall of component 302 (240 thick) on storey 1.
    AcDbObjectId AddWall(AcGePoint3d a, AcGePoint3d b, int comId = 302, double width = 240.0)
    {
        return vxtest::AddLineEnt<CVxAcWall>(db, a, b, width, comId, 1);
    }
    // The four walls of the box room on the centre-line rectangle.
    void AddBoxWalls(double x0, double y0, double x1, double y1)
    {
        AddWall({x0, y0, 0}, {x1, y0, 0});
        AddWall({x1, y0, 0}, {x1, y1, 0});
        AddWall({x1, y1, 0}, {x0, y1, 0});
        AddWall({x0, y1, 0}, {x0, y0, 0});
    }

    static bool Alive(const AcDbObjectId& id) { return VxFun::ent::IsObjectValid(id); }
    // The bound of an area finish.
    static CGeArea OutlineOf(const AcDbObjectId& id)
    {
        AcDbPolyline pl;
        vxtest::Read<CVxAcAreaEnt>(id, [&](const CVxAcAreaEnt& e) { return e.GetBound(pl); });
        CGeArea area;
        area.ResignFrom(pl);
        return area;
    }
    // The live entities of a class in the drawing.
    template <class T>
    AcArray<AcDbObjectId> LiveOf()
    {
        AcArray<AcDbObjectId> all, out;
        ZQPubFun::GetAllEnt(&db, all);
        for (const AcDbObjectId& id : all)
            if (VxFun::ent::IsKindOf(id, T::desc()))
                out.append(id);
        return out;
    }
};

} // namespace areadetest
