// Elevations of finish entities: the user-set line record, the plane of
// area finishes with what it follows, the slab planes, and the placing of
// a line finish on a border with the host's tops.
#include "DeElevationTestSupport.h"

#include "common/DeBGFun.h"
#include "common/DeRelationRecords.h"

#include "acad/adscodes.h"
#include "qvlogikernel/VxFunEnt.h"
#include "vxacentdata/OdBGArea.h"

#include <functional>

namespace {

using namespace DePubFun;
using detest::ElevationTest;
using Pts = AcArray<AcGePoint3d>;

// A value that no case expects as an elevation. Outputs are preset to it, so finding it afterwards
// means that the call did not write them.
constexpr double kUntouched = -12345.0;

class DeBGFun : public ElevationTest {
protected:
    // Compared before and after a call to tell whether a copy was appended.
    int ModelSpaceCount() { return db.modelSpace().length(); }
    // Returns the record by value, because the entity that owns it is closed once Read returns.
    OdBGArea AreaRecord(const AcDbObjectId& id)
    {
        return Read<CVxAcAreaEnt>(id, [](const CVxAcAreaEnt& e) { return *e.GetBGData(); });
    }
    static Pts Three(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c)
    {
        Pts p;
        p.append(a);
        p.append(b);
        p.append(c);
        return p;
    }
};

// ---- line finishes ---------------------------------------------------------------

using LineGet = int (*)(const AcDbObjectId&, double&, double&, int&);
using LineSet = int (*)(const AcDbObjectId&, double, double);

// A result of 0 with flag 1 means that the elevation is derived, and the two values are then not
// written. A result of 1 with flag 0 means that the user set it.
TEST_F(DeBGFun, LineRecordSetGetResetRoundTrip)
{
    struct Case {
        const char* what;
        // The getter of the opposite elevation, used to show that setting one leaves the other
        // derived.
        LineGet get, other;
        LineSet set;
    };
    const Case cases[] = {
        {"bottom", GetOneLineEntDiBG, GetOneLineEntDingBG, SetOneLineEntDiBG},
        {"top", GetOneLineEntDingBG, GetOneLineEntDiBG, SetOneLineEntDingBG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new finish for each row, so that the elevation set in the first row can't make the
        // second pass or fail.
        const AcDbObjectId de = LineOf<CVxAcWallDerocate>(58);
        double s = kUntouched, e = kUntouched;
        int flag = 7;
        EXPECT_EQ(0, c.get(de, s, e, flag)) << "never set";
        EXPECT_EQ(1, flag);
        EXPECT_EQ(kUntouched, s);
        EXPECT_EQ(kUntouched, e);

        // Start and end differ, so swapped values would be noticed.
        ASSERT_EQ(1, c.set(de, 100, 120));
        EXPECT_EQ(1, c.get(de, s, e, flag));
        EXPECT_EQ(0, flag);
        EXPECT_EQ(100, s);
        EXPECT_EQ(120, e);
        // Preset again, so that the 1 expected next must come from this call and not from an
        // earlier one.
        flag = 7;
        EXPECT_EQ(0, c.other(de, s, e, flag)) << "the other elevation is still derived";
        EXPECT_EQ(1, flag);

        // One reset serves both elevations: the whole mode is 0 afterwards, and the getter answers
        // as for a finish never set.
        ASSERT_EQ(1, ResetOneLineEntBG(de));
        flag = 7;
        EXPECT_EQ(0, c.get(de, s, e, flag));
        EXPECT_EQ(1, flag);
        EXPECT_EQ(0, LineRecord(de).GetBGMode());
    }
}

// A line finish whose elevation is derived also returns 0, but sets flag to 1. Here flag keeps its
// 7, so a caller that must tell the two cases apart has to preset flag and look at it.
TEST_F(DeBGFun, NonLineIdsGiveZeroAndLeaveFlagAndRecordsAlone)
{
    const AcDbObjectId wall = HostWall();
    const AcDbObjectId erased = LineOf<CVxAcWallDerocate>(58);
    Erase(erased);
    const struct {
        const char* what;
        AcDbObjectId id;
    } ids[] = {{"floor", AreaOf<CVxAcFloor>(60)}, {"wall", wall}, {"null", AcDbObjectId()}, {"erased", erased}};
    for (const auto& c : ids) {
        SCOPED_TRACE(c.what);
        for (LineGet get : {GetOneLineEntDiBG, GetOneLineEntDingBG}) {
            double s = kUntouched, e = kUntouched;
            int flag = 7;
            EXPECT_EQ(0, get(c.id, s, e, flag));
            EXPECT_EQ(7, flag);
            EXPECT_EQ(kUntouched, s);
            EXPECT_EQ(kUntouched, e);
        }
        EXPECT_EQ(0, SetOneLineEntDiBG(c.id, 1, 2));
        EXPECT_EQ(0, SetOneLineEntDingBG(c.id, 1, 2));
        EXPECT_EQ(0, ResetOneLineEntBG(c.id));
    }
    EXPECT_EQ(0, LineRecord(wall).GetBGMode()) << "a host's record is not a finish's to set";
}

// ---- area finishes ---------------------------------------------------------------

TEST_F(DeBGFun, SetAreaEntBGPtsTakesExactlyThreePoints)
{
    // One count below and one above the accepted three, each on a new finish, so a record stored
    // by mistake would show as no longer default.
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const AcDbObjectId floor = AreaOf<CVxAcFloor>(61);
        Pts pts;
        // The points lie on a parabola and therefore never on one line: (0,0,50), (1,1,51),
        // (2,4,52). With n = 3 the last of them is the third point checked below.
        for (int i = 0; i < n; ++i)
            pts.append(AcGePoint3d(i, i * i, 50 + i));
        EXPECT_EQ(n == 3 ? 1 : 0, SetAreaEntBGPts(floor, 0, pts));
        const OdBGArea rec = AreaRecord(floor);
        EXPECT_EQ(n == 3 ? 0 : 1, rec.IsDefault());
        if (n == 3) {
            EXPECT_EQ(AcGePoint3d(2, 4, 52), rec.GetPtOn3());
        }
    }
    // Other counts are refused before the finish is opened.
    const AcDbObjectId erased = AreaOf<CVxAcFloor>(61);
    Erase(erased);
    // Cleared so that the log can hold nothing but what the next call writes.
    AcEdDiagnosticLog::instance().clear();
    EXPECT_EQ(0, SetAreaEntBGPts(erased, 0, Pts()));
    EXPECT_TRUE(AcEdDiagnosticLog::instance().text().empty()) << "no open was tried";
    // The counterpart to the empty log above: with the right count the call does reach the erased
    // finish, and the failed open is logged.
    EXPECT_EQ(0, SetAreaEntBGPts(erased, 0, Three({0, 0, 0}, {1, 0, 0}, {0, 1, 0})));
    EXPECT_FALSE(AcEdDiagnosticLog::instance().text().empty());
}

// The rows also show which source wins. Component 60 has a numeric bottom of 120, yet the finish
// with its own plane keeps 50 and 80. Component 62 gives a storey height of 3000, yet a slab above
// the ceiling replaces it with 2780.
TEST_F(DeBGFun, AreaPlaneComesFromRecordComponentSlabOrStorey)
{
    // Each case stands at its own x (x0), clear of the others' slabs.
    struct Case {
        const char* what;
        std::function<AcDbObjectId(double x0)> make;
        int result;
        int lean;
        // For the rows that return 0 these are 0 as well: the points are filled from the record
        // even when there is nothing to follow.
        double z1, z3; // z of the first and third point (the record's x, y unless a slab gives them)
        double elevation;
    };
    const Case cases[] = {
        {"own plane: elevation untouched",
         [&](double x0) {
             const AcDbObjectId f = AreaOf<CVxAcFloor>(60, x0);
             // The third point lies 30 higher than the others, so the plane leans and has no
             // single elevation to report.
             SetAreaEntBGPts(f, 0, Three({0, 0, 50}, {1000, 0, 50}, {0, 1000, 80}));
             return f;
         },
         1, 1, 50, 80, kUntouched},
        {"numeric component bottom", [&](double x0) { return AreaOf<CVxAcFloor>(60, x0); }, 1, 0, 120, 120, 120},
        {"floor, non-numeric bottom: nothing to follow", [&](double x0) { return AreaOf<CVxAcFloor>(61, x0); }, 0,
         0, 0, 0, kUntouched},
        {"ceiling without slab: storey height", [&](double x0) { return AreaOf<CVxAcCeiling>(62, x0); }, 1, 0, 3000,
         3000, 3000},
        {"ceiling of no storey, no slab", [&](double x0) { return AreaOf<CVxAcCeiling>(63, x0); }, 0, 0, 0, 0,
         kUntouched},
        {"ceiling under a slab: its bottom face",
         [&](double x0) {
             // The slab's top is at 2900 and it is 120 thick, so a ceiling takes 2900 - 120 =
             // 2780, while the roof in the next row takes the top itself.
             Slab(2900, x0);
             return AreaOf<CVxAcCeiling>(62, x0);
         },
         1, 0, 2780, 2780, 2780},
        {"roof on a slab: its top face",
         [&](double x0) {
             Slab(2900, x0);
             return AreaOf<CVxAcRoof>(64, x0);
         },
         1, 0, 2900, 2900, 2900},
    };
    double x0 = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId id = c.make(x0);
        // Copied before the call, to compare the returned x and y with what the record held.
        const OdBGArea before = AreaRecord(id);
        int lean = 7;
        AcGePoint3d p1(9, 9, 9), p2(9, 9, 9), p3(9, 9, 9);
        double elevation = kUntouched;
        EXPECT_EQ(c.result, GetAreaEntBGPlane(id, lean, p1, p2, p3, elevation));
        EXPECT_EQ(c.lean, lean);
        EXPECT_DOUBLE_EQ(c.z1, p1.z);
        EXPECT_DOUBLE_EQ(c.z3, p3.z);
        EXPECT_DOUBLE_EQ(c.elevation, elevation);
        // The slab rows are recognised by their expected z. A new row with another slab height
        // must be added to this condition, or its x and y would be compared with the record's.
        if (c.z1 != 2780 && c.z1 != 2900) { // no slab: x and y are the record's
            EXPECT_EQ(before.GetPtOn1().x, p1.x);
            EXPECT_EQ(before.GetPtOn3().y, p3.y);
        }
        // The slabs stay in the drawing after their row, so the next finish has to stand away from
        // them.
        x0 += 5000.0;
    }
}

TEST_F(DeBGFun, CeilingRecordsTheSlabItFollows)
{
    // The higher slab stands aside, so picking it by mistake would give 2780 instead of 2680.
    Slab(2900, 5000); // does not overlap
    const AcDbObjectId under = Slab(2800);
    const AcDbObjectId ceiling = AreaOf<CVxAcCeiling>(62);
    int lean = 0;
    AcGePoint3d p1, p2, p3;
    double elevation = 0;
    ASSERT_EQ(1, GetBanBGForAreaDe(ceiling, lean, p1, p2, p3, elevation));
    EXPECT_DOUBLE_EQ(2680, elevation);
    AcDbObjectId recorded;
    // The test makes no separate call to link the two: asking for the plane is what stored the
    // slab on the ceiling.
    EXPECT_EQ(1, GetBanOfCeiling(ceiling, recorded));
    EXPECT_EQ(under, recorded);
    EXPECT_EQ(0, GetBanBGForAreaDe(AreaOf<CVxAcFloor>(61), lean, p1, p2, p3, elevation)) << "floors have no slab";
}

TEST_F(DeBGFun, SetAreaEntBGPlaneLeansByZ)
{
    struct Case {
        const char* what;
        AcGePoint3d a, b, c;
        int result, isDefault, lean;
    };
    // The lean flag follows from the heights: equal z gives 0, one differing z gives 1. In the
    // last row the points advance by the same step (500, 0, 100) and span no plane, so the call is
    // refused and the record stays default.
    const Case cases[] = {
        {"flat", {0, 0, 100}, {1000, 0, 100}, {0, 1000, 100}, 1, 0, 0},
        {"one z differs", {0, 0, 100}, {1000, 0, 100}, {0, 1000, 400}, 1, 0, 1},
        {"no plane: collinear at two heights", {0, 0, 100}, {500, 0, 200}, {1000, 0, 300}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId floor = AreaOf<CVxAcFloor>(61);
        EXPECT_EQ(c.result, SetAreaEntBGPlane(floor, c.a, c.b, c.c));
        const OdBGArea rec = AreaRecord(floor);
        EXPECT_EQ(c.isDefault, rec.IsDefault());
        EXPECT_EQ(c.lean, rec.IsLean());
        if (!c.isDefault) {
            EXPECT_EQ(c.c, rec.GetPtOn3());
        }
    }
    EXPECT_EQ(0, SetAreaEntBGPlane(HostWall(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0})) << "not an area finish";
}

TEST_F(DeBGFun, EntBGPlaneOfASlabFace)
{
    const AcDbObjectId slab = Slab(2900);
    // The last argument picks the face: 1 the top at 2900, 0 the bottom at 2780.
    for (int top : {1, 0}) {
        int lean = 7;
        AcGePoint3d p1, p2, p3;
        double elevation = 0;
        ASSERT_EQ(1, GetEntBGPlane(slab, lean, p1, p2, p3, elevation, top));
        EXPECT_EQ(0, lean);
        EXPECT_DOUBLE_EQ(top ? 2900 : 2780, elevation);
        // The face is level, so any of its points has the face's elevation as z.
        EXPECT_DOUBLE_EQ(elevation, p2.z);
    }
    int lean = 7;
    AcGePoint3d p1(9, 9, 9), p2, p3;
    double elevation = kUntouched;
    // With a null id lean and elevation stay as preset. This differs from an area finish with
    // nothing to follow, where lean is written as 0 even though the result is 0.
    EXPECT_EQ(0, GetEntBGPlane(AcDbObjectId(), lean, p1, p2, p3, elevation, 1));
    EXPECT_EQ(7, lean);
    EXPECT_EQ(kUntouched, elevation);
}

// ---- placing a line finish on a border -----------------------------------------------

TEST_F(DeBGFun, CloneObjectCopiesIntoTheSameDrawing)
{
    const AcDbObjectId wall = HostWall();
    const AcDbObjectId de = WallDeOn(wall, 50);
    AcDbObjectId copy;
    // Success is RTNORM here and failure RTERROR, not the 1 and 0 of the other functions in these
    // tests.
    ASSERT_EQ(RTNORM, VxFun::ent::CloneObject(de, copy));
    EXPECT_TRUE(copy.isValid());
    EXPECT_NE(de, copy);
    // The copy is appended, so it is the last entity of model space.
    EXPECT_EQ(copy, db.modelSpace().last());
    EXPECT_EQ(50, Read<CVxAcWallDerocate>(copy, [](const CVxAcWallDerocate& e) { return e.GetComId(); }));
    AcDbObjectId host;
    EXPECT_EQ(1, CWallReDe::GetZxIdFromWallDe(copy, host)) << "records travel with the copy";
    EXPECT_EQ(wall, host);

    Erase(de);
    AcDbObjectId untouched;
    EXPECT_EQ(RTERROR, VxFun::ent::CloneObject(de, untouched));
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(DeBGFun, CreateDeOnBorderTakesTheHostsTops)
{
    // The wall's top rises from 2700 at x 0 to 3000 at x 3000.
    const double tops[] = {2700, 3000};
    struct Case {
        const char* what;
        int clone;
        bool attached;   // the border names the wall
        bool passValid;  // newId passed in holds a valid id
        bool eraseSource;
        int result;
        bool copyMade;
        bool topsOnTarget;
    };
    // With clone 1 the tops go to a new copy and newId receives its id. With clone 0 they go to
    // the source itself and newId is neither used nor changed. Without a host there are no tops to
    // take, so a copy is still placed but the in-place call has nothing to do and returns 0.
    const Case cases[] = {
        {"copy placed with the host's tops", 1, true, false, false, 1, true, true},
        {"copy without a host keeps the source's tops", 1, false, false, false, 1, true, false},
        {"copy of an erased source", 1, true, false, true, 0, false, false},
        {"in place: tops stored, whatever newId says", 0, true, false, false, 1, false, true},
        {"in place without a host: no work, whatever newId says", 0, false, true, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wall and finish are made anew for each row, because the in-place rows write to the
        // source.
        const AcDbObjectId wall = HostWall(tops);
        const AcDbObjectId source = WallDeOn(wall, 50);
        if (c.eraseSource)
            Erase(source);
        CGeBorder border(AcGePoint3d(0, 120, 0), AcGePoint3d(1500, 120, 0));
        // The host is taken from the border and not from the source: the source stands on the wall
        // in every row, yet a border that names no wall brings no tops.
        if (c.attached)
            border.SetAttachObj(wall);
        AcDbObjectId newId = c.passValid ? wall : AcDbObjectId();
        const AcDbObjectId passed = newId;
        // Counted after the wall and the source are in the drawing, so that a copy is what can
        // change it.
        const int before = ModelSpaceCount();

        EXPECT_EQ(c.result, CreateDeOnBorder(border, c.clone, newId, source));
        EXPECT_EQ(before + (c.copyMade ? 1 : 0), ModelSpaceCount());
        if (!c.copyMade) {
            EXPECT_EQ(passed, newId);
        } else {
            ASSERT_NE(source, newId);
            const CGeBorder placed = Read<CVxAcOneLineEnt>(newId, [](const CVxAcOneLineEnt& e) { return e.GetBorder(); });
            EXPECT_EQ(AcGePoint3d(0, 120, 0), placed.GetBeginPt());
            EXPECT_EQ(AcGePoint3d(1500, 120, 0), placed.GetEndPt());
            EXPECT_EQ(0, LineRecord(source).GetBGMode()) << "the source stays as it was";
        }
        if (!c.eraseSource) {
            // Looks where the tops should have gone: to the copy if one was made, otherwise to the
            // source.
            const OdBGLine rec = LineRecord(c.copyMade ? newId : source);
            EXPECT_EQ(c.topsOnTarget, rec.IsBGModeSet(OdBGData::kTopUserSet));
            if (c.topsOnTarget) {
                EXPECT_NEAR(2700, rec.GetStartDingBG(), 1e-6);
                // The border ends halfway along the wall, at x 1500, so the top there is 2700 +
                // 300 * 1500 / 3000 = 2850. Taking the wall's end value unchanged would give 3000.
                EXPECT_NEAR(2850, rec.GetEndDingBG(), 1e-6);
            }
        }
    }
    AcDbObjectId newId;
    // A border without geometry is refused before a copy is handed out, so newId stays null.
    EXPECT_EQ(0, CreateDeOnBorder(CGeBorder(), 1, newId, LineOf<CVxAcWallDerocate>(50))) << "null border";
    EXPECT_TRUE(newId.isNull());
}

} // namespace
