// The host matchers of finish borders that no command uses: wall sides,
// insulation outer edges, host borders, wall and line-entity lines, object
// outlines and openings, as one table.
#include "LogicTestSupport.h"

#include "vxacentbase/CVxAcWallDerocate.h"

#include <functional>
#include <vector>

namespace logictest {
namespace {

class HostMatchTest : public LogicTest {};

// Tag1 acts as an offset for the matchers that apply it: for a border running toward +x, as in the
// rows that use it, it shifts the tested line toward +y, so y = 70 with Tag1 50 is tested at y =
// 120.
CGeBorder B(double x0, double y0, double x1, double y1, std::int64_t tag1 = 0, AcDbObjectId attach = {})
{
    CGeBorder b(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    b.SetTag1(tag1);
    b.SetAttachObj(attach);
    return b;
}

// One scene serves every row. The hosts stand apart (wall at x 0 to 3000, openings at 4000 to
// 5000, column at 6000 to 7000, insulation near y = -1000), so a border can match only the host
// meant for it. Moving one closer to another could change which rows hit.
TEST_F(HostMatchTest, MatchersByDistanceAndDirection)
{
    const AcDbObjectId wall = AddWall(0, 3000); // faces at y = +-120
    auto* layer = new CVxAcBwc();               // base line y = -1000, 50 wide, outer edge y = -1050
    layer->setStartPoint({0, -1000, 0});
    layer->setEndPoint({3000, -1000, 0});
    layer->setWidth(50.0);
    layer->SetStartPointOfWbx({0, -1050, 0});
    layer->SetEndPointOfWbx({3000, -1050, 0});
    const AcDbObjectId bwc = Append(layer);
    const AcDbObjectId pole = AddPole(6000, 0, 7000, 1000);
    AcDbPolyline hole;
    // The hole sits on the opening's upper edge and reaches y = 300, so a border at y = 305 is
    // near the opening only if the hole counts as part of it.
    SetRect(hole, 4200, 120, 4800, 300);
    const AcDbObjectId door = AddDoor(4000, -120, 5000, 120, &hole);
    // Same opening but 5 higher, so a border at y = 110 is 10 from the first one's upper edge and
    // 15 from this one's.
    const AcDbObjectId door2 = AddDoor(4000, -120, 5000, 125);

    // The id attached to the host border is what the matcher hands back in found; the geometry
    // alone would not name the wall.
    const CArray<CGeBorder> wallHost = [&] {
        CArray<CGeBorder> h;
        h.Add(B(0, 120, 3000, 120, 0, wall));
        return h;
    }();
    const CArray<CGeBorder> bwcHost = [&] {
        CArray<CGeBorder> h;
        h.Add(B(0, -1050, 3000, -1050, 0, bwc));
        return h;
    }();
    AcArray<AcDbObjectId> doors, bothDoors, objs;
    doors.append(door);
    bothDoors.append(door);
    // The order matters: door2 comes last, and the row that searches both expects it although the
    // first opening is nearer.
    bothDoors.append(door2);
    // The wall comes first, so finding the column shows that the search goes past an object that
    // does not hold the border.
    objs.append(wall);
    objs.append(pole);
    AcDbObjectId found;
    CDecorateLogic& L = Logic();
    struct Row {
        const char* name;
        std::function<int()> call;
        int expected;
        AcDbObjectId host; // expected found id, when the call gives one
    };
    // The calls capture by reference and run in the loop below, not while the table is built. The
    // distances straddle each limit: the wall line at y = 0 reaches 20 + 240 = 260, so 250 hits
    // and 270 misses, and 250 with Tag1 20 misses as well. The insulation's base line at y = -1000
    // reaches 20 + 50 = 70, so -930 still hits and -920 misses.
    const std::vector<Row> rows = {
        {"wall side holds the middle", [&] { return L.FindWallOrBwcOfBorder(B(500, 120, 1500, 120), wallHost, found); },
            1, wall},
        {"moved onto the side by Tag1", [&] { return L.FindWallOrBwcOfBorder(B(500, 70, 1500, 70, 50), wallHost, found); },
            1, wall},
        {"5 off the side", [&] { return L.FindWallOrBwcOfBorder(B(500, 125, 1500, 125), wallHost, found); }, 0, {}},
        {"insulation edge within 20", [&] { return L.FindWallOrBwcOfBorder(B(500, -1065, 1500, -1065), bwcHost, found); },
            1, bwc},
        {"insulation edge beyond 20", [&] { return L.FindWallOrBwcOfBorder(B(500, -1075, 1500, -1075), bwcHost, found); },
            0, {}},
        {"the entity's own border", [&] {
             // Lies on the same stretch as the first row's border, so reading the border from the
             // entity must lead to the same wall.
             const AcDbObjectId de = AddLineEnt<CVxAcWallDerocate>({500, 120, 0}, {1500, 120, 0}, 0.0, 41);
             return L.FindWallOrBwcOfEntity(de, wallHost, found);
         }, 1, wall},
        {"wall rule alone", [&] { return L.FindWallOfBorder(B(500, 120, 1500, 120), wallHost, found); }, 1, wall},
        {"wall rule does not move", [&] { return L.FindWallOfBorder(B(500, 70, 1500, 70, 50), wallHost, found); }, 0, {}},
        {"host border within 20", [&] { return L.IsBorderOnHostBorder(B(0, 15, 900, 15), B(0, 0, 1000, 0)); }, 1, {}},
        {"host border beyond 20", [&] { return L.IsBorderOnHostBorder(B(0, 25, 900, 25), B(0, 0, 1000, 0)); }, 0, {}},
        {"host Tag1 widens the reach", [&] { return L.IsBorderOnHostBorder(B(0, 25, 900, 25), B(0, 0, 1000, 0, 10)); },
            1, {}},
        {"wall line within 20 + thickness", [&] { return L.IsBorderNearWallLine(B(0, 250, 900, 250), wall); }, 1, {}},
        {"wall line beyond", [&] { return L.IsBorderNearWallLine(B(0, 270, 900, 270), wall); }, 0, {}},
        {"moved away from the wall line", [&] { return L.IsBorderNearWallLine(B(0, 250, 900, 250, 20), wall); }, 0, {}},
        {"unmoved stays near", [&] { return L.IsUnmovedBorderNearWallLine(B(0, 250, 900, 250, 20), wall); }, 1, {}},
        {"line entity within 20 + width", [&] { return L.IsBorderNearLineEnt(B(900, -930, 0, -930), bwc); }, 1, {}},
        {"line entity beyond", [&] { return L.IsBorderNearLineEnt(B(900, -920, 0, -920), bwc); }, 0, {}},
        {"object face within 10", [&] { return L.IsBorderOnObj(B(6100, -8, 6900, -8), pole); }, 1, {}},
        {"object face at an angle", [&] { return L.IsBorderOnObj(B(6100, -8, 6900, 300), pole); }, 0, {}},
        {"first object that holds it", [&] { return L.FindObjOfBorder(B(6100, -8, 6900, -8), objs, found); }, 1, pole},
        {"opening bound within 10", [&] { return L.IsBorderOnMKQ(B(4100, 128, 4900, 128), door); }, 1, {}},
        {"opening with its hole", [&] { return L.IsBorderOnMKQ(B(4300, 305, 4700, 305), door); }, 1, {}},
        {"opening too far", [&] { return L.IsBorderOnMKQ(B(4100, 400, 4900, 400), door); }, 0, {}},
        {"opening by outline", [&] { return L.FindMKQOfBorderByOutline(B(4300, 305, 4700, 305), doors, found); }, 1,
            door},
        {"opening face: the last that passes", [&] { return L.FindMKQOfBorder(B(4100, 110, 4900, 110), bothDoors, found); },
            1, door2},
        {"opening face by its hole", [&] { return L.FindMKQOfBorder(B(4300, 300, 4700, 300), doors, found); }, 1, door},
        {"no opening face", [&] { return L.FindMKQOfBorder(B(4100, 1000, 4900, 1000), doors, found); }, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // All rows share found. Without the reset, an id left by an earlier row would fail the
        // null check of a miss, or let a hit pass that wrote nothing.
        found = AcDbObjectId();
        EXPECT_EQ(r.expected, r.call());
        // A null host covers both misses and calls that have no id to give; in either case found
        // must still be null after the call.
        if (!r.host.isNull())
            EXPECT_EQ(r.host, found);
        else
            EXPECT_TRUE(found.isNull());
    }

    CArray<CGeBorder> borders;
    // Starts out attached to the wall to show that a matching opening replaces an existing host: y
    // = 110 is 10 below the opening's upper edge.
    borders.Add(B(4100, 110, 4900, 110, 0, wall));
    borders.Add(B(0, 9000, 900, 9000, 0, wall)); // no opening: left alone
    // A default border with no host must come through the pass without gaining one.
    borders.Add(CGeBorder());
    EXPECT_EQ(1, L.AttachBordersToMKQ(doors, borders));
    EXPECT_EQ(door, borders[0].GetAttachObj());
    EXPECT_EQ(wall, borders[1].GetAttachObj());
    EXPECT_TRUE(borders[2].GetAttachObj().isNull());
}

} // namespace
} // namespace logictest
