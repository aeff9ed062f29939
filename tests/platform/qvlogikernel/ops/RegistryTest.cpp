// The operation registry and the delete-command registry: one operation per
// kind, unregistration only by the owner, lookups in kind order, and the
// load/unload cycle of a module's eight finish operations.
#include "KernelOpsTestSupport.h"

#include "qvlogikernel/CLineTypeOpBase.h"
#include "qvlogikernel/CRegisterForCmd.h"
#include "qvlogikernel/ZQPubFun.h"

#include <vector>

namespace {

using kernelopstest::KernelDrawingTest;

// An operation that handles every entity of one class.
class CClassOp : public CLineTypeOpBase {
public:
    explicit CClassOp(AcRxClass* cls) : m_cls(cls) {}
    int IsMyEntity(const AcDbObjectId& id) override { return VxKernelHostOps::IsEntityOfClass(id, m_cls); }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }

private:
    AcRxClass* m_cls;
};

// Every test leaves the registry without the kinds it used.
class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int kind : CRegistOpSingle::GetRegisteredKinds()) {
            CGjOp* op = nullptr;
            CRegistOpSingle::GetMe(kind, op);
            CRegistOpSingle::UnRegistMe(kind, op);
        }
    }
    CClassOp a{AcDbEntity::desc()};
    CClassOp b{AcDbEntity::desc()};
};

TEST_F(RegistryTest, OneOperationPerKindAndOnlyItsOwnerRemovesIt)
{
    EXPECT_EQ(1, CRegistOpSingle::RegistMe(9, &a));
    EXPECT_EQ(1, CRegistOpSingle::RegistMe(9, &a)) << "the same operation again is no change";
    EXPECT_EQ(0, CRegistOpSingle::RegistMe(9, &b)) << "a taken kind is not given to another operation";
    EXPECT_EQ(0, CRegistOpSingle::RegistMe(-1, &b));
    EXPECT_EQ(0, CRegistOpSingle::RegistMe(8, nullptr));

    CGjOp* found = &b;
    ASSERT_EQ(1, CRegistOpSingle::GetMe(9, found));
    EXPECT_EQ(&a, found);
    EXPECT_EQ(9, CRegistOpSingle::GetKindOf(&a));
    EXPECT_EQ(-1, CRegistOpSingle::GetKindOf(&b));

    EXPECT_EQ(0, CRegistOpSingle::UnRegistMe(9, &b)) << "a stranger cannot remove the kind's operation";
    EXPECT_EQ(1, CRegistOpSingle::GetMe(9, found));
    EXPECT_EQ(1, CRegistOpSingle::UnRegistMe(9, &a));
    EXPECT_EQ(0, CRegistOpSingle::UnRegistMe(9, &a));
    found = &b;
    EXPECT_EQ(0, CRegistOpSingle::GetMe(9, found));
    EXPECT_EQ(&b, found) << "a failed lookup leaves the output alone";
}

TEST_F(RegistryTest, ListLookupKeepsTheOrderOfKindsAndSkipsEmptyOnes)
{
    CRegistOpSingle::RegistMe(87, &a);
    CRegistOpSingle::RegistMe(5, &b);
    AcArray<CGjOp*> ops;
    ops.append(nullptr);
    EXPECT_EQ(2, CRegistOpSingle::GetMe(AcArray<int>{87, 6, 5}, ops));
    ASSERT_EQ(3, ops.length()) << "appended";
    EXPECT_EQ(&a, ops[1]);
    EXPECT_EQ(&b, ops[2]);
    EXPECT_EQ((std::vector<int>{5, 87}), CRegistOpSingle::GetRegisteredKinds());
}

// The module's load and unload: eight operations made, registered under
// their kinds and listed for the delete command; at unload unlisted,
// unregistered and deleted; a second load registers new objects.
TEST_F(RegistryTest, ModuleLoadAndUnloadLeaveNoFinishKindBehind)
{
    const std::vector<int> kinds{9, 8, 7, 10, 11, 5, 6, 87};
    std::vector<CGjOp*> first;
    for (int load = 0; load < 2; ++load) {
        std::vector<std::unique_ptr<CGjOp>> ops;
        for (int kind : kinds) {
            ops.push_back(std::make_unique<CClassOp>(AcDbEntity::desc()));
            ASSERT_EQ(1, CRegistOpSingle::RegistMe(kind, ops.back().get()));
            ASSERT_EQ(1, CRegisterForCmd::RegistForDeletCmd(ops.back().get()));
        }
        for (size_t i = 0; i < kinds.size(); ++i) {
            CGjOp* op = nullptr;
            ASSERT_EQ(1, CRegistOpSingle::GetMe(kinds[i], op));
            EXPECT_EQ(ops[i].get(), op);
            if (load == 0)
                first.push_back(op);
        }
        EXPECT_EQ(8u, CRegisterForCmd::GetOpsForDeleteCmd().size());
        for (size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(1, CRegisterForCmd::UnRegistForDeleteCmd(ops[i].get()));
            EXPECT_EQ(1, CRegistOpSingle::UnRegistMe(kinds[i], ops[i].get()));
        }
        EXPECT_TRUE(CRegistOpSingle::GetRegisteredKinds().empty());
        EXPECT_TRUE(CRegisterForCmd::GetOpsForDeleteCmd().empty());
    }
}

TEST_F(RegistryTest, DeleteListAddsAnOperationOnce)
{
    EXPECT_EQ(0, CRegisterForCmd::RegistForDeletCmd(nullptr));
    EXPECT_EQ(1, CRegisterForCmd::RegistForDeletCmd(&a));
    EXPECT_EQ(1, CRegisterForCmd::RegistForDeletCmd(&a));
    EXPECT_EQ(1u, CRegisterForCmd::GetOpsForDeleteCmd().size());
    EXPECT_EQ(0, CRegisterForCmd::UnRegistForDeleteCmd(&b));
    EXPECT_EQ(1, CRegisterForCmd::UnRegistForDeleteCmd(&a));
    EXPECT_EQ(0, CRegisterForCmd::IsRegistForDeleteCmd(&a));
}

// ---- with the kernel's host operations -------------------------------------

class HostRegistryTest : public KernelDrawingTest {};

TEST_F(HostRegistryTest, HostKindsHoldTheKernelsOperationsAndInitIsRepeatable)
{
    for (int kind : {0, 1, 12, 20, 27})
        EXPECT_NE(nullptr, OpOf(kind)) << "kind " << kind;
    for (int kind : {5, 6, 7, 8, 9, 10, 11, 14, 87})
        EXPECT_EQ(nullptr, OpOf(kind)) << "kind " << kind << " is a module's";
    CGjOp* wall = OpOf(0);
    EXPECT_EQ(1, VxKernelInitHostOps());
    EXPECT_EQ(wall, OpOf(0)) << "a second init keeps the objects";
    VxKernelReleaseHostOps();
    EXPECT_TRUE(CRegistOpSingle::GetRegisteredKinds().empty());
    EXPECT_EQ(1, VxKernelInitHostOps());
}

TEST_F(HostRegistryTest, InitReportsAKindTakenByAnotherOperation)
{
    VxKernelReleaseHostOps();
    CClassOp mine(CVxAcWall::desc());
    ASSERT_EQ(1, CRegistOpSingle::RegistMe(0, &mine));
    EXPECT_EQ(0, VxKernelInitHostOps());
    EXPECT_EQ(&mine, OpOf(0));
    EXPECT_NE(nullptr, OpOf(1)) << "the other kinds are still registered";
    VxKernelReleaseHostOps();
    EXPECT_EQ(&mine, OpOf(0)) << "release removes only the kernel's own";
    CRegistOpSingle::UnRegistMe(0, &mine);
}

// The suitable operation is the first in kind order that takes the entity;
// the kernel's delete command lets listed operations erase their entities.
TEST_F(HostRegistryTest, SuitableOperationFollowsKindOrder)
{
    const AcDbObjectId wall = AddLineEnt({0, 0, 0}, {3000, 0, 0}, 200, 1302, 1);
    const AcDbObjectId beam = AddLineEnt<CVxAcAnLiang>({0, 0, 0}, {3000, 0, 0}, 250, 1101, 1);
    const AcDbObjectId floor = AddOutlineEnt<CVxAcFloor>(kernelopstest::Rect(0, 0, 10, 10), 1702, 1);
    const AcDbObjectId line = AddPlain(new AcDbLine({0, 0, 0}, {1, 0, 0}));

    EXPECT_EQ(OpOf(0), ZQPubFun::GetGJOpSuitable(wall));
    EXPECT_EQ(OpOf(27), ZQPubFun::GetGJOpSuitable(beam)) << "a special beam is a beam";
    EXPECT_EQ(nullptr, ZQPubFun::GetGJOpSuitable(floor));
    EXPECT_EQ(nullptr, ZQPubFun::GetGJOpSuitable(AcDbObjectId()));

    CClassOp everything(AcDbEntity::desc());
    ASSERT_EQ(1, CRegistOpSingle::RegistMe(50, &everything));
    EXPECT_EQ(OpOf(0), ZQPubFun::GetGJOpSuitable(wall)) << "kind 0 comes before kind 50";
    EXPECT_EQ(&everything, ZQPubFun::GetGJOpSuitable(floor));
    EXPECT_EQ(&everything, ZQPubFun::GetGJOpSuitable(line));
    Erase(wall);
    EXPECT_EQ(nullptr, ZQPubFun::GetGJOpSuitable(wall)) << "an erased entity has no operation";
    CRegistOpSingle::UnRegistMe(50, &everything);

    CClassOp floors(CVxAcFloor::desc());
    CRegisterForCmd::RegistForDeletCmd(&floors);
    EXPECT_EQ(1, CRegisterForCmd::DeleteEnts(Ids({floor, line, wall})));
    CRegisterForCmd::UnRegistForDeleteCmd(&floors);
    EXPECT_TRUE(floor.isErased());
    EXPECT_TRUE(line.isErased());
    EXPECT_FALSE(beam.isErased());
}

} // namespace
