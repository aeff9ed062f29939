// The open rules: many readers or one writer, upgradeOpen refused on demand,
// erased objects only when asked, class-checked opens (46), and the open
// count back at zero.
#include "AcDbTestSupport.h"

#include "acdb/AcDbArc.h"

#include <functional>

namespace {

using namespace acdbtest;

// TearDown runs before the fixture's members are destroyed, so the opens are counted while db and
// its objects still exist.
class OpenProtocolTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was never closed"; }
    AcDbDatabase db;
};

TEST_F(OpenProtocolTest, ReadersAndWriterExcludeEachOtherInEveryOrder)
{
    // All the cases share this one line. Each must therefore give back every open it got, or the
    // next one would start with a reader or writer it does not list.
    const AcDbObjectId id = AddLine(db);
    EXPECT_EQ(0, acdbOpenObjectCount());

    // held: modes already open; asked: the new open; want: its status.
    struct Case {
        std::vector<AcDb::OpenMode> held;
        AcDb::OpenMode asked;
        Acad::ErrorStatus want;
    };
    const Case cases[] = {
        {{}, AcDb::kForRead, Acad::eOk},
        {{}, AcDb::kForWrite, Acad::eOk},
        {{AcDb::kForRead}, AcDb::kForRead, Acad::eOk}, // nested reads are allowed
        {{AcDb::kForRead, AcDb::kForRead}, AcDb::kForRead, Acad::eOk},
        {{AcDb::kForRead}, AcDb::kForWrite, Acad::eWasOpenedForRead},
        {{AcDb::kForWrite}, AcDb::kForRead, Acad::eWasOpenedForWrite},
        {{AcDb::kForWrite}, AcDb::kForWrite, Acad::eWasOpenedForWrite},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<AcDbObject*> open;
        for (AcDb::OpenMode m : cases[i].held) {
            AcDbObject* o = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, m));
            open.push_back(o);
        }
        AcDbObject* asked = nullptr;
        // The pointer starts as null, so it can show that a refused open did not set it. It cannot
        // show whether the open would have cleared an older value.
        EXPECT_EQ(cases[i].want, acdbOpenObject(asked, id, cases[i].asked)) << "case " << i;
        if (cases[i].want == Acad::eOk)
            open.push_back(asked);
        else
            EXPECT_EQ(nullptr, asked) << "case " << i << ": a refused open hands out nothing";
        // Opens are counted one by one, even on the same object. The case with two readers held
        // and a third granted gives 3; a reader held and a writer refused gives 1.
        EXPECT_EQ(static_cast<int>(open.size()), acdbOpenObjectCount()) << "case " << i;
        // Nested opens need one close each. They are closed in the order they were made, so the
        // last one opened does not have to go first.
        for (AcDbObject* o : open)
            EXPECT_EQ(Acad::eOk, o->close());
        EXPECT_EQ(0, acdbOpenObjectCount()) << "case " << i;
    }
}

TEST_F(OpenProtocolTest, WritesNeedAWriteOpen)
{
    const AcDbObjectId id = AddLine(db);
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, id, AcDb::kForRead));
    // The rules answer in two ways: the setter throws, while erase() reports the refusal through
    // its status. Code that calls erase() has to look at the result to notice it.
    EXPECT_THROW(line->setStartPoint(AcGePoint3d(1, 1, 0)), AcDbOpenStateError);
    EXPECT_EQ(Acad::eNotOpenForWrite, line->erase());
    // This ends the open, not the object, which stays with its database. The pointer used below
    // therefore still leads to an existing object, and it is the open state that turns the calls
    // down.
    line->close();
    EXPECT_EQ(Acad::eInvalidOpenState, line->close()) << "a second close is refused, the count stays right";
    EXPECT_THROW(line->startPoint(), AcDbOpenStateError) << "a closed object cannot be read";
}

TEST_F(OpenProtocolTest, UpgradeOpenFailsOnDemandAndThenWritesNothing)
{
    const AcDbObjectId a = AddLine(db, 0), b = AddLine(db, 100);

    // arrange runs before the line is opened, and extraReaders counts the opens for read on top of
    // the one that will be upgraded.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int extraReaders;
        Acad::ErrorStatus want;
    };
    // The order of the cases matters, as they share db and its refusals. The fourth refuses
    // upgrades of a, the fifth lifts that and refuses b instead, and the refusal of b is still in
    // force for the checks after the loop.
    const Case cases[] = {
        {"plain upgrade", [] {}, 0, Acad::eOk},
        {"another reader holds it", [] {}, 1, Acad::eWasOpenedForRead},
        {"next upgrade refused", [&] { db.refuseNextUpgradeOpens(1); }, 0, Acad::eUpgradeRefused},
        {"object refused", [&] { db.setUpgradeOpenRefused(a, true); }, 0, Acad::eUpgradeRefused},
        {"refusal of another object", [&] { db.setUpgradeOpenRefused(a, false); db.setUpgradeOpenRefused(b, true); },
         0, Acad::eOk},
    };
    for (const auto& c : cases) {
        c.arrange();
        AcDbLine* line = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(line, a, AcDb::kForRead));
        std::vector<AcDbObject*> others;
        for (int k = 0; k < c.extraReaders; ++k) {
            AcDbObject* o = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(o, a, AcDb::kForRead));
            others.push_back(o);
        }
        const Acad::ErrorStatus es = line->upgradeOpen();
        EXPECT_EQ(c.want, es) << c.what;
        // The status and the object's state have to agree: after a refusal the line must not be
        // writable, and after eOk it must be.
        EXPECT_EQ(es == Acad::eOk, line->isWriteEnabled()) << c.what;
        if (!line->isWriteEnabled()) {
            EXPECT_THROW(line->setEndPoint(AcGePoint3d(5, 5, 0)), AcDbOpenStateError) << c.what;
        }
        // An upgrade changes an open that exists and adds none, and a refused one leaves the read
        // open in place. With one extra reader the count is 2 either way, and a single close()
        // ends the line's own open.
        EXPECT_EQ(1 + c.extraReaders, acdbOpenObjectCount()) << c.what;
        line->close();
        for (AcDbObject* o : others)
            o->close();
        EXPECT_EQ(0, acdbOpenObjectCount()) << c.what;
    }
    // The one-shot refusal was used up; the per-object one stays until lifted.
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, b, AcDb::kForRead));
    EXPECT_EQ(Acad::eUpgradeRefused, o->upgradeOpen());
    o->close();
    db.setUpgradeOpenRefused(b, false);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, b, AcDb::kForRead));
    EXPECT_EQ(Acad::eOk, o->upgradeOpen());
    // Going back to read keeps the object open, so the close() below is still needed.
    EXPECT_EQ(Acad::eOk, o->downgradeOpen());
    EXPECT_FALSE(o->isWriteEnabled());
    o->close();
}

TEST_F(OpenProtocolTest, ErasedObjectsOpenOnlyWhenAskedAndCanBeUnerased)
{
    const AcDbObjectId id = AddLine(db);
    Erase(id);
    EXPECT_TRUE(id.isValid()) << "an erased object is still known to its database";
    EXPECT_TRUE(id.isErased());
    AcDbObject* o = nullptr;
    EXPECT_EQ(Acad::eWasErased, acdbOpenObject(o, id, AcDb::kForRead));
    // Asking for write gives the same status as asking for read, and so does the entity variant
    // below: the erased state is reported whichever way the object is asked for.
    EXPECT_EQ(Acad::eWasErased, acdbOpenObject(o, id, AcDb::kForWrite));
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(Acad::eWasErased, acdbOpenAcDbEntity(ent, id, AcDb::kForRead));
    EXPECT_EQ(nullptr, o);
    // The last argument asks for erased objects as well. Without it, the open gives eWasErased, as
    // above.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead, true));
    EXPECT_TRUE(o->isErased());
    o->close();

    Erase(id, false);
    EXPECT_FALSE(id.isErased());
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    o->close();
}

TEST_F(OpenProtocolTest, ClassCheckedOpenGives46AndLeavesNothingOpen)
{
    const AcDbObjectId lineId = AddLine(db);
    for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
        // An address that is neither null nor a real object. If the refused open cleared the
        // pointer or set it, the comparison below would show it; a null start value would hide the
        // clearing. It is compared but never followed.
        AcDbArc* const sentinel = reinterpret_cast<AcDbArc*>(0x1);
        AcDbArc* arc = sentinel;
        EXPECT_EQ(Acad::eWrongObjectType, acdbOpenObject(arc, lineId, mode));
        // Checks the number behind the name too, so renumbering the status values would fail here.
        // As this is the second try in the same mode, it also shows that the first left nothing
        // that changes the answer.
        EXPECT_EQ(46, static_cast<int>(acdbOpenObject(arc, lineId, mode)));
        EXPECT_EQ(sentinel, arc) << "the out pointer is left unchanged";
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
    // A base class passes.
    AcDbCurve* curve = nullptr;
    // The check accepts the class asked for and classes derived from it, so a line opens as a
    // curve. The object keeps its own class, as the two isKindOf checks show.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(curve, lineId, AcDb::kForRead));
    EXPECT_TRUE(curve->isKindOf(AcDbLine::desc()));
    EXPECT_FALSE(curve->isKindOf(AcDbArc::desc()));
    curve->close();
}

TEST_F(OpenProtocolTest, OpensOfBadIdsFailWithTheirOwnStatus)
{
    const AcDbObjectId id = AddLine(db);
    AcDbObjectId stale;
    {
        AcDbDatabase other;
        stale = AddLine(other);
        AcDbObject* o = nullptr;
        // Asking a database for an id of another one is refused, even though the object exists and
        // its database is alive. The free function below takes no database and finds the object
        // through the id itself.
        EXPECT_EQ(Acad::eWrongDatabase, db.openObject(o, stale, AcDb::kForRead));
        // Opened while its database lives, so that the database is the one
        // last found live when it goes.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, stale, AcDb::kForRead));
        o->close();
        EXPECT_TRUE(stale.isValid());
    }
    struct Case {
        AcDbObjectId id;
        Acad::ErrorStatus want;
    };
    // The second id has a live database but a handle never given out, since the line is the only
    // object in it. The third still refers to a destroyed database, so neither the open nor
    // isValid() may reach through it.
    const Case cases[] = {
        {AcDbObjectId::kNull, Acad::eNullObjectId},
        {AcDbObjectId(&db, id.asOldId() + 100), Acad::eUnknownHandle},
        {stale, Acad::eUnknownHandle}, // its database is gone
    };
    for (const auto& c : cases) {
        AcDbObject* o = nullptr;
        EXPECT_EQ(c.want, acdbOpenObject(o, c.id, AcDb::kForRead)) << acadErrorStatusText(c.want);
        EXPECT_FALSE(c.id.isValid());
    }
}

TEST_F(OpenProtocolTest, NewObjectsAreNotCountedAndAppendLeavesTheEntityOpenForWrite)
{
    // An object in no database starts out writable. Its close() succeeds but is not part of the
    // count, and the object ends with its scope.
    AcDbLine stackLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(stackLine.isWriteEnabled());
    EXPECT_EQ(Acad::eOk, stackLine.setEndPoint(AcGePoint3d(2, 0, 0)));
    EXPECT_EQ(Acad::eOk, stackLine.close());
    EXPECT_EQ(0, acdbOpenObjectCount());

    auto* line = new AcDbLine();
    AcDbObjectId id;
    // From here the database holds the line, and the append itself counts as an open for write.
    // The close() at the end belongs to it; without that, TearDown would find one open.
    ASSERT_EQ(Acad::eOk, db.appendToModelSpace(line, id));
    EXPECT_EQ(1, acdbOpenObjectCount());
    EXPECT_EQ((AcDbObjectIdArray{id}), db.openObjectIds());
    // An entity can be appended once only. The refusal leaves the open from the first append as it
    // is, so one close() is still enough.
    EXPECT_EQ(Acad::eAlreadyInDb, db.appendToModelSpace(line, id));
    line->close();
}

} // namespace
