// Shared fixture of the logic tests: a small project (two storeys, the host
// component types, room components), the kernel's host operations and a
// working drawing. Every test must leave nothing open and the logic
// instance deleted.
#pragma once

#include "LogicFixture.h"

#include "acad/AcEdEntitySelection.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace logictest {

// Storey 1 shown, storey 2 hidden. Host components have the id of their
// type (201 is a column of type 201, ...); 1601 is a door. Room 10 names
// the wall finishes 41, 42, 43 for the classes 0, 1, 2; rooms 12 to 15 name
// none in four ways.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1), (2, '二层', 3000, 3000, 0, 2);
INSERT INTO components (id, name, type, storey_id) VALUES
    (201, '柱201', 201, NULL), (202, '柱202', 202, NULL), (203, '柱203', 203, NULL), (204, '柱204', 204, NULL),
    (301, '墙301', 301, NULL), (302, '墙302', 302, NULL), (303, '墙303', 303, NULL), (304, '墙304', 304, NULL),
    (305, '墙305', 305, NULL), (307, '墙307', 307, NULL), (308, '墙308', 308, NULL), (309, '墙309', 309, NULL),
    (317, '墙317', 317, NULL), (1601, '门', 601, NULL),
    (10, '房间', 701, NULL), (12, '房间空', 701, NULL), (13, '房间零', 701, NULL), (14, '房间负', 701, NULL),
    (15, '房间无', 701, NULL), (41, '砼墙面', 704, NULL), (42, '砖墙面', 704, NULL), (43, '其它墙面', 704, NULL);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (10, 1, '砼内墙面', '41'), (10, 1, '砖内墙面', '42'), (10, 1, '其它内墙面', '43'),
    (12, 1, '砼内墙面', ''), (13, 1, '砼内墙面', '0'), (14, 1, '砼内墙面', '-5');
)SQL";

using vxtest::SetRect;

class LogicTest : public LogicFixture {
protected:
    LogicTest() : LogicFixture("logic", kProjectSql) {}

    template <class T>
    AcDbObjectId AddLineEnt(AcGePoint3d a, AcGePoint3d b, double width, int comId, int floorId = 0)
    {
        return vxtest::AddLineEnt<T>(db, a, b, width, comId, floorId);
    }
    // A straight wall along the x axis, 240 thick.
    AcDbObjectId AddWall(double x0, double x1, double y = 0.0, int comId = 302, int floorId = 0)
    {
        return AddLineEnt<CVxAcWall>({x0, y, 0}, {x1, y, 0}, 240.0, comId, floorId);
    }
    // A column with the rectangle x0..x1 by y0..y1 as its section.
    AcDbObjectId AddPole(double x0, double y0, double x1, double y1, int comId = 201)
    {
        AcDbPolyline outline;
        SetRect(outline, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<CVxAcPole>(db, outline, comId);
    }
    // A door (component 1601) with the rectangle x0..x1 by y0..y1 as its
    // outline and, when given, a special hole.
    AcDbObjectId AddDoor(double x0, double y0, double x1, double y1, const AcDbPolyline* hole = nullptr)
    {
        AcDbPolyline outline;
        SetRect(outline, x0, y0, x1, y1);
        auto* door = new CVxAcMKQ();
        door->SetBound(outline);
        if (hole)
            door->SetSpecialHolePly(*hole);
        door->SetComId(1601);
        return Append(door);
    }
    static void Erase(const AcDbObjectId& id) { vxtest::Erase(id); }
};

} // namespace logictest
