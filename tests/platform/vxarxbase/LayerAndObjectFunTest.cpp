// The layer functions and the object functions by id: what counts as a
// live object, erasing and un-erasing, repeats, visibility, class tests, and
// that every open is closed again.
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxLayer.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Exercises the layer functions and the object functions by id on a drawing that holds one line
// and one arc. SetUp makes that drawing the working database, which the layer functions fall back
// on when no database is passed. The tests then change the drawing step by step, so later
// expectations depend on the state left by earlier calls. TearDown checks that no object was left
// open and withdraws the working database before the fixture destroys it.
class LayerAndObjectFunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        line = Add(new AcDbLine());
        arc = Add(new AcDbArc());
    }
    void TearDown() override
    {
        EXPECT_EQ(0, acdbOpenObjectCount());
        // The database is a member and dies with the fixture, so the host must not keep a pointer
        // to it for the next test.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    AcDbObjectId Add(AcDbEntity* ent)
    {
        return vxtest::Append(db, ent);
    }
    bool Visible(const AcDbObjectId& id)
    {
        AcDbEntity* ent = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenAcDbEntity(ent, id, AcDb::kForRead));
        const bool visible = ent->visibility();
        ent->close();
        return visible;
    }
    AcDbDatabase db;
    AcDbObjectId line, arc;
};

TEST_F(LayerAndObjectFunTest, LayersAreCreatedOnceWithTheirParametersAndHiddenMeansOffOrFrozen)
{
    EXPECT_EQ(0, VxLayer::HasLayer(L"VX_天棚"));
    VxCls::cad::LayerParam_T param;
    param.colour.setColorIndex(3);
    param.linetype = L"DASHED";
    EXPECT_EQ(1, VxLayer::CreateNewLayer(L"VX_天棚", param));
    EXPECT_EQ(1, VxLayer::HasLayer(L"VX_天棚"));
    AcDbLayerTableRecord rec;
    ASSERT_EQ(Acad::eOk, db.getLayer(L"VX_天棚", rec));
    EXPECT_EQ(3, rec.colorIndex);
    EXPECT_EQ(CString(L"DASHED"), rec.linetype);

    // An existing layer is left as it is; bad names and colours are not
    // taken over.
    param.colour.setColorIndex(5);
    EXPECT_EQ(0, VxLayer::CreateNewLayer(L"VX_天棚", param));
    ASSERT_EQ(Acad::eOk, db.getLayer(L"VX_天棚", rec));
    EXPECT_EQ(3, rec.colorIndex);
    EXPECT_EQ(0, VxLayer::CreateNewLayer(L"", param));
    param.colour.setColorIndex(256);
    param.linetype = L"";
    EXPECT_EQ(1, VxLayer::CreateNewLayer(L"L256", param));
    ASSERT_EQ(Acad::eOk, db.getLayer(L"L256", rec));
    EXPECT_EQ(7, rec.colorIndex);
    EXPECT_EQ(CString(L"CONTINUOUS"), rec.linetype);

    struct Case {
        bool off, frozen;
        int hidden;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        // rec is reused between passes, so both flags are set each time; otherwise a flag from the
        // previous case would carry over.
        rec.isOff = c.off;
        rec.isFrozen = c.frozen;
        ASSERT_EQ(Acad::eOk, db.setLayer(rec));
        EXPECT_EQ(c.hidden, VxLayer::IsLayerHide(L"L256")) << c.off << c.frozen;
    }
    // A layer that does not exist counts as not hidden, so 0 alone does not prove that the layer
    // is there.
    EXPECT_EQ(0, VxLayer::IsLayerHide(L"missing"));

    // Another database given explicitly; none at all gives 0 everywhere.
    AcDbDatabase other;
    // The name is already taken in db, yet creation succeeds here because names are looked up per
    // database.
    EXPECT_EQ(1, VxLayer::CreateNewLayer(L"VX_天棚", VxCls::cad::LayerParam_T(), &other));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Layer 0 belongs to any drawing, so this 0 comes from the lack of a working database and not
    // from a missing layer.
    EXPECT_EQ(0, VxLayer::HasLayer(L"0"));
    EXPECT_EQ(0, VxLayer::CreateNewLayer(L"X", VxCls::cad::LayerParam_T()));
    EXPECT_EQ(1, VxLayer::HasLayer(L"VX_天棚", &other));
}

TEST_F(LayerAndObjectFunTest, ValidityEraseAndUneraseFollowTheObjectState)
{
    const AcDbObjectId none;
    AcDbObjectId gone;
    {
        // The database is destroyed at the end of this block while gone keeps its value, which
        // makes it a non-null id with no living object behind it.
        AcDbDatabase temporary;
        auto* ent = new AcDbLine();
        ASSERT_EQ(Acad::eOk, temporary.appendToModelSpace(ent, gone));
        ent->close();
    }
    EXPECT_FALSE(VxFun::ent::IsObjectValid(none));
    EXPECT_FALSE(VxFun::ent::IsObjectValid(gone));
    EXPECT_EQ(nullptr, VxFun::ent::GetDbFromId(gone));
    EXPECT_EQ(&db, VxFun::ent::GetDbFromId(line));

    EXPECT_EQ(1, VxFun::ent::Erase(line, true));
    EXPECT_EQ(0, VxFun::ent::Erase(line, true)); // already erased
    EXPECT_FALSE(VxFun::ent::IsObjectValid(line));
    EXPECT_EQ(&db, VxFun::ent::GetDbFromId(line)); // erased objects keep their database

    AcArray<AcDbObjectId> ids;
    ids.append(line);
    ids.append(arc);
    ids.append(none);
    ids.append(gone);
    ids.append(arc);
    // Source and result are the same array, so the input must not be cleared before it is read. Of
    // line (erased), arc, none, gone, arc the two arcs stay: order and repeats are kept.
    EXPECT_EQ(2, VxFun::ent::GetObjectValid(ids, ids)); // in place
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(arc, ids[0]);
    EXPECT_EQ(arc, ids[1]);

    EXPECT_EQ(1, VxFun::ent::Erase(line, false));
    EXPECT_TRUE(VxFun::ent::IsObjectValid(line));
    // Repeats and dead ids are passed over.
    ids.append(line);
    ids.append(none);
    // The array is now arc, arc, line, none. The second arc is already erased when its turn comes
    // and the null id has no object, so the count is 2.
    EXPECT_EQ(2, VxFun::ent::Erase(ids));
    EXPECT_TRUE(line.isErased());
    EXPECT_TRUE(arc.isErased());

    // An object held for write elsewhere is not touched.
    EXPECT_EQ(1, VxFun::ent::Erase(arc, false));
    AcDbObject* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, arc, AcDb::kForWrite));
    EXPECT_EQ(0, VxFun::ent::Erase(arc, true));
    // The arc is of this class, but it cannot be examined while held for write, so 0 can also mean
    // that the object was not accessible.
    EXPECT_EQ(0, VxFun::ent::IsKindOf(arc, AcDbArc::desc()));
    held->close();
    EXPECT_FALSE(arc.isErased());
}

TEST_F(LayerAndObjectFunTest, RepeatsClassesAndVisibility)
{
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : {arc, line, arc, arc, line, AcDbObjectId()})
        ids.append(id);
    // Three of the six ids are dropped and three remain: the first arc, the first line and the
    // null id, which is kept like any other value.
    EXPECT_EQ(3, VxFun::ent::RemoveSameObjs(ids));
    ASSERT_EQ(3, ids.length());
    EXPECT_EQ(arc, ids[0]);
    EXPECT_EQ(line, ids[1]);
    EXPECT_TRUE(ids[2].isNull());

    EXPECT_EQ(1, VxFun::ent::IsKindOf(arc, AcDbArc::desc()));
    // A base class matches too, not just the object's own class.
    EXPECT_EQ(1, VxFun::ent::IsKindOf(arc, AcDbEntity::desc()));
    EXPECT_EQ(0, VxFun::ent::IsKindOf(line, AcDbArc::desc()));
    EXPECT_EQ(0, VxFun::ent::IsKindOf(line, nullptr));
    EXPECT_EQ(0, VxFun::ent::IsKindOf(AcDbObjectId(), AcDbEntity::desc()));

    EXPECT_EQ(3 - 1, VxFun::ent::SetEntVisible(ids, 0)); // the null id is skipped
    EXPECT_FALSE(Visible(arc));
    EXPECT_FALSE(Visible(line));
    VxFun::ent::Erase(line);
    // ids still holds arc, line and null; with the line erased and the null id skipped, only the
    // arc is changed.
    EXPECT_EQ(1, VxFun::ent::SetEntVisible(ids, 1)); // erased: skipped
    EXPECT_TRUE(Visible(arc));
}

} // namespace
