// Temporary projects of the tests: a private folder per test, a project
// database built there from SQL text, and that project made current for the
// test's lifetime.
//
// Every folder is named after its prefix, the running test and the process
// (ctest runs tests side by side), made empty when the object is built and
// removed with it. A project that cannot be built or opened fails the test
// with the error text and leaves the object without a project.
#pragma once

#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

namespace vxtest {

// <temp>/vx_<prefix>_<suite>_<test>_<pid>, empty, for the running test.
class TempTestDir {
public:
    explicit TempTestDir(const std::string& prefix)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "vx_" + prefix + "_";
        if (info)
            name += std::string(info->test_suite_name()) + "_" + info->name() + "_";
        m_path = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
        std::filesystem::create_directories(m_path);
    }
    ~TempTestDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempTestDir(const TempTestDir&) = delete;
    TempTestDir& operator=(const TempTestDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The file name within the folder, as the project functions take it.
    CString PathOf(const std::string& name) const { return CString((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

// Builds a project at path from sql and opens it; null (the test failed
// with the error) when either step fails.
inline std::unique_ptr<CProjectDatabase> BuildProject(const CString& sql, const CString& path)
{
    CString error;
    if (CProjectDatabase::CreateFromSqlScript(sql, path, error) != 1) {
        ADD_FAILURE() << "the project does not build: " << error;
        return nullptr;
    }
    auto project = CProjectDatabase::Open(path, error);
    if (!project)
        ADD_FAILURE() << "the project does not open: " << error;
    return project;
}

// A project built from SQL in its own temporary folder and made current
// until it goes (the project current before is restored). Owns the folder
// and the project; Get() is null when the project could not be made.
class TestProject {
public:
    TestProject(const std::string& prefix, const CString& sql, const std::string& file = "project.db")
        : m_dir(prefix)
    {
        Rebuild(sql, file);
    }
    ~TestProject() { Reset(); }
    TestProject(const TestProject&) = delete;
    TestProject& operator=(const TestProject&) = delete;

    // Replaces the project by one built from sql in file of the same
    // folder, made current in its place.
    CProjectDatabase* Rebuild(const CString& sql, const std::string& file = "project.db")
    {
        Reset();
        m_project = BuildProject(sql, m_dir.PathOf(file));
        if (m_project)
            m_scope = std::make_unique<CCurrentProjectScope>(m_project.get());
        return m_project.get();
    }
    // No current project from here on; the folder stays until the end.
    void Reset()
    {
        m_scope.reset();
        m_project.reset();
    }

    CProjectDatabase* Get() const { return m_project.get(); }
    const TempTestDir& Dir() const { return m_dir; }

private:
    TempTestDir m_dir;
    std::unique_ptr<CProjectDatabase> m_project;
    std::unique_ptr<CCurrentProjectScope> m_scope;
};

} // namespace vxtest
