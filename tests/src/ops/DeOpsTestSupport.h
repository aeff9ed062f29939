// Fixture of the finish-operation tests: the finish-creation fixture on its
// project, extended by a ceiling of storey 2 (base 3000), rooms that name
// other finish components, and the display attributes of rooms. The kernel
// reaches every operation through its registry by kind, as the tests do.
#pragma once

#include "src/logic/AreaDeTestSupport.h"

#include "acad/AcEdCommandLine.h"
#include "qvlogikernel/CAreaTypeOpBase.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "common/DeRelationRecords.h"

#include <string>

namespace deopstest {

// 2710: a ceiling component of storey 2. 7012: a room naming no ceiling,
// floor, skirting or wainscot. 7013: a room naming the plain wall finish
// and 7101 / 7021 as ceiling and floor. Rooms show their floor and ceiling
// attributes as tip.
inline const std::wstring& ProjectSql()
{
    static const std::wstring sql = std::wstring(areadetest::kProjectSql) + LR"SQL(
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (2710, '二层天棚', 710, 2, '', 7, 'CONTINUOUS', 0),
    (7012, '空房间', 701, 1, '', 7, 'CONTINUOUS', 0),
    (7013, '吊顶房间', 701, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (2710, 1, '底标高', '2800'),
    (7012, 1, '楼地面', '0'), (7012, 1, '天棚', '0'), (7012, 1, '踢脚线', '0'), (7012, 1, '墙裙', '0'),
    (7012, 1, '砼内墙面', '704'),
    (7013, 1, '楼地面', '7021'), (7013, 1, '天棚', '7101'), (7013, 1, '砼内墙面', '704');
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (701, '楼地面', 'Ldm', 1), (701, '天棚', 'Tp', 2);
)SQL";
    return sql;
}

class DeOpsTest : public areadetest::AreaDeTest {
protected:
    DeOpsTest() : AreaDeTest(ProjectSql().c_str()) {}
    // The fixture on a project of its own (a suite's extension of ProjectSql()).
    explicit DeOpsTest(const wchar_t* projectSql) : AreaDeTest(projectSql) {}

    // The operation the kernel holds for kind.
    static CGjOp* Op(int kind)
    {
        CGjOp* op = nullptr;
        EXPECT_EQ(1, CRegistOpSingle::GetMe(kind, op)) << "no operation of kind " << kind;
        return op;
    }
    static CAreaTypeOpBase* AreaOp(int kind) { return dynamic_cast<CAreaTypeOpBase*>(Op(kind)); }

    // Stores the plane of an area finish through its operation.
    static void SetPlane(int kind, const AcDbObjectId& id, AcGePoint3d p0, AcGePoint3d p1, AcGePoint3d p2)
    {
        ASSERT_EQ(1, AreaOp(kind)->SetBGPlane(id, 1, AcArray<AcGePoint3d>{p0, p1, p2}));
    }
    static AcArray<AcGePoint3d> PlaneOf(int kind, const AcDbObjectId& id)
    {
        int tilted = 0;
        AcArray<AcGePoint3d> pts;
        EXPECT_EQ(1, AreaOp(kind)->GetBGPlane(id, tilted, pts));
        return pts;
    }
    // The slab a ceiling (ceiling true) or a roof is tied to.
    static AcDbObjectId Slab(const AcDbObjectId& finish, bool ceiling)
    {
        AcDbObjectId slab;
        if (ceiling)
            DePubFun::GetBanOfCeiling(finish, slab);
        else
            DePubFun::GetBanOfRoof(finish, slab);
        return slab;
    }
    static int ComOf(const AcDbObjectId& id) { return ZQPubFun::GetComIdFromObjId(id); }
    static CString CommandLine() { return AcEdCommandLineLog::instance().textAsCString(); }
};

} // namespace deopstest
