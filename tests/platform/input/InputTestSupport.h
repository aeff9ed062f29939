// Shared fixture of the input tests: a fresh input service, logs and
// document manager for each test, and a working drawing with a few entities.
#pragma once

#include "acad/AcApDocManager.h"
#include "acad/AcEdCommandLine.h"
#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Starts each test from a clean state: SetUp resets the shared input service, logs, document
// manager and current view, then makes a new database the working one, and TearDown checks that no
// entity is still open. Tests queue answers with script() before they prompt, then read the
// outcome through input() and commandLine().
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdInputService::instance().reset();
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
        acDocManagerPtr()->reset();
        AcEdEntitySelection::setCurrentView(std::nullopt);
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    void TearDown() override
    {
        EXPECT_EQ(acdbOpenObjectCount(), 0) << "an entity was left open";
        // The working pointer is cleared before db is destroyed, so the host services do not keep
        // the address of a freed database.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        AcEdInputService::instance().reset();
    }

    AcEdInputService& input() { return AcEdInputService::instance(); }
    void script(const wchar_t* text)
    {
        CString error;
        // A failed ASSERT leaves only this helper, so the calling test runs on without its
        // answers.
        ASSERT_TRUE(input().pushScript(text, error)) << error.ToUtf8();
    }
    std::string commandLine() const { return AcEdCommandLineLog::instance().textAsCString().ToUtf8(); }
    std::string uiLog() const { return CString(AcEdInputService::instance().uiLog()).ToUtf8(); }

    std::unique_ptr<AcDbDatabase> db;
};
