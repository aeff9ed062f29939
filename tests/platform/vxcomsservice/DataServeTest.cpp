// The kernel's data service: integer attributes, parameter names and the
// parameters taken from the attached entity.
#include "ServiceTestProject.h"

#include "qvlogikernel/ZQPubFunData.h"

using servicetest::ServiceTest;
using DataServeTest = ServiceTest;

using ZQPubFun::Data::GetDataFromDataServe;
using ZQPubFun::Data::GetParamNameFromDataServe;
using ZQPubFun::Data::HasBeTrans;

TEST_F(DataServeTest, IntegerAttributes)
{
    struct Row {
        int comId;
        const wchar_t* attr;
        int ok;
        int value;
    };
    const Row rows[] = {
        {10, L"楼地面", 1, 57},     // the room's floor component
        {10, L"天棚", 1, 12},       // blanks around the number
        {10, L"墙裙", 1, 0},        // 0: none, but a value
        {10, L"砖内墙面", 1, 57},   // a token resolved to an integer
        {10, L"踢脚线", 0, 0},      // "22.5" is no integer
        {10, L"其它内墙面", 0, 0},  // a token resolved to "12.5"
        {10, L"砼内墙面", 0, 0},    // text
        {10, L"空", 0, 0},          // empty text
        {10, L"QunHigh", 0, 0},     // no such attribute
        {10, L"", 0, 0},            // no attribute named
        {-1, L"楼地面", 0, 0},      // no room component
        {0, L"楼地面", 0, 0},
        {4711, L"楼地面", 0, 0},
    };
    for (const Row& r : rows) {
        int value = -99;
        EXPECT_EQ(r.ok, GetDataFromDataServe(r.comId, r.attr, value)) << r.comId << " " << CString(r.attr);
        EXPECT_EQ(r.ok ? r.value : -99, value) << r.comId << " " << CString(r.attr);
    }
}

TEST_F(DataServeTest, ParameterNames)
{
    struct Row {
        int comId;
        const wchar_t* attr;
        const wchar_t* name; // null: none
    };
    const Row rows[] = {
        {21, L"底标高", L"Dibg"},      // the row for every type
        {23, L"底标高", L"BwcDibg"},   // the type's own row wins
        {23, L"首层底标高", L"Scdibg"},
        {22, L"TJXHigh", L"TJXHigh"},
        {10, L"楼地面", L"Ldm"},
        {21, L"备注", nullptr},        // attribute without a parameter
        {57, L"底标高", nullptr},      // the component lacks the attribute
        {21, L"", nullptr},
        {-1, L"底标高", nullptr},
        {4711, L"底标高", nullptr},
    };
    for (const Row& r : rows) {
        CString name = L"untouched";
        EXPECT_EQ(r.name ? 1 : 0, GetParamNameFromDataServe(r.comId, r.attr, name)) << r.comId << " " << CString(r.attr);
        EXPECT_EQ(CString(r.name ? r.name : L"untouched"), name) << r.comId << " " << CString(r.attr);
    }
}

TEST_F(DataServeTest, ParametersTakenFromTheAttachedEntity)
{
    struct Row {
        int comId;
        const wchar_t* parm;
        int fromHost;
    };
    const Row rows[] = {
        {21, L"Dingbg", 1},   // "墙顶"
        {90, L"Dingbg", 1},   // "梁底", on a host component too
        {23, L"BwcDibg", 1},  // "同板底" under the type's own parameter name
        {23, L"Dibg", 0},     // not this type's name for 底标高
        {23, L"Dingbg", 0},   // "2600": a fixed value
        {23, L"Scdibg", 0},   // "$sjswdp": a project value
        {22, L"Dingbg", 0},   // hidden row, and an empty text
        {21, L"Dibg", 0},     // "0"
        {21, L"顶标高", 0},   // an attribute key is no parameter name
        {21, L"", 0},
        {-1, L"Dingbg", 0},
        {4711, L"Dingbg", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.fromHost, HasBeTrans(r.comId, r.parm)) << r.comId << " " << CString(r.parm);
}

// A project file made before parameter names were kept has no names and no
// display attributes, and still opens.
TEST_F(DataServeTest, ProjectWithoutParameterTable)
{
    m_db = Build(CString(servicetest::kProjectSql) + L"DROP TABLE attribute_parameters;", "old.db");
    CString name = L"untouched";
    EXPECT_EQ(0, GetParamNameFromDataServe(21, L"底标高", name));
    EXPECT_EQ(CString(L"untouched"), name);
    EXPECT_EQ(0, HasBeTrans(21, L"Dingbg"));
    int value = -1;
    EXPECT_EQ(1, GetDataFromDataServe(10, L"楼地面", value));
    EXPECT_EQ(57, value);
}
