// The short-line record: read from a line finish, written onto another
// without its geometry, and its small accessors.
#include "DeElevationTestSupport.h"

#include "common/CShortLineTypeData.h"
#include "common/DeBGFun.h"
#include "common/DePubFun.h"

namespace {

using detest::ElevationTest;

// Filled and ExpectUnchanged belong together: the id 5 and the name are written out in both, so a
// change in one needs the same change in the other.
class ShortLine : public ElevationTest {
protected:
    // A record holding known values.
    static CShortLineTypeData Filled()
    {
        CShortLineTypeData r;
        r.SetComId(5);
        r.SetName(L"甲");
        return r;
    }
    static void ExpectUnchanged(const CShortLineTypeData& r)
    {
        int comId = 0;
        CString name;
        r.GetComId(comId);
        r.GetName(name);
        EXPECT_EQ(5, comId);
        EXPECT_EQ(CString(L"甲"), name);
        // Filled never sets these three, so they must still have their defaults. A refused read
        // that had filled in only part of the record would show up here.
        EXPECT_EQ(0, r.IsFreedomDraw());
        EXPECT_TRUE(r.GetBorder().IsNull());
        EXPECT_TRUE(r.GetBGLine().IsEqual(OdBGLine()));
    }
};

TEST_F(ShortLine, ReadRefusesWhatIsNotALineFinish)
{
    // Built as a proper wall finish, so the erasing is the only reason for the refusal.
    const AcDbObjectId erased = LineOf<CVxAcWallDerocate>(50);
    Erase(erased);
    const struct {
        const char* what;
        AcDbObjectId id;
    } cases[] = {{"floor", AreaOf<CVxAcFloor>(60)}, {"wall", HostWall()}, {"null", AcDbObjectId()},
                 {"erased", erased}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, so that one failure cannot carry over into the next.
        CShortLineTypeData r = Filled();
        EXPECT_EQ(0, r.ReadFromEnt(c.id));
        ExpectUnchanged(r);
    }
}

TEST_F(ShortLine, ReadThenWriteCopiesAllButTheGeometry)
{
    const AcDbObjectId source = LineOf<CVxAcWallDerocate>(58, {0, 0, 0}, {1000, 0, 0});
    // Elevations and the free-drawn flag are set on the source only; the target is expected to
    // receive them through the record.
    ASSERT_EQ(1, DePubFun::SetOneLineEntDiBG(source, 10, 20));
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(source, 2500, 2600));
    ASSERT_EQ(1, DePubFun::SetFreedomDrawOfEnt(source, 1));
    {
        CVxAcWallDerocate* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, source, AcDb::kForWrite));
        e->SetName(L"内墙面A");
        // Closed before ReadFromEnt, since an entity that is open for write cannot be opened again
        // for read.
        e->close();
    }
    // Differs from the source in class, component id and position, so the copy is shown to work
    // between kinds of line finish: 55 becomes 58 while both end points stay.
    const AcDbObjectId target = LineOf<CVxAcPoleDerocate>(55, {0, 500, 0}, {0, 900, 0});

    CShortLineTypeData r;
    ASSERT_EQ(1, r.ReadFromEnt(source));
    int comId = 0;
    CString name, shown;
    r.GetComId(comId);
    r.GetName(name);
    r.GetDisplayName(shown);
    EXPECT_EQ(58, comId);
    EXPECT_EQ(CString(L"内墙面A"), name);
    EXPECT_EQ(name, shown);
    EXPECT_EQ(1, r.IsFreedomDraw());
    AcGePoint3d s, e;
    r.GetStartEndPoint(s, e);
    EXPECT_EQ(AcGePoint3d(1000, 0, 0), e);

    ASSERT_EQ(1, r.WriteToEnt(target));
    // Only EXPECT checks are used inside, because ASSERT needs a function returning void and this
    // lambda returns a value.
    Read<CVxAcPoleDerocate>(target, [&](const CVxAcPoleDerocate& t) {
        EXPECT_EQ(58, t.GetComId());
        EXPECT_EQ(1, t.IsFreedomDraw());
        EXPECT_EQ(CString(L"内墙面A"), t.GetName());
        EXPECT_TRUE(t.GetBGData()->IsEqual(r.GetBGLine())) << "values and mode bits";
        EXPECT_EQ(3, t.GetBGMode());
        EXPECT_EQ(AcGePoint3d(0, 500, 0), t.GetBeginPoint()) << "geometry is not written";
        EXPECT_EQ(AcGePoint3d(0, 900, 0), t.GetEndPoint());
        return 0;
    });
}

TEST_F(ShortLine, WriteRefusesBadTargetsAndWritesNothing)
{
    const AcDbObjectId target = LineOf<CVxAcWallDerocate>(50);
    CShortLineTypeData r = Filled();
    // Cleared first so that any text found afterwards comes from the write to the null id. The
    // check stands before the floor case, which does have an entity to open.
    AcEdDiagnosticLog::instance().clear();
    EXPECT_EQ(0, r.WriteToEnt(AcDbObjectId()));
    EXPECT_TRUE(AcEdDiagnosticLog::instance().text().empty()) << "a null id is not opened";
    EXPECT_EQ(0, r.WriteToEnt(AreaOf<CVxAcFloor>(60)));

    // The component id has to be written before anything else for this to hold: with -5 refused,
    // the target keeps its 50 and its empty name, although the record has a name to give.
    r.SetComId(-5); // the entity refuses it
    EXPECT_EQ(0, r.WriteToEnt(target));
    Read<CVxAcWallDerocate>(target, [](const CVxAcWallDerocate& t) {
        EXPECT_EQ(50, t.GetComId());
        EXPECT_TRUE(t.GetName().IsEmpty()) << "nothing else written";
        return 0;
    });
}

TEST_F(ShortLine, SegPointsAppendAndEmptyNameIsRefused)
{
    CShortLineTypeData r;
    ASSERT_EQ(1, r.ReadFromEnt(LineOf<CVxAcWallDerocate>(50, {0, 0, 0}, {1000, 0, 0})));
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    // GetSegPoints appends, so a caller who wants one segment only must pass empty lists. Here 1
    // seed point and two calls of 2 points make 5, with one bulge per call; pts[1] is the start
    // from the first call and pts[4] the end from the second.
    pts.append(AcGePoint3d(-1, -1, 0));
    ASSERT_EQ(1, r.GetSegPoints(pts, bulges));
    ASSERT_EQ(1, r.GetSegPoints(pts, bulges));
    ASSERT_EQ(5, pts.length());
    ASSERT_EQ(2, bulges.length());
    EXPECT_EQ(AcGePoint3d(0, 0, 0), pts[1]);
    EXPECT_EQ(AcGePoint3d(1000, 0, 0), pts[4]);

    CShortLineTypeData named = Filled();
    // The refused name must not wipe the one already held.
    EXPECT_EQ(0, named.SetName(L""));
    ExpectUnchanged(named);
}

} // namespace
