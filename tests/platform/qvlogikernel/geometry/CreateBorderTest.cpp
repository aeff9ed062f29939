// Borders of objects: the object's own border carries its width in Tag1,
// outline borders carry 0; both are attached to the object.
#include "KernelGeoTestSupport.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbLine.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <numbers>

using namespace kgeotest;

namespace {

// Compares the borders CreateBorder gives for one entity of each kind with tabled results. The
// form that returns one border follows the object's own line; the form that fills a list gives the
// outline around its body. LineEnt makes any line-like entity 3000 long from the origin, so
// lengths and end points can be checked alike across classes. Entities are known only by id once
// appended, and whatever a test opens again must be closed before the fixture's teardown counts
// open objects.
template <class T>
AcDbObjectId LineEnt(AcDbDatabase& db, double width)
{
    auto* e = new T();
    e->setStartPoint(AcGePoint3d(0, 0, 0));
    e->setEndPoint(AcGePoint3d(3000, 0, 0));
    e->setWidth(width);
    return Append(db, e);
}

class CreateBorderTest : public KernelGeoTest {};

} // namespace

TEST_F(CreateBorderTest, OwnBorderPerClass)
{
    struct Case {
        const char* what;
        AcDbObjectId id;
        bool null;
        std::int64_t tag1;
    };
    // Tag1 is the width cut to an integer, with room for rounding noise: 241.7 gives 241, yet 120
    // - 1e-9 gives 120, where a bare cast would give 119. Finish and insulation have a width too
    // but carry 0.
    const Case cases[] = {
        {"wall 240", Wall(db, {0, 0, 0}, {3000, 0, 0}, 240.0), false, 240},
        {"wall 241.7 truncates", Wall(db, {0, 0, 0}, {3000, 0, 0}, 241.7), false, 241},
        {"wall a hair under 120", Wall(db, {0, 0, 0}, {3000, 0, 0}, 120.0 - 1e-9), false, 120},
        {"beam 300", LineEnt<CVxAcLiang>(db, 300.0), false, 300},
        {"wall finish", LineEnt<CVxAcWallDerocate>(db, 20.0), false, 0},
        {"insulation", LineEnt<CVxAcBwc>(db, 50.0), false, 0},
        {"host line", Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0))), false, 0},
        {"column", Pole(db, 0, 0, 400, 400), true, 0},
        {"null id", AcDbObjectId(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(c.id);
        EXPECT_EQ(c.null, b.IsNull());
        if (c.null)
            continue;
        EXPECT_EQ(c.id, b.GetAttachObj());
        EXPECT_EQ(c.tag1, b.GetTag1());
        EXPECT_NEAR(3000.0, b.GetLength(), 1e-9);
        EXPECT_NEAR(0.0, b.GetBeginPt().distanceTo(AcGePoint3d(0, 0, 0)), 1e-9);
        AcGePoint3d s, e;
        ASSERT_EQ(1, CGeLineOpr::Instance()->GetEndPt(c.id, s, e));
        EXPECT_NEAR(3000.0, e.x, 1e-9);
    }
    AcGePoint3d s(1, 2, 3), e(4, 5, 6);
    // Index 7 is the column's row, so a row put in above it shifts this check. The failed call
    // must leave s as it was.
    EXPECT_EQ(0, CGeLineOpr::Instance()->GetEndPt(cases[7].id, s, e)); // a column has no end points
    EXPECT_EQ(AcGePoint3d(1, 2, 3), s);
}

TEST_F(CreateBorderTest, OutlineBordersAreAttachedWithTag1Zero)
{
    const AcDbObjectId free = Wall(db, {0, 0, 0}, {3000, 0, 0}, 240.0);
    const AcDbObjectId joined = Wall(db, {0, 1000, 0}, {3000, 1000, 0}, 240.0);
    {
        CVxAcWall* w = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(w, joined, AcDb::kForWrite));
        // With the begin end not closed, the outline loses that cap: two sides of 3000 and one cap
        // of 240 make 6240 in three borders.
        w->SetBeginClose(0);
        w->close();
    }
    // Begin and end of a full circle coincide, and one border with equal end points could not
    // describe it, hence two halves of 500 pi each.
    auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 500.0, 0.0, 2.0 * std::numbers::pi);
    struct Case {
        const char* what;
        AcDbObjectId id;
        int count;
        double length; // total
    };
    const Case cases[] = {
        {"free wall: two sides and two caps", free, 4, 2 * 3000.0 + 2 * 240.0},
        {"wall joined at its begin: no begin cap", joined, 3, 2 * 3000.0 + 240.0},
        {"column", Pole(db, 0, 0, 400, 600), 4, 2000.0},
        {"beam band", LineEnt<CVxAcLiang>(db, 300.0), 4, 2 * 3000.0 + 2 * 300.0},
        {"full circle: two halves", Append(db, arc), 2, 2 * std::numbers::pi * 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArray<CGeBorder> borders;
        borders.Add(CGeBorder(AcGePoint3d(9, 9, 0), AcGePoint3d(10, 9, 0))); // kept: the list is appended to
        EXPECT_EQ(c.count, CGeLineOpr::Instance()->CreateBorder(c.id, borders));
        ASSERT_EQ(c.count + 1, borders.GetSize());
        double total = 0.0;
        // Starts at 1 to pass over the seeded border, which has no attached object and would add 1
        // to the total.
        for (int i = 1; i < static_cast<int>(borders.GetSize()); ++i) {
            EXPECT_EQ(c.id, borders[i].GetAttachObj());
            EXPECT_EQ(0, borders[i].GetTag1());
            total += borders[i].GetLength();
        }
        EXPECT_NEAR(c.length, total, 1e-6);
    }
}
