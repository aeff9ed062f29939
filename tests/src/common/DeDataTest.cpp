// Key/value tables and id-list operations.
#include "common/DeData.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

namespace {

// Ids for list tests: values a, b, c of one database (no objects needed).
struct Ids {
    AcDbDatabase db;
    // The ids take the address of db, so db must stay declared before them. The numbers 10, 11 and
    // 12 only keep the three ids distinct.
    AcDbObjectId a{&db, 10}, b{&db, 11}, c{&db, 12};
};

TEST(CMapA2BArray, EmptyTableFindsNothingAndLeavesTheValue)
{
    CMapIntToInts table;
    EXPECT_EQ(table.FindKey(3), -1);
    // The list starts with 7 in it, so a miss that cleared or overwrote the caller's value would
    // show. A miss is told by the return value 0 alone.
    AcArray<int> value{7};
    EXPECT_EQ(table.Lookup(3, value), 0);
    EXPECT_EQ(value, (AcArray<int>{7}));
}

TEST(CMapA2BArray, DuplicateKeysKeepInsertionOrderAndTheFirstWins)
{
    CMapHandleToHandle table;
    table.Add(AcDbHandle(5), AcDbHandle(50));
    table.Add(AcDbHandle(6), AcDbHandle(60));
    table.Add(AcDbHandle(5), AcDbHandle(51));
    // Add does not replace an existing key: 5, 6, 5 gives three pairs. The search runs from the
    // front, so key 5 resolves to index 0 and value 50, and the later value 51 can be reached only
    // by its index 2.
    ASSERT_EQ(table.GetSize(), 3);
    EXPECT_EQ(table.FindKey(AcDbHandle(5)), 0);
    EXPECT_EQ(table.FindKey(AcDbHandle(6)), 1);
    EXPECT_EQ(table.FindKey(AcDbHandle(7)), -1);
    AcDbHandle v;
    EXPECT_EQ(table.Lookup(AcDbHandle(5), v), 1);
    EXPECT_EQ(v, AcDbHandle(50));
    EXPECT_EQ(table.GetKeyAt(2), AcDbHandle(5));
    EXPECT_EQ(table.GetValueAt(2), AcDbHandle(51));
}

TEST(CMapA2BArray, IndexOutsideTheTableThrowsInvalidArg)
{
    CMapIdToIds table;
    Ids ids;
    table.Add(ids.a, {ids.b});
    // With one pair in the table the valid index is 0, so -1 and 1 are the nearest bad ones on
    // either side. The exception is thrown as a pointer, hence the pointer type in each check.
    for (int bad : {-1, 1}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(table.GetKeyAt(bad), CInvalidArgException*);
        EXPECT_THROW(table.GetValueAt(bad), CInvalidArgException*);
        EXPECT_THROW(table.SetValueAt(bad, {}), CInvalidArgException*);
    }
    // The rejected SetValueAt calls passed an empty list, and the stored pair must still hold its
    // one id.
    EXPECT_EQ(table.GetValueAt(0), (AcArray<AcDbObjectId>{ids.b}));
}

TEST(CMapA2BArray, IdListValuesAreCopiesSharedListsAreShared)
{
    Ids ids;
    CMapIdToIds own;
    own.Add(ids.a, {ids.b});
    // The list is copied on the way out and again on the way in. Appending to copy leaves the
    // table at length 1, and emptying copy after SetValueAt leaves the table at length 2.
    AcArray<AcDbObjectId> copy = own.GetValueAt(0);
    copy.append(ids.c);
    EXPECT_EQ(own.GetValueAt(0).length(), 1);
    own.SetValueAt(0, copy);
    copy.setLogicalLength(0);
    EXPECT_EQ(own.GetValueAt(0).length(), 2);

    CMapIdToSharedIds shared;
    shared.Add(ids.a, boost::make_shared<AcArray<AcDbObjectId>>(AcArray<AcDbObjectId>{ids.b}));
    // Here the value is a shared pointer, so the append reaches the very list that the table
    // holds, and Lookup then hands out the same pointer with length 2.
    shared.GetValueAt(0)->append(ids.c);
    boost::shared_ptr<AcArray<AcDbObjectId>> looked;
    ASSERT_EQ(shared.Lookup(ids.a, looked), 1);
    EXPECT_EQ(looked->length(), 2);
    EXPECT_EQ(looked.get(), shared.GetValueAt(0).get());

    // A copied table shares the lists but not the pairs.
    CMapIdToSharedIds copied = shared;
    copied.Add(ids.b, nullptr);
    EXPECT_EQ(shared.GetSize(), 1);
    EXPECT_EQ(copied.GetValueAt(0).get(), shared.GetValueAt(0).get());
}

TEST(CMapA2BArray, PointerValuesAreNotOwned)
{
    AcDbPolyline poly;
    {
        CMapIdValueToPoly table;
        table.Add(42u, &poly);
        AcDbPolyline* p = nullptr;
        EXPECT_EQ(table.Lookup(42u, p), 1);
        EXPECT_EQ(p, &poly);
    } // the table goes; the stack polyline must not have been deleted
    EXPECT_EQ(poly.numVerts(), 0u);
}

TEST(IdLists, RemoveRepeatIds)
{
    Ids i;
    struct Case {
        AcArray<AcDbObjectId> in, out;
    } cases[] = {
        {{}, {}},
        {{i.a}, {i.a}},
        {{i.a, i.b, i.a, i.c, i.b}, {i.a, i.b, i.c}},
        {{i.c, i.c, i.c}, {i.c}},
        {{i.b, i.a, i.b, i.a}, {i.b, i.a}},
    };
    // The rows are taken by non-const reference because the function edits its list in place. The
    // first occurrence of an id keeps its position: b, a, b, a becomes b, a.
    for (auto& c : cases) {
        DePubFun::RemoveRepeatIds(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(IdLists, RemoveSameInts)
{
    // The repeats need not be adjacent, and 0 counts as an ordinary value: 3, 1, 3, 3, 2, 1, 0
    // keeps 3, 1, 2, 0.
    AcArray<int> v{3, 1, 3, 3, 2, 1, 0};
    DePubFun::RemoveSameInts(v);
    EXPECT_EQ(v, (AcArray<int>{3, 1, 2, 0}));
}

TEST(IdLists, RemoveIdsOf)
{
    Ids i;
    struct Case {
        AcArray<AcDbObjectId> ids, others, out;
    } cases[] = {
        {{i.a, i.b, i.a, i.c}, {i.a}, {i.b, i.c}},
        {{i.a, i.b, i.c}, {i.c, i.a}, {i.b}},
        {{i.a, i.a}, {i.a}, {}},
        {{i.a, i.b}, {}, {i.a, i.b}},
        {{}, {i.a}, {}},
    };
    // Each occurrence of a listed id goes, not just the first: a, b, a, c without a leaves b, c.
    // The survivors keep their order, and the order of the second list does not matter.
    for (auto& c : cases) {
        DePubFun::RemoveIdsOf(c.ids, c.others);
        EXPECT_EQ(c.ids, c.out);
    }
}

// Deletion is checked under the sanitizers: a double delete or a leak of a
// skipped entry fails the ASan build.
TEST(IdLists, DeletePtrArraySkipsNullsAndEmpties)
{
    AcArray<AcDbPolyline*> polys{new AcDbPolyline(), nullptr, new AcDbPolyline(2)};
    DePubFun::DeletePtrArray(polys);
    EXPECT_EQ(polys.length(), 0);
    // The first call must also empty the array. Otherwise this second call would delete the same
    // two polylines again.
    DePubFun::DeletePtrArray(polys);
    EXPECT_EQ(polys.length(), 0);
}

TEST(IdLists, DeleteArrayPtrsAndMapValues)
{
    AcArray<AcArray<AcDbObjectId>*> lists{new AcArray<AcDbObjectId>(), nullptr};
    DePubFun::DeleteArrayPtrs(lists);
    EXPECT_TRUE(lists.isEmpty());
    CArray<AcArray<AcDbObjectId>*> groups;
    groups.Add(new AcArray<AcDbObjectId>());
    groups.Add(nullptr);
    DePubFun::DeleteArrayPtrs(groups);
    EXPECT_TRUE(groups.IsEmpty());

    Ids i;
    // The map owns its lines for this test. The call deletes the values, passes over the null one
    // and clears the map, so no dangling pointer remains under a key.
    std::map<AcDbObjectId, AcDbLine*> cache{{i.a, new AcDbLine()}, {i.b, nullptr}};
    DePubFun::DeleteMapValues(cache);
    EXPECT_TRUE(cache.empty());
}

} // namespace
