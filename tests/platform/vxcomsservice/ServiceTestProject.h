// Fixture of the component and data service tests: a small project built
// from SQL in a private temporary folder and made current for the test.
#pragma once

#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectDatabase.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace servicetest {

// Storeys 1 (base 0) and 2 (base 2999.6, current); a room, a wall finish
// (own layer), a skirting (default layer), an insulation layer and a wall.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO settings (key, value) VALUES
    ('$sjswdp', '-450'), ('$room', '57'), ('$ceil', '12.5'),
    ('current_storey_id', '2'), ('current_component_id', '21');
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1),
    (2, '二层', 2999.6, 3000, 1, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (10, '客厅', 701, 1, '', 7, 'CONTINUOUS', 0),
    (21, '乳胶漆墙面', 704, 2, 'VX_内墙面', 3, 'DASHED', 0),
    (22, '踢脚线 150', 703, 2, '', 7, 'CONTINUOUS', 150),
    (23, '外墙保温', 712, 1, '', 300, '', 0),
    (57, '地砖楼地面', 702, 1, '', 7, 'CONTINUOUS', 0),
    (90, '砼内墙', 303, 1, '', 7, 'CONTINUOUS', 3000);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (10, 1, '楼地面', '57'), (10, 1, '天棚', ' 12 '), (10, 1, '墙裙', '0'),
    (10, 1, '踢脚线', '22.5'), (10, 1, '砼内墙面', '墙顶'), (10, 1, '砖内墙面', '$room'),
    (10, 1, '其它内墙面', '$ceil'), (10, 1, '空', ''), (10, 2, '楼地面', '99'),
    (21, 1, '底标高', '0'), (21, 1, '顶标高', '墙顶'), (21, 1, '厚度', '20'), (21, 1, '备注', '乳胶漆'),
    (22, 1, '底标高', '$sjswdp'), (22, 1, '顶标高', ''), (22, 1, 'TJXHigh', '150'),
    (23, 1, '底标高', '同板底'), (23, 1, '首层底标高', '$sjswdp'), (23, 1, '顶标高', '2600'),
    (90, 1, '顶标高', '梁底');
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (0, '底标高', 'Dibg', 2),
    (0, '顶标高', 'Dingbg', 1),
    (0, '厚度', 'Hd', 3),
    (0, '首层底标高', 'Scdibg', NULL),
    (0, 'TJXHigh', 'TJXHigh', NULL),
    (703, 'TJXHigh', 'TJXHigh', 4),
    (703, '顶标高', 'Dingbg', NULL),
    (712, '底标高', 'BwcDibg', 2),
    (701, '楼地面', 'Ldm', 1);
)SQL";

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { m_db = Build(kProjectSql); }
    void TearDown() override
    {
        m_scope.reset();
        m_db.reset();
    }

    // Builds a project from SQL and makes it current for the rest of the test.
    std::unique_ptr<CProjectDatabase> Build(const CString& sql, const std::string& name = "project.db")
    {
        auto db = vxtest::BuildProject(sql, m_dir.PathOf(name));
        m_scope.reset();
        m_scope = std::make_unique<CCurrentProjectScope>(db.get());
        return db;
    }

    std::filesystem::path Dir() const { return m_dir.Path(); }

    vxtest::TempTestDir m_dir{"services"}; // removed after the test
    std::unique_ptr<CCurrentProjectScope> m_scope;
    std::unique_ptr<CProjectDatabase> m_db;
};

} // namespace servicetest
