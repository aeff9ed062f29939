// Shared fixture of the project database tests: a private temporary folder
// and a small project built from SQL text.
#pragma once

#include "projectdb/ProjectDatabase.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace projecttest {

// A two-storey project with one component of each kind the services read.
inline const wchar_t* const kSmallProjectSql = LR"SQL(
INSERT INTO settings (key, value) VALUES ('$sjswdp', '-450'), ('$empty', '');
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (2, '二层', 2800, 3300, 0, 2),
    (1, '首层', 0, 2800, 1, 1);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (10, '客厅', 701, 1, '', 7, 'CONTINUOUS', 0),
    (11, '地砖楼地面', 702, 1, 'VX_地面', 3, 'DASHED', 0),
    (12, '外墙面', 705, 2, '', 7, 'CONTINUOUS', 0),
    (13, '公共踢脚线', 703, NULL, '', 7, 'CONTINUOUS', 150);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (10, 1, '楼地面', '11'),
    (11, 1, '底标高', '0'),
    (12, 1, '底标高', '$sjswdp'),
    (12, 1, '顶标高', '$nosuch'),
    (12, 1, '厚度', '同$板'),
    (12, 1, '空值', '$empty'),
    (12, 2, '底标高', '-100');
)SQL";

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = std::make_unique<vxtest::TempTestDir>("projectdb"); }
    void TearDown() override
    {
        CProjectDatabase::SetCurrent(nullptr);
        m_dir.reset();
    }

    CString PathOf(const std::string& name) const { return m_dir->PathOf(name); }
    std::filesystem::path Dir() const { return m_dir->Path(); }

    // Builds the small project and opens it.
    std::unique_ptr<CProjectDatabase> OpenSmallProject()
    {
        return vxtest::BuildProject(kSmallProjectSql, PathOf("small.db"));
    }

private:
    std::unique_ptr<vxtest::TempTestDir> m_dir;
};

} // namespace projecttest
