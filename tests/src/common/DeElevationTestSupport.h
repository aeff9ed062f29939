// A small project and a drawing of hosts and finishes for the elevation
// tests of the common layer.
//
// Storey 1: base 0, height 3000; storey 2: base 2800, height 3300. The
// ground-level token $sjswdp is 3000. Wall 30 stands on storey 1; the
// finish components name their elevations as the tests need (see the SQL).
#pragma once

#include "CommonTestSupport.h"

#include "modelwall/CWallReDe.h"
#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/PoleReDe.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestProject.h"

#include <memory>

namespace detest {

inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO settings (key, value) VALUES ('$sjswdp', '3000'), ('current_storey_id', '1');
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1),
    (2, '二层', 2800, 3300, 1, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (10, '房间', 701, 1, '', 7, 'CONTINUOUS', 0),
    (30, '砼墙', 302, 1, '', 7, 'CONTINUOUS', 0),
    (31, '砼柱', 201, 1, '', 7, 'CONTINUOUS', 0),
    (40, '现浇板', 501, 1, '', 7, 'CONTINUOUS', 0),
    (50, '内墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (51, '踢脚线', 703, 1, '', 7, 'CONTINUOUS', 100),
    (52, '墙裙', 706, 1, '', 7, 'CONTINUOUS', 900),
    (53, '外墙面', 705, 1, '', 7, 'CONTINUOUS', 0),
    (54, '二层外墙面', 705, 2, '', 7, 'CONTINUOUS', 0),
    (55, '柱面', 707, 1, '', 7, 'CONTINUOUS', 0),
    (56, '保温层', 712, 1, '', 7, 'CONTINUOUS', 0),
    (57, '梁面', 713, 1, '', 7, 'CONTINUOUS', 0),
    (58, '定标高墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (59, '公共墙面', 704, NULL, '', 7, 'CONTINUOUS', 0),
    (60, '定标高地面', 702, 1, '', 7, 'CONTINUOUS', 0),
    (61, '地面', 702, 1, '', 7, 'CONTINUOUS', 0),
    (62, '天棚', 710, 1, '', 7, 'CONTINUOUS', 0),
    (63, '公共天棚', 710, NULL, '', 7, 'CONTINUOUS', 0),
    (64, '屋面', 711, 1, '', 7, 'CONTINUOUS', 0),
    (65, '二层墙裙', 706, 2, '', 7, 'CONTINUOUS', 900),
    (66, '二层保温层', 712, 2, '', 7, 'CONTINUOUS', 0),
    (67, '公共柱面', 707, NULL, '', 7, 'CONTINUOUS', 0),
    (68, '未知标高墙面', 704, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (40, 1, '厚度', '120'),
    (50, 1, '底标高', '同墙底'), (50, 1, '顶标高', '墙顶'),
    (51, 1, '底标高', '0'),
    (52, 1, '底标高', '0'),
    (53, 1, '底标高', '0'), (53, 1, '首层底标高', '-450'),
    (54, 1, '底标高', '$sjswdp'),
    (55, 1, '底标高', '0'), (55, 1, '顶标高', '柱顶'),
    (56, 1, '底标高', '50'), (56, 1, '首层底标高', '-300'),
    (58, 1, '底标高', '120'), (58, 1, '顶标高', '2800'),
    (59, 1, '底标高', '同墙底'), (59, 1, '顶标高', '墙顶'),
    (60, 1, '底标高', '120'),
    (61, 1, '底标高', '同板'),
    (62, 1, '底标高', '同板底'),
    (63, 1, '底标高', '同板底'),
    (65, 1, '底标高', '0'),
    (66, 1, '底标高', '0'),
    (67, 1, '底标高', '10'), (67, 1, '顶标高', '柱顶'),
    (68, 1, '底标高', '$nosuch');
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (0, '底标高', 'Dibg', 1),
    (0, '顶标高', 'Dingbg', 2),
    (0, '首层底标高', 'ScDibg', NULL);
)SQL";

// The project above made current for each test, and helpers that place
// hosts and finishes in the drawing.
class ElevationTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        VxAcEntInitClasses();
        m_project = std::make_unique<vxtest::TestProject>("deelev", kProjectSql);
        ASSERT_NE(nullptr, m_project->Get());
        ASSERT_EQ(1, VxKernelInitHostOps());
    }
    void TearDown() override
    {
        DrawingTest::TearDown();
        VxKernelReleaseHostOps();
        m_project.reset();
    }

    // A line entity of class T from begin to end with its component and
    // storey.
    template <class T>
    AcDbObjectId LineOf(int comId, AcGePoint3d begin = {1000, 120, 0}, AcGePoint3d end = {2000, 120, 0},
                        int floorId = 1)
    {
        T* e = new T();
        e->setStartPoint(begin);
        e->setEndPoint(end);
        e->SetComId(comId);
        e->SetFloorId(floorId);
        return Add(e);
    }
    // Wall 30 from (0,0) to (3000,0), 240 thick; user-set tops when given.
    AcDbObjectId HostWall(const double* tops = nullptr, const double* bottoms = nullptr)
    {
        auto* w = new CVxAcWall();
        w->setStartPoint({0, 0, 0});
        w->setEndPoint({3000, 0, 0});
        w->SetQH(240.0);
        w->SetComId(30);
        w->SetFloorId(1);
        if (tops) {
            w->GetBGData()->SetDingBG(tops[0], tops[1]);
            w->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
        }
        if (bottoms) {
            w->GetBGData()->SetDiBG(bottoms[0], bottoms[1]);
            w->GetBGData()->AppendBGMode(OdBGData::kBottomUserSet);
        }
        return Add(w);
    }
    // A wall finish of component comId along the wall's face, linked to it.
    AcDbObjectId WallDeOn(const AcDbObjectId& wall, int comId)
    {
        const AcDbObjectId de = LineOf<CVxAcWallDerocate>(comId);
        EXPECT_EQ(1, CWallReDe::SetZxIdFromWallDe(de, wall));
        return de;
    }
    // An area finish of class T over a 1000 x 1000 square.
    template <class T>
    AcDbObjectId AreaOf(int comId, double x0 = 0.0)
    {
        AcDbPolyline pl;
        vxtest::SetRect(pl, x0, 0, x0 + 1000, 1000);
        return vxtest::AddOutlineEnt<T>(db, pl, comId, 1);
    }
    // Slab 40 over a 1000 x 1000 square with its top at top.
    AcDbObjectId Slab(double top, double x0 = 0.0)
    {
        auto* s = new CVxAcBan();
        AcDbPolyline pl;
        vxtest::SetRect(pl, x0, 0, x0 + 1000, 1000);
        s->SetBound(pl);
        s->SetThickness(120.0);
        s->SetTopBG(top);
        s->SetComId(40);
        s->SetFloorId(1);
        return Add(s);
    }
    // The finish's line record, read for a check.
    OdBGLine LineRecord(const AcDbObjectId& id)
    {
        return Read<CVxAcLineEnt>(id, [](const CVxAcLineEnt& e) { return *e.GetBGData(); });
    }

    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
};

} // namespace detest
