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

#include <cmath>
#include <functional>
#include <numbers>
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

bool Near(const AcGeVector3d& a, const AcGeVector3d& b, double tol = 1e-6) { return (a - b).length() < tol; }
bool Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-6) { return a.distanceTo(b) < tol; }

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


// W is 240 thick, storey 1 is 3000 high, so a finish on W runs from 0 to
// 3000. The distance off the axis counts from the finish's middle: on the
// face (y 120) it is 120, not more than 10 + 120, so the finish is on the
// face (flag 0, move 120); at y 150 it stands 30 off the face (flag 1,
// move 30). A finish on a 50 insulation layer moves by the layer's width
// and is billed on the wall behind the layer.
TEST_F(MeasureDeTest, AWallFinishGivesItsDistanceOffTheFaceItsHostAndItsElevations)
{
    struct Case {
        const char* what;
        double y;
        bool onBwc;
        double distance;
        int offFace;
    };
    const Case cases[] = {
        {"on the face", 120, false, 120, 0},
        {"30 off the face", 150, false, 30, 1},
        {"on insulation", 170, true, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId de = WallDe(704, c.y);
        if (c.onBwc) {
            CGeBorder layerLine({6000, 120, 0}, {0, 120, 0});
            layerLine.SetAttachObj(W());
            AcDbObjectId bwc;
            ASSERT_EQ(1, Logic().CreateBwcEnt(712, layerLine, bwc));
            ASSERT_EQ(1, CWallReDe::SetZxIdFromWallDe(de, bwc));
        }
        auto parm = As<CWallDerocateParm>(line.CreateCalParm(0, de));
        ASSERT_NE(nullptr, parm);
        EXPECT_EQ(704, parm->GetComId());
        EXPECT_EQ(704, parm->GetComtype());
        EXPECT_EQ(de.handle(), parm->GetHandle());
        EXPECT_EQ(W().handle(), parm->m_hostHandle);
        EXPECT_EQ(c.offFace, parm->m_offFace);
        EXPECT_TRUE(Near(AcGeVector3d(0, 1, 0), parm->m_vectorOut));
        EXPECT_TRUE(Near(AcGeVector3d(0, c.distance, 0), parm->m_moveVector))
            << parm->m_moveVector.x << "," << parm->m_moveVector.y;
        EXPECT_TRUE(Near(AcGePoint3d(6000, c.y, 0), parm->m_start));
        EXPECT_TRUE(Near(AcGePoint3d(0, c.y, 0), parm->m_end));
        EXPECT_TRUE(Near(AcGePoint3d(0, 0, 3000), parm->m_wallStart));
        EXPECT_TRUE(Near(AcGePoint3d(6000, 0, 3000), parm->m_wallEnd));
        EXPECT_DOUBLE_EQ(0, parm->m_startDibg);
        EXPECT_DOUBLE_EQ(3000, parm->m_endDingbg);
        EXPECT_DOUBLE_EQ(0, parm->GetBGLowMost());
        EXPECT_DOUBLE_EQ(3000, parm->GetBGHighMost());
        EXPECT_EQ(0, parm->m_topUserSet);
        EXPECT_EQ(0, parm->m_bottomUserSet);
        EXPECT_EQ(0, parm->m_slanted);
        EXPECT_EQ(-1, parm->m_roomComId);
        EXPECT_TRUE(parm->m_roomBorders.empty());
    }
}

// Wainscot 706 is 120 high and skirting 703 150: with user-set bottoms 0
// and 50 their tops are 120 / 170 and 150 / 200; a height that is no
// number ("abc") adds 0. The flags say the bottoms are the user's and the
// tops are not; the piece names its wall finish.
TEST_F(MeasureDeTest, WainscotAndSkirtingTopsAreTheirBottomsPlusTheirComponentsHeight)
{
    struct Case {
        int comId;
        double startTop, endTop;
    };
    const Case cases[] = {{706, 120, 170}, {703, 150, 200}, {7061, 0, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comId);
        const AcDbObjectId de = WallDe(704, 120);
        AcArray<AcDbObjectId> pieces;
        Logic().CreateQQTJOfWallDes(AcArray<AcDbObjectId>{de}, c.comId, pieces, 1);
        ASSERT_EQ(1, pieces.length());
        ASSERT_EQ(1, DePubFun::SetOneLineEntDiBG(pieces[0], 0, 50));
        auto parm = As<CWallDerocateParm>(line.CreateCalParm(0, pieces[0]));
        ASSERT_NE(nullptr, parm);
        EXPECT_EQ(de.handle(), parm->m_attachWallDeHandle);
        EXPECT_DOUBLE_EQ(0, parm->m_dibg);
        EXPECT_DOUBLE_EQ(0, parm->m_startDibg);
        EXPECT_DOUBLE_EQ(50, parm->m_endDibg);
        EXPECT_DOUBLE_EQ(c.startTop, parm->m_startDingbg);
        EXPECT_DOUBLE_EQ(c.endTop, parm->m_endDingbg);
        EXPECT_EQ(1, parm->m_bottomUserSet);
        EXPECT_EQ(0, parm->m_topUserSet);
        vxtest::Erase(pieces[0]);
        vxtest::Erase(de);
    }
}

// A finish of zero length is a data error: the builder prints its note
// once and throws; the kernel's manager hands the message out and deletes
// the exception.
TEST_F(MeasureDeTest, AZeroLengthFinishThrowsItsDataErrorThroughTheTransport)
{
    const AcDbObjectId de = AddLine<CVxAcWallDerocate>({100, 120, 0}, {100, 120, 0}, 704);
    try {
        std::unique_ptr<CVxEntParm> parm(line.CreateCalParm(0, de));
        ADD_FAILURE() << "no exception";
    } catch (CPropException* e) {
        EXPECT_EQ(CString(L"严重错误:发现非法的<<0长度>>装饰构件!"), e->GetMessage());
        EXPECT_EQ(0, e->GetCode());
        delete e;
    }
    const std::wstring log = AcEdCommandLineLog::instance().textAsCString().GetString();
    const std::wstring note = L"发现<<0长度>>装饰构件!!";
    ASSERT_NE(std::wstring::npos, log.find(note));
    EXPECT_EQ(std::wstring::npos, log.find(note, log.find(note) + 1)) << "printed once";

    ASSERT_EQ(1, CDataTransportManager::Instance()->RegisterTreeProps(&line, 6));
    line.RegistComtype(704);
    CString error;
    EXPECT_EQ(nullptr, CDataTransportManager::Instance()->CreateCalParm(de, error));
    EXPECT_EQ(CString(L"严重错误:发现非法的<<0长度>>装饰构件!"), error);
    const AcDbObjectId good = WallDe(704, 120);
    EXPECT_NE(nullptr, CDataTransportManager::Instance()->CreateCalParm(good, error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(1, CDataTransportManager::Instance()->UnRegisterTreeProps(&line, 6));
}

// An insulation layer names itself and the wall behind it and moves by 1;
// a column finish names its column, belongs to no room (-1, and no
// unknown-kind message), and hands over the column's lean and top size.
TEST_F(MeasureDeTest, InsulationAndColumnFinishesNameThemselvesAndTheirHosts)
{
    CGeBorder along({6000, 120, 0}, {0, 120, 0});
    along.SetAttachObj(W());
    AcDbObjectId bwc;
    ASSERT_EQ(1, Logic().CreateBwcEnt(712, along, bwc));
    auto layer = As<CBwcParm>(line.CreateCalParm(0, bwc));
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(712, layer->GetComId());
    EXPECT_EQ(712, layer->GetComtype());
    EXPECT_EQ(bwc.handle(), layer->GetHandle());
    EXPECT_EQ(W().handle(), layer->m_hostHandle);
    EXPECT_EQ(0, layer->m_offFace);
    EXPECT_TRUE(Near(layer->m_vectorOut, layer->m_moveVector));
    EXPECT_DOUBLE_EQ(3000, layer->GetBGHighMost());

    AcDbPolyline section;
    vxtest::SetRect(section, 1000, 1000, 1400, 1400);
    const AcDbObjectId column = vxtest::AddOutlineEnt<CVxAcPole>(db, section, 201, 1);
    CGeBorder face({1000, 1000, 0}, {1400, 1000, 0});
    face.SetAttachObj(column);
    AcDbObjectId pole;
    ASSERT_EQ(1, Logic().CreatePoleDeEnt(707, face, pole));
    AcEdCommandLineLog::instance().clear();
    auto parm = As<CPoleDerocateParm>(line.CreateCalParm(0, pole));
    ASSERT_NE(nullptr, parm);
    EXPECT_EQ(707, parm->GetComId());
    EXPECT_EQ(pole.handle(), parm->GetHandle());
    EXPECT_EQ(column.handle(), parm->m_hostHandle);
    EXPECT_EQ(-1, parm->m_roomComId);
    EXPECT_EQ(0, parm->m_slanted);
    EXPECT_TRUE(Near(AcGeVector3d(0, 0, 1), parm->m_poleDir));
    EXPECT_TRUE(Near(AcGePoint3d(1000, 1000, 0), parm->m_start));
    EXPECT_TRUE(Near(AcGePoint3d(1400, 1000, 0), parm->m_end));
    EXPECT_EQ(CString(), AcEdCommandLineLog::instance().textAsCString());
}

// A beam finish on a beam of bottom 2600 and top 3100: lowest 2600,
// highest 3100; its covered sides are the names after "$", joined by "|"
// without a separator at the end (the last item has no "$").
TEST_F(MeasureDeTest, ABeamFinishGivesItsBeamItsSidesAndTheBeamsElevations)
{
    const AcDbObjectId beam = vxtest::AddLineEnt<CVxAcLiang>(db, {0, 3000, 0}, {6000, 3000, 0}, 300, 1011, 1);
    AcDbObjectId de;
    ASSERT_EQ(1, Logic().CreateLiangDeEnt(713, CGeBorder({0, 2850, 0}, {6000, 2850, 0}), L"左$侧面1|右$侧面2|底",
                                          beam, CGeBorder({0, 3000, 0}, {6000, 3000, 0}), de));
    auto parm = As<CLiangDerocateParm>(line.CreateCalParm(0, de));
    ASSERT_NE(nullptr, parm);
    EXPECT_EQ(713, parm->GetComId());
    EXPECT_EQ(de.handle(), parm->GetHandle());
    EXPECT_EQ(beam.handle(), parm->m_hostHandle);
    EXPECT_TRUE(Near(AcGeVector3d(1, 0, 0), parm->m_dir));
    EXPECT_EQ(CString(L"侧面1|侧面2"), parm->m_lineInfo);
    EXPECT_DOUBLE_EQ(2600, parm->GetBGLowMost());
    EXPECT_DOUBLE_EQ(3100, parm->GetBGHighMost());
    EXPECT_TRUE(Near(AcGePoint3d(6000, 3000, 0), parm->m_beamBorder.GetEndPt()));

    vxtest::Erase(beam);
    EXPECT_EQ(nullptr, std::unique_ptr<CVxEntParm>(line.CreateCalParm(0, de))) << "its beam is gone";
}

// W leans 10 degrees towards +y: d = (0, sin 10, cos 10), the lean factor
// f = cos 10. Its faces rise from 0 to 3000, so the top line lies
// d * 3000 / f = (0, 3000 tan 10, 3000) = (0, 528.98, 3000) from the bottom
// one. With a top thickness of 200 the faces move by +-t/2 at the bottom
// (240) and +-tTop/2 at the top; a wall finish takes both along the lean
// (divided by f: 243.70, 203.09), an insulation layer as they are:
//   wall finish: plus 528.98 + 101.54 - 121.85 = 508.67, minus 549.29;
//   insulation:  plus 528.98 + 100 - 120 = 508.98, minus 548.98.
// The begin face leans 10 degrees further: up along d turned by -10 about
// d x v, down again along d, the begin of a finish running with the wall
// moves by -3000 tan 10 / cos 10 = -537.14 in x; one running against the
// wall keeps its direction (the moved end is its end).
TEST_F(MeasureDeTest, AFinishOnASlantedWallGetsTheFacesLeanAndItsBorderAlongTheLean)
{
    const double a = 10.0 * std::numbers::pi / 180.0;
    {
        AcDbObjectId w = W();
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, w, AcDb::kForWrite));
        auto* wall = CVxAcWall::cast(obj);
        wall->SetXQiang(1);
        wall->SetVctDir(AcGeVector3d(0, std::sin(a), std::cos(a)));
        wall->SetTopQH(200);
        wall->SetLeanAngBegin(a);
        obj->close();
    }
    const double rise = 3000 * std::tan(a);
    const double shift = -3000 * std::tan(a) / std::cos(a);

    const AcDbObjectId against = WallDe(704, 120);
    auto parm = As<CWallDerocateParm>(line.CreateCalParm(0, against));
    ASSERT_NE(nullptr, parm);
    EXPECT_EQ(1, parm->m_slanted);
    EXPECT_TRUE(Near(AcGeVector3d(0, std::sin(a), std::cos(a)), parm->m_wallDir));
    EXPECT_TRUE(Near(AcGeVector3d(0, rise + 100 / std::cos(a) - 120 / std::cos(a), 3000), parm->m_leanPlus, 1e-6))
        << parm->m_leanPlus.y;
    EXPECT_TRUE(Near(AcGeVector3d(0, rise - 100 / std::cos(a) + 120 / std::cos(a), 3000), parm->m_leanMinus, 1e-6))
        << parm->m_leanMinus.y;
    EXPECT_TRUE(Near(AcGePoint3d(6000, 120, 0), parm->m_start, 1e-6));
    EXPECT_TRUE(Near(AcGePoint3d(shift, 120, 0), parm->m_end, 1e-6)) << parm->m_end.x;

    CGeBorder withLine({0, -120, 0}, {6000, -120, 0});
    withLine.SetAttachObj(W());
    AcDbObjectId with;
    ASSERT_EQ(1, Logic().CreateWallDeEnt(704, withLine, with));
    auto parm2 = As<CWallDerocateParm>(line.CreateCalParm(0, with));
    ASSERT_NE(nullptr, parm2);
    EXPECT_TRUE(Near(AcGePoint3d(shift, -120, 0), parm2->m_start, 1e-6)) << parm2->m_start.x;
    EXPECT_TRUE(Near(AcGePoint3d(6000, -120, 0), parm2->m_end, 1e-6));

    CGeBorder layerLine({6000, 120, 0}, {0, 120, 0});
    layerLine.SetAttachObj(W());
    AcDbObjectId bwc;
    ASSERT_EQ(1, Logic().CreateBwcEnt(712, layerLine, bwc));
    auto layer = As<CBwcParm>(line.CreateCalParm(0, bwc));
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(Near(AcGeVector3d(0, rise + 100 - 120, 3000), layer->m_leanPlus, 1e-6)) << layer->m_leanPlus.y;
    EXPECT_TRUE(Near(AcGeVector3d(0, rise - 100 + 120, 3000), layer->m_leanMinus, 1e-6));
}

} // namespace
