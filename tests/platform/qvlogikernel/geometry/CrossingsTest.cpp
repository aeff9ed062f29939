// Crossings of border lists, cuts by outlines, lengths and areas by id, and
// the point-list helpers of the border collection.
#include "KernelGeoTestSupport.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/PoleReDe.h"
#include "qvlogikernel/VxFunEnt.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxarxbase/VxFunObject.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kgeotest {
namespace {

// Checks queries on plain borders first, then on entities stored in a drawing, then helpers on
// point and id lists. B makes borders with no attached object, and Xy turns point arrays into
// rounded pairs so whole results, order included, compare in one step. The entity tests use the
// fixture's database and pass ids, since the functions under test look the entities up themselves.
CGeBorder B(double x0, double y0, double x1, double y1, double bulge = 0.0)
{
    return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
}

// Rounds to 0.001 and drops z, so that floating-point noise in a computed crossing does not break
// an exact comparison of vectors.
std::vector<std::pair<double, double>> Xy(const AcGePoint3dArray& pts)
{
    std::vector<std::pair<double, double>> out;
    for (const AcGePoint3d& p : pts)
        out.emplace_back(std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000);
    return out;
}

TEST(CGeLineOprCrossings, PointsPerBorderInOrderAlongIt)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    CArray<CGeBorder> borders, crossing;
    borders.Add(B(0, 0, 1000, 0));
    borders.Add(B(0, 500, 1000, 500));
    borders.Add(B(5000, 0, 6000, 0)); // meets nothing
    // Added before the one at x = 200 but expected after it: points are ordered along the border,
    // not by the crossing list. It reaches y = 600 and so also meets the second border, while the
    // one at x = 200 stops at y = 100 and does not.
    crossing.Add(B(700, -100, 700, 600));
    crossing.Add(B(200, -100, 200, 100));
    crossing.Add(B(1000.5, -100, 1000.5, 100)); // 0.5 past the end: a touch within 1
    crossing.Add(B(0, 500, 400, 500));          // collinear overlap: its ends
    crossing.Add(B(100, 200, 900, 200));        // parallel, apart
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(-1, -1, 0)); // appended to
    // The result counts the points added, 3 on the first border and 3 on the second; the seeded
    // point is not among the 6.
    EXPECT_EQ(6, opr.GetBorderInsectPt(borders, crossing, pts));
    // The touch is reported where the crossing border lies.
    const std::vector<std::pair<double, double>> want = {
        {-1, -1}, {200, 0}, {700, 0}, {1000.5, 0}, {0, 500}, {400, 500}, {700, 500}};
    EXPECT_EQ(want, Xy(pts));
    AcGePoint3dArray none;
    EXPECT_EQ(0, opr.GetBorderInsectPt(borders, CArray<CGeBorder>(), none));
}

TEST(CGeLineOprCrossings, SplitByPolyCoversTheBorderOrKeepsTheOutside)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    // The array below holds bare pointers, so a and b must stay alive through every call that uses
    // polys.
    auto a = Rect(200, -100, 400, 100), b = Rect(600, -100, 800, 100);
    AcArray<AcDbPolyline*> polys;
    polys.append(a.get());
    polys.append(b.get());
    CGeBorder border = B(0, 0, 1000, 0);
    border.SetTag2(7);
    CArray<CGeBorder> all, outside;
    // The outlines cut at x = 200, 400, 600 and 800, giving five pieces of 200. The last argument
    // 1 keeps them all; 0 leaves out the two inside the outlines, so the second piece kept begins
    // at 400.
    EXPECT_EQ(5, opr.SplitBorderByPoly(border, polys, all, 1));
    std::vector<double> lengths;
    for (const CGeBorder& p : all)
        lengths.push_back(std::round(p.GetLength()));
    EXPECT_EQ((std::vector<double>{200, 200, 200, 200, 200}), lengths);
    EXPECT_EQ(7, all[4].GetTag2());
    EXPECT_EQ(3, opr.SplitBorderByPoly(border, polys, outside, 0));
    EXPECT_DOUBLE_EQ(400.0, outside[1].GetBeginPt().x);
    CArray<CGeBorder> whole;
    // A border that meets no outline comes back as one whole piece: this one runs at y = 500 and
    // the outlines end at y = 100.
    EXPECT_EQ(1, opr.SplitBorderByPoly(B(0, 500, 1000, 500), polys, whole, 1));
    EXPECT_DOUBLE_EQ(1000.0, whole[0].GetLength());
}

class ByIdTest : public KernelGeoTest {};

TEST_F(ByIdTest, LengthAndAreaOfEntities)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    auto* floor = new CVxAcFloor();
    floor->SetBound(*Rect(0, 0, 3000, 2000));
    const AcDbObjectId f = Append(db, floor);
    const AcDbObjectId w = Wall(db, {0, 0, 0}, {0, 4000, 0}, 240);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is 180 degrees; over a chord
    // of 2000 the radius is 1000 and the length 1000 pi. For walls the length is that of the axis,
    // not the outline.
    const AcDbObjectId arc = Wall(db, {0, 0, 0}, {2000, 0, 0}, 240, 1.0); // a half circle of radius 1000
    EXPECT_DOUBLE_EQ(10000.0, opr.GetLenth(f));
    EXPECT_DOUBLE_EQ(6000000.0, opr.GetArea(f));
    EXPECT_DOUBLE_EQ(4000.0, opr.GetLenth(w));
    EXPECT_NEAR(1000.0 * std::numbers::pi, opr.GetLenth(arc), 1e-6);
    EXPECT_DOUBLE_EQ(0.0, opr.GetLenth(AcDbObjectId()));
    EXPECT_DOUBLE_EQ(0.0, opr.GetArea(AcDbObjectId()));
}

TEST_F(ByIdTest, FinishesLeaveEveryColumnTheyAreTakenOff)
{
    const AcDbObjectId p0 = Pole(db, 0, 0, 100, 100), p1 = Pole(db, 500, 0, 600, 100);
    auto finish = [&] {
        auto* de = new CVxAcPoleDerocate();
        de->setStartPoint({0, 0, 0});
        de->setEndPoint({100, 0, 0});
        return Append(db, de);
    };
    const AcDbObjectId a = finish(), b = finish();
    AcArray<AcDbObjectId> both;
    both.append(a);
    both.append(b);
    AcArray<AcDbObjectId> onlyB;
    onlyB.append(b);
    // Both finishes go to p0 and p1 gets an empty list. The removal is told only the finish, not
    // its column, and must leave b listed.
    ASSERT_EQ(1, PoleReDe::AddDeToPole(p0, both));
    ASSERT_EQ(1, PoleReDe::AddDeToPole(p1, AcArray<AcDbObjectId>()));
    AcArray<AcDbObjectId> onlyA;
    onlyA.append(a);
    EXPECT_EQ(1, PoleReDe::RemoveDeFromPoles(onlyA));
    AcArray<AcDbObjectId> listed;
    PoleReDe::GetDesOfPole(p0, listed);
    EXPECT_EQ(onlyB, listed);
    AcDbObjectId column;
    EXPECT_EQ(0, PoleReDe::GetPoleFromPoleDe(a, column));
    EXPECT_EQ(0, PoleReDe::RemoveDeFromPoles(onlyA)); // listed nowhere now

    AcDbObjectId found;
    EXPECT_EQ(1, VxFun::cad::Handle2Id(&db, b.handle(), found));
    EXPECT_EQ(b, found);
    // found still holds b from the call before, so this shows that a failed lookup resets it to
    // null.
    EXPECT_EQ(0, VxFun::cad::Handle2Id(&db, AcDbHandle(), found));
    EXPECT_TRUE(found.isNull());
    EXPECT_EQ(0, VxFun::cad::Handle2Id(nullptr, b.handle(), found));
}

TEST(VxFunEntPoints, MergeSortAndRemove)
{
    AcArray<AcGePoint3d> pts;
    // Five of nine go, and the first of each group stays. The second (0, 0) is not next to the
    // first, so comparing neighbours would not do. (-0.99, 0.1) is about 0.995 away, and (21, 0)
    // is exactly 1 from (20, 0): a distance equal to the tolerance still counts as the same point.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {0.5, 0}, {10, 0}, {10, 0.9}, {0, 0}, {-0.99, 0.1}, {20, 0}, {21, 0}, {22.5, 0}})
        pts.append(AcGePoint3d(x, y, 0));
    EXPECT_EQ(5, VxFun::ent::MoveSamePoints(pts, 1.0));
    const std::vector<std::pair<double, double>> kept = {{0, 0}, {10, 0}, {20, 0}, {22.5, 0}};
    EXPECT_EQ(kept, Xy(pts));

    AcArray<AcGePoint3d> along;
    for (double x : {700.0, 100.0, 400.0})
        along.append(AcGePoint3d(x, 3, 0));
    // The order follows the border's direction, so x falls from 700 to 100. The points lie 3 off
    // the border, which does not matter.
    VxFun::ent::SortPoints(along, B(1000, 0, 0, 0)); // runs towards -x
    EXPECT_DOUBLE_EQ(700.0, along[0].x);
    EXPECT_DOUBLE_EQ(100.0, along[2].x);

    AcArray<AcDbObjectId> ids, remove;
    // This is a plain TEST without the fixture, so it needs its own database and must register the
    // entity classes before making columns.
    AcDbDatabase db;
    VxAcEntInitClasses();
    const AcDbObjectId a = Pole(db, 0, 0, 1, 1), b = Pole(db, 2, 0, 3, 1);
    ids.append(a);
    ids.append(b);
    ids.append(a);
    remove.append(a);
    // Every occurrence of a listed id goes, so a single entry in remove takes out two.
    EXPECT_EQ(2, VxFun::ent::RemoveObjIdArray(ids, remove));
    ASSERT_EQ(1, ids.length());
    EXPECT_EQ(b, ids[0]);
}

} // namespace
} // namespace kgeotest
