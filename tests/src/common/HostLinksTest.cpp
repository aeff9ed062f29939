// The wall model's host links and the kernel's column relation, stored as
// slot records on the entities.
#include "common/DeConstants.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/CSlotRecord.h"
#include "qvlogikernel/PoleReDe.h"

#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

namespace {

// A database of plain lines standing in for finishes and hosts.
class HostLinks : public ::testing::Test {
protected:
    // Every line has the same geometry, so the tests tell finishes, hosts and columns apart by id
    // alone.
    AcDbObjectId Add()
    {
        return vxtest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    }
    static void Erase(const AcDbObjectId& id) { vxtest::Erase(id); }
    // Returns the record by value, so it can be inspected after the object is closed. Pass an id
    // that opens for read: EXPECT_EQ notes a failure but does not stop before the close.
    CSlotRecord Record(const AcDbObjectId& id, const CString& name)
    {
        AcDbObject* o = nullptr;
        CSlotRecord rec(name);
        EXPECT_EQ(acdbOpenObject(o, id, AcDb::kForRead), Acad::eOk);
        rec.readFrom(o);
        o->close();
        return rec;
    }
    // Runs after each test, so an object left open by the test body or by a function it called
    // fails that test.
    void TearDown() override { EXPECT_EQ(acdbOpenObjectCount(), 0); }

    AcDbDatabase db;
};

TEST_F(HostLinks, WallDeHostIsSlotZeroAndKeepsTheRoomSlot)
{
    const AcDbObjectId finish = Add(), wall = Add(), room = Add(), wall2 = Add();
    AcDbObjectId host;
    EXPECT_EQ(CWallReDe::GetZxIdFromWallDe(finish, host), 0);
    EXPECT_TRUE(host.isNull());

    // The room service wrote slot 1 first.
    {
        // Slot 1 is written straight into the record that the host link also uses, so the calls
        // below must change slot 0 and carry slot 1 over. The finish is closed first because they
        // have to open it for write.
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenObject(o, finish, AcDb::kForWrite), Acad::eOk);
        CSlotRecord rec(DeConst::kWallDeOfRelation);
        rec.setId(1, room);
        rec.writeTo(o);
        o->close();
    }
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall2), 1);
    EXPECT_EQ(CWallReDe::GetZxIdFromWallDe(finish, host), 1);
    EXPECT_EQ(host, wall2);
    const CSlotRecord rec = Record(finish, DeConst::kWallDeOfRelation);
    // A list of exactly one handle shows that the second set replaced wall; appending would have
    // left two.
    EXPECT_EQ(rec.handles(0), std::vector<AcDbHandle>{wall2.handle()});
    EXPECT_EQ(rec.id(1, &db), room);

    // The insulation link is a record of its own.
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(finish, host), 0);
    ASSERT_EQ(CWallReDe::SetZxIdFromBwc(finish, wall), 1);
    EXPECT_EQ(CWallReDe::GetZxIdFromBwc(finish, host), 1);
    EXPECT_EQ(host, wall);
}

TEST_F(HostLinks, RefusedSetsAndDeadHosts)
{
    const AcDbObjectId finish = Add(), wall = Add(), gone = Add();
    AcDbDatabase other;
    AcDbObjectId foreign;
    {
        auto* l = new AcDbLine();
        ASSERT_EQ(other.appendToModelSpace(l, foreign), Acad::eOk);
        // Closed here so that the refusal below comes from the host's database, not from an object
        // still open.
        l->close();
    }
    Erase(gone);
    EXPECT_EQ(CWallReDe::SetZxIdFromWallDe(finish, foreign), 0);
    EXPECT_EQ(CWallReDe::SetZxIdFromWallDe(finish, gone), 0);
    EXPECT_EQ(CWallReDe::SetZxIdFromWallDe(AcDbObjectId(), wall), 0);

    // A finish held open for read by its caller cannot be written.
    AcDbObject* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, finish, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall), 0);
    // With the reader gone, the same call on the same pair succeeds next.
    held->close();

    // A host erased after the link was made is no host.
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall), 1);
    Erase(wall);
    AcDbObjectId host;
    EXPECT_EQ(CWallReDe::GetZxIdFromWallDe(finish, host), 0);
    // A null host removes the link.
    const AcDbObjectId wall3 = Add();
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall3), 1);
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, AcDbObjectId()), 1);
    EXPECT_EQ(CWallReDe::GetZxIdFromWallDe(finish, host), 0);
}

TEST_F(HostLinks, WallDeRecordSurvivesSaveAndLoad)
{
    const AcDbObjectId finish = Add(), wall = Add();
    ASSERT_EQ(CWallReDe::SetZxIdFromWallDe(finish, wall), 1);
    CString error;
    std::unique_ptr<AcDbDatabase> back =
        AcDbDrawingFile::readFromText(AcDbDrawingFile::writeToText(db), L"round trip", error);
    ASSERT_TRUE(back) << error.ToUtf8();
    // The loaded copy is addressed by the same id number in the new database, so this relies on
    // the round trip keeping the numbers.
    const AcDbObjectId finish2(back.get(), finish.asOldId());
    AcDbObjectId host;
    ASSERT_EQ(CWallReDe::GetZxIdFromWallDe(finish2, host), 1);
    // The host must resolve inside the loaded database, not to the wall in db.
    EXPECT_EQ(host, AcDbObjectId(back.get(), wall.asOldId()));
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, finish2, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(o->hasNamedRecord(DeConst::kWallDeOfRelation));
    o->close();
}

TEST_F(HostLinks, ColumnListsItsFinishesAndAFinishHasOneColumn)
{
    const AcDbObjectId colA = Add(), colB = Add(), f1 = Add(), f2 = Add(), f3 = Add();
    AcDbObjectId col;
    EXPECT_EQ(PoleReDe::GetPoleFromPoleDe(f1, col), 0);
    // The repeated f1 and the null id are skipped without failing the call. That leaves f1, f2;
    // the next call repeats f2 and adds only f3, giving f1, f2, f3 in order of first adding.
    ASSERT_EQ(PoleReDe::AddDeToPole(colA, {f1, f2, f1, AcDbObjectId()}), 1);
    ASSERT_EQ(PoleReDe::AddDeToPole(colA, {f2, f3}), 1);
    AcArray<AcDbObjectId> des;
    ASSERT_EQ(PoleReDe::GetDesOfPole(colA, des), 1);
    EXPECT_EQ(des, (AcArray<AcDbObjectId>{f1, f2, f3}));
    EXPECT_EQ(PoleReDe::GetPoleFromPoleDe(f2, col), 1);
    EXPECT_EQ(col, colA);

    // Handing f2 to column B takes it off column A.
    ASSERT_EQ(PoleReDe::AddDeToPole(colB, {f2}), 1);
    EXPECT_EQ(PoleReDe::GetPoleFromPoleDe(f2, col), 1);
    EXPECT_EQ(col, colB);
    // des still holds three ids here, so the match with f1, f3 also shows that the list is
    // refilled, not extended.
    PoleReDe::GetDesOfPole(colA, des);
    EXPECT_EQ(des, (AcArray<AcDbObjectId>{f1, f3}));

    // Erased finishes are not listed; an erased column is nobody's column.
    Erase(f3);
    PoleReDe::GetDesOfPole(colA, des);
    EXPECT_EQ(des, (AcArray<AcDbObjectId>{f1}));
    Erase(colA);
    // f1 itself is still alive; the answer is 0 because its column is erased, and an erased column
    // takes no new finishes either.
    EXPECT_EQ(PoleReDe::GetPoleFromPoleDe(f1, col), 0);
    EXPECT_EQ(PoleReDe::AddDeToPole(colA, {f1}), 0);
}

} // namespace
