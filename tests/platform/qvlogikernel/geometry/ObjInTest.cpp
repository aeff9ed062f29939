// Touch queries between entity bodies (box pruning, exact outline tests),
// body outlines and appending to the drawing.
#include "KernelGeoTestSupport.h"

#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBan.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace kgeotest;

namespace {

class ObjInTest : public KernelGeoTest {};

AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) { return AcDbObjectIdArray(ids); }

void SetEnd(AcDbDatabase&, const AcDbObjectId& id, int atBegin, const AcGePoint3d& left, const AcGePoint3d& right)
{
    CVxAcWall* w = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(w, id, AcDb::kForWrite));
    if (atBegin)
        w->SetBeginClose(0);
    else
        w->SetEndClose(0);
    w->SetSideEnd(CVxAcTrimableEnt::ESide_Left, atBegin, left);
    w->SetSideEnd(CVxAcTrimableEnt::ESide_Right, atBegin, right);
    w->close();
}

// The module's key/value table in miniature: anything with Add(key, value).
struct PairTable {
    std::vector<std::pair<AcDbObjectId, boost::shared_ptr<AcDbObjectIdArray>>> pairs;
    void Add(const AcDbObjectId& k, const boost::shared_ptr<AcDbObjectIdArray>& v) { pairs.emplace_back(k, v); }
};

} // namespace

TEST_F(ObjInTest, TouchAtZeroToleranceAndGapsWithin)
{
    const AcDbObjectId a = Wall(db, {0, 0, 0}, {1000, 0, 0}, 200);
    const AcDbObjectId b = Wall(db, {1000, 0, 0}, {2000, 0, 0}, 200);     // end to end with a
    const AcDbObjectId c = Wall(db, {2000.8, 0, 0}, {3000, 0, 0}, 200);   // 0.8 from b
    const AcDbObjectId a2 = Wall(db, {1000, 0, 0}, {0, 0, 0}, 200);       // a's outline again
    const AcDbObjectId far = Wall(db, {0, 9000, 0}, {1000, 9000, 0}, 200);
    // An L joint trimmed to a mitre: the two bodies share only that edge.
    const AcDbObjectId e = Wall(db, {5000, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId f = Wall(db, {6000, 0, 0}, {6000, 1000, 0}, 200);
    SetEnd(db, e, 0, {5900, 100, 0}, {6100, -100, 0});
    SetEnd(db, f, 1, {5900, 100, 0}, {6100, -100, 0});

    const AcDbObjectIdArray all = Ids({a, b, c, a2, far, e, f});
    ZQPubFun::ObjInTable table;
    ASSERT_EQ(7, ZQPubFun::GetObjIn(all, all, table, 0.0));
    const auto listOf = [&](const AcDbObjectId& id) {
        for (const auto& item : table)
            if (item.container == id)
                return *item.ids;
        return AcDbObjectIdArray();
    };
    EXPECT_EQ(Ids({b, a2}), listOf(a));
    EXPECT_EQ(Ids({a, a2}), listOf(b));
    EXPECT_EQ(Ids({}), listOf(c));
    EXPECT_EQ(Ids({}), listOf(far)); // an entry, with an empty list
    EXPECT_EQ(Ids({f}), listOf(e));
    EXPECT_EQ(Ids({e}), listOf(f));

    AcDbObjectIdArray near;
    EXPECT_EQ(1, ZQPubFun::GetObjIn(c, all, near, 1.0)); // c itself is not listed
    EXPECT_EQ(Ids({b}), near);

    // In line, one face flush, thickness 240 against 120: the thin wall's cap
    // lies on the thick wall's cap.
    const AcDbObjectId thick = Wall(db, {0, 5000, 0}, {1000, 5000, 0}, 240);
    const AcDbObjectId thin = Wall(db, {1000, 5060, 0}, {2000, 5060, 0}, 120);
    EXPECT_EQ(1, ZQPubFun::GetObjIn(thick, Ids({thin, a}), near, 0.0));
    EXPECT_EQ(Ids({thin}), near);

    PairTable pairs;
    ZQPubFun::GetObjIn(Ids({a, a}), all, pairs, 0.0); // a repeated container gives one pair
    ASSERT_EQ(1u, pairs.pairs.size());
    EXPECT_EQ(2, pairs.pairs[0].second->length());
}

TEST_F(ObjInTest, TouchIndexGivesGetObjInsAnswers)
{
    // Straight walls end to end, in a T, a mitred L, an arc wall, a column,
    // a wall without thickness, and a repeated id.
    const AcDbObjectId a = Wall(db, {0, 0, 0}, {1000, 0, 0}, 200);
    const AcDbObjectId b = Wall(db, {1000, 0, 0}, {2000, 0, 0}, 240);
    const AcDbObjectId t = Wall(db, {1500, 0, 0}, {1500, 1500, 0}, 120);
    const AcDbObjectId e = Wall(db, {5000, 0, 0}, {6000, 0, 0}, 200);
    const AcDbObjectId f = Wall(db, {6000, 0, 0}, {6000, 1000, 0}, 200);
    SetEnd(db, e, 0, {5900, 100, 0}, {6100, -100, 0});
    SetEnd(db, f, 1, {5900, 100, 0}, {6100, -100, 0});
    const AcDbObjectId arc = Wall(db, {2000, 0, 0}, {3000, 0, 0}, 200, 0.4);
    const AcDbObjectId pole = Pole(db, 2900, -300, 3300, 100);
    const AcDbObjectId flat = Wall(db, {2000.5, 0, 0}, {2000.5, -800, 0}, 0.0);
    const AcDbObjectId gap = Wall(db, {-60.5, -50, 0}, {-60.5, -900, 0}, 120); // 0.5 off a's cap
    const AcDbObjectIdArray all = Ids({a, b, t, e, f, arc, pole, flat, b, a, gap});

    for (const double tol : {0.0, 1.0, 10.0}) {
        ZQPubFun::CObjBodies bodies;
        ZQPubFun::CObjTouchIndex index(all, bodies);
        EXPECT_EQ(1, index.First(1));
        EXPECT_EQ(1, index.First(8));
        EXPECT_EQ(0, index.First(9));
        std::vector<std::pair<int, int>> pairs;
        index.NearPairs(tol, pairs);
        for (int i = 0; i < all.length(); ++i) {
            AcDbObjectIdArray expected;
            ZQPubFun::GetObjIn(all[i], all, expected, tol);
            std::vector<int> near;
            index.Near(all[i], tol, near);
            AcDbObjectIdArray got;
            for (const int pos : near) {
                EXPECT_EQ(pos, index.First(pos));
                if (index.Meet(all[i], pos, tol))
                    got.append(all[pos]);
                // Every near pair of first positions is among NearPairs.
                const int fi = index.First(i);
                const auto pair = fi < pos ? std::make_pair(fi, pos) : std::make_pair(pos, fi);
                EXPECT_NE(pairs.end(), std::find(pairs.begin(), pairs.end(), pair)) << i << " " << pos;
            }
            EXPECT_EQ(expected, got) << "container " << i << " at " << tol;
            if (i == 0) { // a
                const AcDbObjectIdArray want = tol == 0.0 ? Ids({b}) : Ids({b, gap});
                EXPECT_EQ(want.length(), got.length()) << tol;
                for (int k = 0; k < want.length() && k < got.length(); ++k)
                    EXPECT_EQ(want[k].asOldId(), got[k].asOldId()) << tol << " " << k;
            }
            if (i == 1) { // b, each id once
                const AcDbObjectIdArray want = Ids({a, t, arc});
                EXPECT_EQ(want.length(), got.length()) << tol;
                for (int k = 0; k < want.length() && k < got.length(); ++k)
                    EXPECT_EQ(want[k].asOldId(), got[k].asOldId()) << tol << " " << k;
            }
        }
        EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    }
}

// Bodies inside one another meet though no outline crosses, whichever of
// the two is the container and whether or not the walls' regions were
// built before (the search reads the walls' boxes first and builds a
// wall's region only where the inside test needs it). A wall whose
// elevation is not finite has no finite outline and meets nothing.
TEST_F(ObjInTest, BodiesInsideOneAnotherMeetWhicheverWasReadFirst)
{
    const AcDbObjectId big = Pole(db, -500, -500, 1500, 500);
    const AcDbObjectId inBig = Wall(db, {0, 0, 0}, {1000, 0, 0}, 200); // inside big
    const AcDbObjectId thick = Wall(db, {5000, 0, 0}, {8000, 0, 0}, 1000);
    const AcDbObjectId small = Pole(db, 6000, -100, 6200, 100); // inside thick
    const AcDbObjectId far = Pole(db, 20000, 0, 20400, 400);
    const double inf = std::numeric_limits<double>::infinity();
    const AcDbObjectId lost = Wall(db, {21000, 200, inf}, {19000, 200, inf}, 200); // through far
    const AcDbObjectIdArray walls = Ids({inBig, thick, lost});
    const AcDbObjectIdArray poles = Ids({big, small, far});
    auto listOf = [](const ZQPubFun::ObjInTable& table, const AcDbObjectId& id) {
        for (const auto& item : table)
            if (item.container == id)
                return *item.ids;
        return AcDbObjectIdArray();
    };
    for (const double tol : {0.0, 1.0}) {
        SCOPED_TRACE(tol);
        {
            // Columns against the walls' index: the walls as read for their boxes.
            ZQPubFun::CObjBodies bodies;
            ZQPubFun::CObjTouchIndex index(walls, bodies);
            ZQPubFun::ObjInTable table;
            ZQPubFun::GetObjIn(poles, index, table, tol);
            EXPECT_EQ(Ids({inBig}), listOf(table, big));
            EXPECT_EQ(Ids({thick}), listOf(table, small));
            EXPECT_EQ(Ids({}), listOf(table, far));
        }
        {
            // Walls against the columns' index: the walls as containers,
            // read for their boxes first.
            ZQPubFun::CObjBodies bodies;
            ZQPubFun::CObjTouchIndex walled(walls, bodies);
            ZQPubFun::CObjTouchIndex index(poles, bodies);
            std::vector<int> near; // a container without a finite outline has no body
            index.Near(lost, tol, near);
            EXPECT_TRUE(near.empty());
            ZQPubFun::ObjInTable table;
            ZQPubFun::GetObjIn(walls, index, table, tol);
            EXPECT_EQ(Ids({big}), listOf(table, inBig));
            EXPECT_EQ(Ids({small}), listOf(table, thick));
            EXPECT_EQ(Ids({}), listOf(table, lost));
        }
        // The same with every body built whole.
        ZQPubFun::ObjInTable whole;
        ZQPubFun::GetObjIn(poles, walls, whole, tol);
        EXPECT_EQ(Ids({inBig}), listOf(whole, big));
        EXPECT_EQ(Ids({thick}), listOf(whole, small));
        EXPECT_EQ(Ids({}), listOf(whole, far));
    }
}

TEST_F(ObjInTest, RegionCountsInsideOverlappingTouchingAndEnclosing)
{
    const AcDbObjectId inside = Pole(db, 100, 100, 300, 300);
    const AcDbObjectId overlap = Pole(db, 900, 100, 1100, 300);
    const AcDbObjectId touching = Pole(db, 1000, 500, 1200, 700);
    const AcDbObjectId apart = Pole(db, 1000.5, 800, 1200, 900);
    auto* slab = new CVxAcBan();
    slab->SetBound(*Rect(-5000, -5000, 5000, 5000));
    const AcDbObjectId enclosing = Append(db, slab);

    const auto region = Rect(0, 0, 1000, 1000);
    AcDbObjectIdArray out;
    ZQPubFun::GetObjIn(*region, Ids({apart, enclosing, touching, overlap, inside}), out, 0.0);
    EXPECT_EQ(Ids({enclosing, touching, overlap, inside}), out);
    ZQPubFun::GetObjIn(*region, Ids({apart}), out, 1.0);
    EXPECT_EQ(Ids({apart}), out);

    AcDbObjectIdArray found;
    EXPECT_EQ(1, ZQPubFun::GetObjInByPoint(AcGePoint3d(1000, 720, 0), 30.0, Ids({inside, touching}), found));
    EXPECT_EQ(touching, found.at(0));
}

TEST_F(ObjInTest, ActualBoundsAndAppend)
{
    const AcDbObjectId w = Wall(db, {0, 0, 0}, {1000, 0, 0}, 200);
    const CGeArea body = ZQPubFun::GetActualBound(w);
    EXPECT_NEAR(200000.0, body.GetArea(), 1e-6);
    for (const CGeBorder& b : body.GetBorders())
        EXPECT_EQ(w, b.GetAttachObj());
    CGeArea pole;
    EXPECT_EQ(1, VxFun::GetArea(Pole(db, 0, 0, 400, 500), pole));
    EXPECT_NEAR(200000.0, pole.GetArea(), 1e-6);
    EXPECT_TRUE(ZQPubFun::GetActualBound(AcDbObjectId()).IsEmpty());

    // A new layer is made; the entity is closed and owned by the database.
    auto* p = new CVxAcPole();
    p->SetBound(*Rect(0, 0, 10, 10));
    AcDbObjectId id;
    ASSERT_NE(0, ZQPubFun::AppendToDb(p, L"tempLayerName", id, &db));
    EXPECT_TRUE(db.hasLayer(L"tempLayerName"));
    CVxAcPole* back = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(back, id, AcDb::kForRead));
    EXPECT_EQ(CString(L"tempLayerName"), back->layer());
    back->close();

    // Failure leaves the entity to the caller.
    auto* q = new CVxAcPole();
    ASSERT_EQ(Acad::eOk, q->setLayer(L"NoSuchLayer")); // no working database: taken as is
    AcDbObjectId none;
    EXPECT_EQ(0, ZQPubFun::AppendToDb(q, none, &db));
    EXPECT_TRUE(none.isNull());
    delete q;
}
