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
#include "vxcadbase/CGeArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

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

    // A hole of the slab on the rectangle; sub: made with the slab.
    AcDbObjectId Hole(const AcDbObjectId& slab, double x0, double y0, double x1, double y1, int sub)
    {
        AcDbPolyline outline;
        vxtest::SetRect(outline, x0, y0, x1, y1);
        auto* hole = new CVxAcBanHole();
        hole->SetBound(outline);
        hole->SetSubEnt(sub);
        hole->SetBanId(slab);
        hole->SetFloorId(1);
        const AcDbObjectId id = Append(hole);
        AcDbObject* obj = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(obj, slab, AcDb::kForWrite));
        CVxAcBan::cast(obj)->AddHole(id);
        obj->close();
        return id;
    }
    // The deduction outlines handed over, as their areas.
    static std::vector<double> DeductedAreas(const CVxEntParm& parm)
    {
        std::vector<double> areas;
        for (int i = 0; i < parm.GetBDCount(); ++i) {
            CGeArea a;
            a.ResignFrom(parm.GetBDAt(i));
            areas.push_back(std::round(std::abs(a.GetArea())));
        }
        return areas;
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


// A slab over the room 0..6000 x 0..4000, top 2920, 120 thick: its band is
// 2800..2920. Its placed hole of 1000 x 1000 (10^6) lies inside the room;
// its sub-entity hole of 500 x 500 (250000) too. The ceiling at 2800 lies
// on the band's edge and gets the placed hole deducted (the band holds both
// ends); the ceiling at 3000 is above the slab and gets none; a tilted
// roof is not parallel to the slab and gets none; the floor gets the
// sub-entity hole only. A hole listed by two slabs is deducted once.
TEST_F(MeasureDeTest, SlabHolesAreDeductedWhereTheFinishLiesInTheSlabsBand)
{
    const AcDbObjectId slab = AddSlab(0, 0, 6000, 4000, 2920);
    const AcDbObjectId placed = Hole(slab, 1000, 1000, 2000, 2000, 0);
    Hole(slab, 3000, 1000, 3500, 1500, 1);
    const AcDbObjectId twin = AddSlab(0, 0, 6000, 4000, 2920);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, twin, AcDb::kForWrite));
        CVxAcBan::cast(obj)->AddHole(placed);
        obj->close();
    }

    const AcDbObjectId at2800 = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 7101);
    auto low = As<CCeilingParm>(area.CreateCalParm(0, at2800));
    ASSERT_NE(nullptr, low);
    EXPECT_EQ(0, low->m_lean);
    EXPECT_DOUBLE_EQ(2800, low->m_elevation);
    EXPECT_EQ(std::vector<double>{1e6}, DeductedAreas(*low));
    EXPECT_EQ(4u, low->m_outline.numVerts());

    const AcDbObjectId at3000 = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 7103);
    auto high = As<CCeilingParm>(area.CreateCalParm(0, at3000));
    ASSERT_NE(nullptr, high);
    EXPECT_DOUBLE_EQ(3000, high->m_elevation);
    EXPECT_TRUE(DeductedAreas(*high).empty());

    const AcDbObjectId roof = AddArea<CVxAcRoof>(0, 0, 6000, 4000, 711);
    ASSERT_EQ(1, DePubFun::SetAreaEntBGPts(roof, 0, AcArray<AcGePoint3d>{{0, 0, 2800}, {6000, 0, 2800}, {0, 4000, 2900}}));
    auto tilted = As<CRoofParm>(area.CreateCalParm(0, roof));
    ASSERT_NE(nullptr, tilted);
    ASSERT_EQ(1u, tilted->m_subParms.size());
    EXPECT_EQ(1, tilted->m_subParms[0]->m_lean);
    EXPECT_TRUE(DeductedAreas(*tilted).empty());

    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    auto ground = As<CFloorParm>(area.CreateCalParm(0, floor));
    ASSERT_NE(nullptr, ground);
    EXPECT_DOUBLE_EQ(0, ground->m_elevation);
    EXPECT_EQ(std::vector<double>{250000}, DeductedAreas(*ground));
}

// A roof with turn-ups 300, 0, 0, 300 hands them over as real heights on its
// one sub-parameter, its outline closed; a floor's turn-ups are whole
// numbers. A tilted floor hands over its three plane points in order with
// the highest and lowest corner on the plane; both stay without a room
// when none lists them.
TEST_F(MeasureDeTest, TurnUpsTiltedPlanesAndOutlinesOfRoofsAndFloors)
{
    const AcDbObjectId roof = AddArea<CVxAcRoof>(0, 0, 4000, 3000, 711);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, roof, AcDb::kForWrite));
        CVxAcRoof::cast(obj)->SetQj(AcArray<double>{300.5, 0, 0, 300});
        obj->close();
    }
    auto r = As<CRoofParm>(area.CreateCalParm(0, roof));
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(1u, r->m_subParms.size());
    EXPECT_EQ((std::vector<double>{300.5, 0, 0, 300}), r->m_subParms[0]->m_qj);
    EXPECT_TRUE(r->m_subParms[0]->m_outline.isClosed());
    EXPECT_EQ(-1, r->m_subParms[0]->m_roomComId);
    EXPECT_EQ(roof.handle(), r->GetHandle());

    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 4000, 3000, 702);
    const AcGePoint3d p1(0, 0, 0), p2(4000, 0, 0), p3(0, 3000, 300);
    ASSERT_EQ(1, DePubFun::SetAreaEntBGPts(floor, 0, AcArray<AcGePoint3d>{p1, p2, p3}));
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, floor, AcDb::kForWrite));
        CVxAcFloor::cast(obj)->SetQj(AcArray<int>{150, 0, 150, 0});
        obj->close();
    }
    auto f = As<CFloorParm>(area.CreateCalParm(0, floor));
    ASSERT_NE(nullptr, f);
    EXPECT_EQ((std::vector<int>{150, 0, 150, 0}), f->m_qj);
    EXPECT_EQ(1, f->m_lean);
    EXPECT_TRUE(Near(p1, f->m_pt1));
    EXPECT_TRUE(Near(p2, f->m_pt2));
    EXPECT_TRUE(Near(p3, f->m_pt3));
    EXPECT_DOUBLE_EQ(300, f->m_zHigh.z);
    EXPECT_DOUBLE_EQ(0, f->m_zLow.z);
    EXPECT_EQ(-1, f->m_roomComId);
}

// A room lists two ceilings, a floor and wall finishes (a skirting among
// them, and a ceiling listed where its wall finishes are): the parameter
// has the two ceilings, the floor and the three wall finishes, and names
// the room; the floor and ceilings carry the room's component.
TEST_F(MeasureDeTest, ARoomHandsOverItsFinishesByClassAndItsFinishesItsComponent)
{
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId c1 = AddArea<CVxAcCeiling>(0, 0, 3000, 4000, 7101);
    const AcDbObjectId c2 = AddArea<CVxAcCeiling>(3000, 0, 6000, 4000, 7101);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    const AcDbObjectId w1 = WallDe(704, 120);
    const AcDbObjectId w2 = WallDe(704, 121);
    AcArray<AcDbObjectId> pieces;
    Logic().CreateQQTJOfWallDes(AcArray<AcDbObjectId>{w1}, 703, pieces, 1);
    ASSERT_EQ(1, pieces.length());
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray{c1, c2}, floor, AcDbObjectIdArray{w1, c1, w2, pieces[0]}, 0));

    auto parm = As<CRoomParm>(area.CreateCalParm(0, room));
    ASSERT_NE(nullptr, parm);
    EXPECT_EQ((std::vector<AcDbHandle>{c1.handle(), c2.handle()}), parm->m_ceilings);
    EXPECT_EQ(floor.handle(), parm->m_floor);
    EXPECT_EQ((std::vector<AcDbHandle>{w1.handle(), w2.handle(), pieces[0].handle()}), parm->m_wallDes);
    EXPECT_EQ(room.handle(), parm->GetHandle());
    EXPECT_EQ(701, parm->GetComId());
    EXPECT_EQ(701, parm->GetComtype());

    auto ceiling = As<CCeilingParm>(area.CreateCalParm(0, c1));
    ASSERT_NE(nullptr, ceiling);
    EXPECT_EQ(701, ceiling->m_roomComId);
    auto wallDe = As<CWallDerocateParm>(line.CreateCalParm(0, w1));
    ASSERT_NE(nullptr, wallDe);
    EXPECT_EQ(701, wallDe->m_roomComId);
    EXPECT_EQ(3u, wallDe->m_roomBorders.size()) << "the segments of the room's wall finishes";
}

// Walls replaced: a wall finish and an insulation layer on the old wall
// take the new wall's handle; a finish on a wall the map does not know
// keeps its own. With an empty map no record changes, and the components
// are still derived again from the rooms (a floor without a component gets
// the room's floor component 702).
TEST_F(MeasureDeTest, UpgradeByWallRemapsKnownHostsAndDerivesComponentsAgain)
{
    const AcDbObjectId old = W();
    const AcDbObjectId other = AddWall({0, 5000, 0}, {6000, 5000, 0});
    const AcDbObjectId fresh = AddWall({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId onOld = WallDe(704, 120);
    CGeBorder otherFace({6000, 5120, 0}, {0, 5120, 0});
    otherFace.SetAttachObj(other);
    AcDbObjectId onOther, bwc;
    ASSERT_EQ(1, Logic().CreateWallDeEnt(704, otherFace, onOther));
    CGeBorder layerLine({0, -120, 0}, {6000, -120, 0});
    layerLine.SetAttachObj(old);
    ASSERT_EQ(1, Logic().CreateBwcEnt(712, layerLine, bwc));
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 0);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray(), floor, AcDbObjectIdArray(), 0));

    auto hostOf = [](const AcDbObjectId& id, const wchar_t* record) {
        CGjRelate relation(record, id.database());
        relation.GetDataFrom(id);
        AcDbHandle h;
        relation.GetHandle(0, h);
        return h;
    };
    CMapA2BArray<AcDbHandle, AcDbHandle> none;
    EXPECT_EQ(1, line.UpgradeByWall(&db, none));
    EXPECT_EQ(old.handle(), hostOf(onOld, L"WallDeOfRelation"));
    EXPECT_EQ(702, ZQPubFun::GetComIdFromObjId(floor));

    CMapA2BArray<AcDbHandle, AcDbHandle> map;
    map.Add(AcDbHandle(999999), AcDbHandle(888888));
    map.Add(old.handle(), fresh.handle());
    EXPECT_EQ(1, line.UpgradeByWall(&db, map));
    EXPECT_EQ(fresh.handle(), hostOf(onOld, L"WallDeOfRelation"));
    EXPECT_EQ(fresh.handle(), hostOf(bwc, L"BwcOfRelation"));
    EXPECT_EQ(other.handle(), hostOf(onOther, L"WallDeOfRelation"));
}

} // namespace
