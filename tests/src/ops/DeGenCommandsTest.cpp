// The module's objects for the kernel's generic commands, run as the kernel
// runs them (CGenCommandManager::Run with a context): elevation editing of
// line and area finishes, the follow-the-slab cut of line finishes (fixture:
// slab W, top 3000, over x 0..3000; slab E, top 2800, over x 3000..6000) and
// of ceilings and roofs, the 3D selection, and the finish selector.
#include "DeLineOpsTestSupport.h"

#include "common/DeBGFun.h"
#include "ops/CAutoSelectDe.h"
#include "ops/CGenCommandGDTZDe.h"
#include "ops/DeGenCommands.h"
#include "ops/DeLineSplit.h"

#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/CGenCommandManager.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPoleDerocate.h"

#include <cmath>
#include <memory>

namespace {

// The operation kinds that SetPlane and PlaneOf take in the tests below, written here as plain
// numbers.
constexpr int kCeiling = 8, kRoof = 7;

// Registers the module's command objects before a test and withdraws them after it, so a test that
// changes the registration does not disturb the next. The tests reach the objects in two ways:
// through Run, as the kernel does, or by asking the manager for the object that suits an entity
// and driving it step by step.
class DeGenCommandsTest : public deopstest::DeLineFinishTest {
protected:
    void SetUp() override
    {
        DeOpsTest::SetUp();
        // Comes after the base set-up. A failed ASSERT here keeps the test body from running, so
        // no test works on missing commands.
        ASSERT_EQ(1, DeOp::RegisterDeGenCommands());
    }
    void TearDown() override
    {
        // Withdrawn before the base fixture is torn down, the reverse of SetUp.
        DeOp::UnregisterDeGenCommands();
        DeOpsTest::TearDown();
    }

    // Runs the command over objs; the answer per object (-1: no object
    // handles it).
    static AcArray<int> Run(const wchar_t* name, const AcDbObjectIdArray& objs, CGenCommandContext& context)
    {
        AcArray<int> results;
        // The context goes in by reference because a command may also write to it: the 3D
        // selection leaves the component id there for the caller.
        CGenCommandManager::Instance()->Run(name, objs, context, &results);
        return results;
    }
    // Builds the input of the follow-the-slab commands. The order of the slabs matters: with the
    // single flag the first one serves the whole finish, and without it the first slab in the list
    // that holds a stretch wins. The flag is left unset, not set to "0", when it is not wanted.
    static CGenCommandContext SlabContext(const AcDbObjectIdArray& slabs, bool single = false)
    {
        CGenCommandContext context;
        context.SetIds(CMD_PARAM::PARAM_SLABS, slabs);
        if (single)
            context.SetValue(CMD_PARAM::PARAM_SINGLE, L"1");
        return context;
    }
};

// ---- registration -------------------------------------------------------------

TEST_F(DeGenCommandsTest, RegistrationServesEachNameOnceAndWithdrawsEverything)
{
    // SetUp has already registered once, so this is the second call. It must answer 1 and still
    // leave the counts below at two objects per name, one for line finishes and one for area
    // finishes.
    ASSERT_EQ(1, DeOp::RegisterDeGenCommands()) << "a second load registers nothing twice";
    CGenCommandManager* manager = CGenCommandManager::Instance();
    EXPECT_EQ(2u, manager->GetCommands(CMD_NAME::GJOP_GDTZ).size());
    EXPECT_EQ(2u, manager->GetCommands(CMD_NAME::GJOP_SBTG).size());
    EXPECT_EQ(2u, manager->GetCommands(CMD_NAME::GJOP_AREASBTG).size());
    EXPECT_EQ(1u, manager->GetCommands(CMD_NAME::Area3D).size());
    EXPECT_NE(manager->GetCommands(CMD_NAME::GJOP_SBTG)[0], manager->GetCommands(CMD_NAME::GJOP_AREASBTG)[0])
        << "one object of each class under each name";
    EXPECT_NE(nullptr, DeOp::GetDeSelector());
    // The selector is reachable by two routes, the module's own getter and slot 5 of the transport
    // manager. Both must give the same object, and both must be empty after the withdrawal.
    EXPECT_EQ(DeOp::GetDeSelector(), CDataTransportManager::Instance()->GetCommand(5));
    // Dynamically creatable, on the kernel's bases.
    std::unique_ptr<CObject> made(manager->GetCommands(CMD_NAME::GJOP_GDTZ)[0]->GetRuntimeClass()->CreateObject());
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CGenCommandGDTZ)));

    // From here on, command pointers fetched earlier must not be used; the lists are asked for
    // again by name.
    ASSERT_EQ(1, DeOp::UnregisterDeGenCommands());
    EXPECT_TRUE(manager->GetCommands(CMD_NAME::GJOP_GDTZ).empty());
    EXPECT_TRUE(manager->GetCommands(CMD_NAME::Area3D).empty());
    EXPECT_EQ(nullptr, DeOp::GetDeSelector());
    EXPECT_EQ(nullptr, CDataTransportManager::Instance()->GetCommand(5));
    // Withdrawing with nothing registered also answers 1. TearDown can therefore run whatever
    // state a test leaves behind.
    EXPECT_EQ(1, DeOp::UnregisterDeGenCommands());
    ASSERT_EQ(1, DeOp::RegisterDeGenCommands()) << "load again";
    EXPECT_EQ(2u, manager->GetCommands(CMD_NAME::GJOP_GDTZ).size());
}

// ---- elevation editing ----------------------------------------------------------

TEST_F(DeGenCommandsTest, LineFinishesOfferTopThenBottomAndSkirtingOnlyItsBottom)
{
    const AcDbObjectId w = AddWallDe(0, 3000, 7041);
    // AddWallDe adds the wall finish alone; its skirting comes from this call, by component id.
    const AcDbObjectId skirting = Pieces(w, 7031)[0];
    const AcDbObjectId column = AddLine<CVxAcPoleDerocate>({0, 900, 0}, {400, 900, 0}, 7071);
    const AcDbObjectId beam = AddLine<CVxAcLiangDerocate>({0, 2000, 0}, {3000, 2000, 0}, 713);
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 3000, 3000, 701);
    CGenCommandManager* manager = CGenCommandManager::Instance();
    for (const AcDbObjectId& id : {w, column}) {
        // The manager keeps the object it returns, so the tests do not delete it. SetCurObjId has
        // to come before DoFirstOP, which reads the current entity and fills the names, the values
        // and the by-property flag.
        auto* cmd = dynamic_cast<CGenCommandGDTZ*>(manager->GetSuitableCommand(CMD_NAME::GJOP_GDTZ, id));
        ASSERT_NE(nullptr, cmd);
        cmd->SetCurObjId(id);
        cmd->DoFirstOP();
        // Wall and column finish are served by the same registered object. Two names on the second
        // pass as well shows that DoFirstOP refills its lists and does not append to them;
        // otherwise there would be four.
        ASSERT_EQ(2, cmd->GetParamNames().GetSize());
        EXPECT_EQ(2, cmd->GetParamValues().length());
        EXPECT_EQ(1, cmd->GetByProp()) << "nothing of its own yet";
    }
    auto* cmd = dynamic_cast<CGenCommandGDTZ*>(manager->GetSuitableCommand(CMD_NAME::GJOP_GDTZ, skirting));
    ASSERT_NE(nullptr, cmd);
    cmd->SetCurObjId(skirting);
    cmd->DoFirstOP();
    EXPECT_EQ(1, cmd->GetParamNames().GetSize()) << "the bottom only";

    CGenCommandContext context;
    // -1 means that no object accepts the entity. It differs from 0, where an object accepts it
    // but changes nothing.
    EXPECT_EQ((AcArray<int>{-1, -1}), Run(CMD_NAME::GJOP_GDTZ, AcDbObjectIdArray{beam, room}, context))
        << "beam finishes and rooms are handled by neither object";
}

TEST_F(DeGenCommandsTest, EditedLineElevationsAreWrittenAndByPropertyResets)
{
    const AcDbObjectId w = AddWallDe(0, 3000, 7041);
    // Gives the finish a top of its own, 2700 at start and end. This is what turns the by-property
    // flag from 1 to 0 below.
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(w, 2700, 2700));
    CGenCommandManager* manager = CGenCommandManager::Instance();
    auto* cmd = dynamic_cast<CGenCommandGDTZ*>(manager->GetSuitableCommand(CMD_NAME::GJOP_GDTZ, w));
    ASSERT_NE(nullptr, cmd);
    cmd->SetCurObjId(w);
    cmd->DoFirstOP();
    EXPECT_EQ(0, cmd->GetByProp()) << "a user-set top";
    ASSERT_EQ(2, cmd->GetParamValues().length());
    EXPECT_DOUBLE_EQ(2700.0, cmd->GetParamValues()[0]);

    CGenCommandContext context;
    // The values are one text separated by blanks, in the order the parameters are offered: 2600
    // is the top, 100 the bottom.
    context.SetValue(CMD_PARAM::PARAM_BGVALUES, L"2600 100");
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_GDTZ, AcDbObjectIdArray{w}, context));
    EXPECT_DOUBLE_EQ(2600.0, TopsOf(w).start);
    double s = 0, e = 0;
    int flag = 0;
    ASSERT_EQ(1, DePubFun::GetOneLineEntDiBG(w, s, e, flag));
    EXPECT_DOUBLE_EQ(100.0, e);

    // The context still holds "2600 100" from the edit above. The by-property flag takes
    // precedence over those values, so both elevations are reset and not written again.
    context.SetValue(CMD_PARAM::PARAM_BGBYPROP, L"1");
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_GDTZ, AcDbObjectIdArray{w}, context));
    EXPECT_FALSE(TopsOf(w).own) << "flag 1 resets";
    // Answer 0 here means the finish has no bottom of its own any more; s and e are not looked at.
    EXPECT_EQ(0, DePubFun::GetOneLineEntDiBG(w, s, e, flag));

    // Nothing to write answers 0, not success.
    CGenCommandGDTZForLineType fresh;
    // This object is built on the spot and has not been through DoFirstOP or been given a context,
    // so its parameter list is still empty.
    fresh.SetCurObjId(w);
    EXPECT_EQ(0, fresh.DoOPForObj()) << "an empty parameter list";
}

TEST_F(DeGenCommandsTest, AreaElevationEditAnswersTheWrite)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 3000, 3000, 710);
    // A plane that rises 100 along x, from 2500 to 2600. The edit offers one value for it, and
    // writing 3000 must level all its points, not just shift the first.
    SetPlane(kCeiling, ceiling, {0, 0, 2500}, {3000, 0, 2600}, {0, 3000, 2500});
    CGenCommandManager* manager = CGenCommandManager::Instance();
    auto* cmd = dynamic_cast<CGenCommandGDTZ*>(manager->GetSuitableCommand(CMD_NAME::GJOP_GDTZ, ceiling));
    ASSERT_NE(nullptr, cmd);
    cmd->SetCurObjId(ceiling);
    cmd->DoFirstOP();
    ASSERT_EQ(1, cmd->GetParamValues().length());
    EXPECT_EQ(0, cmd->GetByProp()) << "a plane of its own";
    EXPECT_DOUBLE_EQ(2500.0, cmd->GetParamValues()[0]) << "the first plane point";

    CGenCommandContext context;
    context.SetValue(CMD_PARAM::PARAM_BGVALUES, L"3000");
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_GDTZ, AcDbObjectIdArray{ceiling}, context))
        << "a successful write is answered as one";
    for (const AcGePoint3d& p : PlaneOf(kCeiling, ceiling))
        EXPECT_DOUBLE_EQ(3000.0, p.z) << "level at 3000";

    // A floor whose elevation follows its component: flag 1, the write resets.
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 3000, 3000, 702);
    CGenCommandContext edit;
    edit.SetValue(CMD_PARAM::PARAM_BGVALUES, L"500");
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_GDTZ, AcDbObjectIdArray{floor}, edit));
    int lean = 0, isDefault = 0;
    AcArray<AcGePoint3d> pts;
    // The last argument reports whether the plane follows the component. It is checked instead of
    // the height because the edited 500 must not have become a plane of the floor's own.
    ASSERT_EQ(1, DePubFun::GetAreaEntBGPts(floor, lean, pts, isDefault));
    EXPECT_TRUE(isDefault) << "whatever value was edited";

    // No value: the message and 0.
    CGenCommandGDTZForAreaType fresh;
    fresh.SetCurObjId(ceiling);
    // The log is cleared first so that the message found below can only come from this call.
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(0, fresh.DoOPForObj());
    EXPECT_NE(-1, CommandLine().Find(L"参数不合法!"));
}

// ---- follow the slab: line finishes ---------------------------------------------

TEST_F(DeGenCommandsTest, WallFinishUnderTwoSlabsBecomesTwoWithTheirTopsSkirtingAndRoom)
{
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, -1000, 6000, 4000, 2800);
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    // A top given as a plain number is needed for the cut to write new tops. 2900 equals neither
    // slab's top, so 3000 and 2800 below prove that both pieces were written.
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(wallDe, 2900, 2900));
    const AcDbObjectId skirting = Pieces(wallDe, 703)[0];
    const AcDbObjectId wainscot = Pieces(wallDe, 706)[0];
    ASSERT_EQ(1, DePubFun::SetOneLineEntDiBG(skirting, 50, 50));
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    // A second finish in the same room that is not part of the command. It has to keep its place
    // in the room's list, and as no skirting or wainscot is made for it, the counts of two below
    // hold.
    const AcDbObjectId other = AddWallDe(0, 10);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray(), AcDbObjectId(),
                                    AcDbObjectIdArray{wallDe, skirting, wainscot, other}, 0));

    CGenCommandContext context = SlabContext({w, e});
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_SBTG, AcDbObjectIdArray{wallDe}, context));
    EXPECT_FALSE(Alive(wallDe));
    EXPECT_FALSE(Alive(skirting));
    EXPECT_FALSE(Alive(wainscot));

    AcDbObjectIdArray plain, skirtings, wainscots;
    for (const AcDbObjectId& id : LiveOf<CVxAcWallDerocate>()) {
        if (id == other)
            continue;
        const int com = ComOf(id);
        (com == 703 ? skirtings : com == 706 ? wainscots : plain).append(id);
    }
    ASSERT_EQ(2, plain.length());
    ASSERT_EQ(2, skirtings.length());
    ASSERT_EQ(2, wainscots.length());
    for (const AcDbObjectId& piece : plain) {
        const CGeBorder b = BorderOf(piece);
        // The pieces begin at x 0 and x 3000. Comparing with 2999 leaves room for rounding at the
        // cut, so the second piece is not taken for the first.
        const double top = b.GetBeginPt().x < 2999 ? 3000.0 : 2800.0;
        const Tops t = TopsOf(piece);
        EXPECT_TRUE(t.own);
        EXPECT_DOUBLE_EQ(top, t.start);
        EXPECT_DOUBLE_EQ(top, t.end);
        EXPECT_NEAR(3000.0, b.GetLength(), 1e-6);
    }
    for (const AcDbObjectId& s : skirtings) {
        double a = 0, z = 0;
        int flag = 0;
        // Answer 1 means the new skirting has a bottom of its own. The old skirting is erased by
        // now, so its 50 must have been read before that.
        ASSERT_EQ(1, DePubFun::GetOneLineEntDiBG(s, a, z, flag)) << "the old skirting's bottom handed on";
        EXPECT_DOUBLE_EQ(50.0, a);
    }
    // The room lists the pieces and their skirting and wainscot, and only live finishes.
    const AcDbObjectIdArray listed = WallDesOfRoom(room);
    // Two wall pieces, two skirtings, two wainscots and the untouched finish make 7. A leftover
    // entry of an erased finish would raise the count or fail the check for live entities.
    EXPECT_EQ(7, listed.length());
    for (const AcDbObjectId& id : listed)
        EXPECT_TRUE(Alive(id));
    for (const AcDbObjectId& id : plain)
        EXPECT_TRUE(listed.contains(id));
    for (const AcDbObjectId& id : skirtings)
        EXPECT_TRUE(listed.contains(id));
}

TEST_F(DeGenCommandsTest, TopThatFollowsItsComponentIsNotOverwrittenAndSkirtingIsNotCut)
{
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, -1000, 6000, 4000, 2800);
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    const AcDbObjectId skirting = Pieces(wallDe, 703)[0];
    CGenCommandContext context = SlabContext({w, e});
    // The command accepts the skirting but does nothing with it, hence 0 and not -1.
    EXPECT_EQ((AcArray<int>{0}), Run(CMD_NAME::GJOP_SBTG, AcDbObjectIdArray{skirting}, context));
    EXPECT_TRUE(Alive(skirting));

    // No top has been set on this finish. It is still cut in two at x 3000; only the writing of
    // the tops is left out.
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_SBTG, AcDbObjectIdArray{wallDe}, context));
    EXPECT_FALSE(Alive(wallDe));
    int plain = 0;
    for (const AcDbObjectId& id : LiveOf<CVxAcWallDerocate>())
        if (ComOf(id) == 704) {
            ++plain;
            EXPECT_FALSE(TopsOf(id).own) << "a top that is no plain number keeps following";
        }
    // Without this count the loop would also pass if it found no piece at all.
    EXPECT_EQ(2, plain);
}

TEST_F(DeGenCommandsTest, UncutOrSingleFinishIsReElevatedInPlaceByItsOwnSlab)
{
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, -1000, 6000, 4000, 2800);
    // Under E only: its top is E's, not the first slab's.
    const AcDbObjectId east = AddWallDe(3500, 5500);
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(east, 2500, 2500));
    CGenCommandContext context = SlabContext({w, e});
    // The finish runs from 3500 to 5500, wholly under E, so there is nothing to cut and the entity
    // itself survives. Taking the first slab of the list would give 3000 in place of 2800.
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_SBTG, AcDbObjectIdArray{east}, context));
    EXPECT_TRUE(Alive(east));
    EXPECT_DOUBLE_EQ(2800.0, TopsOf(east).start);

    // Single: the whole finish follows the first slab, uncut.
    const AcDbObjectId across = AddWallDe(0, 6000);
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(across, 2500, 2500));
    CGenCommandContext single = SlabContext({w, e}, true);
    // The same command objects' classes also serve this second name, so a line finish can be run
    // under it. Half of this finish lies under E, yet its top becomes 3000 throughout.
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::GJOP_AREASBTG, AcDbObjectIdArray{across}, single));
    EXPECT_TRUE(Alive(across));
    EXPECT_DOUBLE_EQ(3000.0, TopsOf(across).start);
    // Just the two finishes added above: neither run has made a new entity.
    EXPECT_EQ(2, LiveOf<CVxAcWallDerocate>().length());
}

TEST_F(DeGenCommandsTest, FinishWithoutPiecesIsNeverErased)
{
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    AcDbObjectIdArray rebuilt;
    // Called directly with an empty list. The old finish may go only when there are pieces to
    // replace it; otherwise the drawing would lose it.
    EXPECT_EQ(0, DeOp::ReplaceLineDeByPieces(wallDe, AcDbObjectIdArray(), rebuilt));
    EXPECT_TRUE(Alive(wallDe));
    EXPECT_TRUE(rebuilt.isEmpty());
}

TEST_F(DeGenCommandsTest, LineIsCutWhereTheSlabChangesAndNothingIsLost)
{
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    // Has the same top as W, 3000. The cut at x 3000 is still expected, because a change of slab
    // cuts the line and not a change of elevation.
    const AcDbObjectId w2 = AddSlab(3000, -1000, 4000, 4000, 3000);
    const AcDbObjectId e = AddSlab(5000, -1000, 6000, 4000, 2800);
    const AcDbObjectId wallDe = AddWallDe(0, 7000);
    CArray<CGeBorder> pieces;
    // The answer is the number of pieces. The split only computes borders: the finish stays in the
    // drawing and is split again below.
    ASSERT_EQ(5, CCmdLogic::SplitLine(AcDbObjectIdArray{w, w2, e}, wallDe, pieces));
    // Slab and end point of each piece in order along the line. The gap from 4000 to 5000 and the
    // rest from 6000 to 7000 lie under no slab and come out as pieces with a null slab.
    const AcDbObjectId attach[] = {w, w2, AcDbObjectId(), e, AcDbObjectId()};
    const double ends[] = {3000, 4000, 5000, 6000, 7000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(attach[i], pieces[i].GetAttachObj()) << i;
        EXPECT_NEAR(ends[i], pieces[i].GetEndPt().x, 1e-6) << i;
    }

    // Crossings of a later slab inside the first one do not cut: the first
    // slab of the list holding a stretch is its slab.
    const AcDbObjectId big = AddSlab(-100, -1000, 7100, 4000, 3000);
    CArray<CGeBorder> whole;
    ASSERT_EQ(1, CCmdLogic::SplitLine(AcDbObjectIdArray{big, w2}, wallDe, whole));
    EXPECT_EQ(big, whole[0].GetAttachObj());
    EXPECT_NEAR(7000.0, whole[0].GetLength(), 1e-6);

    // An arc finish is cut on its arc; the pieces' sweeps add up to the whole.
    auto* arc = new CVxAcWallDerocate();
    arc->setStartPoint({1000, 0, 0});
    arc->setEndPoint({5000, 0, 0});
    // Bulge is the tangent of a quarter of the sweep. Over the chord of 4000 the arc stands off by
    // 0.25 * 2000 = 500, which stays within the slabs' depth of -1000 to 4000. It ends at x 5000,
    // where E begins, so E gets no piece.
    arc->SetBulge(0.25);
    arc->SetComId(704);
    arc->SetFloorId(1);
    const AcDbObjectId arcDe = Append(arc);
    CArray<CGeBorder> arcs;
    ASSERT_EQ(2, CCmdLogic::SplitLine(AcDbObjectIdArray{w, e}, arcDe, arcs)) << "under W, then under no slab";
    const CGeBorder full = BorderOf(arcDe);
    EXPECT_NEAR(full.GetLength(), arcs[0].GetLength() + arcs[1].GetLength(), 1e-6);
    // Sweeps add up but bulges do not. The cut at x 3000 halves the arc, and each half has a bulge
    // of about 0.1231, not 0.125, so the sum is taken over 4 * atan(bulge).
    EXPECT_NEAR(4.0 * std::atan(0.25), 4.0 * std::atan(arcs[0].GetBulge()) + 4.0 * std::atan(arcs[1].GetBulge()), 1e-9);
}

// ---- follow the slab: ceilings and roofs ---------------------------------------

TEST_F(DeGenCommandsTest, CeilingsAndRoofsFollowTheChosenSlabs)
{
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 2880, 3880, 710);
    const AcDbObjectId roof = AddArea<CVxAcRoof>(120, 120, 5880, 3880, 711);
    CGenCommandContext context = SlabContext({w, e});
    // One answer for each finish passed in, even though both are erased and the roof becomes two
    // pieces.
    EXPECT_EQ((AcArray<int>{1, 1}), Run(CMD_NAME::GJOP_AREASBTG, AcDbObjectIdArray{ceiling, roof}, context))
        << "a cut that replaced the finish is a success";
    EXPECT_FALSE(Alive(ceiling));
    EXPECT_FALSE(Alive(roof));
    const AcArray<AcDbObjectId> ceilings = LiveOf<CVxAcCeiling>();
    ASSERT_EQ(1, ceilings.length());
    EXPECT_EQ(w, Slab(ceilings[0], true));
    // The top at 3000 less the slab's thickness of 120. Roofs lie on the top face instead, so
    // their planes below are the slab tops unchanged.
    EXPECT_DOUBLE_EQ(2880.0, PlaneOf(kCeiling, ceilings[0])[0].z) << "W's bottom face";
    const AcArray<AcDbObjectId> roofs = LiveOf<CVxAcRoof>();
    ASSERT_EQ(2, roofs.length());
    EXPECT_DOUBLE_EQ(3000.0, PlaneOf(kRoof, roofs[0])[0].z);
    EXPECT_DOUBLE_EQ(2800.0, PlaneOf(kRoof, roofs[1])[0].z);

    // No slab chosen: nothing changes.
    CGenCommandContext none;
    EXPECT_EQ((AcArray<int>{0}), Run(CMD_NAME::GJOP_SBTG, AcDbObjectIdArray{ceilings[0]}, none));
    EXPECT_TRUE(Alive(ceilings[0]));
}

// ---- 3D selection -------------------------------------------------------------

TEST_F(DeGenCommandsTest, SelectionStoresTheComponentIdAsDecimalText)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 3000, 3000, 710);
    // A component id of -1 stands for no component.
    const AcDbObjectId bwc = AddLine<CVxAcBwc>({0, 0, 0}, {3000, 0, 0}, -1);
    const AcDbObjectId wallDe = AddWallDe(0, 3000);
    CGenCommandContext context;
    EXPECT_EQ((AcArray<int>{1}), Run(CMD_NAME::Area3D, AcDbObjectIdArray{ceiling}, context));
    CString text;
    ASSERT_EQ(1, context.GetValue(CMD_PARAM::PARAM_COMID, text));
    EXPECT_EQ(CString(L"710"), text);

    // A fresh context, so that the 710 stored by the first run cannot be mistaken for a result of
    // this one.
    CGenCommandContext other;
    EXPECT_EQ((AcArray<int>{-1, 0}), Run(CMD_NAME::Area3D, AcDbObjectIdArray{wallDe, bwc}, other))
        << "wall finishes are not selected this way; an insulation layer without component answers 0";
    EXPECT_EQ(0, other.GetValue(CMD_PARAM::PARAM_COMID, text)) << "and stores nothing";
}

// ---- the finish selector --------------------------------------------------------

TEST_F(DeGenCommandsTest, SelectorListsEveryFinishAndOffersAllButBeamFinishes)
{
    const AcDbObjectId a = AddWallDe(0, 3000);
    // Begins where the first piece ends and has the same component, which is what lets the
    // selector unite the two.
    const AcDbObjectId b = AddWallDe(3000, 6000);
    auto* arc = new CVxAcWallDerocate();
    arc->setStartPoint({0, 5000, 0});
    arc->setEndPoint({3000, 5000, 0});
    arc->SetBulge(0.3);
    arc->SetComId(704);
    arc->SetFloorId(1);
    const AcDbObjectId arcDe = Append(arc);
    const AcDbObjectId beam = AddLine<CVxAcLiangDerocate>({0, 2000, 0}, {3000, 2000, 0}, 713);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 3000, 3000, 702);
    const AcDbObjectId bare = AddArea<CVxAcCeiling>(0, 0, 3000, 3000, -1);
    CSelect* selector = DeOp::GetDeSelector();
    ASSERT_NE(nullptr, selector);

    AcDbObjectIdArray ids;
    AcArray<int> comIds;
    // Fills two parallel lists, the finish and its component id at the same index. Beam finishes
    // are included here, unlike in the selection records below.
    ASSERT_EQ(1, selector->GetAllDeComIds(ids, comIds));
    EXPECT_EQ((AcDbObjectIdArray{a, b, arcDe, beam, floor}), ids) << "by class order; no component, no entry";
    EXPECT_EQ((AcArray<int>{704, 704, 704, 713, 702}), comIds);

    // Bit 0: the two collinear pieces united, the arc on its own.
    CGjSelInfo held;
    CArray<CGjSelInfo*> infos;
    infos.Add(&held); // the caller's record: removed, never deleted
    ASSERT_EQ(1, selector->GetUnionSelInfo(infos, 1));
    std::vector<std::unique_ptr<CGjSelInfo>> owned;
    for (CGjSelInfo* info : infos) {
        // Has to stand before the next line: held lives on the stack, and a unique_ptr taking it
        // over would delete it. The ASSERT leaves the test first.
        ASSERT_NE(&held, info);
        // The returned records belong to the caller, so they are put into owners that delete them
        // at the end of the test.
        owned.emplace_back(info);
    }
    // The united pair, the arc and the floor. The beam finish and the ceiling without component
    // give no record.
    ASSERT_EQ(3, static_cast<int>(owned.size()));
    EXPECT_EQ((AcDbObjectIdArray{a, b}), owned[0]->GetObjIds());
    EXPECT_EQ(arcDe, owned[1]->GetObjId());
    EXPECT_EQ(floor, owned[2]->GetObjId());
    EXPECT_EQ(702, owned[2]->GetComId());

    // Bit 0 clear: one record per wall finish; never a beam finish or a
    // finish without component.
    CArray<CGjSelInfo*> singles;
    ASSERT_EQ(1, selector->GetUnionSelInfo(singles, 0));
    // Takes over the records straight from the array, which starts empty this time and so holds
    // nothing but new ones.
    std::vector<std::unique_ptr<CGjSelInfo>> ownedSingles(singles.begin(), singles.end());
    AcDbObjectIdArray listed;
    for (const auto& info : ownedSingles)
        listed.append(info->GetObjId());
    EXPECT_EQ((AcDbObjectIdArray{a, b, arcDe, floor}), listed);
    EXPECT_FALSE(listed.contains(beam));
    EXPECT_FALSE(listed.contains(bare));
}

} // namespace
