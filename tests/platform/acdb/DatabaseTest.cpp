// Ids and handles, model space, layers, extended data, named records and
// class descriptors of the drawing database.
#include "AcDbTestSupport.h"

#include "acdb/AcDbArc.h"

#include <map>

namespace {

using namespace acdbtest;

// Exercises the drawing database through its public calls, mostly in the pattern of appending an
// entity, opening it by id, changing it and closing it again. Each fixture test gets its own empty
// database, and the teardown, which runs before that database is destroyed, fails a test that
// leaves an object open. Refused calls are checked together with the state they leave behind. The
// class descriptor test needs no database and stands outside the fixture.
class DatabaseTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()); }
    AcDbDatabase db;
};

TEST_F(DatabaseTest, IdsIncreaseInCreationOrderAndResolveFromHandles)
{
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(AddLine(db, i));
    // Filled from the last id to the first, so the ascending order found below can come only from
    // comparing the ids, not from the order of insertion.
    std::map<AcDbObjectId, int> byId;
    for (int i = 4; i >= 0; --i)
        byId[ids[static_cast<size_t>(i)]] = i;
    int expect = 0;
    for (const auto& [id, i] : byId)
        EXPECT_EQ(expect++, i) << "a map keyed by id iterates in creation order";
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1].asOldId(), ids[i].asOldId());

    for (const auto& id : ids) {
        EXPECT_TRUE(id.isValid());
        EXPECT_EQ(&db, id.database());
        AcDbObjectId back;
        ASSERT_EQ(Acad::eOk, db.getAcDbObjectId(back, false, id.handle()));
        EXPECT_EQ(id, back);
    }
    AcDbObjectId none;
    // Only five lines were added, so handle 999 was never given out; a default handle gets the
    // same answer.
    EXPECT_EQ(Acad::eUnknownHandle, db.getAcDbObjectId(none, false, AcDbHandle(999)));
    EXPECT_EQ(Acad::eUnknownHandle, db.getAcDbObjectId(none, false, AcDbHandle()));
    EXPECT_TRUE(AcDbObjectId::kNull.isNull());
    EXPECT_FALSE(AcDbObjectId::kNull.isValid());
    // A database alone does not make an id: with the value 0 it is still null.
    EXPECT_TRUE(AcDbObjectId(&db, 0).isNull());
}

TEST_F(DatabaseTest, ModelSpaceKeepsInsertionOrderAndHidesErasedUnlessAsked)
{
    const AcDbObjectId a = AddLine(db, 0), b = AddLine(db, 1), c = AddLine(db, 2);
    Erase(b);
    EXPECT_EQ((AcDbObjectIdArray{a, c}), db.modelSpace());
    EXPECT_EQ((AcDbObjectIdArray{a, b, c}), db.modelSpace(true));
    EXPECT_EQ((AcDbObjectIdArray{a, c}), db.allObjects());
    // Passing false takes the erase back. The line returns to its old place between a and c
    // instead of going to the end, so erasing must not drop its position.
    Erase(b, false);
    EXPECT_EQ((AcDbObjectIdArray{a, b, c}), db.modelSpace());
    EXPECT_TRUE(db.isInModelSpace(b));
}

TEST_F(DatabaseTest, WorkingDatabaseIsClearedWhenItGoes)
{
    // The services hold a plain pointer to the working database. It has to be reset when scratch
    // is destroyed at the end of the block, or later callers would follow a dangling pointer.
    auto* services = acdbHostApplicationServices();
    {
        AcDbDatabase scratch;
        services->setWorkingDatabase(&scratch);
        EXPECT_EQ(&scratch, services->workingDatabase());
    }
    EXPECT_EQ(nullptr, services->workingDatabase());
}

TEST_F(DatabaseTest, LayerTableRules)
{
    EXPECT_TRUE(db.hasLayer(L"0")) << "every drawing has layer 0";
    AcDbLayerTableRecord rec;
    rec.name = L"VX_墙面装饰";
    rec.colorIndex = 3;
    EXPECT_EQ(Acad::eOk, db.addLayer(rec));
    EXPECT_EQ(Acad::eDuplicateKey, db.addLayer(rec));
    // A default record has no name, and a layer cannot be added without one.
    EXPECT_EQ(Acad::eInvalidInput, db.addLayer(AcDbLayerTableRecord{}));
    EXPECT_FALSE(db.hasLayer(L"vx_墙面装饰")) << "names are exact";

    rec.isOff = true;
    rec.isFrozen = true;
    rec.linetype = L"DASHED";
    // The record is matched by name and replaces the stored one; setLayer does not create a layer,
    // as the unknown name below shows.
    EXPECT_EQ(Acad::eOk, db.setLayer(rec));
    AcDbLayerTableRecord got;
    ASSERT_EQ(Acad::eOk, db.getLayer(L"VX_墙面装饰", got));
    EXPECT_TRUE(got.isOff && got.isFrozen);
    EXPECT_EQ(L"DASHED", got.linetype.str());
    AcDbLayerTableRecord unknown;
    unknown.name = L"missing";
    EXPECT_EQ(Acad::eKeyNotFound, db.setLayer(unknown));
    EXPECT_EQ(Acad::eKeyNotFound, db.getLayer(L"missing", got));
    // Layer 0 and the one added: the duplicate, the nameless and the unknown record left nothing
    // behind.
    ASSERT_EQ(2u, db.layers().size());
    EXPECT_EQ(L"0", db.layers()[0].name.str()) << "layers keep their order of creation";

    // An entity takes only a layer of its database.
    const AcDbObjectId id = AddLine(db);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(ent, id, AcDb::kForWrite));
    // A refused layer leaves the entity on the one it had, here layer 0.
    EXPECT_EQ(Acad::eKeyNotFound, ent->setLayer(L"missing"));
    EXPECT_EQ(L"0", ent->layer().str());
    EXPECT_EQ(Acad::eOk, ent->setLayer(L"VX_墙面装饰"));
    EXPECT_EQ(Acad::eInvalidInput, ent->setLayer(L""));
    ent->close();
}

TEST_F(DatabaseTest, AppendRefusesAnEntityOnALayerTheDatabaseLacks)
{
    // Set while the entity belonged to no database and no working database
    // was there to check against.
    ASSERT_EQ(nullptr, acdbHostApplicationServices()->workingDatabase());
    auto* line = new AcDbLine();
    ASSERT_EQ(Acad::eOk, line->setLayer(L"elsewhere"));
    AcDbObjectId id;
    // With no database to ask, setLayer accepted the name, so the check falls to the append. The
    // refusal adds nothing to model space, and the line must be deleted here.
    EXPECT_EQ(Acad::eKeyNotFound, db.appendToModelSpace(line, id));
    EXPECT_TRUE(line->isNewObject()) << "ownership stays with the caller";
    EXPECT_TRUE(db.modelSpace().isEmpty());
    delete line;
}

TEST_F(DatabaseTest, ExtendedDataNeedsARegisteredApplication)
{
    const AcDbObjectId id = AddLine(db);
    const AcDbTypedValueList data = {AcDbTypedValue::text(L"墙"), AcDbTypedValue::int16(7),
                                     AcDbTypedValue::handle(id.handle())};
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    // A refusal stores nothing, and the same call succeeds once the application is registered.
    EXPECT_EQ(Acad::eRegappIdNotFound, o->setXData(L"PoleDeOfRelation", data));
    EXPECT_TRUE(o->xData(L"PoleDeOfRelation").empty());
    ASSERT_EQ(Acad::eOk, db.registerApp(L"PoleDeOfRelation"));
    EXPECT_EQ(Acad::eOk, o->setXData(L"PoleDeOfRelation", data));
    o->close();

    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    EXPECT_EQ(data, o->xData(L"PoleDeOfRelation"));
    EXPECT_EQ(Acad::eNotOpenForWrite, o->setXData(L"PoleDeOfRelation", {}));
    // Turns the read open into a write open without closing the object, so the single close below
    // is enough.
    ASSERT_EQ(Acad::eOk, o->upgradeOpen());
    EXPECT_EQ(Acad::eOk, o->setXData(L"PoleDeOfRelation", {})) << "an empty list removes the data";
    EXPECT_TRUE(o->xDataApps().empty());
    o->close();
    EXPECT_EQ(Acad::eInvalidInput, db.registerApp(L""));
}

TEST_F(DatabaseTest, AppendRefusesExtendedDataOfAnUnregisteredApplication)
{
    auto* line = new AcDbLine();
    // Accepted while the line has no database; registration is checked when it is appended.
    ASSERT_EQ(Acad::eOk, line->setXData(L"NotRegistered", {AcDbTypedValue::int32(1)}));
    AcDbObjectId id;
    EXPECT_EQ(Acad::eRegappIdNotFound, db.appendToModelSpace(line, id));
    EXPECT_TRUE(line->isNewObject());
    db.registerApp(L"NotRegistered");
    // The refused line is unchanged and can be appended again. After success the database owns it
    // and it is still open, so it is closed, not deleted.
    ASSERT_EQ(Acad::eOk, db.appendToModelSpace(line, id));
    line->close();
}

TEST_F(DatabaseTest, NamedRecordsKeepEveryItemKind)
{
    const AcDbObjectId id = AddLine(db), other = AddLine(db, 50);
    // One item of each kind, with values that a lossy store would change: a negative int16, the
    // largest int32 (2147483647) and 0.1, which has no exact binary form.
    const AcDbTypedValueList items = {
        AcDbTypedValue::text(L"按墙中线生成"), AcDbTypedValue::handle(other.handle()),
        AcDbTypedValue::point(AcGePoint3d(1.5, -2, 3e5)), AcDbTypedValue::real(0.1),
        AcDbTypedValue::int16(-3),          AcDbTypedValue::int32(2147483647),
    };
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    EXPECT_EQ(Acad::eOk, o->setNamedRecord(L"WallDeOfRelation", items));
    // Unlike extended data, where an empty list removes the entry, an empty named record is kept;
    // removing one takes removeNamedRecord and a write open.
    EXPECT_EQ(Acad::eOk, o->setNamedRecord(L"FJDeOfRelation", {}));
    EXPECT_EQ(Acad::eInvalidInput, o->setNamedRecord(L"", items));
    o->close();

    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    AcDbTypedValueList got;
    ASSERT_EQ(Acad::eOk, o->getNamedRecord(L"WallDeOfRelation", got));
    EXPECT_EQ(items, got);
    EXPECT_TRUE(o->hasNamedRecord(L"FJDeOfRelation")) << "an empty record is still a record";
    EXPECT_EQ(Acad::eKeyNotFound, o->getNamedRecord(L"LiangOfGjModel", got));
    EXPECT_EQ(Acad::eNotOpenForWrite, o->removeNamedRecord(L"FJDeOfRelation"));
    o->close();
}

TEST_F(DatabaseTest, CloneCopiesDataButNotIdentity)
{
    db.registerApp(L"APP");
    auto* line = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    line->setXData(L"APP", {AcDbTypedValue::real(2.5)});
    line->setNamedRecord(L"R", {AcDbTypedValue::int16(1)});
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, db.appendToModelSpace(line, id));
    // Cloned while the source is still open from the append. The copy belongs to no database, so
    // the unique_ptr owns it and it needs no close.
    std::unique_ptr<AcDbObject> copy(line->clone());
    line->close();
    auto* cl = AcDbLine::cast(copy.get());
    ASSERT_NE(nullptr, cl);
    EXPECT_TRUE(cl->isNewObject());
    EXPECT_TRUE(cl->endPoint() == AcGePoint3d(4, 5, 6));
    EXPECT_EQ((AcDbTypedValueList{AcDbTypedValue::real(2.5)}), cl->xData(L"APP"));
    EXPECT_TRUE(cl->hasNamedRecord(L"R"));
}

TEST(AcRxClass, DescriptorsKnowTheirDerivation)
{
    EXPECT_TRUE(AcDbPolyline::desc()->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_TRUE(AcDbPolyline::desc()->isDerivedFrom(AcDbEntity::desc()));
    EXPECT_FALSE(AcDbCurve::desc()->isDerivedFrom(AcDbPolyline::desc()));
    EXPECT_EQ(AcDbArc::desc(), AcRxClass::findByDxfName("arc"));
    EXPECT_EQ(AcDbLine::desc(), AcRxClass::find("AcDbLine"));
    EXPECT_EQ(nullptr, AcDbEntity::desc()->create()) << "abstract classes cannot be made";
    // The caller owns what create returns. Cast gives null for an object of another class and for
    // a null pointer, so its result can be tested directly.
    std::unique_ptr<AcRxObject> made(AcDbArc::desc()->create());
    EXPECT_NE(nullptr, AcDbArc::cast(made.get()));
    EXPECT_EQ(nullptr, AcDbLine::cast(made.get()));
    EXPECT_EQ(nullptr, AcDbLine::cast(nullptr));
}

} // namespace
