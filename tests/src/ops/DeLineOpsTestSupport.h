// Fixture of the line-finish operation tests: the finish-operation fixture
// on a project whose wall, column and skirting components name their
// elevations for the kernel's data service, with helpers for wall finishes
// along y = 0, their skirting and wainscot, their tops and the room record.
#pragma once

#include "DeOpsTestSupport.h"

#include "common/DeBGFun.h"

#include <string>

namespace deopstest {

// Finish components whose elevations the kernel's data service names: 7041
// a wall finish and 7071 a column finish with bottom 0 and top 2800, 7031 a
// skirting with bottom 0; 2704 the wall finish of storey 2 (base 3000);
// 7121 an insulation layer 50 thick; ceilings name their bottom.
inline const std::wstring& LineProjectSql()
{
    static const std::wstring sql = deopstest::ProjectSql() + LR"SQL(
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (7041, '墙面A', 704, 1, '', 7, 'CONTINUOUS', 0), (7071, '柱面A', 707, 1, '', 7, 'CONTINUOUS', 0),
    (7031, '踢脚A', 703, 1, '', 7, 'CONTINUOUS', 150), (2704, '二层墙面', 704, 2, '', 7, 'CONTINUOUS', 0),
    (7121, '保温层', 712, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (7041, 1, '底标高', '0'), (7041, 1, '顶标高', '2800'), (7071, 1, '底标高', '0'), (7071, 1, '顶标高', '2800'),
    (7031, 1, '底标高', '0'), (2704, 1, '底标高', '0'), (2704, 1, '顶标高', '2800'), (7121, 1, '厚度', '50');
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (704, '底标高', 'Dbg', 1), (704, '顶标高', 'Dingbg', 2), (707, '底标高', 'Dbg', 1), (707, '顶标高', 'Dingbg', 2),
    (703, '底标高', 'Dbg', 1), (710, '底标高', 'Dbg', 1);
)SQL";
    return sql;
}

class DeLineFinishTest : public DeOpsTest {
protected:
    DeLineFinishTest() : DeOpsTest(LineProjectSql().c_str()) {}

    AcDbObjectId AddWallDe(double x0, double x1, int comId = 704)
    {
        return AddLine<CVxAcWallDerocate>({x0, 0, 0}, {x1, 0, 0}, comId);
    }
    AcArray<AcDbObjectId> Pieces(const AcDbObjectId& w, int comId)
    {
        AcArray<AcDbObjectId> out;
        Logic().CreateQQTJOfWallDes(AcArray<AcDbObjectId>{w}, comId, out, 1);
        EXPECT_EQ(1, out.length());
        return out;
    }
    struct Tops {
        double start = -1, end = -1;
        bool own = false;
    };
    static Tops TopsOf(const AcDbObjectId& id)
    {
        Tops t;
        int flag = 0;
        t.own = DePubFun::GetOneLineEntDingBG(id, t.start, t.end, flag) == 1;
        return t;
    }
    static CGeBorder BorderOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcWallDerocate>(id, [](const CVxAcWallDerocate& e) { return e.GetBorder(); });
    }
    static AcDbObjectIdArray WallDesOfRoom(const AcDbObjectId& room)
    {
        AcDbObjectIdArray ceilings, wallDes;
        AcDbObjectId floor;
        CFjReDe::GetReToJf(room, ceilings, floor, wallDes);
        return wallDes;
    }
};

} // namespace deopstest
