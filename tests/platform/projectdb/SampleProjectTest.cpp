// The sample house project: its SQL builds, and the components that its
// rooms name exist with the types their keys ask for.
#include "ProjectTestSupport.h"

#include "projectdb/ComponentsContainer.h"
#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ZQComponentManager.h"
#include "projectdb/AccessProject_FloorTable.h"

#include "vxzqgjdata/GjParamZs.h"

#include <cwchar>
#include <set>

using projecttest::TempDirTest;

using SampleProjectTest = TempDirTest;

// Opens the freshly built database and makes it current, then goes from the storeys to the
// component types, the finishes each room names, and the attributes those finishes carry. The
// ASSERT checks stop the test where later lines would index or dereference a missing result.
TEST_F(SampleProjectTest, HouseBuildsAndIsConsistent)
{
    const CString sql(std::string(VX_EXAMPLES_DIR "/house/project.sql"));
    const CString path = PathOf("house.db");
    CString error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlFile(sql, path, error)) << error;
    auto db = CProjectDatabase::Open(path, error);
    ASSERT_NE(nullptr, db) << error;
    // The manager, container and floor table calls below are static and take no database argument,
    // so the opened project has to be current before the first of them.
    CCurrentProjectScope current(db.get());

    std::vector<CStoreyRecord> storeys;
    ASSERT_EQ(1, db->GetStoreys(storeys));
    ASSERT_EQ(2u, storeys.size());
    EXPECT_EQ(0.0, storeys[0].bottomElevation);
    EXPECT_EQ(3000.0, storeys[1].bottomElevation);
    EXPECT_EQ(3000, CAccessProject_FloorTable::GetFloorCg(storeys[0].id));
    EXPECT_EQ(3000, CAccessProject_FloorTable::GetFloorCg(storeys[1].id));
    EXPECT_TRUE(storeys[0].shown && storeys[1].shown);
    EXPECT_EQ(1, CZQComponentManager::GetCurFloorID());
    EXPECT_EQ(701, CZQComponentManager::GetCurComType());

    std::vector<CComponentRecord> components;
    ASSERT_EQ(1, db->GetComponents(components));
    std::set<int> types;
    for (const CComponentRecord& c : components)
        types.insert(c.type);
    for (int t : {701, 702, 703, 704, 705, 706, 707, 710, 711, 712, 713, 101, 201, 202, 301, 302, 303, 401, 601})
        EXPECT_EQ(1u, types.count(t)) << "no component of type " << t;

    // Each room names components of the right type, or none (0).
    struct Key {
        const wchar_t* key;
        int type;
    };
    const Key keys[] = {
        {GjParam::Zs::strLdm, 702}, {GjParam::Zs::strTp, 710}, {GjParam::Zs::strQq, 706},
        {GjParam::Zs::strTjx, 703}, {GjParam::Zs::strTnqm, 704}, {GjParam::Zs::strZnqm, 704},
        {GjParam::Zs::strQnqm, 704},
    };
    int rooms = 0;
    for (const CComponentRecord& room : components) {
        if (room.type != 701)
            continue;
        ++rooms;
        for (const Key& k : keys) {
            CString text;
            ASSERT_EQ(1, CComponentsContainer::GetComAttribute(room.id, CComParmsSet_ParmName::ZQ_ParmType, k.key, text))
                << room.id << " " << CString(k.key);
            // Text that does not start with a number gives 0 here, so it is skipped like an
            // explicit 0; "11" gives component 11.
            const int comId = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
            if (comId <= 0)
                continue;
            EXPECT_EQ(k.type, CZQComponentManager::GetComType(comId)) << room.id << " " << CString(k.key);
            // The two start values differ on purpose: if neither lookup writes its output, -1
            // against -2 still fails the comparison instead of passing as equal.
            int roomFloor = -1, finishFloor = -2;
            CZQComponentManager::GetFloorId(room.id, roomFloor);
            CZQComponentManager::GetFloorId(comId, finishFloor);
            EXPECT_EQ(roomFloor, finishFloor) << "room " << room.id << " uses a component of another storey";
        }
    }
    // Without a lower bound on the count, a project with no 701 components would skip the whole
    // loop above and pass.
    EXPECT_GE(rooms, 4);

    // Every "$sjswdp" bottom translates to a number; every line finish has a
    // thickness; wainscot and skirting carry their heights.
    for (const CComponentRecord& c : components) {
        for (const wchar_t* key : {GjParam::Zs::strDibg, GjParam::Zs::strScdibg}) {
            CString raw, translated;
            // Only a raw value that is exactly the token goes on to the translation check; plain
            // numbers and components without the key are passed over.
            if (!CComponentsContainer::GetComAttribute_NotTrans(c.id, key, raw) || raw != L"$sjswdp")
                continue;
            ASSERT_EQ(1, CComponentsContainer::GetComAttribute(c.id, key, translated));
            wchar_t* end = nullptr;
            std::wcstod(translated.GetString(), &end);
            // The whole text must be a number: "3000" leaves end on the terminator, "3000mm"
            // leaves it on the first m, and text with no digits leaves it at the start.
            EXPECT_TRUE(end && *end == 0 && end != translated.GetString()) << translated;
        }
        CString text;
        // The range without its two exceptions leaves 703 to 709, 712 and 713.
        if (c.type >= 703 && c.type <= 713 && c.type != 710 && c.type != 711) {
            EXPECT_EQ(1, CComponentsContainer::GetComAttribute(c.id, GjParam::Zs::strHd, text)) << c.id;
        }
        if (c.type == 706) {
            EXPECT_EQ(1, CComponentsContainer::GetComAttribute(c.id, GjParam::Zs::strQunHigh, text)) << c.id;
        }
        if (c.type == 703) {
            EXPECT_EQ(1, CComponentsContainer::GetComAttribute(c.id, GjParam::Zs::strTJXHigh, text)) << c.id;
        }
    }
}
