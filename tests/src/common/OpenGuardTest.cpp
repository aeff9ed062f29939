// The typed open guard and the class test by id.
#include "CommonTestSupport.h"

#include "common/IsEntOfClass.h"
#include "common/TVxAcDbOpenAcTion.h"

namespace {

constexpr const wchar_t* kUnit = L".\\GuardTest";

using OpenGuard = DrawingTest;

TEST_F(OpenGuard, DerivedClassPassesAndTheGuardClosesOnExit)
{
    const AcDbObjectId de = AddWallDe();
    {
        TVxAcDbOpenAcTion<CVxAcOneLineEnt> guard;
        CVxAcOneLineEnt* line = nullptr;
        ASSERT_EQ(guard.Open(line, de, AcDb::kForWrite, false, kUnit, __LINE__), Acad::eOk);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->objectId(), de);
        EXPECT_TRUE(line->isWriteEnabled());
        EXPECT_EQ(acdbOpenObjectCount(), 1);
    }
    EXPECT_EQ(acdbOpenObjectCount(), 0);
}

// Each failure leaves out as it was, holds nothing and prints nothing on the
// command line; the open failures are reported, with the caller's place, in
// the diagnostic log.
TEST_F(OpenGuard, FailuresLeaveOutUnchangedAndNothingOpen)
{
    const AcDbObjectId wall = AddWall();
    const AcDbObjectId erased = AddWall();
    Erase(erased);
    AcDbObject* heldForWrite = nullptr;
    const AcDbObjectId busy = AddWall();
    ASSERT_EQ(acdbOpenObject(heldForWrite, busy, AcDb::kForWrite), Acad::eOk);

    CVxAcFloor sentinel;
    const struct {
        const char* what;
        AcDbObjectId id;
        Acad::ErrorStatus status;
    } cases[] = {
        {"another class", wall, Acad::eWrongObjectType},
        {"null id", AcDbObjectId(), Acad::eNullObjectId},
        {"erased", erased, Acad::eWasErased},
        {"open for write elsewhere", busy, Acad::eWasOpenedForWrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TVxAcDbOpenAcTion<CVxAcFloor> guard;
        CVxAcFloor* out = &sentinel;
        EXPECT_EQ(guard.Open(out, c.id, AcDb::kForRead, false, kUnit, 4242), c.status);
        EXPECT_EQ(out, &sentinel);
        EXPECT_EQ(acdbOpenObjectCount(), 1); // only the test's own hold
    }
    heldForWrite->close();
    EXPECT_TRUE(CommandLine().empty());
    EXPECT_NE(AcEdDiagnosticLog::instance().text().find(L".\\GuardTest"), std::wstring::npos);
    EXPECT_NE(AcEdDiagnosticLog::instance().text().find(L"4242"), std::wstring::npos);
}

TEST_F(OpenGuard, ReopenClosesTheFirstObjectAndCloseIsIdempotent)
{
    const AcDbObjectId a = AddWall(), b = AddWall();
    TVxAcDbOpenAcTion<CVxAcWall> guard;
    guard.Close(); // holds nothing: no effect
    EXPECT_EQ(acdbOpenObjectCount(), 0);

    CVxAcWall* w = nullptr;
    ASSERT_EQ(guard.Open(w, a, AcDb::kForWrite, false, kUnit, __LINE__), Acad::eOk);
    ASSERT_EQ(guard.Open(w, b, AcDb::kForWrite, false, kUnit, __LINE__), Acad::eOk);
    EXPECT_EQ(w->objectId(), b);
    EXPECT_EQ(acdbOpenObjectCount(), 1);
    // a was closed: it opens for write again.
    AcDbObject* again = nullptr;
    ASSERT_EQ(acdbOpenObject(again, a, AcDb::kForWrite), Acad::eOk);
    again->close();

    // A failed reopen still released the object held before.
    CVxAcWall* keep = w;
    EXPECT_EQ(guard.Open(w, AcDbObjectId(), AcDb::kForRead, false, kUnit, __LINE__), Acad::eNullObjectId);
    EXPECT_EQ(w, keep);
    EXPECT_EQ(acdbOpenObjectCount(), 0);

    guard.Close();
    guard.Close();
    EXPECT_EQ(acdbOpenObjectCount(), 0);
}

TEST_F(OpenGuard, HostPolylineThroughTheGuard)
{
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    const AcDbObjectId poly = Add(pl);
    const AcDbObjectId wall = AddWall();
    TVxAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* out = nullptr;
    EXPECT_EQ(guard.Open(out, poly, AcDb::kForRead, false, kUnit, __LINE__), Acad::eOk);
    EXPECT_EQ(guard.Open(out, wall, AcDb::kForRead, false, kUnit, __LINE__), Acad::eWrongObjectType);
    EXPECT_EQ(out->objectId(), poly); // unchanged by the refused open
}

TEST_F(OpenGuard, IsEntOfClassAreaEnt)
{
    const AcDbObjectId room = Add(new CVxAcRoom()), floor = Add(new CVxAcFloor()),
                       ceiling = Add(new CVxAcCeiling()), roof = Add(new CVxAcRoof());
    const AcDbObjectId erasedRoom = Add(new CVxAcRoom());
    Erase(erasedRoom);
    const AcDbObjectId wallDe = AddWallDe();
    const AcDbObjectId missing(&db, 999999);

    const struct {
        const char* what;
        AcDbObjectId id;
        int expected;
    } cases[] = {
        {"room", room, 1},           {"floor", floor, 1},        {"ceiling", ceiling, 1}, {"roof", roof, 1},
        {"null", AcDbObjectId(), 0}, {"erased", erasedRoom, 0},  {"line finish", wallDe, 0},
        {"no such object", missing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsEntOfClass(c.id, static_cast<CVxAcAreaEnt*>(nullptr)), c.expected);
    }
    // A derived class passes a base test, and the base fails a derived test.
    EXPECT_EQ(IsEntOfClass<CVxAcOneLineEnt>(wallDe), 1);
    EXPECT_EQ(IsEntOfClass<CVxAcRoom>(floor), 0);
    EXPECT_TRUE(CommandLine().empty());
}

TEST_F(OpenGuard, IsEntOfClassWhileTheEntityIsWritten)
{
    const AcDbObjectId room = Add(new CVxAcRoom());
    AcDbObject* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, room, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(IsEntOfClass<CVxAcRoom>(room), 0); // cannot be opened: 0, not a crash
    held->close();
    // A reader may share the entity with another reader.
    ASSERT_EQ(acdbOpenObject(held, room, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(IsEntOfClass<CVxAcRoom>(room), 1);
    EXPECT_EQ(acdbOpenObjectCount(), 1);
    held->close();
}

// A class whose descriptor cannot be had: the class test throws after the
// entity was opened.
struct CThrowingClass : AcDbObject {
    static AcRxClass* desc() { throw std::runtime_error("no descriptor"); }
};

TEST_F(OpenGuard, ExceptionsAfterTheOpenStillClose)
{
    const AcDbObjectId room = Add(new CVxAcRoom());
    EXPECT_EQ(IsEntOfClass<CThrowingClass>(room), 0);
    EXPECT_EQ(CommandLine(), L"24/9/2007 15:17");
    EXPECT_EQ(acdbOpenObjectCount(), 0);

    CThrowingClass* out = nullptr;
    {
        TVxAcDbOpenAcTion<CThrowingClass> guard;
        EXPECT_THROW(guard.Open(out, room, AcDb::kForWrite, false, kUnit, __LINE__), std::runtime_error);
    }
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(acdbOpenObjectCount(), 0);
}

} // namespace
