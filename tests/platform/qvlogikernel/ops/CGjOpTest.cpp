// The operation interface: the kernel's host operations (type tests,
// boundaries, sub-objects, filters, elevations), the defaults of the
// interface and its front ends, and an operation shaped like a module's
// that overrides the slots a module overrides.
#include "KernelOpsTestSupport.h"

#include "qvlogikernel/CAreaTypeOpBase.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CLineTypeOpBase.h"
#include "qvlogikernel/ZQPubFun.h"

#include "acad/AcEdSelectionFilter.h"
#include "acad/AdsResbuf.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxcadbase/CGeBorder.h"

#include <cmath>

namespace {

using kernelopstest::Rect;

// Tests in this fixture take operations from the registry by kind number through OpOf and run them
// on entities appended to the fixture's own drawing. Many out parameters are filled with odd
// values before a call, so that a result the call never wrote cannot pass for a right one.
class CGjOpTest : public kernelopstest::KernelDrawingTest {
protected:
    // The vertices of a polyline.
    static std::vector<AcGePoint2d> Vertices(const AcDbPolyline& pl)
    {
        // The vector gets its full size first, because getPointAt writes into an element that must
        // already exist.
        std::vector<AcGePoint2d> v(pl.numVerts());
        for (unsigned i = 0; i < pl.numVerts(); ++i)
            pl.getPointAt(i, v[i]);
        return v;
    }
};

TEST_F(CGjOpTest, HostOperationsTakeTheirClassAndTheirComponentTypes)
{
    const AcDbObjectId wall = AddLineEnt({0, 0, 0}, {3000, 0, 0}, 200, 1302, 1);
    const AcDbObjectId room = AddOutlineEnt<CVxAcRoom>(Rect(0, 0, 10, 10), -1);
    const struct {
        // The kind is the registry key. The rows probe the edges of a range: kind 0 takes 301 and
        // 399 but refuses 300 and 400, so the round hundreds themselves belong to no operation
        // here.
        int kind;
        std::vector<int> accepted;
        std::vector<int> refused;
    } cases[] = {
        {0, {301, 302, 307, 317, 399}, {300, 400, 201, 704}},
        {1, {201, 204}, {200, 301, 707}},
        {12, {601}, {600, 700, 701}},
        {20, {401}, {400, 500, 710}},
        {27, {101, 102}, {100, 200, 713}},
    };
    for (const auto& c : cases) {
        CGjOp* op = OpOf(c.kind);
        ASSERT_NE(nullptr, op);
        for (int t : c.accepted)
            EXPECT_EQ(1, op->IsMyComType(t)) << "kind " << c.kind << " type " << t;
        for (int t : c.refused)
            EXPECT_EQ(0, op->IsMyComType(t)) << "kind " << c.kind << " type " << t;
        // The one wall is put to all five operations. Only kind 0 may claim it, and the other four
        // must answer 0 rather than fail.
        EXPECT_EQ(c.kind == 0 ? 1 : 0, op->IsMyEntity(wall)) << "kind " << c.kind;
        EXPECT_EQ(0, op->IsMyEntity(room));
        EXPECT_EQ(0, op->IsMyEntity(AcDbObjectId()));
    }
    Erase(wall);
    // The id itself is still set after the erase, so this differs from the null id above: an
    // erased wall no longer counts as the operation's entity.
    EXPECT_EQ(0, OpOf(0)->IsMyEntity(wall));
}

TEST_F(CGjOpTest, SelectionFilterNamesTheClassAndItsDerivedClasses)
{
    // These three are never appended to a drawing, so the test owns them and deletes them at the
    // end.
    auto* plain = new CVxAcLiang();
    auto* special = new CVxAcAnLiang();
    auto* wall = new CVxAcWall();
    resbuf* filter = nullptr;
    // The operation allocates the chain and hands it to the caller, who has to release it with
    // acutRelRb.
    ASSERT_EQ(1, OpOf(27)->GetSelFilter(filter));
    {
        // The inner scope destroys the filter object before the chain it was built from is
        // released.
        const AcEdSelectionFilter f(filter);
        EXPECT_TRUE(f.isValid()) << f.error().GetString();
        EXPECT_TRUE(f.matches(*plain));
        // The operation is asked only once, yet its filter has to match the derived class as well
        // as the plain one.
        EXPECT_TRUE(f.matches(*special));
        EXPECT_FALSE(f.matches(*wall));
    }
    acutRelRb(filter);
    delete plain;
    delete special;
    delete wall;
}

TEST_F(CGjOpTest, BoundaryFrontEndGivesTheHostOutlineClosed)
{
    const AcDbObjectId column = AddOutlineEnt<CVxAcPole>(Rect(0, 0, 400, 300), 1201, 1);
    const AcDbObjectId wall = AddLineEnt({0, 0, 0}, {3000, 0, 0}, 200, 1302, 1);
    AcDbPolyline pl;
    // The polyline starts with a foreign rectangle. The exact comparison below then shows that
    // GetBoundary replaces old vertices instead of adding to them.
    kernelopstest::ToPolyline(Rect(9, 9, 99, 99), pl);
    ASSERT_EQ(1, OpOf(1)->GetBoundary(column, pl));
    EXPECT_TRUE(pl.isClosed());
    EXPECT_EQ((std::vector<AcGePoint2d>{{0, 0}, {400, 0}, {400, 300}, {0, 300}}), Vertices(pl));

    ASSERT_EQ(1, OpOf(0)->GetBoundary(wall, pl));
    double area = 0.0;
    pl.getArea(area);
    // The outline is the centre line widened by the wall's width: 3000 long and 200 wide gives
    // 600000.
    EXPECT_NEAR(3000.0 * 200.0, area, 1e-6);

    // The polyline still holds the wall's outline from the call before, so the zero count below
    // proves that the refusal cleared it.
    EXPECT_EQ(0, OpOf(1)->GetBoundary(wall, pl)) << "not the column operation's entity";
    EXPECT_EQ(0u, pl.numVerts()) << "the polyline is emptied on failure";
}

// An operation whose ring repeats its start point at the end, or gives too
// little, as a module's derived operation might.
class CRingOp : public CLineTypeOpBase {
public:
    using CGjOp::GetBoundary;
    // Accepting every id lets the tests pass a null id, since the ring comes from the fields and
    // not from a drawing.
    int IsMyEntity(const AcDbObjectId&) override { return 1; }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }
    // This is the array form, which the polyline form in CGjOp calls to get its points. Declaring
    // it here would hide the polyline form by name, so the using declaration above is needed for
    // op.GetBoundary(id, pl) to compile.
    int GetBoundary(const AcDbObjectId&, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) override
    {
        points = ring;
        bulges = ringBulges;
        return 1;
    }
    // Set by the test before each call and handed out unchanged, with no check that the bulges
    // match the points in number.
    AcArray<AcGePoint3d> ring;
    AcArray<double> ringBulges;
};

TEST_F(CGjOpTest, BoundaryFrontEndClosesTheRingADerivedOperationGives)
{
    CRingOp op;
    // Four points whose last equals the first give three vertices. Their common z of 5 becomes the
    // elevation of the polyline.
    op.ring = {{0, 0, 5}, {100, 0, 5}, {100, 50, 5}, {0, 0, 5}};
    // Two bulges serve four points: vertex 0 gets 0.5, vertex 1 gets 0.0, and vertex 2 has no
    // entry and must come out as 0.0.
    op.ringBulges = {0.5, 0.0}; // missing bulges are straight
    AcDbPolyline pl;
    ASSERT_EQ(1, op.GetBoundary(AcDbObjectId(), pl));
    ASSERT_EQ(3u, pl.numVerts()) << "the repeated start point is dropped";
    EXPECT_TRUE(pl.isClosed());
    EXPECT_DOUBLE_EQ(5.0, pl.elevation());
    // Each variable starts at a value that differs from the expected one, so a read that wrote
    // nothing would be noticed.
    double b0 = 0, b2 = 1;
    pl.getBulgeAt(0, b0);
    pl.getBulgeAt(2, b2);
    EXPECT_DOUBLE_EQ(0.5, b0);
    EXPECT_DOUBLE_EQ(0.0, b2);

    // A single point makes no outline. The three vertices of the first ring must be gone
    // afterwards.
    op.ring = {{0, 0, 0}};
    EXPECT_EQ(0, op.GetBoundary(AcDbObjectId(), pl));
    EXPECT_EQ(0u, pl.numVerts());
}

TEST_F(CGjOpTest, SubObjectsAreTheHostThenItsOpeningsOrHoles)
{
    const AcDbObjectId wall = AddLineEnt({0, 0, 0}, {6000, 0, 0}, 200, 1302, 1);
    const AcDbObjectId other = AddLineEnt({0, 0, 0}, {0, 6000, 0}, 200, 1302, 1);
    const AcDbObjectId door1 = AddDoor(wall, Rect(1000, -100, 1900, 100));
    // This door belongs to the other wall and is created between the two doors of the first, so a
    // lookup that ignored the host wall would put it into the lists below.
    AddDoor(other, Rect(-100, 1000, 100, 1900));
    const AcDbObjectId door2 = AddDoor(wall, Rect(3000, -100, 3900, 100));
    // The hole has to be in the drawing before the slab is built, because AddHole takes its id.
    const AcDbObjectId hole = AddOutlineEnt<CVxAcBanHole>(Rect(10, 10, 20, 20), -1);
    auto* slabEnt = new CVxAcBan();
    AcDbPolyline outline;
    kernelopstest::ToPolyline(Rect(0, 0, 100, 100), outline);
    slabEnt->SetBound(outline);
    slabEnt->AddHole(hole);
    const AcDbObjectId slab = Add(slabEnt, 1401, 1);
    const AcDbObjectId column = AddOutlineEnt<CVxAcPole>(Rect(0, 0, 400, 400), 1201, 1);

    AcDbObjectIdArray subs;
    // With 1 as second argument the host comes first in the list; with 0, as in the next call,
    // only its openings are given.
    EXPECT_EQ(1, OpOf(0)->GetSubId(wall, 1, subs));
    EXPECT_EQ(Ids({wall, door1, door2}), subs);
    // The list is emptied before each further call, so that each comparison covers the result of
    // one call alone.
    subs.removeAll();
    EXPECT_EQ(1, OpOf(0)->GetSubId(wall, 0, subs));
    EXPECT_EQ(Ids({door1, door2}), subs);
    subs.removeAll();
    EXPECT_EQ(1, OpOf(20)->GetSubId(slab, 1, subs));
    EXPECT_EQ(Ids({slab, hole}), subs);
    subs.removeAll();
    EXPECT_EQ(1, OpOf(1)->GetSubId(column, 1, subs));
    EXPECT_EQ(Ids({column}), subs);
    subs.removeAll();
    // A wall given to the column operation is refused, and so is the erased column below. Neither
    // call may leave an id behind, which the final check covers for both.
    EXPECT_EQ(0, OpOf(1)->GetSubId(wall, 1, subs));
    Erase(column);
    EXPECT_EQ(0, OpOf(1)->GetSubId(column, 1, subs));
    EXPECT_TRUE(subs.isEmpty());
}

TEST_F(CGjOpTest, ComponentTypeAndIdThroughTheOperation)
{
    const AcDbObjectId door = AddDoor(AcDbObjectId(), Rect(0, 0, 900, 200));
    // The project has no component 4242, so the type of this door cannot be found although the
    // door itself is valid.
    const AcDbObjectId unknown = AddDoor(AcDbObjectId(), Rect(0, 0, 900, 200), 4242);
    CGjOp* op = OpOf(12);
    // On failure the out value must stay as it was, so it is set to -7 again before the second
    // call.
    int type = -7;
    EXPECT_EQ(1, op->GetComType(door, type));
    EXPECT_EQ(601, type);
    type = -7;
    EXPECT_EQ(0, op->GetComType(unknown, type));
    EXPECT_EQ(-7, type);
    // Giving the door a component that exists is enough to make it resolvable: the name read below
    // is that of row 1601 in the project.
    EXPECT_EQ(1, op->SetEntComId(unknown, 1601));
    int comId = 0;
    EXPECT_EQ(1, op->GetEntComId(unknown, comId));
    EXPECT_EQ(1601, comId);
    CString name;
    EXPECT_EQ(1, op->GetGjNameByComId(unknown, -1, 0, name));
    EXPECT_EQ(CString(L"M1"), name);
}

TEST_F(CGjOpTest, LineElevationsRoundTripAndMarkTheUserBits)
{
    const AcDbObjectId wall = AddLineEnt({0, 0, 0}, {6000, 0, 0}, 200, 1302, 1);
    // The registry hands out the general interface, while the elevation calls belong to the line
    // operation, hence the cast.
    auto* op = dynamic_cast<CLineTypeOpBase*>(OpOf(0));
    ASSERT_NE(nullptr, op);
    ASSERT_TRUE(op->IsKindOf(RUNTIME_CLASS(CLineTypeOpBase)));
    // One value stands for both ends of the line: -50 is read back below as the pair -50, -50.
    EXPECT_EQ(1, op->SetDiBG(wall, 0, AcArray<double>{-50.0}));
    EXPECT_EQ(1, op->SetDingBG(wall, 0, AcArray<double>{2800.0, 3000.0}));
    EXPECT_EQ(0, op->SetDingBG(wall, 0, AcArray<double>{1, 2, 3})) << "three values are refused";
    EXPECT_EQ(0, op->SetDingBG(wall, 0, AcArray<double>{})) << "so is none";

    int sloped = -1;
    // Three old values are put in, so equality with a pair shows that the getter replaces the
    // contents.
    AcArray<double> values{9, 9, 9};
    ASSERT_EQ(1, op->GetDiBG(wall, sloped, values));
    EXPECT_EQ((AcArray<double>{-50.0, -50.0}), values);
    EXPECT_EQ(0, sloped);
    ASSERT_EQ(1, op->GetDingBG(wall, sloped, values));
    EXPECT_EQ((AcArray<double>{2800.0, 3000.0}), values);
    // The slope follows from the values: 2800 and 3000 differ, so it reads 1, although 0 was
    // passed to the setter. The equal bottom values gave 0.
    EXPECT_EQ(1, sloped);
    // Setting both the bottom and the top leaves two bits set, 1 + 2 = 3. ResetBG has to clear
    // both.
    EXPECT_EQ(3, Read<CVxAcWall>(wall, [](const CVxAcWall& w) { return int(w.GetBGMode()); }));

    EXPECT_EQ(1, op->ResetBG(wall));
    EXPECT_EQ(0, Read<CVxAcWall>(wall, [](const CVxAcWall& w) { return int(w.GetBGMode()); }));
}

TEST_F(CGjOpTest, AreaPlaneNeedsThreePointsAndSlabsGiveTheirTop)
{
    auto* slabEnt = new CVxAcBan();
    AcDbPolyline outline;
    kernelopstest::ToPolyline(Rect(0, 0, 100, 100), outline);
    slabEnt->SetBound(outline);
    slabEnt->SetTopBG(2880.0);
    const AcDbObjectId slab = Add(slabEnt, 1401, 1);
    auto* op = dynamic_cast<CAreaTypeOpBase*>(OpOf(20));
    ASSERT_NE(nullptr, op);

    int tilted = -1;
    AcArray<AcGePoint3d> pts;
    // No plane has been set yet, so the three points are made from the slab's top elevation of
    // 2880 and lie level.
    ASSERT_EQ(1, op->GetBGPlane(slab, tilted, pts));
    ASSERT_EQ(3, pts.length());
    EXPECT_EQ(0, tilted);
    EXPECT_DOUBLE_EQ(2880.0, pts[0].z);

    // Two points fix no plane and are refused. Three are the least that the setter takes.
    EXPECT_EQ(0, op->SetBGPlane(slab, 1, AcArray<AcGePoint3d>{{0, 0, 1}, {1, 0, 1}}));
    // The height rises with x only, z = 2800 + x, so the plane is truly tilted.
    const AcArray<AcGePoint3d> plane{{0, 0, 2800}, {100, 0, 2900}, {0, 100, 2800}};
    EXPECT_EQ(1, op->SetBGPlane(slab, 1, plane));
    ASSERT_EQ(1, op->GetBGPlane(slab, tilted, pts));
    EXPECT_EQ(plane, pts);
    EXPECT_EQ(1, tilted);

    // The base reads a finish's own record: none set yet gives 0, untouched.
    const AcDbObjectId floor = AddOutlineEnt<CVxAcFloor>(Rect(0, 0, 10, 10), 1702, 1);
    CAreaTypeOpBase& base = *op;
    tilted = 7;
    // The qualified name switches off virtual dispatch, so the base version runs instead of the
    // slab operation's own. That is how a floor finish can be read through the operation of kind
    // 20.
    EXPECT_EQ(0, base.CAreaTypeOpBase::GetBGPlane(floor, tilted, pts));
    EXPECT_EQ(7, tilted);
    EXPECT_EQ(1, base.CAreaTypeOpBase::SetBGPlane(floor, 0, plane));
    EXPECT_EQ(1, base.CAreaTypeOpBase::GetBGPlane(floor, tilted, pts));
    EXPECT_EQ(plane, pts);
}

TEST_F(CGjOpTest, DefaultsEraseMoveValidateAndCompare)
{
    const AcDbObjectId w1 = AddLineEnt({0, 0, 0}, {1000, 0, 0}, 200, 1302, 1);
    // Same line, width and component as the first wall, but on storey 2; the height check further
    // down depends on that.
    const AcDbObjectId w2 = AddLineEnt({0, 0, 0}, {1000, 0, 0}, 200, 1302, 2);
    const AcDbObjectId column = AddOutlineEnt<CVxAcPole>(Rect(0, 0, 400, 400), 1201, 1);
    CGjOp* op = OpOf(0);

    // Of repeated ids the first one stays in its place, so the order of the remaining ids does not
    // change.
    AcDbObjectIdArray ids = Ids({w1, column, w1, w2, column});
    EXPECT_EQ(1, op->UniqueArr(ids));
    EXPECT_EQ(Ids({w1, column, w2}), ids);
    AcDbObjectIdArray valid;
    // The column is dropped from the valid list because the operation of kind 0 does not claim it.
    EXPECT_EQ(1, op->ValideOperate(ids, valid));
    EXPECT_EQ(Ids({w1, w2}), valid);

    EXPECT_EQ(1, op->MoveEnt(Ids({w1}), AcGeVector3d(0, 500, 0)));
    EXPECT_DOUBLE_EQ(500.0, Read<CVxAcWall>(w1, [](const CVxAcWall& w) { return w.startPoint().y; }));

    // The move before this was in plan only, so the elevations of the two walls still agree.
    EXPECT_EQ(1, op->IsSameBG(w1, w2));
    EXPECT_EQ(1, op->IsSameBG(w1, w1));
    auto* line = dynamic_cast<CLineTypeOpBase*>(op);
    line->SetDingBG(w2, 0, AcArray<double>{3000.0});
    EXPECT_EQ(0, op->IsSameBG(w1, w2));

    EXPECT_DOUBLE_EQ(3000.0, op->GetDefaultHeight(w1));
    // The 2900 is the height of storey 2. It comes neither from component 1302, whose height is
    // 3000, nor from the top value of 3000 set just above.
    EXPECT_DOUBLE_EQ(2900.0, op->GetDefaultHeight(w2));

    // The call reports success even though the list holds a column, which it skips without
    // changing its component.
    EXPECT_EQ(1, op->UpDateByComIdImp(Ids({w2, column}), 2302));
    EXPECT_EQ(1201, ZQPubFun::GetComIdFromObjId(column)) << "only the operation's own entities";
    EXPECT_EQ(1, op->UpDateFromDb(Ids({w1}), 9)) << "the kernel's update does nothing";

    EXPECT_EQ(1, op->Erase(Ids({w1, w2})));
    EXPECT_TRUE(w1.isErased());
    EXPECT_TRUE(w2.isErased());
    EXPECT_EQ(1, op->Erase(Ids({w1}))) << "already erased";
}

// An operation laid out like a module's: it overrides, with `override`, the
// slots that a module's finish operation overrides, and the kernel's front
// ends reach the overrides.
class CModuleLikeOp : public CLineTypeOpBase {
public:
    int IsMyEntity(const AcDbObjectId& id) override { return VxKernelHostOps::IsEntityOfClass(id, CVxAcFloor::desc()); }
    int IsMyComType(int comType) override { return comType == 702; }
    int GetSelFilter(resbuf*& filter) override { return VxKernelHostOps::BuildClassFilter(CVxAcFloor::desc(), filter); }
    // The forwarding overrides name CGjOp explicitly; without the qualifier the call would come
    // back to this same method and never end.
    int GetEntComId(const AcDbObjectId& id, int& comId) override { return CGjOp::GetEntComId(id, comId); }
    int SetEntComId(const AcDbObjectId& id, int comId) override { return CGjOp::SetEntComId(id, comId); }
    int ResetBG(const AcDbObjectId&) override { return 1; }
    int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& p, AcArray<double>& b) override
    {
        return CGjOp::GetBoundary(id, p, b);
    }
    int UpDateByComIdImp(const AcDbObjectIdArray&, int) override { return 1; }
    int GetDiBG(const AcDbObjectId&, int&, AcArray<double>&) override { return 0; }
    int SetDiBG(const AcDbObjectId&, int, const AcArray<double>&) override { return 0; }
    int GetDingBG(const AcDbObjectId&, int&, AcArray<double>&) override { return 0; }
    int SetDingBG(const AcDbObjectId&, int, const AcArray<double>&) override { return 0; }

    // One record for each of the two UpDateFromDbImp overloads, the list form and the single form.
    // A value of -1 means that the hook has not run.
    int lastFlags = -1;
    int lastOneFlags = -1;

protected:
    int EraseImp(const AcDbObjectIdArray& ids) override { return CGjOp::EraseImp(ids); }
    int AfterCopyFloorImp(const AcDbIdMapping&) override { return 1; }
    int UpDateFromDbImp(const AcDbObjectIdArray&, int flags) override
    {
        lastFlags = flags;
        return 1;
    }
    int UpDateFromDbImp(const AcDbObjectId&, int flags) override
    {
        lastOneFlags = flags;
        return 1;
    }
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override
    {
        valid = ids;
        return 1;
    }
    int GetTipInfoImp(const AcDbObjectId&, CString&, CString& text, CString&, CString&) override
    {
        text = L"tip";
        return 1;
    }
    int GetCcxsInfoImp(const AcDbObjectId&, CString& text) override
    {
        text = L"size";
        return 1;
    }
    void UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) override {}
    int HighLightImp(const AcDbObjectId&) override { return 1; }
    int UnHighLightImp(const AcDbObjectId&) override { return 1; }
    int CheckIntPairImp(int, int) override { return 0; }
    int BreakImp(const AcDbObjectId&, const AcDbObjectIdArray&, int, AcDbObjectIdArray&, int) override { return 1; }
    int UpdateXDataToEntImp(const AcDbObjectId&) override { return 1; }

private:
    // Private access does not hinder the front end: the call goes through the base declaration,
    // and virtual dispatch ignores the access of the override.
    int NeedZoomForHightLight() override { return 1; }
};

TEST_F(CGjOpTest, FrontEndsReachTheOverridesOfAModuleOperation)
{
    CModuleLikeOp op;
    // The calls go through the base type, as the kernel makes them. They can therefore use only
    // the public front ends, and the overrides are reached by virtual dispatch alone.
    CGjOp& kernelView = op;
    // The empty list here and the null id below still reach the hooks with their flags, so the
    // front ends do not return early on them.
    EXPECT_EQ(1, kernelView.UpDateFromDb(AcDbObjectIdArray(), 9));
    EXPECT_EQ(9, op.lastFlags);
    EXPECT_EQ(1, kernelView.UpDateFromDb(AcDbObjectId(), 3));
    EXPECT_EQ(3, op.lastOneFlags);
    CString a, text, c, d;
    EXPECT_EQ(1, kernelView.GetTipInfo(AcDbObjectId(), a, text, c, d));
    EXPECT_EQ(CString(L"tip"), text);
    EXPECT_EQ(1, kernelView.GetCcxsInfo(AcDbObjectId(), text));
    EXPECT_EQ(CString(L"size"), text);
    EXPECT_EQ(0, kernelView.CheckIntPair(1, 2));
    EXPECT_EQ(1, kernelView.IsZoomForHighLight());
    EXPECT_EQ(1, kernelView.UpdateXDataToEnt(AcDbObjectId())) << "the public slot runs the Imp";
    // CModuleLikeOp declares no runtime class of its own, so the check finds that of its base,
    // CLineTypeOpBase.
    EXPECT_TRUE(kernelView.IsKindOf(RUNTIME_CLASS(CLineTypeOpBase)));
    EXPECT_FALSE(kernelView.IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase)));
    EXPECT_TRUE(kernelView.IsKindOf(RUNTIME_CLASS(CGjOp)));
}

} // namespace
