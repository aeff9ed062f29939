// The project setting shared by the benchmarks on generated storeys: the
// entity classes registered, a project with one shown storey and the wall
// and column components of PlanComponents built in a private temporary
// folder and made current, and the kernel's host operations registered.
//
// One object per benchmark program, owned by its environment and released
// before main returns (the host's registries are statics made after it).
// The destructor releases the host operations, closes the project and
// removes the folder.
#pragma once

#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/VxAcEntInit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace vxbench {

// The components of PlanComponents on storey 1 (as in examples/house), and
// a room (1701) naming its ceiling, floor, wall finishes by host class,
// skirting and wainscot.
inline const wchar_t* const kPlanProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1);
INSERT INTO components (id, name, type, storey_id) VALUES
    (1201, 'KZ1 框架柱 400×400', 201, 1),
    (1303, '砼内墙 200', 303, 1),
    (1304, '砖外墙 240', 304, 1),
    (1305, '砖内墙 120', 305, 1),
    (1701, '房间', 701, 1), (1702, '地砖楼地面', 702, 1), (1710, '乳胶漆天棚', 710, 1),
    (1704, '乳胶漆墙面', 704, 1), (1703, '踢脚线 150', 703, 1), (1706, '墙裙 1200', 706, 1);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (1303, 1, '厚度', '200'), (1304, 1, '厚度', '240'), (1305, 1, '厚度', '120'),
    (1702, 1, '底标高', '0'), (1710, 1, '底标高', '同板底'),
    (1701, 1, '楼地面', '1702'), (1701, 1, '天棚', '1710'), (1701, 1, '砼内墙面', '1704'),
    (1701, 1, '砖内墙面', '1704'), (1701, 1, '其它内墙面', '1704'),
    (1701, 1, '踢脚线', '1703'), (1701, 1, '墙裙', '1706');
)SQL";

class BenchProject {
public:
    // The folder is <temp>/vx_bench_<name>_<pid>. extraSql, when given, is
    // run after the plan's components (a benchmark's own components).
    explicit BenchProject(const std::string& name, const wchar_t* extraSql = nullptr)
    {
        VxAcEntInitClasses();
        m_dir = std::filesystem::temp_directory_path() / ("vx_bench_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const CString path((m_dir / "project.db").string());
        CString error;
        CString sql(kPlanProjectSql);
        if (extraSql)
            sql += extraSql;
        if (!CProjectDatabase::CreateFromSqlScript(sql, path, error) ||
            !(m_project = CProjectDatabase::Open(path, error))) {
            m_error = "cannot build the benchmark project: " + error.ToUtf8();
            return;
        }
        m_scope = std::make_unique<CCurrentProjectScope>(m_project.get());
        if (!VxKernelInitHostOps()) {
            m_error = "the kernel's host operations could not be registered";
            return;
        }
        m_ok = true;
    }
    ~BenchProject()
    {
        VxKernelReleaseHostOps();
        m_scope.reset();
        m_project.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    BenchProject(const BenchProject&) = delete;
    BenchProject& operator=(const BenchProject&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }

private:
    bool m_ok = false;
    std::string m_error;
    std::filesystem::path m_dir;
    std::unique_ptr<CProjectDatabase> m_project;
    std::unique_ptr<CCurrentProjectScope> m_scope;
};

// Google Benchmark's initialisation with --benchmark_min_time defaulting to
// defaultMinTime (the flag given on the command line wins). false when an
// argument is not understood (reported).
inline bool InitializeBenchmarks(int argc, char** argv, const char* defaultMinTime)
{
    std::vector<char*> args(argv, argv + argc);
    const bool minTimeGiven = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::string(a).rfind("--benchmark_min_time", 0) == 0;
    });
    static std::string minTime;
    minTime = defaultMinTime;
    if (!minTimeGiven)
        args.push_back(minTime.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

} // namespace vxbench
