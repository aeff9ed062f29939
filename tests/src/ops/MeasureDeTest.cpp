// The property transports: the dispatch of every finish class to its
// calculation-parameter class, the quantities each builder hands over
// (worked out by hand in each test), and the wall upgrade.
#include "src/logic/AreaDeTestSupport.h"

#include "acdb/AcDbLine.h"
#include "common/CMapA2BArray.h"
#include "common/DeBGFun.h"
#include "common/DeRelationRecords.h"
#include "modelwall/CWallReDe.h"
#include "ops/MeasureDe.h"
#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGjRelate.h"
#include "vxacentbase/CVxAcBanHole.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxbaseclass/CPropException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace MeasureDe;

// The finish fixture's project with an insulation layer 50 thick, wainscot
// and skirting heights, a beam of bottom 2600 and top 3100, and a ceiling
// at 3000.
const std::wstring& ProjectSql()
{
    static const std::wstring sql = std::wstring(areadetest::kProjectSql) + LR"SQL(
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (712, '保温层', 712, 1, '', 7, 'CONTINUOUS', 0), (1011, '框架梁', 101, 1, '', 7, 'CONTINUOUS', 500),
    (7103, '高天棚', 710, 1, '', 7, 'CONTINUOUS', 0), (7061, '无高墙裙', 706, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (712, 1, '厚度', '50'), (706, 1, 'QunHigh', '120'), (703, 1, 'TJXHigh', '150'), (7061, 1, 'QunHigh', 'abc'),
    (1011, 1, '底标高', '2600'), (1011, 1, '顶标高', '3100'), (7103, 1, '底标高', '3000');
)SQL";
    return sql;
}

class MeasureDeTest : public areadetest::AreaDeTest {
protected:
    MeasureDeTest() : AreaDeTest(ProjectSql().c_str()) {}

    // The wall W along the x axis from 0 to 6000, 240 thick.
    AcDbObjectId W() { return m_wall.isNull() ? (m_wall = AddWall({0, 0, 0}, {6000, 0, 0})) : m_wall; }
    // A wall finish of the component along y = the face, running with W on
    // its left (from x 6000 to 0), tied to W.
    AcDbObjectId WallDe(int comId, double y)
    {
        CGeBorder border({6000, y, 0}, {0, y, 0});
        border.SetAttachObj(W());
        AcDbObjectId id;
        EXPECT_EQ(1, Logic().CreateWallDeEnt(comId, border, id));
        return id;
    }

    CTransportPropForLineTypeDe line;
    CTransportPropForAreaTypeDe area;

private:
    AcDbObjectId m_wall;
};

template <class P>
std::unique_ptr<P> As(CVxEntParm* parm)
{
    std::unique_ptr<CVxEntParm> owned(parm);
    P* typed = dynamic_cast<P*>(owned.get());
    if (!typed)
        return nullptr;
    owned.release();
    return std::unique_ptr<P>(typed);
}

bool Near(const AcGeVector3d& a, const AcGeVector3d& b) { return (a - b).length() < 1e-6; }

// Every finish class gives its parameter class from its own transport;
// anything else gives null from either: a line, a polyline, an erased or
// null id, and a finish of the other tree.
TEST_F(MeasureDeTest, EveryFinishClassGivesItsParameterClassAndOtherIdsNull)
{
    AcDbPolyline section;
    vxtest::SetRect(section, 1000, 1000, 1400, 1400);
    const AcDbObjectId column = vxtest::AddOutlineEnt<CVxAcPole>(db, section, 201, 1);
    const AcDbObjectId wallDe = WallDe(704, 120);
    CGeBorder along({0, -120, 0}, {6000, -120, 0});
    along.SetAttachObj(W());
    AcDbObjectId bwc, pole, beamDe;
    ASSERT_EQ(1, Logic().CreateBwcEnt(712, along, bwc));
    CGeBorder poleFace({1000, 1000, 0}, {1400, 1000, 0});
    poleFace.SetAttachObj(column);
    ASSERT_EQ(1, Logic().CreatePoleDeEnt(707, poleFace, pole));
    const AcDbObjectId beam = vxtest::AddLineEnt<CVxAcLiang>(db, {0, 3000, 0}, {6000, 3000, 0}, 300, 1011, 1);
    ASSERT_EQ(1, Logic().CreateLiangDeEnt(713, CGeBorder({0, 2850, 0}, {6000, 2850, 0}), L"左$侧面", beam,
                                          CGeBorder({0, 3000, 0}, {6000, 3000, 0}), beamDe));
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 3000, 3000, 702);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 3000, 3000, 7101);
    const AcDbObjectId roof = AddArea<CVxAcRoof>(0, 0, 3000, 3000, 711);
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 3000, 3000, 701);

    struct Row {
        const char* what;
        AcDbObjectId id;
        CTransportProp* prop;
        std::function<bool(CVxEntParm*)> isClass;
    };
    auto is = [](auto* selector) {
        using P = std::remove_pointer_t<decltype(selector)>;
        return [](CVxEntParm* p) { return dynamic_cast<P*>(p) != nullptr; };
    };
    const Row rows[] = {
        {"wall finish", wallDe, &line, is((CWallDerocateParm*)nullptr)},
        {"insulation", bwc, &line, is((CBwcParm*)nullptr)},
        {"column finish", pole, &line, is((CPoleDerocateParm*)nullptr)},
        {"beam finish", beamDe, &line, is((CLiangDerocateParm*)nullptr)},
        {"floor", floor, &area, is((CFloorParm*)nullptr)},
        {"ceiling", ceiling, &area, is((CCeilingParm*)nullptr)},
        {"roof", roof, &area, is((CRoofParm*)nullptr)},
        {"room", room, &area, is((CRoomParm*)nullptr)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<CVxEntParm> parm(row.prop->CreateCalParm(0, row.id));
        ASSERT_NE(nullptr, parm);
        EXPECT_TRUE(row.isClass(parm.get()));
        EXPECT_EQ(row.id.handle(), parm->GetHandle()) << "every parameter names its finish";
        EXPECT_EQ(ZQPubFun::GetComIdFromObjId(row.id), parm->GetComId());
        EXPECT_EQ(ZQPubFun::GetComTypeFromObjId(row.id), parm->GetComtype());
        CTransportProp* other = row.prop == &line ? static_cast<CTransportProp*>(&area) : &line;
        EXPECT_EQ(nullptr, std::unique_ptr<CVxEntParm>(other->CreateCalParm(0, row.id))) << "the other tree";
    }

    auto* plain = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbObjectId lineId = Append(plain);
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(10, 0));
    const AcDbObjectId polyId = Append(pl);
    const AcDbObjectId erased = WallDe(704, 120 + 1);
    vxtest::Erase(erased);
    for (const AcDbObjectId& id : {lineId, polyId, erased, AcDbObjectId()}) {
        EXPECT_EQ(nullptr, std::unique_ptr<CVxEntParm>(line.CreateCalParm(0, id)));
        EXPECT_EQ(nullptr, std::unique_ptr<CVxEntParm>(area.CreateCalParm(0, id)));
    }
    EXPECT_EQ(CString(), AcEdCommandLineLog::instance().textAsCString())
        << "no unknown-kind message for column finishes and roofs";
}

} // namespace
