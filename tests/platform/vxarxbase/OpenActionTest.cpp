// CVxAcDbOpenAction holds at most one open object and closes it on every
// path; a failed open prints nothing on the command line and reports with
// the caller's place to the diagnostic log. The suite's print functions.
#include "vxarxbase/CVxAcDbOpenAction.h"
#include "vxarxbase/VxPrint.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"

#include <gtest/gtest.h>

namespace {

class OpenActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
        a = AddLine();
        b = AddLine();
    }
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()); }
    AcDbObjectId AddLine()
    {
        AcDbObjectId id;
        auto* line = new AcDbLine();
        EXPECT_EQ(Acad::eOk, db.appendToModelSpace(line, id));
        line->close();
        return id;
    }
    AcDbDatabase db;
    AcDbObjectId a, b;
};

TEST_F(OpenActionTest, HoldsOneObjectAndClosesItOnEveryPath)
{
    AcDbObject* obj = nullptr;
    {
        CVxAcDbOpenAction action;
        action.CloseAction(); // nothing held: nothing happens
        ASSERT_EQ(Acad::eOk, action.OpenObject(obj, a, AcDb::kForWrite, false, L".\\DePubFun", 10));
        EXPECT_EQ(obj, action.GetObject());
        EXPECT_EQ(1, acdbOpenObjectCount());
        // A second open closes the first: a's write open is gone.
        ASSERT_EQ(Acad::eOk, action.OpenObject(obj, b, AcDb::kForRead, false, L".\\DePubFun", 11));
        EXPECT_EQ(b, obj->objectId());
        EXPECT_EQ(1, acdbOpenObjectCount());
        AcDbObject* again = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(again, a, AcDb::kForWrite));
        again->close();
    } // the destructor closes b
    EXPECT_EQ(0, acdbOpenObjectCount());

    // A failed open after a good one leaves the action empty and the
    // caller's pointer untouched.
    CVxAcDbOpenAction action;
    ASSERT_EQ(Acad::eOk, action.OpenObject(obj, a, AcDb::kForRead, false, L".\\DePubFun", 12));
    AcDbObject* untouched = obj;
    EXPECT_EQ(Acad::eNullObjectId,
              action.OpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead, false, L".\\DePubFun", 13));
    EXPECT_EQ(untouched, obj);
    EXPECT_EQ(nullptr, action.GetObject());
    EXPECT_EQ(0, acdbOpenObjectCount());
}

TEST_F(OpenActionTest, FailedOpenPrintsNothingAndReportsThePlaceToTheDiagnosticLog)
{
    {
        AcDbObject* erasing = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(erasing, b, AcDb::kForWrite));
        erasing->erase();
        erasing->close();
    }
    AcDbObject* reader = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(reader, a, AcDb::kForRead));
    struct Case {
        AcDbObjectId id;
        AcDb::OpenMode mode;
        Acad::ErrorStatus want;
        const wchar_t* status;
    };
    const Case cases[] = {
        {a, AcDb::kForWrite, Acad::eWasOpenedForRead, L"eWasOpenedForRead"},
        {b, AcDb::kForRead, Acad::eWasErased, L"eWasErased"},
        {AcDbObjectId(&db, 999), AcDb::kForRead, Acad::eUnknownHandle, L"eUnknownHandle"},
    };
    for (const auto& c : cases) {
        AcEdDiagnosticLog::instance().clear();
        CVxAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        EXPECT_EQ(c.want, action.OpenObject(obj, c.id, c.mode, false, L".\\DecorateLogic", 321));
        const std::wstring report = AcEdDiagnosticLog::instance().text();
        EXPECT_NE(std::wstring::npos, report.find(L"<file:.\\DecorateLogic>,<Line:321>")) << report;
        EXPECT_NE(std::wstring::npos, report.find(c.status)) << report;
        EXPECT_NE(std::wstring::npos, report.find(std::to_wstring(c.id.asOldId()))) << report;
    }
    reader->close();
    EXPECT_TRUE(AcEdCommandLineLog::instance().text().empty()) << "failed opens print nothing";

    // Erased objects open through the action when asked.
    CVxAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    EXPECT_EQ(Acad::eOk, action.OpenObject(obj, b, AcDb::kForRead, true, L".\\DecorateLogic", 1));
}

TEST(VxPrint, StampsAndPlacedMessagesGoToTheCommandLine)
{
    AcEdCommandLineLog::instance().clear();
    VxAcutPrintfErrMsg(L"\n FILE:%s LINE:%d", L".\\DecorateLogic", 77);
    VxFun::oth::VxAcutPrintf(L"房间不存在", L".\\DecorateLogic", 78);
    EXPECT_EQ(L"\n FILE:.\\DecorateLogic LINE:77\n 房间不存在,<file:.\\DecorateLogic>,<Line:78>",
              AcEdCommandLineLog::instance().text());
    AcEdCommandLineLog::instance().clear();
}

} // namespace
