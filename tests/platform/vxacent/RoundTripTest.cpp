// A drawing with one entity of every class, extended data, named records and
// elevation records saved and loaded again: nothing may change, references
// between entities included; broken entity data is reported at its place.
#include "VxAcEntTestSupport.h"

#include "acdb/AcDbDrawingFile.h"
#include "vxacentbase/CVxAcAnLiang.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBanHole.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcGuoLiang.h"
#include "vxacentbase/CVxAcLianLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcQuanLiang.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWQWBX.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <memory>
#include <string>

using vxacenttest::Append;
using vxacenttest::MakePolyline;

namespace {

// Holds one source drawing and the ids the tests need from it. The ids are null until Build() has
// run, so each test calls that first.
class VxAcEntRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes first because entities are created here and again by the reader,
        // which finds classes by DXF name.
        VxAcEntInitClasses();
        // The pole finish in Build() attaches extended data under this application name, so the
        // name has to be registered before then.
        db.registerApp(L"PoleDeOfRelation");
        // Stamp() puts entities on floor 1, so that storey has to exist in the drawing.
        db.setStoreys({{1, L"首层"}, {2, L"二层"}});
    }

    // Common fields every entity of the drawing gets.
    static void Stamp(CVxAcEntity& e, int comId, const wchar_t* name)
    {
        e.SetComId(comId);
        e.SetName(name);
        e.SetFloorId(1);
    }

    // Fills the drawing with values that differ from the defaults where possible, so a field lost
    // on the way shows up. An entity gets its id from Append(), so those referred to are appended
    // before those that refer to them. Several literals are searched for in the saved text by the
    // fault test; changing them here means changing them there.
    void Build()
    {
        std::unique_ptr<AcDbPolyline> square(MakePolyline({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}));

        auto* wall = new CVxAcWall();
        Stamp(*wall, 301, L"外墙");
        wall->setStartPoint(AcGePoint3d(0, 0, 0));
        wall->setEndPoint(AcGePoint3d(4000, 0, 0));
        wall->SetQH(240.0);
        // Trims the end of the right side. With a thickness of 240 that side lies at y = -120, and
        // the given point carries it 120 past the centre line's end at x = 4000.
        wall->SetSideEnd(CVxAcTrimableEnt::ESide_Right, 0, AcGePoint3d(4120, -120, 0));
        wall->SetEndClose(0);
        wall->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
        wall->GetBGData()->SetDingBG(2900.0, 3100.5);
        wallId = Append(db, wall);

        auto* arcWall = new CVxAcWall();
        Stamp(*arcWall, 302, L"弧墙");
        arcWall->setStartPoint(AcGePoint3d(4000, 0, 0));
        arcWall->setEndPoint(AcGePoint3d(4000, 3000, 0));
        // tan(22.5°), a quarter arc. All its digits are given so that a loss of precision in the
        // text would show.
        arcWall->SetBulge(0.4142135623730951);
        arcWall->SetQH(200.0);
        arcWall->SetXQiang(1);
        arcWall->SetVctDir(AcGeVector3d(0.1, 0, 0.99));
        Append(db, arcWall);

        auto* pole = new CVxAcPole();
        Stamp(*pole, 201, L"L形柱");
        // Six vertices with an inward corner, so an outline reduced to its bounding box would not
        // survive the comparison.
        std::unique_ptr<AcDbPolyline> l(MakePolyline({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}}));
        pole->SetBound(*l);
        pole->SetTopJmSize(L"600*600");
        poleId = Append(db, pole);

        auto* beam = new CVxAcAnLiang();
        Stamp(*beam, 101, L"暗梁");
        beam->setStartPoint(AcGePoint3d(0, 1500, 0));
        beam->setEndPoint(AcGePoint3d(4000, 1500, 0));
        beam->setWidth(250.0);
        beam->SetGLiang(1);
        beam->SetGongGao(200.0);
        beamId = Append(db, beam);
        // The other beam classes get only a base line, which also sends their default fields
        // through the file. The casts give the braced list one common pointer type.
        for (CVxAcLiang* b : {static_cast<CVxAcLiang*>(new CVxAcLiang()), static_cast<CVxAcLiang*>(new CVxAcGuoLiang()),
                              static_cast<CVxAcLiang*>(new CVxAcLianLiang()),
                              static_cast<CVxAcLiang*>(new CVxAcQuanLiang())}) {
            b->setStartPoint(AcGePoint3d(0, 0, 0));
            b->setEndPoint(AcGePoint3d(1000, 0, 0));
            Append(db, b);
        }

        auto* frame = new CVxAcLiangZZ();
        // Refers to the beam by id, so the beam must have been appended already.
        frame->SetLiangId(beamId);
        frame->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(0, 1500, 0), AcGePoint3d(2000, 1500, 0))));
        frame->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(2000, 1500, 0), AcGePoint3d(4000, 1500, 0))));
        // Only the second span is marked. The fault test relies on this: it changes the selected
        // flag and expects the error at kua/1.
        frame->GetKua(1)->SetSelected(1);
        Append(db, frame);

        auto* hole = new CVxAcBanHole();
        std::unique_ptr<AcDbPolyline> h(MakePolyline({{100, 100}, {300, 100}, {300, 300}}));
        hole->SetBound(*h);
        hole->SetSubEnt(1);
        // The hole is stored before the slab because the slab holds it by id.
        const AcDbObjectId holeId = Append(db, hole);
        auto* slab = new CVxAcBan();
        // The component id 501 and the thickness 120 set below are both search targets of the
        // fault test.
        Stamp(*slab, 501, L"现浇板");
        slab->SetBound(*square);
        slab->SetThickness(120.0);
        slab->SetTopBG(3000.0);
        slab->AddHole(holeId);
        slabId = Append(db, slab);

        auto* door = new CVxAcMKQ();
        Stamp(*door, 601, L"M1");
        // A real wall id. The fault test later swaps it for the id of the column to provoke a
        // refusal.
        door->SetHostWall(wallId);
        door->SetInsertPoint(AcGePoint3d(1000, 0, 0));
        // The outline runs from x = 550 to 1450, so the insert point at 1000 is its middle, and
        // ±120 matches the 240 thick wall.
        std::unique_ptr<AcDbPolyline> d(MakePolyline({{550, -120}, {1450, -120}, {1450, 120}, {550, 120}}));
        door->SetBound(*d);
        door->GetBGData()->SetDingBG(2100.0, 2100.0);
        Append(db, door);

        auto* outline = new CVxAcWQWBX();
        outline->SetBound(*square);
        outline->SetWalls(AcDbObjectIdArray{wallId});
        Append(db, outline);

        auto* room = new CVxAcRoom();
        Stamp(*room, 7001, L"卧室");
        room->SetBound(*square);
        room->InitTextPosition(100.0);
        roomId = Append(db, room);

        auto* floor = new CVxAcFloor();
        Stamp(*floor, 7002, L"地砖");
        floor->SetBound(*square);
        // Must follow SetBound(), which fits the height list to the number of edges. Four values
        // go with the four edges of the square.
        floor->SetQj(AcArray<int>{250, 0, 250, 0});
        floor->SetDrawName(1);
        // The third point is 150 higher, so a leaning plane goes through the file as well as the
        // level ones.
        floor->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), AcGePoint3d(0, 3000, 150));
        floor->setColorIndex(102);
        floor->SetTextColor(102);
        // The relation to the room is kept as a handle inside a named record, which is a different
        // route from the id fields of the entities.
        AcDbTypedValueList rec{AcDbTypedValue::handle(roomId.handle())};
        floor->setNamedRecord(L"FloorOfRelation", rec);
        Append(db, floor);

        auto* ceiling = new CVxAcCeiling();
        Stamp(*ceiling, 7010, L"吊顶");
        ceiling->SetBound(*square);
        AcDbTypedValueList crec{AcDbTypedValue::handle(roomId.handle()), AcDbTypedValue::handle(slabId.handle())};
        ceiling->setNamedRecord(L"CeilingOfRelation", crec);
        Append(db, ceiling);

        auto* roof = new CVxAcRoof();
        Stamp(*roof, 7011, L"屋面");
        roof->SetBound(*square);
        // Takes fractional heights where the floor takes whole ones, so the .5 must survive.
        roof->SetQj(AcArray<double>{300.5, 0.0, 0.0, 300.5});
        Append(db, roof);

        auto* finish = new CVxAcWallDerocate();
        Stamp(*finish, 7004, L"乳胶漆");
        // Lies on the wall face, half of 240 from the centre line. It runs towards -X so that the
        // wall is on its left, the side on which a finish expects it.
        finish->SetBorder(CGeBorder(AcGePoint3d(4000, 120, 0), AcGePoint3d(0, 120, 0)));
        finish->SetTag(CVxAcWallDerocate::ETag_Class0);
        finish->SetOffsetWall(50);
        finish->SetFreedomDraw(1);
        // The mode bit marks the bottom heights as user-set. Bit and values are both read back
        // after loading.
        finish->GetBGData()->AppendBGMode(OdBGData::kBottomUserSet);
        finish->GetBGData()->SetDiBG(0.0, -10.25);
        finishId = Append(db, finish);

        auto* skirting = new CVxAcWallDerocate();
        Stamp(*skirting, 7003, L"踢脚");
        skirting->SetBorder(CGeBorder(AcGePoint3d(4000, 120, 0), AcGePoint3d(0, 120, 0)));
        // Finish and skirting point at each other, so neither can be complete before the other has
        // an id. The skirting is linked first, and the finish is reopened for write to receive the
        // return link.
        skirting->SetAttachWallDe(finishId, 0);
        const AcDbObjectId skirtingId = Append(db, skirting);
        CVxAcWallDerocate* f = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(f, finishId, AcDb::kForWrite));
        f->SetTiJiao(skirtingId);
        // Closing it is required: the save test checks that no entity is open before it writes.
        f->close();

        auto* poleDe = new CVxAcPoleDerocate();
        Stamp(*poleDe, 7007, L"柱面");
        poleDe->SetBorder(CGeBorder(AcGePoint3d(600, 0, 0), AcGePoint3d(600, 200, 0)));
        poleDe->InitTextPosition(100.0);
        // Extended data is a further route for a reference, here a handle followed by a 16-bit
        // integer.
        poleDe->setXData(L"PoleDeOfRelation", {AcDbTypedValue::handle(poleId.handle()), AcDbTypedValue::int16(1)});
        Append(db, poleDe);

        auto* beamDe = new CVxAcLiangDerocate();
        Stamp(*beamDe, 7013, L"梁面");
        // The beam is 250 wide about y = 1500, so its sides are at 1375 and 1625. The finish line
        // goes 20 beyond each, to 1355 and 1645.
        beamDe->SetBorder(CGeBorder(AcGePoint3d(2000, 1355, 0), AcGePoint3d(2000, 1645, 0)));
        beamDe->SetLineInfo(L"左$1|底$1|右$0");
        beamDe->SetLianghd(beamId.handle());
        // Follows the beam's own base line and carries the beam's id and its width of 250, so a
        // border nested in an entity is tested with its attachments.
        CGeBorder stretch(AcGePoint3d(0, 1500, 0), AcGePoint3d(4000, 1500, 0));
        stretch.SetAttachObj(beamId);
        stretch.SetTag1(250);
        beamDe->SetLiangbrd(stretch);
        Append(db, beamDe);

        auto* bwc = new CVxAcBwc();
        Stamp(*bwc, 7012, L"保温");
        bwc->SetBorder(CGeBorder(AcGePoint3d(0, -120, 0), AcGePoint3d(4000, -120, 0)));
        bwc->setWidth(50.0);
        // Computes the outer edge from base line and width, which puts its end at (4000, -170).
        // The explicit end point has to come afterwards or it would be overwritten.
        bwc->InitOtherValue();
        bwc->SetEndPointOfWbx(AcGePoint3d(4170, -170, 0));
        bwc->SetTrimEnd(1);
        bwc->SetAttach(AcDbObjectIdArray{wallId});
        bwcId = Append(db, bwc);
    }

    AcDbDatabase db;
    AcDbObjectId wallId, poleId, beamId, slabId, roomId, finishId, bwcId;
};

} // namespace

TEST_F(VxAcEntRoundTrip, SaveAndLoadGiveTheSameDrawingWithReferencesIntact)
{
    Build();
    // Shows that Build() closed what it opened before the drawing is written.
    ASSERT_EQ(0, acdbOpenObjectCount());
    const std::string first = AcDbDrawingFile::writeToText(db);

    CString error;
    std::unique_ptr<AcDbDatabase> loaded = AcDbDrawingFile::readFromText(first, L"roundtrip", error);
    ASSERT_NE(nullptr, loaded) << error.ToUtf8();
    // Writing the loaded drawing must give the same text, character for character. This catches
    // values lost or changed by reading, but not a field that the writer leaves out both times;
    // the reads below check some values directly.
    EXPECT_EQ(first, AcDbDrawingFile::writeToText(*loaded));

    // A few fields read back through the loaded database's own ids.
    const AcDbObjectId finish(loaded.get(), finishId.asOldId());
    // Ids belong to one database, so the id above is made from the old handle and the loaded
    // drawing. Using finishId itself would open the entity in the source drawing.
    CVxAcWallDerocate* f = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(f, finish, AcDb::kForRead));
    AcDbObjectId skirting, wainscot;
    EXPECT_EQ(1, f->GetTJAndQQ(skirting, wainscot));
    // The link must lead into the loaded drawing; a reference still tied to the source would
    // compare equal by handle alone.
    EXPECT_EQ(loaded.get(), skirting.database());
    EXPECT_EQ(1, f->GetBGData()->GetBGMode());
    EXPECT_DOUBLE_EQ(-10.25, f->GetEndDibg());
    EXPECT_EQ(L"乳胶漆", f->GetName());
    f->close();

    CVxAcWallDerocate* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, skirting, AcDb::kForRead));
    EXPECT_EQ(1, s->IsTiJiao());
    s->close();

    CVxAcBwc* b = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(b, AcDbObjectId(loaded.get(), bwcId.asOldId()), AcDb::kForRead));
    // The trim mark and the moved outer end must both come from the file, as recomputing the edge
    // would put its end back at x = 4000.
    EXPECT_EQ(1, b->GetTrimEnd());
    vxacenttest::ExpectPoint(AcGePoint3d(4170, -170, 0), b->GetEndPointOfWbx());
    b->close();
    EXPECT_EQ(0, acdbOpenObjectCount());
}

TEST_F(VxAcEntRoundTrip, BrokenEntityDataIsReportedAtItsPlaceAndNothingLoads)
{
    Build();
    const std::string good = AcDbDrawingFile::writeToText(db);
    // Each row gives text to find, its replacement and a part of the expected message. The
    // oversized numbers would pass as sensible values if cut to 32 bits: 4294967297 is 2^32 + 1
    // and would become 1, and 4294967296 would become 0. The 20-digit one is 2^64 - 1, which would
    // wrap to -1.
    const struct {
        const char* from;
        const char* to;
        const char* place;
    } faults[] = {
        {"\"tag\": 0", "\"tag\": 9", "CVxAcWallDerocate/tag"},
        {"\"class\": \"OdBGArea\"", "\"class\": \"OdBGLine\"", "CVxAcBan/bg/class"},
        {"\"thickness\": 120.0", "\"thickness\": -1.0", "CVxAcBan/thickness"},
        // Integers beyond the field's width would be read as another value,
        // and an optional section of the wrong kind would be skipped.
        {"\"comId\": 501", "\"comId\": 18446744073709551615", "CVxAcEntity/comId: expected an integer"},
        {"\"drawName\": 0", "\"drawName\": 4294967297", "/drawName: expected an integer (32-bit)"},
        {"\"selected\": 1", "\"selected\": 4294967296", "CVxAcLiangZZ/kua/1/selected: expected an integer (32-bit)"},
        {"\"CVxAcOneLineEnt\": {}", "\"CVxAcOneLineEnt\": 5", "CVxAcOneLineEnt: expected an object"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.from);
        // Starts again from the good text, so each pass contains exactly one fault.
        std::string broken = good;
        const size_t at = broken.find(fault.from);
        // Guards the test itself: if the writer's format or Build() changes and the text is no
        // longer there, the test stops instead of loading an unbroken drawing.
        ASSERT_NE(std::string::npos, at);
        broken.replace(at, std::string(fault.from).size(), fault.to);
        CString error;
        // One bad field must reject the whole drawing; a partly filled database is not returned.
        EXPECT_EQ(nullptr, AcDbDrawingFile::readFromText(broken, L"broken", error));
        EXPECT_NE(std::string::npos, error.ToUtf8().find(fault.place)) << error.ToUtf8();
    }

    // An opening sits in a wall: a host handle naming a column is refused.
    std::string broken = good;
    const std::string host = "\"hostWall\": " + std::to_string(wallId.asOldId());
    const size_t at = broken.find(host);
    ASSERT_NE(std::string::npos, at);
    // The column exists in the same drawing, so the handle does resolve. Only the class of its
    // target is wrong, which separates this from a dangling reference.
    broken.replace(at, host.size(), "\"hostWall\": " + std::to_string(poleId.asOldId()));
    CString error;
    EXPECT_EQ(nullptr, AcDbDrawingFile::readFromText(broken, L"broken", error));
    // The message must give the path of the field, the handle and both class names, so that the
    // wrong reference can be found in the text.
    EXPECT_NE(std::string::npos,
              error.ToUtf8().find("/CVxAcMKQ/hostWall: handle " + std::to_string(poleId.asOldId()) +
                                  " names a CVxAcPole, not a CVxAcWall"))
        << error.ToUtf8();
}
