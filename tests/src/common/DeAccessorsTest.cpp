// Accessors of finishes and hosts by id.
#include "CommonTestSupport.h"

#include "common/DePubFun.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/PoleReDe.h"

#include "vxacentbase/CVxAcLiangDerocate.h"

#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"

namespace {

using namespace DePubFun;

using Accessors = DrawingTest;

// Holds copies of the values, so a check can run after Read has closed the entity again.
struct LineGeom {
    AcGePoint3d begin, end;
    double bulge;
};

// Handed to Read as its reader. Taking the common line base lets the same function serve wall
// finishes, column finishes and insulation alike.
LineGeom GeomOf(const CVxAcOneLineEnt& l) { return {l.GetBeginPoint(), l.GetEndPoint(), l.GetBulge()}; }

void ExpectGeom(const LineGeom& g, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    EXPECT_EQ(g.begin, begin);
    EXPECT_EQ(g.end, end);
    EXPECT_DOUBLE_EQ(g.bulge, bulge);
}

TEST_F(Accessors, ComIdAndMeasures)
{
    auto* floor = new CVxAcFloor();
    floor->SetComId(57);
    const AcDbObjectId f = Add(floor);
    const AcDbObjectId line = Add(new AcDbLine());
    const AcDbObjectId wall = AddWall(240.0);
    // The thickness differs from the other wall's, so a read that got through despite the erasure
    // would show 370 instead of 0.
    const AcDbObjectId erasedWall = AddWall(370.0);
    Erase(erasedWall);
    const AcDbObjectId column = Add(new CVxAcPole());

    int comId = -1;
    EXPECT_EQ(GetComIdOfEnt(f, comId), 1);
    EXPECT_EQ(comId, 57);
    // Set back to -1 so that the failing call below proves it leaves the output alone; otherwise
    // the 57 from the floor would still be there.
    comId = -1;
    EXPECT_EQ(GetComIdOfEnt(line, comId), 0);
    EXPECT_EQ(comId, -1);

    EXPECT_DOUBLE_EQ(GetWallThickness(wall), 240.0);
    // A thickness of 0 is also the answer for an erased wall, an entity of another class and a
    // null id. Callers therefore can't tell these cases apart by the result.
    EXPECT_DOUBLE_EQ(GetWallThickness(erasedWall), 0.0);
    EXPECT_DOUBLE_EQ(GetWallThickness(column), 0.0);
    EXPECT_DOUBLE_EQ(GetWallThickness(AcDbObjectId()), 0.0);

    AcDbPolyline outline;
    EXPECT_EQ(GetWallBoundActual(wall, outline), 1);
    EXPECT_EQ(outline.numVerts(), 4u);
    AcDbPolyline untouched;
    EXPECT_EQ(GetWallBoundActual(column, untouched), 0);
    EXPECT_EQ(untouched.numVerts(), 0u);

    auto* pl = new AcDbPolyline();
    // Start width 35 and end width 40 differ on purpose: a getter that returned the end width of
    // the first segment would fail here.
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 35.0, 40.0);
    pl->addVertexAt(1, AcGePoint2d(100, 0));
    EXPECT_DOUBLE_EQ(GetPolylineStartWidth(Add(pl)), 35.0);
    EXPECT_DOUBLE_EQ(GetPolylineStartWidth(Add(new AcDbPolyline())), 0.0); // no vertex
    EXPECT_DOUBLE_EQ(GetPolylineStartWidth(wall), 0.0);
}

// The outer side of the three line finishes that have one; +Y otherwise.
TEST_F(Accessors, GetVectorOutOfDe)
{
    // The finishes built here run along +X, from x 0 to x 1000, so the expected side is the same
    // for each of them.
    const auto line = [&](CVxAcOneLineEnt* de) {
        de->setStartPoint({0, 0, 0});
        de->setEndPoint({1000, 0, 0});
        return Add(de);
    };
    // The right-hand side of a line running along +X is -Y: (1,0,0) x (0,0,1) = (0,-1,0). The beam
    // finish runs the same way but gets the fallback +Y.
    const AcGeVector3d right(0, -1, 0), up(0, 1, 0);
    const struct {
        const char* name;
        AcDbObjectId id;
        int result;
        AcGeVector3d vector;
    } cases[] = {
        {"insulation", line(new CVxAcBwc()), 1, right},
        {"wall finish", line(new CVxAcWallDerocate()), 1, right},
        {"column finish", line(new CVxAcPoleDerocate()), 1, right},
        {"beam finish", line(new CVxAcLiangDerocate()), 0, up},
        {"wall", AddWall(240.0), 0, up},
        {"null id", AcDbObjectId(), 0, up},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preset matches neither expected vector. The rows with result 0 thus show that the
        // fallback +Y is really written, and that a result of 0 doesn't mean the vector was left
        // alone.
        AcGeVector3d v(5, 5, 5);
        EXPECT_EQ(c.result, GetVectorOutOfDe(c.id, v));
        EXPECT_TRUE(v.isEqualTo(c.vector));
    }
}

TEST_F(Accessors, ReverseLineDe)
{
    const AcGePoint3d o(0, 0, 0), p(1000, 0, 0);
    const AcDbObjectId straight = AddLine<CVxAcWallDerocate>(o, p);
    const AcDbObjectId arc = AddLine<CVxAcPoleDerocate>(o, p, 0.5);
    const AcDbObjectId bwc = AddLine<CVxAcBwc>(o, p, 0.25);
    const AcDbObjectId room = Add(new CVxAcRoom());

    EXPECT_EQ(ReverseLineDe(straight), 1);
    ExpectGeom(Read<CVxAcOneLineEnt>(straight, GeomOf), p, o, 0.0);
    EXPECT_EQ(ReverseLineDe(arc), 1);
    // Reversal swaps the end points and negates the bulge. Both are needed to keep the same curve:
    // a bulge of 0.5 from o to p is the arc that -0.5 describes from p to o.
    ExpectGeom(Read<CVxAcOneLineEnt>(arc, GeomOf), p, o, -0.5);
    // Left as they are, yet reported as done.
    EXPECT_EQ(ReverseLineDe(bwc), 1);
    ExpectGeom(Read<CVxAcOneLineEnt>(bwc, GeomOf), o, p, 0.25);
    // A room has no line to turn round, yet the result is 1. Callers can't take 1 as proof that
    // geometry changed.
    EXPECT_EQ(ReverseLineDe(room), 1);

    EXPECT_EQ(ReverseLineDe(AcDbObjectId()), 0);
    // Held open for read by someone else: it cannot be written.
    AcDbObject* held = nullptr;
    // An object open for read refuses an open for write, so the next call must return 0 and not
    // wait or force its way in.
    ASSERT_EQ(acdbOpenObject(held, straight, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ReverseLineDe(straight), 0);
    // Must be closed before the test ends, because TearDown expects no open objects.
    held->close();
    // Still p to o, as the first reversal left it. Had the refused call written anything, the
    // points would have been swapped back to o to p.
    ExpectGeom(Read<CVxAcOneLineEnt>(straight, GeomOf), p, o, 0.0);
}

TEST_F(Accessors, SetLineDeGeometryClearsTheTrimsOfInsulation)
{
    // Both trims start at 1, so their sum is 2 before the new geometry is set and must be 0
    // afterwards. The trims belonged to the old ends of the line.
    auto* b = new CVxAcBwc();
    b->SetTrimStart(1);
    b->SetTrimEnd(1);
    const AcDbObjectId bwc = Add(b);
    const AcDbObjectId de = AddWallDe();
    const CGeBorder border(AcGePoint3d(10, 20, 0), AcGePoint3d(510, 20, 0), 0.3);

    EXPECT_EQ(SetLineDeGeometry(bwc, border), 1);
    ExpectGeom(Read<CVxAcOneLineEnt>(bwc, GeomOf), {10, 20, 0}, {510, 20, 0}, 0.3);
    EXPECT_EQ(Read<CVxAcBwc>(bwc, [](const CVxAcBwc& x) { return x.GetTrimStart() + x.GetTrimEnd(); }), 0);
    EXPECT_EQ(SetLineDeGeometry(de, border), 1);
    ExpectGeom(Read<CVxAcOneLineEnt>(de, GeomOf), {10, 20, 0}, {510, 20, 0}, 0.3);
    EXPECT_EQ(SetLineDeGeometry(Add(new CVxAcFloor()), border), 0);
}

// The returned flags are the inverse of the mode bits: 1 means derived, 0 means set by the user.
// Bit 1 of the mode stands for the bottom and bit 2 for the top, so mode 2 gives bottom 1 and top
// 0.
TEST_F(Accessors, GetEntBGModeFlags)
{
    const struct {
        const char* what;
        int mode; // -1: an entity without an elevation record
        int bottom, top;
    } cases[] = {
        {"both user-set", 3, 0, 0},
        {"top user-set", 2, 1, 0},
        {"bottom user-set", 1, 0, 1},
        {"none user-set", 0, 1, 1},
        {"no record", -1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectId id;
        if (c.mode < 0) {
            // This entity has no mode to read, so both flags keep their preset of 1, but the
            // result is still 1, unlike the plain line at the end.
            id = Add(new CVxAcLiangZZ());
        } else {
            auto* de = new CVxAcWallDerocate();
            de->GetBGData()->SetBGMode(static_cast<std::uint16_t>(c.mode));
            id = Add(de);
        }
        int bottom = 7, top = 7;
        EXPECT_EQ(GetEntBGModeFlags(id, bottom, top), 1);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(top, c.top);
    }
    // Starting from 7 each, an untouched pair would add up to 14. The sum of 2 shows that the
    // outputs are written even when the result is 0.
    int bottom = 7, top = 7;
    EXPECT_EQ(GetEntBGModeFlags(Add(new AcDbLine()), bottom, top), 0);
    EXPECT_EQ(bottom + top, 2); // both preset to 1
}

// The two flag writers open for read and upgrade; a refused upgrade writes
// nothing and must not be reported as done.
TEST_F(Accessors, FlagWritersReportARefusedUpgrade)
{
    using Writer = int (*)(const AcDbObjectId&, int);
    using Reader = int (*)(const AcDbObjectId&);
    // Both writers work on this one finish. That holds because their flags are separate: the
    // second row still expects to read 0 after the first has set its own flag to 1.
    const AcDbObjectId de = AddWallDe();
    const struct {
        const char* what;
        Writer write;
        Reader read;
    } writers[] = {
        {"free-drawn", SetFreedomDrawOfEnt, IsFreedomDrawOfEnt},
        {"draw name", SetDrawNameOfDe, GetDrawNameOfWallDe},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        // The refusal is used up by one upgrade, so the same write succeeds when repeated two
        // lines further on.
        db.refuseNextUpgradeOpens(1);
        EXPECT_EQ(w.write(de, 1), 0);
        EXPECT_EQ(w.read(de), 0);
        EXPECT_EQ(w.write(de, 1), 1);
        EXPECT_EQ(w.read(de), 1);
        // Another reader blocks the upgrade as well.
        AcDbObject* held = nullptr;
        ASSERT_EQ(acdbOpenObject(held, de, AcDb::kForRead), Acad::eOk);
        // Tries to write 0 over a stored 1, so that reading 1 afterwards proves that the refused
        // write changed nothing.
        EXPECT_EQ(w.write(de, 0), 0);
        held->close();
        EXPECT_EQ(w.read(de), 1);
    }
}

TEST_F(Accessors, DrawNameByClass)
{
    const AcDbObjectId de = AddWallDe(), ceiling = Add(new CVxAcCeiling()), floor = Add(new CVxAcFloor());
    const AcDbObjectId roof = Add(new CVxAcRoof()), room = Add(new CVxAcRoom());
    for (const AcDbObjectId& id : {de, ceiling, floor})
        EXPECT_EQ(SetDrawNameOfDe(id, 1), 1);
    EXPECT_EQ(Read<CVxAcCeiling>(ceiling, [](const CVxAcCeiling& c) { return c.GetDrawName(); }), 1);
    EXPECT_EQ(Read<CVxAcFloor>(floor, [](const CVxAcFloor& f) { return f.GetDrawName(); }), 1);
    // Roofs and rooms are refused, although the free-drawn flag below can be set on a roof.
    EXPECT_EQ(SetDrawNameOfDe(roof, 1), 0);
    EXPECT_EQ(SetDrawNameOfDe(room, 1), 0);

    EXPECT_EQ(SetDrawNameOfDe(de, 0), 1);
    EXPECT_EQ(GetDrawNameOfWallDe(de), 0);
    // The floor's own flag was set to 1 above, so it is the plain line below, which has no such
    // flag, that shows 1 to be a default.
    EXPECT_EQ(GetDrawNameOfWallDe(floor), 1); // any other entity that opens
    EXPECT_EQ(GetDrawNameOfWallDe(Add(new AcDbLine())), 1);
    EXPECT_EQ(GetDrawNameOfWallDe(AcDbObjectId()), 0);
    Erase(de);
    EXPECT_EQ(GetDrawNameOfWallDe(de), 0);

    // Free-drawn applies to every custom entity, and to nothing else.
    EXPECT_EQ(SetFreedomDrawOfEnt(roof, 1), 1);
    EXPECT_EQ(IsFreedomDrawOfEnt(roof), 1);
    EXPECT_EQ(SetFreedomDrawOfEnt(Add(new AcDbLine()), 1), 0);
}

TEST_F(Accessors, SetTagOfWallDe)
{
    const AcDbObjectId de = AddWallDe(), floor = Add(new CVxAcFloor());
    EXPECT_EQ(SetTagOfWallDe(de, CVxAcWallDerocate::ETag_Class2), 1);
    EXPECT_EQ(Read<CVxAcWallDerocate>(de, [](const CVxAcWallDerocate& w) { return w.GetTag(); }),
              CVxAcWallDerocate::ETag_Class2);
    EXPECT_EQ(SetTagOfWallDe(floor, CVxAcWallDerocate::ETag_Class1), 0);
}

TEST_F(Accessors, FilterBwcIds)
{
    AcArray<AcDbObjectId> ids;
    // An empty list gives 0, while a list that becomes empty by filtering gives 1. The result
    // tells whether there was input, not whether any insulation was found.
    EXPECT_EQ(FilterBwcIds(ids), 0);

    const AcDbObjectId b1 = AddLine<CVxAcBwc>(), b2 = AddLine<CVxAcBwc>(), de = AddWallDe();
    const AcDbObjectId erased = AddLine<CVxAcBwc>();
    Erase(erased);
    ids = {de, Add(new CVxAcRoom()), AcDbObjectId()};
    EXPECT_EQ(FilterBwcIds(ids), 1);
    EXPECT_TRUE(ids.isEmpty());
    // The list is filtered in place and keeps order and duplicates: the wall finish and the erased
    // insulation drop out, leaving b2, b1, b2.
    ids = {b2, de, erased, b1, b2};
    EXPECT_EQ(FilterBwcIds(ids), 1);
    EXPECT_EQ(ids, (AcArray<AcDbObjectId>{b2, b1, b2}));
    EXPECT_TRUE(CommandLine().empty());
}

TEST_F(Accessors, HostLookupsGoThroughTheWallModelAndTheColumnRelation)
{
    const AcDbObjectId wall = AddWall(), de = AddWallDe(), bwc = AddLine<CVxAcBwc>();
    const AcDbObjectId column = Add(new CVxAcPole()), poleDe = AddLine<CVxAcPoleDerocate>();
    AcDbObjectId host;
    // Before any relation is stored the lookups return 0 and leave host null.
    EXPECT_EQ(GetHostOfWallDe(de, host), 0);
    EXPECT_EQ(GetHostOfBwc(bwc, host), 0);
    EXPECT_EQ(GetPoleOfPoleDe(poleDe, host), 0);
    EXPECT_TRUE(host.isNull());

    // This builds a chain: wall finish to insulation to wall. A lookup follows one link, so the
    // host of the finish is the insulation and not the wall behind it.
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(de, bwc), 1); // a wall finish on insulation
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(bwc, wall), 1);
    // The column relation is stored from the column's side but looked up from the finish's side
    // below.
    ASSERT_EQ(PoleReDe::AddDeToPole(column, {poleDe}), 1);
    EXPECT_EQ(GetHostOfWallDe(de, host), 1);
    EXPECT_EQ(host, bwc);
    EXPECT_EQ(GetHostOfBwc(bwc, host), 1);
    EXPECT_EQ(host, wall);
    EXPECT_EQ(GetPoleOfPoleDe(poleDe, host), 1);
    EXPECT_EQ(host, column);

    // The finish still exists and was related to this insulation, so the 0 comes from the host
    // being gone. A stored relation alone is not enough for a lookup to succeed.
    Erase(bwc);
    EXPECT_EQ(GetHostOfWallDe(de, host), 0);
}

} // namespace
