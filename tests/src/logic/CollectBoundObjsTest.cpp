// The logic instance's life and the collection of boundary objects.
#include "LogicTestSupport.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbExtents.h"
#include "acdb/AcDbLine.h"
#include "vxacentbase/CVxAcAnLiang.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <numbers>
#include <vector>

namespace {

using namespace logictest;

// Copying into a std::vector lets one EXPECT_EQ check length, order and elements together.
std::vector<AcDbObjectId> Ids(const AcArray<AcDbObjectId>& a) { return std::vector<AcDbObjectId>(a.begin(), a.end()); }

// One entity of each boundary class, a plain line and an arc apart in the
// drawing order, a beam of a derived class, and two entities that bound
// nothing (a floor and a wall finish). Everything lies within 0..5000.
class CollectBoundObjs : public LogicTest {
protected:
    // The order of the appends matters, because the expectations compare ids in that order. The
    // line comes first and the arc sixth, with other classes between them, so {line, arc} shows
    // that order is kept within one array.
    void SetUp() override
    {
        LogicTest::SetUp();
        line = Append(new AcDbLine({0, 500, 0}, {1000, 500, 0}));
        wall = AddWall(0, 3000);
        pole = AddPole(3000, -200, 3400, 200);
        floor = Append(new CVxAcFloor());
        bwc = AddLineEnt<CVxAcBwc>({0, -120, 0}, {3000, -120, 0}, 50, -1);
        arc = Append(new AcDbArc({2000, 2000, 0}, 500, 0, std::numbers::pi / 2));
        liang = AddLineEnt<CVxAcLiang>({0, 3000, 0}, {3000, 3000, 0}, 250, -1);
        anLiang = AddLineEnt<CVxAcAnLiang>({0, 4000, 0}, {3000, 4000, 0}, 250, -1);
        wallDe = AddLineEnt<CVxAcWallDerocate>({0, 120, 0}, {3000, 120, 0}, 0, -1);
        mkq = AddDoor(1000, -120, 1900, 120);
    }
    // The comparisons are exact, so a floor or wall finish that slipped into one of the arrays
    // would fail here. The derived beam is expected in the same array as the plain one, after it.
    void ExpectFixtureCollected()
    {
        const CDecorateLogic& l = Logic();
        EXPECT_EQ(Ids(l.GetWallIds()), std::vector<AcDbObjectId>{wall});
        EXPECT_EQ(Ids(l.GetPoleIds()), std::vector<AcDbObjectId>{pole});
        EXPECT_EQ(Ids(l.GetBwcIds()), std::vector<AcDbObjectId>{bwc});
        EXPECT_EQ(Ids(l.GetLineIds()), (std::vector<AcDbObjectId>{line, arc}));
        EXPECT_EQ(Ids(l.GetLiangIds()), (std::vector<AcDbObjectId>{liang, anLiang}));
        EXPECT_EQ(Ids(l.GetMkqIds()), std::vector<AcDbObjectId>{mkq});
    }
    // For the untouched fixture this is 1 + 1 + 1 + 2 + 2 + 1 = 8.
    int Total()
    {
        const CDecorateLogic& l = Logic();
        return l.GetWallIds().length() + l.GetPoleIds().length() + l.GetBwcIds().length() + l.GetLineIds().length() +
            l.GetLiangIds().length() + l.GetMkqIds().length();
    }
    // With both flags false the layer is a visible one, which serves as the control case. A
    // failing ASSERT leaves only this helper, and the calling test runs on.
    void AddHiddenLayer(const wchar_t* name, bool off, bool frozen)
    {
        AcDbLayerTableRecord rec;
        rec.name = name;
        rec.isOff = off;
        rec.isFrozen = frozen;
        ASSERT_EQ(Acad::eOk, db.addLayer(rec));
    }
    AcDbObjectId AddWallOnLayer(const wchar_t* layer, double y)
    {
        auto* w = new CVxAcWall();
        w->setStartPoint({0, y, 0});
        w->setEndPoint({1000, y, 0});
        w->setWidth(240);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(Acad::eOk, w->setLayer(layer, true, true));
        return Append(w);
    }

    AcDbObjectId line, wall, pole, floor, bwc, arc, liang, anLiang, wallDe, mkq;
};

TEST_F(CollectBoundObjs, ClassifiesEachKindInSelectionOrderInBothModes)
{
    // The passes share one instance with no reset between them, so ids left from an earlier pass
    // would show up as duplicates.
    for (int mode : {1, 0, 7}) {
        SCOPED_TRACE(mode);
        Logic().CollectBoundObjs(mode);
        ExpectFixtureCollected();
    }
    EXPECT_EQ(1, Logic().GetSelectMode()) << "a collection never changes the mode";
}

TEST_F(CollectBoundObjs, EveryCallStartsFromEmptyArrays)
{
    Logic().CollectBoundObjs(0);
    Erase(wall);
    Erase(arc);
    Logic().CollectBoundObjs(0);
    EXPECT_TRUE(Logic().GetWallIds().isEmpty());
    EXPECT_EQ(Ids(Logic().GetLineIds()), std::vector<AcDbObjectId>{line});
    // One wall and one arc are gone, which leaves six of the eight.
    EXPECT_EQ(8 - 2, Total());

    // A drawing without boundary objects leaves everything empty.
    for (const AcDbObjectId& id : {line, pole, bwc, liang, anLiang, mkq})
        Erase(id);
    // The floor and the wall finish are still in the drawing, so zero here also shows that they
    // are not counted.
    Logic().CollectBoundObjs(1);
    EXPECT_EQ(0, Total());
}

TEST_F(CollectBoundObjs, ViewModeMissesWhatLiesOutsideTheView)
{
    // Its x range starts at 100000, far beyond the view's right edge at 6000, while the whole
    // fixture lies inside the view.
    const AcDbObjectId far = AddWall(100000, 103000);
    AcEdEntitySelection::setCurrentView(AcDbExtents({-1000, -1000, 0}, {6000, 6000, 0}));

    Logic().CollectBoundObjs(1);
    ExpectFixtureCollected();

    // The view is still set, yet mode 0 finds the far wall too, listed last because it was
    // appended last.
    Logic().CollectBoundObjs(0);
    EXPECT_EQ(Ids(Logic().GetWallIds()), (std::vector<AcDbObjectId>{wall, far}));
}

TEST_F(CollectBoundObjs, WholeDrawingModeSkipsHiddenLayersOnly)
{
    AddHiddenLayer(L"关", true, false);
    AddHiddenLayer(L"冻结", false, true);
    AddHiddenLayer(L"开", false, false);
    const AcDbObjectId off1 = AddWallOnLayer(L"关", 6000);
    const AcDbObjectId frozen = AddWallOnLayer(L"冻结", 7000);
    const AcDbObjectId shown = AddWallOnLayer(L"开", 8000);
    const AcDbObjectId off2 = AddWallOnLayer(L"关", 9000); // the layer's answer comes from the cache
    (void)off1, (void)frozen, (void)off2;

    Logic().CollectBoundObjs(0);
    EXPECT_EQ(Ids(Logic().GetWallIds()), (std::vector<AcDbObjectId>{wall, shown}));
}

TEST_F(CollectBoundObjs, BothModesSkipStoreysNotShown)
{
    // The last argument decides: the wall given 2 is left out and the wall given 1 is collected,
    // in both modes.
    const AcDbObjectId hiddenStorey = AddWall(0, 1000, 200, 302, 2);
    const AcDbObjectId shownStorey = AddWall(0, 1000, 400, 302, 1);
    (void)hiddenStorey;
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Logic().CollectBoundObjs(mode);
        EXPECT_EQ(Ids(Logic().GetWallIds()), (std::vector<AcDbObjectId>{wall, shownStorey}));
    }
}

// Built on LogicTest directly, so the wall added below is the only one expected.
TEST_F(LogicTest, InstanceIsOneObjectUntilDeletedThenFresh)
{
    CDecorateLogic* first = CDecorateLogic::Instance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, CDecorateLogic::Instance());
    EXPECT_EQ(1, first->GetSelectMode());

    // The mode and the wall array are moved off their initial values first, otherwise the checks
    // on the fresh instance would prove nothing.
    first->SetSelectMode(0);
    AddWall(0, 1000);
    first->CollectBoundObjs(0);
    ASSERT_EQ(1, first->GetWallIds().length());
    DeleteDecorateLogic();
    DeleteDecorateLogic(); // nothing left to delete: harmless

    // The new pointer is not compared with the old one, because an allocator may hand out the same
    // address again; the reset state is checked instead.
    CDecorateLogic* fresh = CDecorateLogic::Instance();
    EXPECT_EQ(1, fresh->GetSelectMode());
    EXPECT_TRUE(fresh->GetWallIds().isEmpty());
    EXPECT_EQ(fresh, CDecorateLogic::Instance());
}

} // namespace
