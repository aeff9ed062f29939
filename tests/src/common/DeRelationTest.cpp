// Finish-to-host matching on small plans of walls, columns, openings and
// insulation layers: the priority order, the closeness and parallel tests,
// write and tag mode.
#include "CommonTestSupport.h"
#include "support/TestProject.h"

#include "common/BwcRelation.h"
#include "common/WallDeRelation.h"

#include "acdb/AcDbPolyline.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcMKQ.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

// Components by host kind; storey 3 is hidden.
const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, height, shown) VALUES (1, '1层', 3000, 1), (2, '2层', 3000, 1), (3, '3层', 3000, 0);
INSERT INTO components (id, name, type, storey_id) VALUES
    (1, '砖墙', 302, NULL), (2, '砼墙', 304, NULL), (3, '幕墙', 307, NULL),
    (4, '矩形柱', 201, NULL), (5, '方柱', 202, NULL), (6, '门', 601, NULL),
    (7, '保温', 712, NULL), (8, '墙面', 704, NULL);
)SQL";
// The values are component ids in the project above, not types: kWall304 is 2, and component 2 has
// type 304. Both lists have to be changed together.
enum Com { kWall302 = 1, kWall304 = 2, kWall307 = 3, kPole201 = 4, kPole202 = 5, kDoor = 6, kBwc = 7, kWallDe = 8 };

// One plan: named entities in one drawing.
class Plan {
public:
    // The line from a to b is the wall's centre, so its faces lie thickness / 2 to each side.
    // Hosts are matched on those faces, which is why finishes in the plans sit at y = 120 and not
    // at 0.
    AcDbObjectId Wall(const std::string& name, int com, AcGePoint3d a, AcGePoint3d b, int floor = 1,
                      double thickness = 240.0)
    {
        auto* w = new CVxAcWall();
        w->setStartPoint(a);
        w->setEndPoint(b);
        w->SetQH(thickness);
        return Put(name, w, com, floor);
    }
    // A rectangular column or opening from (x0, y0) to (x1, y1).
    template <class T>
    AcDbObjectId Rect(const std::string& name, int com, double x0, double y0, double x1, double y1, int floor = 1)
    {
        AcDbPolyline pl;
        pl.addVertexAt(0, AcGePoint2d(x0, y0));
        pl.addVertexAt(1, AcGePoint2d(x1, y0));
        pl.addVertexAt(2, AcGePoint2d(x1, y1));
        pl.addVertexAt(3, AcGePoint2d(x0, y1));
        pl.setClosed(true);
        auto* e = new T();
        // The outline is copied from corners given by hand, so x0 < x1 and y0 < y1 are expected. A
        // com of -1 makes an entity without a component.
        e->SetBound(pl);
        return Put(name, e, com, floor);
    }
    // An insulation layer of the given width, tied to wall when named.
    AcDbObjectId Bwc(const std::string& name, AcGePoint3d a, AcGePoint3d b, double width, const std::string& wall = "")
    {
        auto* l = new CVxAcBwc();
        l->setStartPoint(a);
        l->setEndPoint(b);
        l->setWidth(width);
        l->InitOtherValue();
        const AcDbObjectId id = Put(name, l, kBwc, 1);
        if (!wall.empty()) {
            // The wall has to be in the plan already, because ids.at throws for an unknown name.
            EXPECT_EQ(CWallReDe::SetZxIdFromBwc(id, ids.at(wall)), 1);
        }
        return id;
    }
    AcDbObjectId WallDe(const std::string& name, AcGePoint3d a, AcGePoint3d b, int offset = 0, int floor = 1)
    {
        auto* d = new CVxAcWallDerocate();
        d->setStartPoint(a);
        d->setEndPoint(b);
        // The offset is the distance the finish stands off its host; matching takes it back before
        // measuring, as the row with offset 50 shows.
        d->SetOffsetWall(offset);
        return Put(name, d, kWallDe, floor);
    }
    // Throws for a name that was not added, so a typing error in a plan ends the test instead of
    // passing on a null id.
    AcDbObjectId operator[](const std::string& name) const { return ids.at(name); }
    std::string NameOf(const AcDbObjectId& id) const
    {
        for (const auto& [n, i] : ids)
            if (i == id)
                return n;
        // Keeps two cases apart: an empty name means no link at all, which rows expect as "",
        // while "?" means a link to something that is not in the plan.
        return id.isNull() ? "" : "?";
    }

    AcDbDatabase db;
    std::map<std::string, AcDbObjectId> ids;

private:
    // Common end of all the makers: sets component and storey, hands the entity to the drawing and
    // records its name. A com of 0 or less leaves the component unset, which gives a host without
    // a readable type.
    AcDbObjectId Put(const std::string& name, CVxAcEntity* e, int com, int floor)
    {
        if (com > 0)
            e->SetComId(com);
        e->SetFloorId(floor);
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(e, id), Acad::eOk);
        // The drawing owns the entity once it is appended, but it stays open until this close.
        // Left open, it could not be opened by the matching, and the open-object count checked
        // later would not be zero.
        e->close();
        ids[name] = id;
        return id;
    }
};

// Provides the project from which component types and shown storeys are read. The drawings come
// from the tests themselves: each Plan brings its own database, so plans do not see each other's
// hosts.
class DeRelation : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        m_project = std::make_unique<vxtest::TestProject>("de_relation", kProjectSql);
        ASSERT_NE(nullptr, m_project->Get());
    }
    void TearDown() override
    {
        m_project.reset();
        DrawingTest::TearDown();
    }
    static AcDbObjectId HostOf(const AcDbObjectId& finish)
    {
        // The result of the lookup is not needed: without a link the id stays null, and NameOf
        // turns that into "".
        AcDbObjectId host;
        CWallReDe::GetZxIdFromWallDe(finish, host);
        return host;
    }
    static int TagOf(const AcDbObjectId& finish)
    {
        CVxAcWallDerocate* de = nullptr;
        if (acdbOpenObject(de, finish, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int tag = de->GetTag();
        de->close();
        return tag;
    }

    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
};

// A wall along x from 0 to 3000 has its faces at y = +-120.
struct MatchRow {
    // One plan with its options and expected outcome. The builders are lambdas without captures,
    // so they fit a plain function pointer and the table can be constant.
    const char* what;
    void (*build)(Plan&); // makes the finish "de" and its hosts
    int keepHidden;
    int reassignAll;
    const char* host; // expected link ("" none)
    // 3 has two readings: the finish's value while no class has been written, and the class of an
    // opening. Read it together with the host column.
    int tag;          // expected tag of the finish (3: none written)
};

// The rows come in groups that differ in one respect, so each rule is shown by a pair. The classes
// seen here are 0 for a 302 wall, 1 for 304, 2 for 307 and 3 for an opening; among walls the lower
// class wins.
const MatchRow kMatchRows[] = {
    {"wall of type 304 gives class 1",
     [](Plan& p) {
         p.Wall("w", kWall304, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0});
     },
     0, 0, "w", 1},
    {"wall of type 307 gives class 2",
     [](Plan& p) {
         p.Wall("w", kWall307, {0, 0, 0}, {3000, 0, 0});
         // Uses the lower face, y = -120, so both sides of a wall are covered by these first rows.
         p.WallDe("de", {2000, -120, 0}, {1000, -120, 0});
     },
     0, 0, "w", 2},
    {"insulation layer over a class-1 wall wins and takes the wall's class",
     [](Plan& p) {
         // The finish at y = 125 is 5 from the wall face at 120 and 5 from the layer's edge at
         // 130, so distance cannot decide. The layer wins by kind, and class 1 reaches it through
         // its link to the wall.
         p.Wall("w", kWall304, {0, 0, 0}, {3000, 0, 0});
         p.Bwc("b", {3000, 120, 0}, {0, 120, 0}, 10.0, "w"); // outer edge at y = 130
         p.WallDe("de", {2000, 125, 0}, {1000, 125, 0});     // 5 from both
     },
     0, 0, "b", 1},
    {"insulation layer without a wall gives class 2",
     [](Plan& p) {
         // The outer edge is at 120 + 50 = 170, right on the finish. With no wall linked there is
         // no class to take over, hence 2.
         p.Bwc("b", {3000, 120, 0}, {0, 120, 0}, 50.0);
         p.WallDe("de", {2000, 170, 0}, {1000, 170, 0});
     },
     0, 0, "b", 2},
    {"dry-hang offset 50: moved back, and 25 off the face still near",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
         // 195 - 50 = 145 is 25 off the face. The next row puts a finish without offset at the
         // same 145 and finds no host, so an offset widens the tolerance as well.
         p.WallDe("de", {2000, 195, 0}, {1000, 195, 0}, 50); // back to y = 145
     },
     0, 0, "w", 0},
    {"without offset 25 off the face is not near",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {2000, 145, 0}, {1000, 145, 0});
     },
     0, 0, "", 3},
    {"without offset 20 off the face is near",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {2000, 140, 0}, {1000, 140, 0});
     },
     0, 0, "w", 0},
    {"not parallel: 0.1 rad off the face",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
         // The finish is 1000 long and its middle lies exactly on the face; turned by 0.1 rad, its
         // ends are about 50 off it.
         p.WallDe("de", {1500 + 500 * std::cos(0.1), 120 + 500 * std::sin(0.1), 0},
                  {1500 - 500 * std::cos(0.1), 120 - 500 * std::sin(0.1), 0});
     },
     0, 0, "", 3},
    {"column side 400 for a finish of 1000 is refused (ratio 2.5)",
     [](Plan& p) {
         p.Rect<CVxAcPole>("c", kPole201, 0, 0, 400, 400);
         // Centred on the column's side, so closeness and direction are perfect and only the
         // lengths differ: 1000 / 400 = 2.5. The next row has 1000 / 500 = 2.0, which still
         // passes.
         p.WallDe("de", {700, 400, 0}, {-300, 400, 0});
     },
     0, 0, "", 3},
    {"column side 500 for a finish of 1000 is accepted (ratio 2.0)",
     [](Plan& p) {
         p.Rect<CVxAcPole>("c", kPole201, 0, 0, 500, 400);
         p.WallDe("de", {750, 400, 0}, {-250, 400, 0});
     },
     0, 0, "c", 0},
    {"wall face 400 for a finish of 1000: no ratio test",
     [](Plan& p) {
         // The same lengths as the refused column, 1000 against 400, but on a wall, where the
         // ratio does not matter.
         p.Wall("w", kWall302, {0, 0, 0}, {400, 0, 0});
         p.WallDe("de", {700, 120, 0}, {-300, 120, 0});
     },
     0, 0, "w", 0},
    {"host face shorter than 10 is never chosen",
     [](Plan& p) {
         // The finish is short enough to lie within the face, so it is the face length of 9.9 that
         // rules the wall out. The next row changes nothing but that length, to 10.
         p.Wall("w", kWall302, {0, 0, 0}, {9.9, 0, 0});
         p.WallDe("de", {9, 120, 0}, {1, 120, 0});
     },
     0, 0, "", 3},
    {"host face of 10 may be chosen",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {10, 0, 0});
         p.WallDe("de", {9, 120, 0}, {1, 120, 0});
     },
     0, 0, "w", 0},
    {"class 0 beats class 1 listed first",
     [](Plan& p) {
         // Both faces are 5 from the finish at 125, and the losing wall is added first, so neither
         // distance nor order can explain the result.
         p.Wall("w304", kWall304, {0, 250, 0}, {3000, 250, 0}); // face at y = 130
         p.Wall("w302", kWall302, {0, 0, 0}, {3000, 0, 0});     // face at y = 120
         p.WallDe("de", {2000, 125, 0}, {1000, 125, 0});
     },
     0, 0, "w302", 0},
    {"class 1 beats class 2 listed first",
     [](Plan& p) {
         p.Wall("w307", kWall307, {0, 250, 0}, {3000, 250, 0});
         p.Wall("w304", kWall304, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {2000, 125, 0}, {1000, 125, 0});
     },
     0, 0, "w304", 1},
    {"a type-202 column (class 0) loses to a class-1 wall",
     [](Plan& p) {
         // The column's lower side at y = 130 matches the finish in length, 600, and lies as close
         // as the wall face. It still loses, so the priority order is not simply the class number:
         // the column reports class 0 but ranks behind a class-1 wall.
         p.Rect<CVxAcPole>("c202", kPole202, 1000, 130, 1600, 500);
         p.Wall("w304", kWall304, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {1600, 125, 0}, {1000, 125, 0});
     },
     0, 0, "w304", 1},
    {"the finish's own storey wins within a group",
     [](Plan& p) {
         // Two walls of the same type at the same distance, the one on storey 2 added first; only
         // the storey is left to decide.
         p.Wall("up", kWall302, {0, 250, 0}, {3000, 250, 0}, 2);
         p.Wall("own", kWall302, {0, 0, 0}, {3000, 0, 0}, 1);
         p.WallDe("de", {2000, 125, 0}, {1000, 125, 0}, 0, 1);
     },
     0, 0, "own", 0},
    {"a host on a hidden storey is left out",
     [](Plan& p) {
         // The finish is on the hidden storey too, so being on the same storey does not bring the
         // wall back.
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0}, 3);
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0}, 0, 3);
     },
     0, 0, "", 3},
    {"a host on a hidden storey is kept when asked",
     [](Plan& p) {
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0}, 3);
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0}, 0, 3);
     },
     1, 0, "w", 0},
    {"an opening with a component is a host of class 3",
     [](Plan& p) {
         // The opening's upper side, 900 long, lies on the finish's line. Here the 3 is a written
         // class, since a host is found.
         p.Rect<CVxAcMKQ>("door", kDoor, 1000, -120, 1900, 120);
         p.WallDe("de", {1800, 120, 0}, {1100, 120, 0});
     },
     0, 0, "door", 3},
    {"an opening without a readable type is no host",
     [](Plan& p) {
         // The same geometry with no component set, which removes the opening from the hosts.
         p.Rect<CVxAcMKQ>("door", -1, 1000, -120, 1900, 120);
         p.WallDe("de", {1800, 120, 0}, {1100, 120, 0});
     },
     0, 0, "", 3},
    {"a finish still on its current host keeps it",
     [](Plan& p) {
         p.Wall("w304", kWall304, {0, 0, 0}, {3000, 0, 0});   // face at y = 120
         p.Wall("w302", kWall302, {0, 1, 0}, {3000, 1, 0});   // face at y = 121
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0});
         // Linked beforehand to the class-1 wall. The class-0 wall 1 away would win a new match,
         // as the next row shows, but a link that still holds is not questioned, and so no tag is
         // written either.
         CWallReDe::SetZxIdFromWallDe(p["de"], p["w304"]);
     },
     0, 0, "w304", 3},
    {"reassignAll matches it anew",
     [](Plan& p) {
         p.Wall("w304", kWall304, {0, 0, 0}, {3000, 0, 0});
         p.Wall("w302", kWall302, {0, 1, 0}, {3000, 1, 0});
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0});
         CWallReDe::SetZxIdFromWallDe(p["de"], p["w304"]);
     },
     0, 1, "w302", 0},
    {"a finish that left its host is relinked",
     [](Plan& p) {
         p.Wall("old", kWall304, {0, 3000, 0}, {3000, 3000, 0});
         p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
         p.WallDe("de", {2000, 120, 0}, {1000, 120, 0});
         // The old host's nearest face is at y = 2880, far from the finish at 120, so the link no
         // longer holds and the finish is matched again although reassignAll is 0.
         CWallReDe::SetZxIdFromWallDe(p["de"], p["old"]);
     },
     0, 0, "w", 0},
};

TEST_F(DeRelation, WallFinishHostMatchingPlans)
{
    for (const MatchRow& row : kMatchRows) {
        SCOPED_TRACE(row.what);
        // A new plan for each row, so that no host from an earlier row can be chosen.
        Plan plan;
        row.build(plan);
        CWallDeRelation relation;
        relation.RelateDes(&plan.db, AcDbObjectIdArray{plan["de"]}, row.keepHidden, row.reassignAll);
        EXPECT_EQ(plan.NameOf(HostOf(plan["de"])), row.host);
        EXPECT_EQ(TagOf(plan["de"]), row.tag);
        // RelateDes leaves this at 1 and writes links to the finishes; MatchWithAllHosts leaves it
        // at 0 and reports through the borders.
        EXPECT_EQ(relation.writeHosts, 1);
        // Every entity opened during matching has to be closed again, also in the rows that find
        // no host.
        EXPECT_EQ(acdbOpenObjectCount(), 0);
    }
}

// Tag mode on one plan: each border comes back in its order with its host
// and class, the unmatched one with class 3, and nothing is written.
TEST_F(DeRelation, TagModeMarksBordersInOrder)
{
    Plan p;
    p.Rect<CVxAcMKQ>("door", kDoor, 1000, -120, 1900, 120); // listed before the wall
    p.Wall("w302", kWall302, {0, 0, 0}, {3000, 0, 0});
    p.Rect<CVxAcPole>("c202", kPole202, 4000, 0, 4400, 400);
    const AcDbObjectId de = p.WallDe("de", {2000, 120, 0}, {1000, 120, 0});

    CArray<CGeBorder> borders;
    // 77 and 88 are markers: the first tag has to be replaced by the class, the second has to come
    // through unchanged.
    const auto border = [&](AcGePoint3d a, AcGePoint3d b, const AcDbObjectId& attach) {
        CGeBorder g(a, b);
        g.SetAttachObj(attach);
        g.SetTag1(77);
        g.SetTag2(88);
        borders.Add(g);
    };
    border({2500, 120, 0}, {2100, 120, 0}, de);       // wall face
    // Has no host in reach, so it keeps the object it was given and gets class 3. Compare
    // NoHostsLeavesBordersUnchanged, where the tag is not touched.
    border({0, 5000, 0}, {1000, 5000, 0}, de);        // nothing near
    // Starts with a null object and comes back with the column, so a border needs no finish behind
    // it to be matched.
    border({4400, 200, 0}, {4400, 300, 0}, AcDbObjectId()); // column side
    border({1800, -120, 0}, {1100, -120, 0}, de);     // wall face beats the door (class 0 before 3)

    CWallDeRelation relation;
    relation.MatchWithAllHosts(&p.db, borders, 0, 0, 0);
    ASSERT_EQ(borders.GetSize(), 4);
    const std::string hosts[] = {"w302", "de", "c202", "w302"};
    const int tags[] = {0, 3, 0, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.NameOf(borders[i].GetAttachObj()), hosts[i]);
        EXPECT_EQ(borders[i].GetTag1(), tags[i]);
        EXPECT_EQ(borders[i].GetTag2(), 88);
    }
    EXPECT_EQ(borders[0].GetBeginPt(), AcGePoint3d(2500, 120, 0));
    EXPECT_EQ(relation.writeHosts, 0);
    // The finish lies on the wall face and would have been linked in write mode; here neither its
    // link nor its tag may change.
    EXPECT_TRUE(HostOf(de).isNull());
    EXPECT_EQ(TagOf(de), 3);
}

// No host at all (an empty drawing, or hosts only on hidden storeys): the
// borders come back untouched, with no class 3.
TEST_F(DeRelation, NoHostsLeavesBordersUnchanged)
{
    // In the second round a wall does lie on the border's line, but its storey is hidden and
    // keepHidden is 0, so the host list is empty again.
    for (const bool withHiddenWall : {false, true}) {
        Plan p;
        if (withHiddenWall)
            p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0}, 3);
        CArray<CGeBorder> borders;
        CGeBorder g({2000, 120, 0}, {1000, 120, 0});
        g.SetTag1(77);
        borders.Add(g);
        CWallDeRelation relation;
        relation.MatchWithAllHosts(&p.db, borders, 0, 0, 0);
        ASSERT_EQ(borders.GetSize(), 1);
        EXPECT_EQ(borders[0].GetTag1(), 77);
        EXPECT_TRUE(borders[0].GetAttachObj().isNull());
    }
}

// The insulation host's border follows the options: its outer edge, its
// base line, or no insulation hosts at all.
TEST_F(DeRelation, InsulationHostOptions)
{
    // The wall face and the layer's base line share y = 120, and the outer edge is at 170. With
    // the outer edge in use, 170 finds the layer and 120 the wall. With the base line, 120 finds
    // the layer ahead of the wall, and 170 is 50 away from everything. Without layers only the
    // wall at 120 is left.
    struct Row {
        int withBwc, outerEdge;
        double y; // the finish's line
        const char* host;
    } rows[] = {
        {1, 1, 170, "b"}, {1, 1, 120, "w"}, {1, 0, 120, "b"}, {1, 0, 170, ""}, {0, 1, 170, ""}, {0, 1, 120, "w"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.withBwc << r.outerEdge << " y " << r.y);
        Plan p;
        p.Wall("w", kWall302, {0, 0, 0}, {3000, 0, 0});
        p.Bwc("b", {3000, 120, 0}, {0, 120, 0}, 50.0, "w");
        p.WallDe("de", {2000, r.y, 0}, {1000, r.y, 0});
        CWallDeRelation relation;
        // Both options have to be set before RelateDes, which collects the hosts.
        relation.withBwcHosts = r.withBwc;
        relation.useBwcOuterEdge = r.outerEdge;
        relation.RelateDes(&p.db, AcDbObjectIdArray{p["de"]}, 0, 0);
        EXPECT_EQ(p.NameOf(HostOf(p["de"])), r.host);
    }
}

// Insulation layers link to the wall whose face they cover, against the
// hosts given; the surface class is not stored.
TEST_F(DeRelation, InsulationLayersLinkToTheGivenHosts)
{
    Plan p;
    p.Wall("w1", kWall304, {0, 0, 0}, {3000, 0, 0});
    p.Wall("w2", kWall302, {0, 3000, 0}, {3000, 3000, 0});
    const AcDbObjectId b1 = p.Bwc("b1", {3000, 120, 0}, {0, 120, 0}, 50.0);
    // Lies on the lower face of w2, 3000 - 120 = 2880, as b1 lies on the upper face of w1 at 120.
    const AcDbObjectId b2 = p.Bwc("b2", {0, 2880, 0}, {3000, 2880, 0}, 50.0);

    CBwcRelation relation;
    EXPECT_EQ(relation.GetOpType(), 11);
    // w2 is in the drawing but not in the list, so b2 must stay unlinked even though it touches
    // that wall.
    relation.RelateDesToHosts(&p.db, AcDbObjectIdArray{b1, b2}, AcDbObjectIdArray{p["w1"]}, 0);
    AcDbObjectId host;
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(b1, host), 1);
    EXPECT_EQ(host, p["w1"]);
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(b2, host), 0); // w2 not given

    // This call finds its hosts in the drawing itself, so the layer that was left over now gets
    // w2.
    relation.RelateDes(&p.db, AcDbObjectIdArray{b2}, 0, 0);
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(b2, host), 1);
    EXPECT_EQ(host, p["w2"]);
    EXPECT_EQ(CWallDeRelation().GetOpType(), 5);
}

TEST_F(DeRelation, SurfaceClassOfHosts)
{
    Plan p;
    p.Wall("w304", kWall304, {0, 0, 0}, {3000, 0, 0});
    p.Wall("nocom", -1, {0, 900, 0}, {3000, 900, 0});
    p.Bwc("tied", {3000, 120, 0}, {0, 120, 0}, 50.0, "w304");
    p.Bwc("loose", {3000, 500, 0}, {0, 500, 0}, 50.0);
    p.WallDe("de", {0, 120, 0}, {1000, 120, 0});
    // The result and the class are separate answers. A layer without a wall returns 0 but still
    // sets class 2, whereas a wall without a component and an entity that is no host return 0 and
    // leave the 9. A caller cannot conclude from 0 that cls is unchanged.
    struct Row {
        const char* host;
        int result, cls; // cls starts at 9
    } rows[] = {{"w304", 1, 1}, {"tied", 1, 1}, {"loose", 0, 2}, {"nocom", 0, 9}, {"de", 0, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.host);
        int cls = 9;
        EXPECT_EQ(CDeRelation::GetHostSurfaceClass(p[r.host], cls), r.result);
        EXPECT_EQ(cls, r.cls);
    }
}

} // namespace
