// Input service, beam spans: cross lines by width, the whole beam without
// a support, spans snapped to the beam's ends and turned to its direction,
// the loop's records and its marks.
#include "InputServiceTestSupport.h"

#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcWall.h"

namespace {

using hitest::InputServiceTest;

using hitest::ExpectBorder;
using hitest::kTol;

class BeamSpans : public InputServiceTest {
protected:
    AcDbObjectId AddBeam(double width, int comId = 1101, double y = 0.0)
    {
        return AddLineEnt<CVxAcLiang>({0, y, 0}, {9000, y, 0}, width, comId);
    }
    // A support entity of the beam with the spans given as x ranges on y.
    AcDbObjectId AddSupport(const AcDbObjectId& beam, std::initializer_list<std::pair<double, double>> spans,
                            double y = 0.0)
    {
        auto* zz = new CVxAcLiangZZ();
        zz->SetLiangId(beam);
        for (const auto& [x0, x1] : spans)
            zz->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(x0, y, 0), AcGePoint3d(x1, y, 0))));
        return Append(zz);
    }
    std::vector<int> Selected(const AcDbObjectId& support)
    {
        return vxtest::Read<CVxAcLiangZZ>(support, [](const CVxAcLiangZZ& zz) {
            std::vector<int> flags;
            for (int i = 0; i < zz.GetKuaCount(); ++i)
                flags.push_back(zz.GetKua(i)->IsSelected());
            return flags;
        });
    }
    bool Highlighted(const AcDbObjectId& id)
    {
        return vxtest::Read<AcDbEntity>(id, [](const AcDbEntity& e) { return e.isHighlighted(); });
    }
};

TEST_F(BeamSpans, CrossLineAcrossTheBeamMiddleWithoutSupport)
{
    struct Case {
        double width;
        double half;
    } cases[] = {{300, 170}, {0, 20}};
    for (const Case& c : cases) {
        const AcDbObjectId beam = AddBeam(c.width);
        CGeBorder cross, span;
        ASSERT_EQ(Him().GetLiangCrossLine(beam, cross, span), 1);
        EXPECT_NEAR(cross.GetLength(), 2 * c.half, kTol);
        ExpectBorder(cross, {4500, -c.half, 0}, {4500, c.half, 0});
        ExpectBorder(span, {0, 0, 0}, {9000, 0, 0});
    }
}

TEST_F(BeamSpans, LoopRecordsAndMarks)
{
    const AcDbObjectId plain = AddBeam(300, 1101, 0);
    const AcDbObjectId other = AddBeam(300, 1103, 5000);
    const AcDbObjectId wall = AddLineEnt<CVxAcWall>({0, 8000, 0}, {9000, 8000, 0}, 240, 302);
    // Picked near its end, twice; a beam of another type and a wall are
    // passed over; Enter ends.
    Pick(plain, 8900, 0);
    Pick(other, 100, 5000);
    Pick(wall, 100, 8000);
    Pick(plain, 100, 0);
    Script(L"none");
    CArray<CDerocateHIM::DePtInfo> infos;
    EXPECT_EQ(Him().GetDePtInfos(infos), RTNONE);
    ASSERT_EQ(infos.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(infos[i].m_LiangId, plain);
        EXPECT_TRUE(infos[i].m_LiangZZ.isNull());
        ExpectBorder(infos[i].m_Kua, {0, 0, 0}, {9000, 0, 0});
        ExpectBorder(infos[i].m_CrossLine, {4500, -170, 0}, {4500, 170, 0});
    }
    EXPECT_TRUE(Highlighted(plain));
    EXPECT_FALSE(Highlighted(other));
    EXPECT_NE(CommandLine().find("请识别支座后，选择对应框架梁（次梁）梁跨"), std::string::npos);

    CArray<CDerocateHIM::DePtInfo> none;
    Script(L"none");
    EXPECT_EQ(Him().GetDePtInfos(none), RTNONE);
    EXPECT_EQ(none.GetSize(), 0);
    Script(L"cancel");
    EXPECT_EQ(Him().GetDePtInfos(none), RTCAN);
}

TEST_F(BeamSpans, SpansSnappedToTheBeamAndTurnedToItsDirection)
{
    const AcDbObjectId beam = AddBeam(300, 1102);
    // Near the begin (0.5 short of it), in the middle but reversed, and one
    // covering both ends.
    const AcDbObjectId support = AddSupport(beam, {{0.5, 3000}, {6000, 3000}, {6000, 9000}});
    AcDbObjectId found;
    ASSERT_EQ(Him().GetLiangZZ(beam, found), 1);
    EXPECT_EQ(found, support);

    CGeBorder cross, span;
    ASSERT_EQ(Him().GetKuaCrossLine(beam, support, AcGePoint3d(1000, 50, 0), cross, span), 1);
    ExpectBorder(span, {0, 0, 0}, {3000, 0, 0});
    ExpectBorder(cross, {1500, -170, 0}, {1500, 170, 0});
    ASSERT_EQ(Him().GetKuaCrossLine(beam, support, AcGePoint3d(4000, 0, 0), cross, span), 1);
    ExpectBorder(span, {3000, 0, 0}, {6000, 0, 0});
    ASSERT_EQ(Him().GetKuaCrossLine(beam, support, AcGePoint3d(7000, 0, 0), cross, span), 1);
    ExpectBorder(span, {6000, 0, 0}, {9000, 0, 0});
    EXPECT_EQ(Selected(support), (std::vector<int>{1, 1, 1}));

    const AcDbObjectId whole = AddBeam(300, 1101, 20000);
    const AcDbObjectId wholeSupport = AddSupport(whole, {{-0.5, 9000.5}}, 20000);
    ASSERT_EQ(Him().GetKuaCrossLine(whole, wholeSupport, AcGePoint3d(100, 20000, 0), cross, span), 1);
    ExpectBorder(span, {0, 20000, 0}, {9000, 20000, 0});
}

TEST_F(BeamSpans, RefusedPickLeavesNoMark)
{
    const AcDbObjectId beam = AddBeam(300);
    // A span shorter than 1 after snapping, and a click beside every span.
    const AcDbObjectId support = AddSupport(beam, {{0.2, 0.9}, {3000, 9000}});
    CGeBorder cross, span;
    EXPECT_EQ(Him().GetKuaCrossLine(beam, support, AcGePoint3d(0.5, 0, 0), cross, span), 0);
    EXPECT_EQ(Him().GetKuaCrossLine(beam, support, AcGePoint3d(5000, 900, 0), cross, span), 0);
    EXPECT_EQ(Selected(support), (std::vector<int>{0, 0}));

    // Through the loop: the refused pick adds nothing, the next one does.
    Pick(beam, 0.5, 0);
    Pick(beam, 5000, 0);
    Script(L"cancel");
    CArray<CDerocateHIM::DePtInfo> infos;
    EXPECT_EQ(Him().GetDePtInfos(infos), RTCAN);
    ASSERT_EQ(infos.GetSize(), 1);
    EXPECT_EQ(infos[0].m_LiangZZ, support);
    ExpectBorder(infos[0].m_Kua, {3000, 0, 0}, {9000, 0, 0});
    EXPECT_EQ(Selected(support), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Highlighted(beam));
}

TEST_F(BeamSpans, TruncatedScriptsEndEveryLoop)
{
    // Each loop of the input service, given a script cut short (answers
    // that keep it asking, then none), ends by itself with no value.
    const AcDbObjectId beam = AddBeam(300, 1103);
    const AcDbObjectId wall = AddLineEnt<CVxAcWall>({0, 5000, 0}, {9000, 5000, 0}, 240, 302);
    AcGePoint3d pt;
    CGeBorder border;
    AcDbObjectId id;
    int offset = 0;
    CArray<CDerocateHIM::DePtInfo> infos;

    Script(L"point 100,5000"); // in the wall: asked again
    EXPECT_EQ(Him().GetPtInArea(pt, 0), RTCAN);
    Pick(wall, 100, 5000); // on the centre line: asked again
    EXPECT_EQ(Him().GetWallDeBorder(border), 0);
    Pick(wall, 100, 5000);
    EXPECT_EQ(Him().GetWallDeOffsetBorder(border, id, offset), 0);
    Pick(beam, 100, 0); // a beam of another type: passed over
    EXPECT_EQ(Him().GetDePtInfos(infos), RTCAN);
    EXPECT_EQ(infos.GetSize(), 0);
    Script(L"point 0,0\npoint 10,0");
    EXPECT_EQ(Him().DrawLdmFree(id), 0);
    EXPECT_EQ(Entities(), 2) << "no figure left";
}

} // namespace
