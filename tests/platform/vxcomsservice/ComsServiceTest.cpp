// The component service: layer parameters, storey elevations with the
// elevation mode, display attributes.
#include "ServiceTestProject.h"

#include "vxcomsservice/CComsService.h"

using servicetest::ServiceTest;
using ComsServiceTest = ServiceTest;

TEST_F(ComsServiceTest, LayerParametersOfAComponent)
{
    const ZQPubCls::GjLayerParam_T fresh;
    EXPECT_EQ(CString(), fresh.name);
    EXPECT_EQ(7, fresh.layerParam.colour.colorIndex());
    EXPECT_EQ(CString(L"CONTINUOUS"), fresh.layerParam.linetype);

    ZQPubCls::GjLayerParam_T own;
    ASSERT_EQ(1, CComsService::GetGjLayerParamByComId(21, own, -1000));
    EXPECT_EQ(CString(L"VX_内墙面"), own.name);
    EXPECT_EQ(3, own.layerParam.colour.colorIndex());
    EXPECT_EQ(CString(L"DASHED"), own.layerParam.linetype);

    // A component on its kind's default layer: empty name, its colour.
    ZQPubCls::GjLayerParam_T byDefault;
    byDefault.name = L"stale";
    ASSERT_EQ(1, CComsService::Instance()->GetGjLayerParamByComId(22, byDefault));
    EXPECT_EQ(CString(), byDefault.name);

    // A colour outside the index range and an empty linetype keep the
    // record's values.
    ZQPubCls::GjLayerParam_T odd;
    ASSERT_EQ(1, CComsService::GetGjLayerParamByComId(23, odd));
    EXPECT_EQ(7, odd.layerParam.colour.colorIndex());
    EXPECT_EQ(CString(L"CONTINUOUS"), odd.layerParam.linetype);

    // Unknown components leave the record as it was.
    for (int comId : {-1, 0, 4711}) {
        ZQPubCls::GjLayerParam_T untouched;
        untouched.name = L"keep";
        EXPECT_EQ(0, CComsService::GetGjLayerParamByComId(comId, untouched)) << comId;
        EXPECT_EQ(CString(L"keep"), untouched.name);
    }

    ZQPubCls::GjLayerParam_T current;
    ASSERT_EQ(1, CComsService::GetCurGjLayerParam(current));
    EXPECT_EQ(CString(L"VX_内墙面"), current.name);
    m_db->SetCurrentComponentId(-1);
    EXPECT_EQ(0, CComsService::GetCurGjLayerParam(current));
}

TEST_F(ComsServiceTest, StoreyBaseAndElevationMode)
{
    int base = -1, absFlag = -1;
    ASSERT_EQ(1, CComsService::GetFloorBGInfo_ComType(704, 1, base, absFlag));
    EXPECT_EQ(0, base);
    EXPECT_EQ(0, absFlag); // no mode set: storey elevations

    // -1000 is the current storey (2), whose base is rounded to an integer.
    ASSERT_EQ(1, CComsService::GetCurFloorBGInfo_ComType(704, -1000, base, absFlag));
    EXPECT_EQ(3000, base);

    // Project-wide mode, then one type set apart.
    ASSERT_EQ(1, m_db->SetSetting(L"elevation_mode", L"1"));
    ASSERT_EQ(1, m_db->SetSetting(L"elevation_mode.712", L"0"));
    ASSERT_EQ(1, CComsService::GetFloorBGInfo_ComType(704, 2, base, absFlag));
    EXPECT_EQ(1, absFlag);
    ASSERT_EQ(1, CComsService::GetFloorBGInfo_ComType(712, 2, base, absFlag));
    EXPECT_EQ(0, absFlag);

    // Failures leave both outputs untouched.
    struct Row {
        int floorId;
        const wchar_t* mode;
    };
    const Row failures[] = {{7, L"1"}, {-1, L"1"}, {2, L"2"}, {2, L"工程"}};
    for (const Row& r : failures) {
        ASSERT_EQ(1, m_db->SetSetting(L"elevation_mode", r.mode));
        int b = -7, f = -7;
        EXPECT_EQ(0, CComsService::GetFloorBGInfo_ComType(704, r.floorId, b, f)) << r.floorId << " " << CString(r.mode);
        EXPECT_EQ(-7, b);
        EXPECT_EQ(-7, f);
    }

    // No current storey: -1000 cannot be answered.
    ASSERT_EQ(1, m_db->SetSetting(L"elevation_mode", L"0"));
    ASSERT_EQ(1, m_db->SetCurrentStoreyId(-1));
    EXPECT_EQ(0, CComsService::GetCurFloorBGInfo_ComType(704, -1000, base, absFlag));
}

TEST_F(ComsServiceTest, DisplayAttributesFollowTheTypeAndTheComponent)
{
    CParms parms;
    parms.AddParm(L"stale", L"1");
    // Display order: 顶标高 1, 底标高 2, 厚度 3; 备注 has no row.
    ASSERT_EQ(1, CComsService::GetGJDisAttParm(21, parms));
    EXPECT_EQ(CString(L"顶标高:墙顶\n底标高:0\n厚度:20"), parms.GetParmsInfo(0));

    // Skirting: its type hides 顶标高 and shows TJXHigh; the token is
    // translated.
    ASSERT_EQ(1, CComsService::GetGJDisAttParm(22, parms));
    EXPECT_EQ(CString(L"底标高:-450\nTJXHigh:150"), parms.GetParmsInfo(0));

    // Display attributes are filled by name afterwards.
    parms.GetParm(L"底标高")->SetParmValue(-450.0 + 3000.0);
    EXPECT_EQ(CString(L"底标高:2550\nTJXHigh:150"), parms.GetParmsInfo(0));

    // A component that has none of its type's display attributes shows
    // nothing; an unknown component fails with an empty list.
    ASSERT_EQ(1, CComsService::GetGJDisAttParm(57, parms));
    EXPECT_TRUE(parms.IsEmpty());
    parms.AddParm(L"stale", L"1");
    EXPECT_EQ(0, CComsService::GetGJDisAttParm(4711, parms));
    EXPECT_TRUE(parms.IsEmpty());
    EXPECT_EQ(0, CComsService::GetGJDisAttParm(-1, parms));
}

TEST_F(ComsServiceTest, NoCurrentProjectFailsCleanly)
{
    m_scope.reset();
    CCurrentProjectScope none(nullptr);
    ZQPubCls::GjLayerParam_T param;
    EXPECT_EQ(0, CComsService::GetGjLayerParamByComId(21, param));
    EXPECT_EQ(0, CComsService::GetCurGjLayerParam(param));
    int base = -7, absFlag = -7;
    EXPECT_EQ(0, CComsService::GetFloorBGInfo_ComType(704, 1, base, absFlag));
    EXPECT_EQ(-7, base);
    CParms parms;
    EXPECT_EQ(0, CComsService::GetGJDisAttParm(21, parms));
}
