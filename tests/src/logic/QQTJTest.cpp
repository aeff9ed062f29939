// Skirting and wainscot pieces of wall finishes: the pieces made, the
// links in both directions after a second laying, an adoption, a shared
// border, a failed write, a repair and a rebuild.
#include "AreaDeTestSupport.h"

#include "common/DeBGFun.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentdata/OdBGLine.h"

namespace {

using areadetest::AreaDeTest;

class QQTJTest : public AreaDeTest {
protected:
    // A plain wall finish of component comId (704, 705) along y = y0.
    AcDbObjectId AddWallDe(double y0, int comId = 704, double x1 = 3000)
    {
        return AddLine<CVxAcWallDerocate>({0, y0, 0}, {x1, y0, 0}, comId);
    }
    // A piece of component comId (703 skirting, 706 wainscot) on y = y0,
    // linked to nothing.
    AcDbObjectId AddLoosePiece(double y0, int comId)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint({0, y0, 0});
        de->setEndPoint({3000, y0, 0});
        de->SetComId(comId);
        de->SetFloorId(1);
        de->SetWallDeKind(comId == 706 ? CVxAcWallDerocate::EKind_QiangQun : CVxAcWallDerocate::EKind_TiJiao);
        return Append(de);
    }
    struct Links {
        AcDbObjectId skirting, wainscot;
    };
    static Links LinksOf(const AcDbObjectId& w)
    {
        return vxtest::Read<CVxAcWallDerocate>(w, [](const CVxAcWallDerocate& de) {
            Links l;
            de.GetTJAndQQ(l.skirting, l.wainscot);
            return l;
        });
    }
    static AcDbObjectId OwnerOf(const AcDbObjectId& piece)
    {
        return vxtest::Read<CVxAcWallDerocate>(piece, [](const CVxAcWallDerocate& de) {
            AcDbObjectId w;
            de.GetAttachWallDe(w);
            return w;
        });
    }
    // Both directions of one link.
    void ExpectLinked(const AcDbObjectId& w, const AcDbObjectId& piece, int mode)
    {
        const Links l = LinksOf(w);
        EXPECT_EQ(piece, mode == 1 ? l.wainscot : l.skirting);
        EXPECT_EQ(w, OwnerOf(piece));
        EXPECT_TRUE(Alive(piece));
    }
    AcArray<AcDbObjectId> Make(std::initializer_list<AcDbObjectId> walls, int comId, int drawName = 0)
    {
        AcArray<AcDbObjectId> in, out;
        for (const auto& w : walls)
            in.append(w);
        Logic().CreateQQTJOfWallDes(in, comId, out, drawName);
        return out;
    }
};

// One piece per plain wall finish of type 704 or 705: the wall finish's
// border, the component's name and layer, the draw-name as passed, text
// at height 100, no user-set elevation, both links. Other entries are
// skipped; a component that is neither skirting nor wainscot makes nothing
// and leaves the output as it was.
TEST_F(QQTJTest, PiecesOfWallFinishes)
{
    const AcDbObjectId inner = AddWallDe(0, 704);
    const AcDbObjectId outer = AddWallDe(500, 705);
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(inner, 2700, 2700));
    const AcDbObjectId column = AddLine<CVxAcPoleDerocate>({0, 900, 0}, {400, 900, 0}, 707);
    const AcDbObjectId loose = AddLoosePiece(1500, 703);

    const AcArray<AcDbObjectId> wainscot = Make({inner, column, loose, outer}, 706, 1);
    ASSERT_EQ(2, wainscot.length());
    const AcDbObjectId sources[] = {inner, outer};
    for (int i = 0; i < 2; ++i) {
        ExpectLinked(sources[i], wainscot[i], 1);
        vxtest::Read<CVxAcWallDerocate>(wainscot[i], [&](const CVxAcWallDerocate& p) {
            EXPECT_EQ(706, p.GetComId());
            EXPECT_EQ(CString(L"墙裙 1200"), p.GetName());
            EXPECT_EQ(CString(L"VX_墙裙"), p.layer());
            EXPECT_EQ(1, p.GetDrawName());
            EXPECT_EQ(1, p.IsQiangQun());
            EXPECT_TRUE(p.HasTextPosition());
            EXPECT_DOUBLE_EQ(100.0, p.GetTextHeight());
            EXPECT_EQ(0, p.GetBGData()->GetBGMode()) << "elevations follow the component again";
            EXPECT_TRUE(p.startPoint().isEqualTo({0, 500.0 * i, 0}));
            EXPECT_TRUE(p.endPoint().isEqualTo({3000, 500.0 * i, 0}));
            return 0;
        });
    }
    const AcArray<AcDbObjectId> skirting = Make({inner}, 703);
    ASSERT_EQ(1, skirting.length());
    ExpectLinked(inner, skirting[0], 0);
    ExpectLinked(inner, wainscot[0], 1);
    EXPECT_EQ(CString(L"VX_墙装饰"), vxtest::Read<CVxAcEntity>(skirting[0], [](const CVxAcEntity& e) {
                  return e.layer();
              }));

    for (int notAPiece : {702, 704, 99999}) {
        AcArray<AcDbObjectId> in, out;
        in.append(inner);
        out.append(column);
        Logic().CreateQQTJOfWallDes(in, notAPiece, out, 0);
        ASSERT_EQ(1, out.length());
        EXPECT_EQ(column, out[0]);
    }
    // inner, outer, the loose piece, two wainscot pieces, one skirting.
    EXPECT_EQ(6, LiveOf<CVxAcWallDerocate>().length()) << "no piece made by the refused components";
}

// Laying skirting twice on one wall finish keeps the first piece and its
// links; a wall finish made again on the face of an erased one adopts the
// piece left behind; a second wall finish on the same border gets a piece
// of its own instead of sharing one.
TEST_F(QQTJTest, SecondLayingAdoptionAndSharedBorder)
{
    const AcDbObjectId w = AddWallDe(0);
    const AcArray<AcDbObjectId> first = Make({w}, 703);
    ASSERT_EQ(1, first.length());
    const AcArray<AcDbObjectId> second = Make({w}, 703);
    EXPECT_TRUE(second.isEmpty());
    ExpectLinked(w, first[0], 0);
    EXPECT_EQ(2, LiveOf<CVxAcWallDerocate>().length());

    // The wall finish is made again (its room re-created): the old piece
    // is adopted, not doubled.
    vxtest::Erase(w);
    const AcDbObjectId again = AddWallDe(0);
    EXPECT_TRUE(Make({again}, 703).isEmpty());
    ExpectLinked(again, first[0], 0);

    // A second plain wall finish on the same border.
    const AcDbObjectId twin = AddWallDe(0);
    const AcArray<AcDbObjectId> own = Make({twin}, 703);
    ASSERT_EQ(1, own.length());
    ExpectLinked(twin, own[0], 0);
    ExpectLinked(again, first[0], 0);
}

// A link whose second write fails is undone: the wall finish keeps its
// link as it was.
TEST_F(QQTJTest, FailedLinkLeavesNoHalfLink)
{
    const AcDbObjectId w = AddWallDe(0);
    const AcArray<AcDbObjectId> pieces = Make({w}, 703);
    ASSERT_EQ(1, pieces.length());
    const AcDbObjectId notAPiece = AddWall({0, 0, 0}, {3000, 0, 0});
    EXPECT_EQ(0, Logic().LinkQQTJToWallDe(w, 0, notAPiece));
    ExpectLinked(w, pieces[0], 0);
    EXPECT_EQ(0, Logic().LinkQQTJToWallDe(notAPiece, 0, pieces[0]));
    ExpectLinked(w, pieces[0], 0);
}

// The repair links one missing link per wall finish and run, in the
// pieces' order; a second run adds the other. A link naming an erased
// piece is a lost link. A piece already linked by a live wall finish is
// not linked from a second one.
TEST_F(QQTJTest, RepairLinksOnePerRun)
{
    const AcDbObjectId w = AddWallDe(0);
    const AcDbObjectId wainscot = AddLoosePiece(0, 706);
    const AcDbObjectId skirting = AddLoosePiece(0, 703);
    EXPECT_EQ(1, Logic().RepairQQTJLinks());
    ExpectLinked(w, wainscot, 1);
    EXPECT_TRUE(LinksOf(w).skirting.isNull());
    EXPECT_EQ(1, Logic().RepairQQTJLinks());
    ExpectLinked(w, skirting, 0);
    ExpectLinked(w, wainscot, 1);

    // A twin on the same border finds both pieces taken.
    const AcDbObjectId twin = AddWallDe(0);
    EXPECT_EQ(1, Logic().RepairQQTJLinks());
    EXPECT_TRUE(LinksOf(twin).skirting.isNull());
    EXPECT_TRUE(LinksOf(twin).wainscot.isNull());
    ExpectLinked(w, skirting, 0);

    // w's skirting is erased; a loose skirting on its face is linked in
    // its place.
    vxtest::Erase(skirting);
    const AcDbObjectId spare = AddLoosePiece(0, 703);
    EXPECT_EQ(1, Logic().RepairQQTJLinks());
    ExpectLinked(w, spare, 0);
}

// The rebuild erases both pieces of each plain wall finish and makes new
// ones of the same components; a wall finish listed twice is handled once;
// a piece given in its place is passed over.
TEST_F(QQTJTest, RebuildMakesThePiecesAgain)
{
    const AcDbObjectId w = AddWallDe(0);
    const AcDbObjectId plain = AddWallDe(800);
    const AcArray<AcDbObjectId> skirting = Make({w}, 703);
    const AcArray<AcDbObjectId> wainscot = Make({w}, 706);
    ASSERT_EQ(1, skirting.length());
    ASSERT_EQ(1, wainscot.length());

    AcArray<AcDbObjectId> in, made, handled;
    in.append(w);
    in.append(skirting[0]);
    in.append(plain);
    in.append(w);
    EXPECT_EQ(1, Logic().RebuildQQTJOfWallDe(in, 0, made, handled));
    EXPECT_FALSE(Alive(skirting[0]));
    EXPECT_FALSE(Alive(wainscot[0]));
    ASSERT_EQ(2, handled.length());
    EXPECT_EQ(w, handled[0]);
    EXPECT_EQ(plain, handled[1]);
    ASSERT_EQ(2, made.length());
    ExpectLinked(w, made[0], 0);
    ExpectLinked(w, made[1], 1);
    EXPECT_EQ(703, vxtest::Read<CVxAcEntity>(made[0], [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_EQ(706, vxtest::Read<CVxAcEntity>(made[1], [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_TRUE(LinksOf(plain).skirting.isNull());
}

// The current component, draw-name 1.
TEST_F(QQTJTest, LayWithTheCurrentComponent)
{
    const AcDbObjectId w = AddWallDe(0);
    ASSERT_EQ(1, CZQComponentManager::SetCurComID(703));
    AcArray<AcDbObjectId> in, out;
    in.append(w);
    Logic().LayQQTJ(in, out);
    ASSERT_EQ(1, out.length());
    ExpectLinked(w, out[0], 0);
    EXPECT_EQ(1, vxtest::Read<CVxAcWallDerocate>(out[0], [](const CVxAcWallDerocate& p) { return p.GetDrawName(); }));
}

} // namespace
