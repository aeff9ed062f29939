// The life of a test on the logic, shared by its fixtures: the logs
// cleared, the test's own project current, the kernel's host operations and
// those the fixture adds (RegisterOps) registered, no current view, and db
// the working drawing. At the end nothing may be left open; the logic
// instance is deleted, the fixture's operations (ReleaseOps) and the host
// operations released, and the project closed.
#pragma once

#include "logic/DecorateLogic.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdEntitySelection.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace logictest {

class LogicFixture : public ::testing::Test {
protected:
    // The project is made from projectSql in a folder named after name.
    LogicFixture(std::string name, const wchar_t* projectSql) : m_name(std::move(name)), m_projectSql(projectSql) {}

    void SetUp() override
    {
        VxAcEntInitClasses();
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
        m_project = std::make_unique<vxtest::TestProject>(m_name, m_projectSql);
        ASSERT_NE(nullptr, m_project->Get());
        ASSERT_EQ(1, VxKernelInitHostOps());
        RegisterOps();
        AcEdEntitySelection::setCurrentView(std::nullopt);
        m_working = std::make_unique<vxtest::WorkingDatabaseScope>(&db);
    }
    void TearDown() override
    {
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        DeleteDecorateLogic();
        m_working.reset();
        AcEdEntitySelection::setCurrentView(std::nullopt);
        ReleaseOps();
        VxKernelReleaseHostOps();
        m_project.reset();
    }

    // The operations a fixture needs beside the host operations: registered
    // after them, released after the working drawing has gone.
    virtual void RegisterOps() {}
    virtual void ReleaseOps() {}

    CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }
    AcDbObjectId Append(AcDbEntity* ent) { return vxtest::Append(db, ent); }
    CProjectDatabase* Project() const { return m_project ? m_project->Get() : nullptr; }

    AcDbDatabase db;

private:
    std::string m_name;
    const wchar_t* m_projectSql;
    std::unique_ptr<vxtest::TestProject> m_project;         // current for the test
    std::unique_ptr<vxtest::WorkingDatabaseScope> m_working; // db while the test runs
};

} // namespace logictest
