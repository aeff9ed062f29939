// Relation records of numbered handle slots: round trip through an entity
// and a drawing file, and malformed records read as absent.
#include "qvlogikernel/CSlotRecord.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

namespace {

AcDbObjectId AddLine(AcDbDatabase& db)
{
    return vxtest::Append(db, new AcDbLine());
}

// GoogleTest builds a new fixture for each test, so the drawing starts empty every time. The open
// count checked afterwards catches an object that a test, or the code it calls, opened and did not
// close.
class CSlotRecordTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()); }

    // Writes the items as the record "R" of a fresh entity and reads it.
    bool ReadItems(const AcDbTypedValueList& items, CSlotRecord& rec)
    {
        // A new entity per call keeps the record of one malformed case from being seen by the
        // next. The checks here are EXPECT because ASSERT can only be used in a function that
        // returns void.
        const AcDbObjectId id = AddLine(db);
        AcDbObject* o = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, o->setNamedRecord(L"R", items));
        const bool ok = rec.readFrom(o);
        o->close();
        return ok;
    }
    AcDbDatabase db;
};

TEST_F(CSlotRecordTest, SlotsSurviveTheEntityAndASaveAndLoad)
{
    const AcDbObjectId room = AddLine(db), wall = AddLine(db), slab = AddLine(db), finish = AddLine(db);
    CSlotRecord rec(L"WallDeOfRelation");
    rec.setId(0, wall);
    // The null sits in the list on purpose: dropping it on save would shorten the list to two and
    // shift the positions callers rely on.
    rec.setIds(2, AcArray<AcDbObjectId>{room, slab, AcDbObjectId::kNull});
    rec.setHandles(1, {});
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, finish, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, rec.writeTo(o));
    o->close();

    CString error;
    auto loaded = AcDbDrawingFile::readFromText(AcDbDrawingFile::writeToText(db), L"memory", error);
    ASSERT_TRUE(loaded) << error;
    CSlotRecord back(L"WallDeOfRelation");
    // The loaded drawing is a separate database, so the finish is looked up there by its old id
    // number, not through the id that belongs to db.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, AcDbObjectId(loaded.get(), finish.asOldId()), AcDb::kForRead));
    ASSERT_TRUE(back.readFrom(o));
    o->close();

    EXPECT_EQ(wall.handle(), back.id(0, loaded.get()).handle());
    // The slot gives back the same handle, but bound to the database passed in, so one record can
    // be resolved against the loaded drawing.
    EXPECT_EQ(loaded.get(), back.id(0, loaded.get()).database());
    EXPECT_TRUE(back.id(0, loaded.get()).isValid());
    const AcArray<AcDbObjectId> ids = back.ids(2, loaded.get());
    ASSERT_EQ(3, ids.length());
    EXPECT_EQ(room.asOldId(), ids[0].asOldId());
    EXPECT_EQ(slab.asOldId(), ids[1].asOldId());
    EXPECT_TRUE(ids[2].isNull()) << "a null entry stays null";
    // Slot 1 was stored with no handles and slot 3 was never set; hasSlot is what tells the two
    // apart.
    EXPECT_TRUE(back.hasSlot(1));
    EXPECT_TRUE(back.ids(1, loaded.get()).isEmpty());
    EXPECT_FALSE(back.hasSlot(3));
    EXPECT_TRUE(back.id(3, loaded.get()).isNull());
}

TEST_F(CSlotRecordTest, MalformedRecordsReadAsAbsent)
{
    using V = AcDbTypedValue;
    const AcDbHandle h(1);
    struct Case {
        const char* what;
        AcDbTypedValueList items;
    };
    // A well-formed group is an int16 slot, an int32 count and then that many handles, such as 0,
    // 1, h. Each case breaks one part of this; in the last one the second h stands where the next
    // slot number should be.
    const Case cases[] = {
        {"count missing", {V::int16(0)}},
        {"slot not int16", {V::int32(0), V::int32(1), V::handle(h)}},
        {"count not int32", {V::int16(0), V::int16(1), V::handle(h)}},
        {"count past the end", {V::int16(0), V::int32(2), V::handle(h)}},
        {"negative count", {V::int16(0), V::int32(-1)}},
        {"item not a handle", {V::int16(0), V::int32(1), V::text(L"1")}},
        {"trailing item", {V::int16(0), V::int32(1), V::handle(h), V::handle(h)}},
    };
    for (const auto& c : cases) {
        CSlotRecord rec(L"R");
        rec.setId(5, AcDbObjectId(&db, 1)); // stale content must go
        EXPECT_FALSE(ReadItems(c.items, rec)) << c.what;
        EXPECT_TRUE(rec.isEmpty()) << c.what;
    }
    CSlotRecord rec(L"R");
    EXPECT_TRUE(ReadItems({}, rec)) << "an empty record is well formed";
    EXPECT_FALSE(rec.readFrom(nullptr));

    // A record that does not exist reads as false, unlike the empty record above, which reads as
    // true.
    CSlotRecord other(L"NotThere");
    const AcDbObjectId id = AddLine(db);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    EXPECT_FALSE(other.readFrom(o));
    o->close();
}

TEST_F(CSlotRecordTest, ASlotNumberBeyond16BitsIsRefusedNotWrapped)
{
    const AcDbObjectId id = AddLine(db);
    CSlotRecord rec(L"R");
    // The slot is stored as an int16, whose largest value is 32767; a plain cast would turn 40000
    // into -25536.
    rec.setId(40000, id);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    EXPECT_EQ(Acad::eOutOfRange, rec.writeTo(o));
    // The refusal must leave nothing behind, not even a partly written record.
    EXPECT_FALSE(o->hasNamedRecord(L"R"));
    EXPECT_EQ(Acad::eNullObjectPointer, rec.writeTo(nullptr));
    o->close();
}

} // namespace
