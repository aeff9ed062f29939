// The sample house answers the services the finishes ask of it: parameter
// names and host-following tops, display attributes, layers, storey bases.
#include "ServiceTestProject.h"

#include "qvlogikernel/ZQPubFunData.h"
#include "vxcomsservice/CComsService.h"
#include "vxzqgjdata/GjParamZs.h"

using servicetest::ServiceTest;

class SampleHouseServicesTest : public ServiceTest {
protected:
    void SetUp() override
    {
        const CString path = m_dir.PathOf("house.db");
        CString error;
        ASSERT_EQ(1, CProjectDatabase::CreateFromSqlFile(CString(std::string(VX_EXAMPLES_DIR "/house/project.sql")), path, error))
            << error;
        m_db = CProjectDatabase::Open(path, error);
        ASSERT_NE(nullptr, m_db) << error;
        m_scope = std::make_unique<CCurrentProjectScope>(m_db.get());
    }
};

TEST_F(SampleHouseServicesTest, LineFinishElevationParameters)
{
    using namespace ZQPubFun::Data;
    // Every line finish with an adapter names its bottom through the data
    // service; tops that follow the wall or column are taken from the host.
    for (int comId : {1703, 1704, 1705, 1706, 1707, 1712, 2703, 2704, 2705, 2706, 2707, 2712}) {
        CString name;
        ASSERT_EQ(1, GetParamNameFromDataServe(comId, GjParam::Zs::strDibg, name)) << comId;
        EXPECT_EQ(CString(L"Dibg"), name);
    }
    CString top;
    ASSERT_EQ(1, GetParamNameFromDataServe(1704, GjParam::Zs::strJdbg, top));
    EXPECT_EQ(1, HasBeTrans(1704, top));  // 墙顶
    EXPECT_EQ(1, HasBeTrans(1707, top));  // 柱顶
    EXPECT_EQ(0, HasBeTrans(1754, top));  // 2600
    EXPECT_EQ(0, HasBeTrans(1703, top));  // a skirting has no top of its own

    int floorCom = 0;
    ASSERT_EQ(1, GetDataFromDataServe(1701, GjParam::Zs::strLdm, floorCom));
    EXPECT_EQ(1702, floorCom);
}

TEST_F(SampleHouseServicesTest, DisplayLayersAndStoreys)
{
    CParms parms;
    ASSERT_EQ(1, CComsService::GetGJDisAttParm(1706, parms));
    EXPECT_EQ(CString(L"底标高:0\n厚度:15\nQunHigh:1200"), parms.GetParmsInfo(0));

    ZQPubCls::GjLayerParam_T layer;
    ASSERT_EQ(1, CComsService::GetGjLayerParamByComId(1705, layer, -1000));
    EXPECT_EQ(CString(L"VX_外墙装饰"), layer.name);
    EXPECT_EQ(2, layer.layerParam.colour.colorIndex());

    int base = -1, absFlag = -1;
    ASSERT_EQ(1, CComsService::GetFloorBGInfo_ComType(704, 2, base, absFlag));
    EXPECT_EQ(3000, base);
    EXPECT_EQ(0, absFlag);
}
