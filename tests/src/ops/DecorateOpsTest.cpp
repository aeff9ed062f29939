// The module's operation singletons: kinds, registration and release, the
// type tests by class and component type, selection filters, and the
// behaviour the common layer relies on (component id, plane, insulation
// boundary).
#include "ops/CGjBwcOp.h"
#include "ops/CGjCeilingOp.h"
#include "ops/CGjFloorOp.h"
#include "ops/CGjLiangDeOp.h"
#include "ops/CGjPoleDeOp.h"
#include "ops/CGjRoofOp.h"
#include "ops/CGjRoomOp.h"
#include "ops/CGjWallDeOp.h"
#include "ops/DeOpSingletons.h"

#include "acad/AdsResbuf.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CRegisterForCmd.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One row per operation: the accessor and release under test, the component types it claims, and a
// factory for an entity of its own class. make returns a bare new object that goes straight to
// Add.
struct OpRow {
    int kind;
    std::function<CGjOp*()> get;
    std::function<void()> release;
    std::vector<int> types;
    std::function<AcDbEntity*()> make;
    std::string dxf;
};

// The table is built afresh on each call and reads the class descriptors, so it is called only
// from test bodies and TearDown, after SetUp has initialised the entity classes.
std::vector<OpRow> Rows()
{
    return {
        {9, GetFloorOp, ReleaseFloorOp, {702}, [] { return new CVxAcFloor(); }, CVxAcFloor::desc()->dxfName()},
        {8, GetCeilingOp, ReleaseCeilingOp, {710}, [] { return new CVxAcCeiling(); }, CVxAcCeiling::desc()->dxfName()},
        {7, GetRoofOp, ReleaseRoofOp, {711}, [] { return new CVxAcRoof(); }, CVxAcRoof::desc()->dxfName()},
        {10, GetRoomOp, ReleaseRoomOp, {701}, [] { return new CVxAcRoom(); }, CVxAcRoom::desc()->dxfName()},
        {11, GetBwcOp, ReleaseBwcOp, {712}, [] { return new CVxAcBwc(); }, CVxAcBwc::desc()->dxfName()},
        {5, GetWallDeOp, ReleaseWallDeOp, {703, 704, 705, 706}, [] { return new CVxAcWallDerocate(); },
         CVxAcWallDerocate::desc()->dxfName()},
        {6, GetPoleDeOp, ReleasePoleDeOp, {707}, [] { return new CVxAcPoleDerocate(); },
         CVxAcPoleDerocate::desc()->dxfName()},
        {87, GetLiangDeOp, ReleaseLiangDeOp, {713}, [] { return new CVxAcLiangDerocate(); },
         CVxAcLiangDerocate::desc()->dxfName()},
    };
}

class DecorateOps : public ::testing::Test {
protected:
    void SetUp() override { VxAcEntInitClasses(); }
    // The singletons outlive a test, so they are released here to give the next one an empty
    // registry. Tests may have released some or all already, so a release with nothing to free
    // must be harmless. The open count catches an object opened without a matching close.
    void TearDown() override
    {
        for (const OpRow& row : Rows())
            row.release();
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
    AcDbObjectId Add(AcDbEntity* ent)
    {
        return vxtest::Append(db, ent);
    }
    AcDbDatabase db;
};

TEST_F(DecorateOps, EachSingletonRegistersUnderItsKindAndReleasesCleanly)
{
    for (const OpRow& row : Rows()) {
        CGjOp* op = row.get();
        ASSERT_NE(nullptr, op);
        EXPECT_EQ(op, row.get()) << row.kind; // one object per kind
        CGjOp* found = nullptr;
        EXPECT_EQ(1, CRegistOpSingle::GetMe(row.kind, found));
        EXPECT_EQ(op, found);
        EXPECT_EQ(1, CRegisterForCmd::IsRegistForDeleteCmd(op));
    }
    // Each kind is looked up right after its own release, while later rows are still registered,
    // so a release must remove its own entry and not depend on the others.
    for (const OpRow& row : Rows()) {
        row.release();
        CGjOp* found = nullptr;
        EXPECT_EQ(0, CRegistOpSingle::GetMe(row.kind, found)) << row.kind;
    }
    EXPECT_TRUE(CRegisterForCmd::GetOpsForDeleteCmd().empty());
    // A second load makes and registers new objects.
    CGjOp* again = GetFloorOp();
    CGjOp* found = nullptr;
    EXPECT_EQ(1, CRegistOpSingle::GetMe(9, found));
    EXPECT_EQ(again, found);

    // Kind 10 was released in the loop above, so the failed lookup below shows that the create
    // function only fills the caller's slot. Such an object has to be freed through the delete
    // function, which also nulls the slot.
    CGjOp* slot = nullptr;
    CreateRoomOpSingleton(slot);
    EXPECT_NE(nullptr, dynamic_cast<CGjRoomOp*>(slot));
    EXPECT_EQ(0, CRegistOpSingle::GetMe(10, found)); // not registered
    DeleteRoomOpSingleton(slot);
    EXPECT_EQ(nullptr, slot);
}

TEST_F(DecorateOps, LoadRegistersTheEightKindsOnceAndUnloadLeavesNone)
{
    // Vectors compare in order, so the registry has to list its kinds ascending, whatever order
    // they were loaded in.
    const std::vector<int> kinds{5, 6, 7, 8, 9, 10, 11, 87};
    // The second round shows that an unload leaves a state from which a full load works again.
    for (int round = 0; round < 2; ++round) {
        CreateDeOps();
        CreateDeOps(); // a second load registers nothing twice
        EXPECT_EQ(kinds, CRegistOpSingle::GetRegisteredKinds()) << "round " << round;
        EXPECT_EQ(8u, CRegisterForCmd::GetOpsForDeleteCmd().size());
        // The kernel reaches each operation by kind; the object it finds is
        // the accessor's, of the right class.
        for (const OpRow& row : Rows()) {
            CGjOp* op = nullptr;
            ASSERT_EQ(1, CRegistOpSingle::GetMe(row.kind, op));
            EXPECT_EQ(row.get(), op);
            EXPECT_EQ(row.kind, CRegistOpSingle::GetKindOf(op));
            EXPECT_TRUE(op->IsKindOf(RUNTIME_CLASS(CGjOp)));
            // Runs the pairs (-1, 2), (0, 1), (1, 0) and (2, -1); no operation accepts any of
            // them.
            for (int a = -1; a <= 2; ++a)
                EXPECT_EQ(0, op->CheckIntPair(a, 1 - a)) << row.kind;
        }
        ReleaseDeOps();
        ReleaseDeOps(); // a second unload finds nothing to release
        EXPECT_TRUE(CRegistOpSingle::GetRegisteredKinds().empty());
        EXPECT_TRUE(CRegisterForCmd::GetOpsForDeleteCmd().empty());
    }
}

TEST_F(DecorateOps, TypeTestsByClassAndComponentType)
{
    // Filled in row order, so entity e belongs to operation r exactly when r == e.
    std::vector<AcDbObjectId> ids;
    const std::vector<OpRow> rows = Rows();
    for (const OpRow& row : rows)
        ids.push_back(Add(row.make()));
    // A floor on purpose: its class would match the floor operation, so only the erased state can
    // make the answer 0.
    const AcDbObjectId erased = Add(new CVxAcFloor());
    vxtest::Erase(erased);
    for (size_t r = 0; r < rows.size(); ++r) {
        CGjOp* op = rows[r].get();
        for (size_t e = 0; e < ids.size(); ++e)
            EXPECT_EQ(r == e ? 1 : 0, op->IsMyEntity(ids[e])) << rows[r].kind << " on entity " << e;
        EXPECT_EQ(0, op->IsMyEntity(AcDbObjectId()));
        EXPECT_EQ(0, op->IsMyEntity(erased));
        // The range goes one past the claimed types 701 to 713 at both ends and includes 708 and
        // 709, which no row claims. The wall finish operation answers 1 for 703 to 706 and 0 for
        // the other eleven.
        for (int type = 700; type <= 714; ++type) {
            const bool mine = std::find(rows[r].types.begin(), rows[r].types.end(), type) != rows[r].types.end();
            EXPECT_EQ(mine ? 1 : 0, op->IsMyComType(type)) << rows[r].kind << " type " << type;
        }
        // 87 is a registration kind, not a component type; the two numberings must not be mixed,
        // even for the operation registered under 87.
        EXPECT_EQ(0, op->IsMyComType(87));
        resbuf* filter = nullptr;
        ASSERT_EQ(1, op->GetSelFilter(filter));
        ASSERT_NE(nullptr, filter);
        EXPECT_EQ(CString(rows[r].dxf.c_str()), CString(filter->resval.rstring));
        // The caller owns the filter chain and frees it.
        acutRelRb(filter);
    }
}

TEST_F(DecorateOps, AreaOperationsReadComponentIdAndWriteOnlyThreePointPlanes)
{
    auto* floor = new CVxAcFloor();
    AcDbPolyline pl;
    pl.addVertexAt(0, {0, 0});
    pl.addVertexAt(1, {1000, 0});
    pl.addVertexAt(2, {1000, 1000});
    pl.setClosed(true);
    floor->SetBound(pl);
    floor->SetComId(57);
    const AcDbObjectId id = Add(floor);

    // The room operation is asked about a floor: reading the component id is not limited to the
    // operation's own class.
    CGjOp* op = GetRoomOp();
    int comId = -1;
    EXPECT_EQ(1, op->GetEntComId(id, comId));
    EXPECT_EQ(57, comId);
    // The marker shows that a failed read leaves the output untouched.
    comId = -1;
    EXPECT_EQ(0, op->GetEntComId(AcDbObjectId(), comId));
    EXPECT_EQ(-1, comId);

    auto* ceilingOp = static_cast<CAreaTypeOpBase*>(GetCeilingOp());
    const AcArray<AcGePoint3d> three{{0, 0, 3000}, {1000, 0, 3000}, {0, 1000, 3200}};
    // Two points fix no plane, so the call is refused and the floor keeps taking its elevation
    // from its property.
    EXPECT_EQ(0, ceilingOp->SetBGPlane(id, 1, {{0, 0, 1}, {1, 0, 1}}));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    EXPECT_TRUE(static_cast<CVxAcFloor*>(o)->IsBGWithProp());
    // Closed before the next SetBGPlane, which has to change this same floor.
    o->close();
    EXPECT_EQ(1, ceilingOp->SetBGPlane(id, 0, three));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    auto* area = static_cast<CVxAcFloor*>(o);
    EXPECT_EQ(AcGePoint3d(0, 1000, 3200), area->GetPtOn3());
    EXPECT_FALSE(area->IsBGWithProp());
    o->close();
    // Three valid points are still refused here, because an insulation layer is not an area
    // entity.
    EXPECT_EQ(0, ceilingOp->SetBGPlane(Add(new CVxAcBwc()), 0, three));
}

TEST_F(DecorateOps, InsulationBoundaryRunsBaseThenOuterEdgeBackwards)
{
    // Both edges are stored running from x 0 to 1000: the base on y 0 with bulge 0.1, the outer
    // edge on y -50 with bulge 0.2.
    auto* bwc = new CVxAcBwc();
    bwc->setStartPoint({0, 0, 0});
    bwc->setEndPoint({1000, 0, 0});
    bwc->SetBulge(0.1);
    bwc->setWidth(50);
    bwc->SetStartPointOfWbx({0, -50, 0});
    bwc->SetEndPointOfWbx({1000, -50, 0});
    bwc->SetBugleOfWbx(0.2);
    const AcDbObjectId id = Add(bwc);

    CGjOp* op = GetBwcOp();
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    ASSERT_EQ(1, op->GetBoundary(id, pts, bulges));
    EXPECT_EQ((AcArray<AcGePoint3d>{{0, 0, 0}, {1000, 0, 0}, {1000, -50, 0}, {0, -50, 0}}), pts);
    // Bulge i belongs to the segment from point i to the next. The base keeps 0.1, the two end
    // caps are straight, and the outer edge is walked from x 1000 back to 0, which flips its sign:
    // 0.2 becomes -0.2. Without the flip the arc would curve to the other side.
    EXPECT_EQ((AcArray<double>{0.1, 0.0, -0.2, 0.0}), bulges);

    AcDbPolyline ring;
    EXPECT_EQ(1, op->GetBoundary(id, ring));
    EXPECT_EQ(4u, ring.numVerts());
    EXPECT_EQ(0, op->GetBoundary(Add(new CVxAcWallDerocate()), pts, bulges));
}

} // namespace
