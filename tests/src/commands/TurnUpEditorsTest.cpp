// Turn-up height editors: the roof's edge loop (Enter stores, Esc leaves
// the roof, several edges and Enter pick again, the edge's height as the
// default), the floor editors (Esc at the pick stores, Esc at a height
// does not, negative heights refused, recolouring), the remembered height
// in the configuration, the multi-roof tool, foreign lines and short height
// lists. Every edit leaves no temporary edge and the entity shown.
#include "InputServiceTestSupport.h"

#include "commands/CMultiSelWmQjOp.h"
#include "common/DePubCls/CFloorQjSetter.h"
#include "common/DePubCls/CRoofQjEdges.h"
#include "common/DeSelection.h"

#include "acdb/AcDbLine.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxfile/VxConfig.h"

#include <fstream>
#include <unistd.h>

namespace {

using DePubCls::CFloorQjSetter;
using DePubCls::CRoofQjEdges;

// Edges of the 1000 by 500 outline from (0,0), counter-clockwise, are
// picked at their middles: 0 bottom, 1 right, 2 top, 3 left.
constexpr const wchar_t* kEdgeAt[] = {L"point 500,0", L"point 1000,250", L"point 500,500", L"point 0,250"};

class TurnUp : public hitest::InputServiceTest {
protected:
    void SetUp() override
    {
        InputServiceTest::SetUp();
        RegisterOp<CVxAcRoof>(CRegistOpSingle::EOpSingle_Roof);
        RegisterOp<CVxAcFloor>(CRegistOpSingle::EOpSingle_Floor);
        dir = std::filesystem::temp_directory_path() /
              ("turnup_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        VxMfc::Fun::SetSysDataPath(dir);
        roof = AddOutline<CVxAcRoof>(0, 0, 1000, 500, 711);
        floor = AddOutline<CVxAcFloor>(0, 0, 1000, 500, 702);
        entities = Entities();
    }
    void TearDown() override
    {
        EXPECT_EQ(Entities(), entities) << "a temporary edge was left";
        EXPECT_TRUE(Visible(roof));
        EXPECT_TRUE(Visible(floor));
        VxMfc::Fun::SetSysDataPath({});
        std::filesystem::remove_all(dir);
        InputServiceTest::TearDown();
    }
    void SetRoofQj(std::initializer_list<double> h)
    {
        ASSERT_EQ(1, DePubFun::SetRoofQj(roof, AcArray<double>(h)));
    }
    void SetFloorQj(std::initializer_list<int> h)
    {
        ASSERT_EQ(1, DePubFun::SetFloorQj(floor, AcArray<int>(h)));
    }
    std::vector<double> RoofQj()
    {
        AcArray<double> h;
        DePubFun::GetRoofQj(roof, h);
        return std::vector<double>(h.begin(), h.end());
    }
    std::vector<int> FloorQj()
    {
        AcArray<int> h;
        DePubFun::GetFloorQj(floor, h);
        return std::vector<int>(h.begin(), h.end());
    }
    int FloorColor()
    {
        return vxtest::Read<CVxAcFloor>(floor, [](const CVxAcFloor& f) { return f.colorIndex(); });
    }
    void PickRoof() { Input().pushSelection(AcArray<AcDbObjectId>({roof})); }
    void PickFloor() { Input().pushSelection(AcArray<AcDbObjectId>({floor})); }
    void Edge(int i) { Script(kEdgeAt[i]); }
    std::string LastPrompt() const { return Input().history().back().prompt.ToUtf8(); }
    bool HasPrompt(const wchar_t* text) const
    {
        for (const auto& p : Input().history())
            if (p.prompt == CString(text))
                return true;
        return false;
    }
    void WriteIni(const char* value)
    {
        std::filesystem::create_directories(dir / "SysData");
        std::ofstream(dir / "SysData" / "VxConfig.ini") << "[ZS]\nFloorQjLastInput=" << value << "\n";
    }

    std::filesystem::path dir;
    AcDbObjectId roof, floor;
    int entities = 0;
};

// ---- roofs ----------------------------------------------------------------------------------

TEST_F(TurnUp, RoofEnterStoresEscLeaves)
{
    SetRoofQj({1, 2, 3, 4});
    PickRoof();
    Edge(1);
    Script(L"dist 80\nselect none");
    CRoofQjEdges edit;
    EXPECT_EQ(edit.Run(), 1);
    EXPECT_EQ(RoofQj(), (std::vector<double>{1, 80, 3, 4}));

    // Esc at the height prompt, then at the edge pick: nothing changes.
    PickRoof();
    Edge(0);
    Script(L"cancel");
    EXPECT_EQ(CRoofQjEdges().Run(), 0);
    PickRoof();
    Edge(0);
    Script(L"dist 5\ncancel");
    EXPECT_EQ(CRoofQjEdges().Run(), 0);
    EXPECT_EQ(RoofQj(), (std::vector<double>{1, 80, 3, 4}));
    Script(L"cancel");
    EXPECT_EQ(CRoofQjEdges().Run(), 0) << "no roof picked";
}

TEST_F(TurnUp, RoofEdgeDefaultAndSeveralEdges)
{
    SetRoofQj({0, 300, 0, 0});
    PickRoof();
    Edge(1);
    Script(L"none");
    // Two edges at the corner (1000,0), Enter: picked again; then a height.
    Script(L"select crossing 990,-10 1010,10\nnone\nselect crossing 990,-10 1010,10\ndist 45\nselect none");
    EXPECT_EQ(CRoofQjEdges().Run(), 1);
    EXPECT_TRUE(HasPrompt(L"\n 请输入该边起卷高度:默认<300.000>"));
    EXPECT_TRUE(HasPrompt(L"\n 请输入<2条边>统一起卷高度:"));
    EXPECT_EQ(RoofQj(), (std::vector<double>{45, 45, 0, 0}));
}

TEST_F(TurnUp, RoofRefusesNegativeAndExtendsAShortList)
{
    SetRoofQj({7});
    PickRoof();
    Edge(3);
    Script(L"dist -50\ndist 50\nselect none");
    EXPECT_EQ(CRoofQjEdges().Run(), 1);
    EXPECT_NE(CommandLine().find("Value must be positive."), std::string::npos);
    EXPECT_EQ(RoofQj(), (std::vector<double>{7, 0, 0, 50}));
}

TEST_F(TurnUp, ForeignLineEndsTheEditWithoutWriting)
{
    SetRoofQj({1, 1, 1, 1});
    AcDbObjectId line;
    {
        auto* l = new AcDbLine(AcGePoint3d(0, 2000, 0), AcGePoint3d(1000, 2000, 0));
        line = Append(l);
        ++entities;
    }
    PickRoof();
    Script(L"point 500,2000\ndist 60");
    EXPECT_EQ(CRoofQjEdges().Run(), 0);
    EXPECT_EQ(RoofQj(), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_NE(CommandLine().find("查找序号出错!"), std::string::npos);
    EXPECT_NE(CommandLine().find("输出时错误!,<file:DePubCls>"), std::string::npos);
}

TEST_F(TurnUp, MultiRoofTool)
{
    const AcDbObjectId second = AddOutline<CVxAcRoof>(0, 1000, 300, 1300, 711);
    entities = Entities();
    Input().pushSelection(AcArray<AcDbObjectId>({roof, second}));
    Script(L"none");
    CMultiSelWmQjOp tool;
    EXPECT_EQ(tool.Run(), 0) << "Enter at the height";
    EXPECT_EQ(RoofQj(), (std::vector<double>{0, 0, 0, 0}));
    Input().pushSelection(AcArray<AcDbObjectId>({roof, second}));
    Script(L"dist 75");
    EXPECT_EQ(tool.Run(), 1);
    EXPECT_EQ(RoofQj(), (std::vector<double>{75, 75, 75, 75}));
    EXPECT_EQ(tool.GetRoofs().length(), 2);
    Script(L"cancel");
    EXPECT_EQ(tool.Run(), 0);
    EXPECT_TRUE(tool.GetRoofs().isEmpty()) << "reset at the start of a run";
}

// ---- floors ---------------------------------------------------------------------------------

TEST_F(TurnUp, FloorEscAtPickStoresEscAtHeightDoesNot)
{
    CFloorQjSetter setter;
    setter.SetMode(0, 1);
    PickFloor();
    Edge(2);
    Script(L"int 120\ncancel"); // Esc at the next edge pick: stored
    PickFloor();
    Edge(0);
    Script(L"cancel");           // Esc at the height: not stored
    Script(L"cancel");           // no floor: the editor ends
    EXPECT_EQ(setter.Run(), 0);
    EXPECT_EQ(FloorQj(), (std::vector<int>{0, 0, 120, 0}));
    EXPECT_EQ(FloorColor(), 102);
    EXPECT_TRUE(HasPrompt(L"\n 请输入该边起卷高度:默认<250>:")) << "a fresh configuration";
}

TEST_F(TurnUp, FloorNegativeRefusedZeroRemovesTheColour)
{
    SetFloorQj({0, 0, 120, 0});
    CFloorQjSetter setter;
    setter.SetMode(0, 1);
    PickFloor();
    Edge(2);
    Script(L"int -1\nint 0\nselect none\ncancel");
    setter.Run();
    ASSERT_EQ(Input().messageBoxes().size(), 1u);
    EXPECT_EQ(Input().messageBoxes()[0].text, CString(L"请输入非负整数！"));
    EXPECT_EQ(FloorQj(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_NE(FloorColor(), 102);
}

TEST_F(TurnUp, RememberedHeightIsTheNextDefault)
{
    CFloorQjSetter setter;
    setter.SetMode(0, 1);
    PickFloor();
    Edge(0);
    Script(L"int 180");
    Edge(1);
    Script(L"none\nselect none\ncancel");
    setter.Run();
    EXPECT_TRUE(HasPrompt(L"\n 请输入该边起卷高度:默认<180>:"));
    EXPECT_EQ(FloorQj(), (std::vector<int>{180, 180, 0, 0}));
    EXPECT_EQ(VxConfig::Instance().GetValueI(L"ZS", L"FloorQjLastInput", 0), 180);

    // The next run of the all-edges editor starts from 180.
    CFloorQjSetter all;
    PickFloor();
    Script(L"none\ncancel");
    all.Run();
    EXPECT_TRUE(HasPrompt(L"\n 请输入统一起卷高度:默认<180>:"));
    EXPECT_EQ(FloorQj(), (std::vector<int>{180, 180, 180, 180}));
}

TEST_F(TurnUp, ConfiguredHeightIsValidated)
{
    struct Case {
        const char* ini;
        const wchar_t* prompt;
    } cases[] = {{"-5", L"\n 请输入统一起卷高度:默认<250>:"},
                 {"abc", L"\n 请输入统一起卷高度:默认<250>:"},
                 {"90", L"\n 请输入统一起卷高度:默认<90>:"}};
    for (const Case& c : cases) {
        Input().reset();
        WriteIni(c.ini);
        PickFloor();
        Script(L"cancel\ncancel");
        CFloorQjSetter().Run();
        EXPECT_TRUE(HasPrompt(c.prompt)) << c.ini;
    }
}

TEST_F(TurnUp, ShowModeTakesTheEdgeAndWritesNothing)
{
    SetFloorQj({10, 20, 30, 40});
    CFloorQjSetter setter;
    setter.SetMode(0, 0);
    PickFloor();
    Edge(2);
    Script(L"none");
    Edge(3);
    Script(L"int 5\nselect none\ncancel");
    setter.Run();
    EXPECT_TRUE(HasPrompt(L"\n 请输入该边起卷高度:默认<30>:"));
    EXPECT_TRUE(HasPrompt(L"\n 请输入该边起卷高度:默认<40>:"));
    EXPECT_EQ(FloorQj(), (std::vector<int>{10, 20, 30, 5}));
    EXPECT_FALSE(std::filesystem::exists(VxConfig::GetConfigPath()));
}

TEST_F(TurnUp, TruncatedScriptEndsEveryLoop)
{
    // Each editor given a script cut short ends by itself.
    PickFloor();
    Edge(1);
    EXPECT_EQ(CFloorQjSetter().Run(), 0);
    CFloorQjSetter single;
    single.SetMode(0, 1);
    PickFloor();
    Edge(1);
    EXPECT_EQ(single.Run(), 0);
    PickRoof();
    Edge(1);
    EXPECT_EQ(CRoofQjEdges().Run(), 0);
    EXPECT_EQ(RoofQj(), (std::vector<double>{0, 0, 0, 0}));
}

} // namespace
