// Queries by operation kind, class and component type over a drawing of two
// storeys (storey 2 hidden); storeys and component ids of entities.
#include "KernelOpsTestSupport.h"

#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/ZQPubFun.h"

#include "vxacentbase/CVxAcWallDerocate.h"

namespace {

using kernelopstest::Rect;

class ZQPubFunQueryTest : public kernelopstest::KernelDrawingTest {
protected:
    void SetUp() override
    {
        KernelDrawingTest::SetUp();
        // Model-space order is the order of the lines below.
        wall1 = AddLineEnt({0, 0, 0}, {6000, 0, 0}, 200, 1302, 1);
        column2 = AddOutlineEnt<CVxAcPole>(Rect(0, 0, 400, 400), 2201); // storey from its component
        line = AddPlain(new AcDbLine({0, 0, 0}, {1, 0, 0}));
        door = AddDoor(wall1, Rect(1000, -100, 1900, 100));
        wall2 = AddLineEnt({0, 0, 0}, {6000, 0, 0}, 200, 2302, 2);
        slab = AddOutlineEnt<CVxAcBan>(Rect(0, 0, 6000, 4000), 1401, 1);
        beam = AddLineEnt<CVxAcAnLiang>({0, 0, 0}, {6000, 0, 0}, 250, 1101, 1);
        column1 = AddOutlineEnt<CVxAcPole>(Rect(5600, 0, 6000, 400), 1201, 1);
        floor = AddOutlineEnt<CVxAcFloor>(Rect(0, 0, 6000, 4000), 1702, 1);
        skirting = AddLineEnt<CVxAcWallDerocate>({0, 100, 0}, {6000, 100, 0}, 0, 1703); // no storey at all
    }

    AcDbObjectId wall1, column2, line, door, wall2, slab, beam, column1, floor, skirting;
};

TEST_F(ZQPubFunQueryTest, ObjectsOfEachHostKindOnAllStoreysInModelSpaceOrder)
{
    const struct {
        int kind;
        AcDbObjectIdArray expected;
    } cases[] = {
        {CRegistOpSingle::EOpSingle_Wall, Ids({wall1, wall2})},
        {CRegistOpSingle::EOpSingle_Pole, Ids({column2, column1})},
        {CRegistOpSingle::EOpSingle_MKQ, Ids({door})},
        {CRegistOpSingle::EOpSingle_Ban, Ids({slab})},
        {CRegistOpSingle::EOpSingle_Liang, Ids({beam})},
    };
    for (const auto& c : cases) {
        AcDbObjectIdArray ids = Ids({line}); // replaced, not appended to
        EXPECT_EQ(1, ZQPubFun::GetObjsOfKey(&db, c.kind, ids));
        EXPECT_EQ(c.expected, ids) << "kind " << c.kind;
    }
    AcDbObjectIdArray ids = Ids({line});
    EXPECT_EQ(0, ZQPubFun::GetObjsOfKey(&db, CRegistOpSingle::EOpSingle_Floor, ids)) << "no floor operation here";
    EXPECT_TRUE(ids.isEmpty());

    Erase(wall2);
    ZQPubFun::GetObjsOfKey(&db, 0, ids);
    EXPECT_EQ(Ids({wall1}), ids) << "erased entities are not listed";
}

TEST_F(ZQPubFunQueryTest, ObjectsOfClassIncludeDerivedClassesAndTheWorkingDatabaseStandsInForNull)
{
    AcDbObjectIdArray ids;
    EXPECT_EQ(1, ZQPubFun::GetObjsOfKey(&db, CVxAcLiang::desc(), ids));
    EXPECT_EQ(Ids({beam}), ids);
    ZQPubFun::GetObjsOfKey(&db, CVxAcEntity::desc(), ids);
    EXPECT_EQ(9, ids.length()) << "every suite entity but not the plain line";
    EXPECT_EQ(0, ZQPubFun::GetObjsOfKey(&db, static_cast<AcRxClass*>(nullptr), ids));

    EXPECT_EQ(0, ZQPubFun::GetObjsOfKey(nullptr, CVxAcPole::desc(), ids)) << "no working database";
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    EXPECT_EQ(1, ZQPubFun::GetObjsOfKey(nullptr, CVxAcPole::desc(), ids));
    EXPECT_EQ(Ids({column2, column1}), ids);
    EXPECT_EQ(1, ZQPubFun::GetAllEnt(ids));
    EXPECT_EQ(10, ids.length());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);

    EXPECT_EQ(1, ZQPubFun::GetObjsOfClass(ids, CVxAcAreaEnt::desc(), ids)) << "in and out may be one array";
    EXPECT_EQ(Ids({floor}), ids);
}

TEST_F(ZQPubFunQueryTest, SuitingAKindKeepsOrderAndOnlyThatKind)
{
    const AcDbObjectIdArray all = Ids({floor, column1, wall1, line, column2, AcDbObjectId(), door});
    AcDbObjectIdArray out;
    EXPECT_EQ(1, ZQPubFun::GetObjsSuitGjOp(1, all, out));
    EXPECT_EQ(Ids({column1, column2}), out);
    AcDbObjectIdArray inPlace = all;
    ZQPubFun::GetObjsSuitGjOp(0, inPlace, inPlace);
    EXPECT_EQ(Ids({wall1}), inPlace);
    EXPECT_EQ(0, ZQPubFun::GetObjsSuitGjOp(5, all, out));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(ZQPubFunQueryTest, StoreyComesFromTheEntityElseFromItsComponent)
{
    const struct {
        AcDbObjectId id;
        int storey;
    } cases[] = {{wall1, 1}, {wall2, 2}, {column2, 2}, {door, 1}, {skirting, 0}, {line, 0}, {AcDbObjectId(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.storey, ZQPubFun::GetLevel(c.id)) << "handle " << c.id.asOldId();
}

TEST_F(ZQPubFunQueryTest, HiddenStoreyIsDroppedUnknownStoreysStay)
{
    AcDbObjectIdArray ids;
    ZQPubFun::GetAllEnt(&db, ids);
    EXPECT_EQ(2, ZQPubFun::RemoveEntNotLevelShowed(ids));
    EXPECT_EQ(Ids({wall1, line, door, slab, beam, column1, floor, skirting}), ids);

    // An entity on a storey the project does not know is not dropped.
    const AcDbObjectId elsewhere = AddLineEnt({0, 0, 0}, {1, 0, 0}, 100, 1302, 9);
    ids = Ids({elsewhere, wall2});
    ZQPubFun::RemoveEntNotLevelShowed(ids);
    EXPECT_EQ(Ids({elsewhere}), ids);

    // Showing the storey keeps its entities.
    project->SetStoreyShown(2, true);
    ids = Ids({wall2, column2});
    EXPECT_EQ(0, ZQPubFun::RemoveEntNotLevelShowed(ids));
    EXPECT_EQ(2, ids.length());

    // Without a project nothing can be told hidden.
    project->SetStoreyShown(2, false);
    CProjectDatabase::SetCurrent(nullptr);
    ids = Ids({wall2, column2});
    EXPECT_EQ(0, ZQPubFun::RemoveEntNotLevelShowed(ids));
    EXPECT_EQ(2, ids.length());
}

TEST_F(ZQPubFunQueryTest, ComponentIdsTypesNamesAndHeights)
{
    int comId = 7;
    EXPECT_EQ(1, ZQPubFun::GetComIdFromObjId(door, comId));
    EXPECT_EQ(1601, comId);
    comId = 7;
    EXPECT_EQ(0, ZQPubFun::GetComIdFromObjId(line, comId));
    EXPECT_EQ(7, comId);
    EXPECT_EQ(-1, ZQPubFun::GetComIdFromObjId(line));
    EXPECT_EQ(2201, ZQPubFun::GetComIdFromObjId(column2));

    int type = -1;
    EXPECT_EQ(1, ZQPubFun::GetComTypeFromObjId(slab, type));
    EXPECT_EQ(401, type);
    EXPECT_EQ(703, ZQPubFun::GetComTypeFromObjId(skirting));
    EXPECT_EQ(0, ZQPubFun::GetComTypeFromObjId(line));
    EXPECT_EQ(0, ZQPubFun::TransComIdToComType(-1, type));
    EXPECT_EQ(0, ZQPubFun::TransComIdToComType(9999, type));
    EXPECT_EQ(401, type) << "an unknown component leaves the type alone";
    EXPECT_EQ(1, ZQPubFun::TransComIdToComType(1101, type));
    EXPECT_EQ(101, type);

    EXPECT_EQ(1, ZQPubFun::SetComIdToObjId(wall1, 2302));
    EXPECT_EQ(2302, ZQPubFun::GetComIdFromObjId(wall1));
    EXPECT_EQ(0, ZQPubFun::SetComIdToObjId(wall1, -3)) << "the entity refuses";
    EXPECT_EQ(0, ZQPubFun::SetComIdToObjId(line, 1302));
    EXPECT_EQ(1, ZQPubFun::SetComName(wall1, L"砼外墙"));
    EXPECT_EQ(CString(L"砼外墙"), Read<CVxAcEntity>(wall1, [](const CVxAcEntity& e) { return e.GetName(); }));

    EXPECT_DOUBLE_EQ(150.0, ZQPubFun::GetHeight(1703));
    EXPECT_DOUBLE_EQ(0.0, ZQPubFun::GetHeight(9999));
}

TEST_F(ZQPubFunQueryTest, ObjectsOfComponentTypes)
{
    AcDbObjectIdArray ids;
    EXPECT_EQ(1, ZQPubFun::GetObjsOfComtype(&db, AcArray<int>{201, 703}, ids));
    EXPECT_EQ(Ids({column2, column1, skirting}), ids);
    ZQPubFun::GetObjsOfComtype(&db, 302, ids);
    EXPECT_EQ(Ids({wall1, wall2}), ids);
    ZQPubFun::GetObjsOfComtype(&db, -1, ids);
    EXPECT_TRUE(ids.isEmpty()) << "an unknown component type matches nothing";
}

// The caller may hold entities open for read: the queries still see them
// and close only what they opened.
TEST_F(ZQPubFunQueryTest, QueriesCloseOnlyTheirOwnOpens)
{
    CVxAcWall* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, wall1, AcDb::kForRead));
    AcDbObjectIdArray ids;
    ZQPubFun::GetObjsOfKey(&db, 0, ids);
    EXPECT_EQ(Ids({wall1, wall2}), ids);
    ZQPubFun::GetAllEnt(&db, ids);
    ZQPubFun::RemoveEntNotLevelShowed(ids);
    ZQPubFun::GetObjsOfComtype(&db, 302, ids);
    ZQPubFun::GetGJOpSuitable(wall1);
    ZQPubFun::GetLevel(wall1);
    EXPECT_EQ(1, acdbOpenObjectCount());
    held->close();
}

} // namespace
