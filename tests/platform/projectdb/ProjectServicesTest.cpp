// The suite's service classes on the current project, and their clean
// failure without one.
#include "ProjectTestSupport.h"

#include "projectdb/AccessProject_ComponentsTable.h"
#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectVar.h"
#include "projectdb/ZQComponentManager.h"

#include "vxzqgjdata/GjParamZs.h"

using projecttest::TempDirTest;

class ProjectServicesTest : public TempDirTest {
protected:
    void SetUp() override
    {
        // The base class must run first, because the project is built inside the directory it
        // provides.
        TempDirTest::SetUp();
        m_db = OpenSmallProject();
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // null project. TearDown is still called.
        ASSERT_NE(nullptr, m_db);
        // The services are called without a project argument and find it through this pointer.
        CProjectDatabase::SetCurrent(m_db.get());
    }
    void TearDown() override
    {
        // Undone in reverse order: first nothing may point at the project, then it is destroyed
        // and its file closed, and only then does the base class finish.
        CProjectDatabase::SetCurrent(nullptr);
        m_db.reset();
        TempDirTest::TearDown();
    }

    std::unique_ptr<CProjectDatabase> m_db; // owned by the test, current while it runs
};

TEST_F(ProjectServicesTest, ComponentTypeNameAndStorey)
{
    struct Case {
        int comId;
        int type;
        const wchar_t* name;
        int floorResult;
        int floorId;
    };
    // -7 is a start value that no storey uses. Finding it unchanged shows that a failed call
    // leaves the caller's variable alone.
    const Case cases[] = {
        {10, 701, L"客厅", 1, 1},
        {12, 705, L"外墙面", 1, 2},
        {13, 703, L"公共踢脚线", 0, -7}, // common to all storeys: no storey of its own
        {99, -1, L"", 0, -7},
        {0, -1, L"", 0, -7},
        {-1, -1, L"", 0, -7},
    };
    // An unknown id gives type -1 and an empty name, while the storey lookup signals failure
    // through its result. For component 13 that result is 0 although the component exists, so 0
    // does not prove a bad id.
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, CZQComponentManager::GetComType(c.comId)) << c.comId;
        EXPECT_EQ(CString(c.name), CZQComponentManager::GetComName(c.comId)) << c.comId;
        int floorId = -7;
        EXPECT_EQ(c.floorResult, CZQComponentManager::GetFloorId(c.comId, floorId)) << c.comId;
        EXPECT_EQ(c.floorId, floorId) << c.comId;
    }
    // Starts at a value that differs from the expected one, so the check passes only if the call
    // really wrote the height.
    double height = -1.0;
    EXPECT_EQ(1, CZQComponentManager::GetComHeight(13, height));
    EXPECT_DOUBLE_EQ(150.0, height);
    CString layer, linetype;
    int colour = 0;
    EXPECT_EQ(1, CZQComponentManager::GetComLayerParam(11, layer, colour, linetype));
    EXPECT_EQ(CString(L"VX_地面"), layer);
    EXPECT_EQ(3, colour);
    EXPECT_EQ(CString(L"DASHED"), linetype);
}

TEST_F(ProjectServicesTest, CurrentComponentAndStorey)
{
    EXPECT_EQ(-1, CZQComponentManager::Instance()->GetCurComID());
    EXPECT_EQ(-1, CZQComponentManager::GetCurComType());
    EXPECT_EQ(-1, CZQComponentManager::GetCurFloorID());
    EXPECT_EQ(1, CZQComponentManager::SetCurComID(11));
    EXPECT_EQ(1, CZQComponentManager::SetCurFloorID(1));
    EXPECT_EQ(11, CZQComponentManager::GetCurComID());
    // No type was set anywhere: it follows from the current component, and 11 is of type 702.
    EXPECT_EQ(702, CZQComponentManager::GetCurComType());
    EXPECT_EQ(1, CZQComponentManager::GetCurFloorID());
    // A refused id must leave the earlier choice in place, so 11 is still current afterwards.
    EXPECT_EQ(0, CZQComponentManager::SetCurComID(42));
    EXPECT_EQ(11, CZQComponentManager::GetCurComID());
}

TEST_F(ProjectServicesTest, AttributeReadsThroughTheContainer)
{
    CString text;
    // The first read translates the token to -450. The second, with _NotTrans, returns the same
    // stored value as $sjswdp.
    EXPECT_EQ(1, CComponentsContainer::GetComAttribute(12, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strDibg, text));
    EXPECT_EQ(CString(L"-450"), text);
    EXPECT_EQ(1,
        CComponentsContainer::GetComAttribute_NotTrans(12, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strDibg, text));
    EXPECT_EQ(CString(L"$sjswdp"), text);
    // The set without a type is the takeoff set; the section set is apart.
    EXPECT_EQ(1, CComponentsContainer::GetComAttribute(12, GjParam::Zs::strDibg, text));
    EXPECT_EQ(CString(L"-450"), text);
    // Same component and key, but the other parameter set, which holds its own value of -100.
    EXPECT_EQ(1, CComponentsContainer::GetComAttribute(12, CComParmsSet_ParmName::Vector_ParmType, L"底标高", text));
    EXPECT_EQ(CString(L"-100"), text);
    // The token has no setting, so the result is 0 while text still receives the token itself.
    // Callers must test the result, because the text is not empty.
    EXPECT_EQ(0, CComponentsContainer::GetComAttribute(12, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strJdbg, text));
    EXPECT_EQ(CString(L"$nosuch"), text);
    EXPECT_EQ(1, CComponentsContainer::GetComAttribute(10, GjParam::Zs::strLdm, text));
    EXPECT_EQ(CString(L"11"), text);
}

TEST_F(ProjectServicesTest, StoreysThroughTheFloorTable)
{
    EXPECT_EQ(2800, CAccessProject_FloorTable::GetFloorCg(1));
    EXPECT_EQ(3300, CAccessProject_FloorTable::GetFloorCg(2));
    // The height is the return value itself, so 0 is the only sign of an unknown storey.
    EXPECT_EQ(0, CAccessProject_FloorTable::GetFloorCg(5));
    double bottom = -1.0;
    EXPECT_EQ(1, CAccessProject_FloorTable::GetFloorBg(2, bottom));
    EXPECT_DOUBLE_EQ(2800.0, bottom);
    // There is no storey 5. bottom keeps the 2800 from the call before, so a caller that ignores
    // the result would go on with a stale level.
    EXPECT_EQ(0, CAccessProject_FloorTable::GetFloorBg(5, bottom));
    EXPECT_DOUBLE_EQ(2800.0, bottom);
    EXPECT_EQ(1, CAccessProject_FloorTable::IsFloorShow(1));
    EXPECT_EQ(0, CAccessProject_FloorTable::IsFloorShow(2));
    // Storey 2 starts hidden, and the change must show in the very next query.
    EXPECT_EQ(1, CAccessProject_FloorTable::SetFloorShow(2, 1));
    EXPECT_EQ(1, CAccessProject_FloorTable::IsFloorShow(2));
    CArray<int, int> ids;
    ASSERT_EQ(1, CAccessProject_FloorTable::GetFloorIds(ids));
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(1, ids[0]);
    EXPECT_EQ(2, ids[1]);
    CString name;
    EXPECT_EQ(1, CAccessProject_FloorTable::GetFloorName(2, name));
    EXPECT_EQ(CString(L"二层"), name);
}

TEST_F(ProjectServicesTest, ComponentListText)
{
    // Each entry is a name, one backslash and the id, with semicolons between entries and none at
    // the end. The arguments are storey, then type, the reverse of GetComponents in the database
    // class, and the common component 13 is listed with storey 1.
    EXPECT_EQ(CString(L"客厅\\10;地砖楼地面\\11;公共踢脚线\\13"), CAccessProject_ComponentsTable::GetComsListData(1, -1));
    EXPECT_EQ(CString(L"外墙面\\12"), CAccessProject_ComponentsTable::GetComsListData(2, 705));
    EXPECT_EQ(CString(), CAccessProject_ComponentsTable::GetComsListData(1, 705));
}

// Every call fails cleanly when no project is current.
TEST(ProjectServicesWithoutProject, EveryCallFailsCleanly)
{
    // Makes "no project" the current state for the whole test, whatever was current before.
    CCurrentProjectScope none(nullptr);
    EXPECT_EQ(-1, CZQComponentManager::GetComType(10));
    EXPECT_EQ(CString(), CZQComponentManager::GetComName(10));
    // Number outputs keep what the caller put in: 3 here, 7.0 for the bottom level further down.
    int floorId = 3;
    EXPECT_EQ(0, CZQComponentManager::GetFloorId(10, floorId));
    EXPECT_EQ(3, floorId);
    double height = 5.0;
    EXPECT_EQ(0, CZQComponentManager::GetComHeight(10, height));
    CString layer, linetype;
    int colour = 0;
    EXPECT_EQ(0, CZQComponentManager::GetComLayerParam(10, layer, colour, linetype));
    EXPECT_EQ(-1, CZQComponentManager::GetCurComID());
    EXPECT_EQ(-1, CZQComponentManager::GetCurComType());
    EXPECT_EQ(-1, CZQComponentManager::GetCurFloorID());
    EXPECT_EQ(0, CZQComponentManager::SetCurComID(10));
    EXPECT_EQ(0, CZQComponentManager::SetCurFloorID(1));

    // Text outputs behave differently from the numbers: they are emptied on failure, so old text
    // cannot pass for an attribute value.
    CString text = L"stale";
    EXPECT_EQ(0, CComponentsContainer::GetComAttribute(10, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strLdm, text));
    EXPECT_TRUE(text.IsEmpty());
    text = L"stale";
    EXPECT_EQ(0, CComponentsContainer::GetComAttribute_NotTrans(10, GjParam::Zs::strLdm, text));
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(0, CAccessProject_FloorTable::GetFloorCg(1));
    double bottom = 7.0;
    EXPECT_EQ(0, CAccessProject_FloorTable::GetFloorBg(1, bottom));
    EXPECT_EQ(7.0, bottom);
    EXPECT_EQ(0, CAccessProject_FloorTable::IsFloorShow(1));
    EXPECT_EQ(0, CAccessProject_FloorTable::SetFloorShow(1, 1));
    CArray<int, int> ids;
    // The array gets one element first, so a size of 0 afterwards shows that the failed call
    // emptied it.
    ids.Add(4);
    EXPECT_EQ(0, CAccessProject_FloorTable::GetFloorIds(ids));
    EXPECT_EQ(0, ids.GetSize());
    EXPECT_EQ(CString(), CAccessProject_ComponentsTable::GetComsListData(1, 701));
}

TEST(ProjectVarTest, SwitchesStartOffAndToggle)
{
    CProjectVar* var = CProjectVar::Instance();
    EXPECT_EQ(var, CProjectVar::Instance());
    // The instance is shared by the whole process, so the switch is remembered here and put back
    // below to keep other tests independent of this one.
    const int explode = var->IsPermitExplode();
    // Any non-zero value counts as on and is read back as 1, not as the 5 passed in.
    var->SetPermitExplode(5);
    EXPECT_EQ(1, var->IsPermitExplode());
    var->SetPermitExplode(explode);
    var->SetLdmQjgdShow(1);
    EXPECT_EQ(1, var->IsLdmQjgdShow());
    var->SetLdmQjgdShow(0);
    EXPECT_EQ(0, var->IsLdmQjgdShow());
}
