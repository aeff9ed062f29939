// CArray and CStringArray: an index out of range throws CInvalidArgException*;
// CObject run-time classes.
#include "mfc/CArray.h"
#include "mfc/CObject.h"
#include "mfc/CStringArray.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two elements make index 2 the first one past the end, so the three bad values cover below, just
// past and far past the range.
TEST(CArray, EveryIndexedAccessRejectsABadIndex)
{
    CArray<int> a;
    a.Add(10);
    a.Add(20);
    const CArray<int>& ca = a;
    // The same array is reached through a and through the const reference ca, so the const and
    // non-const overloads both run. Each lambda discards its result, because only the throw
    // matters here.
    const std::function<void(INT_PTR)> accessors[] = {
        [&](INT_PTR i) { a.GetAt(i); },
        [&](INT_PTR i) { ca.GetAt(i); },
        [&](INT_PTR i) { a.ElementAt(i); },
        [&](INT_PTR i) { a[i]; },
        [&](INT_PTR i) { ca[i]; },
        [&](INT_PTR i) { a.SetAt(i, 1); },
        [&](INT_PTR i) { a.RemoveAt(i); },
    };
    for (size_t k = 0; k < std::size(accessors); ++k)
        for (INT_PTR bad : {INT_PTR(-1), INT_PTR(2), INT_PTR(1000)})
            EXPECT_THROW(accessors[k](bad), CInvalidArgException*) << "accessor " << k << " index " << bad;
    // Index 1 is valid by itself, but a count of 2 would need elements 1 and 2, and element 2 does
    // not exist. The whole range has to be checked, not just its start.
    EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException*);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException*);
    EXPECT_THROW(a.InsertAt(-1, 5), CInvalidArgException*);
    EXPECT_THROW(a.SetAtGrow(-1, 5), CInvalidArgException*);
    EXPECT_THROW(a.Reserve(-1), CInvalidArgException*);
    // Nothing was changed by the refused calls.
    ASSERT_EQ(2, a.GetSize());
    EXPECT_EQ(10, a[0]);
    EXPECT_EQ(20, a[1]);
}

TEST(CArray, ReserveKeepsTheElementsAndAddsWithoutMovingThem)
{
    CArray<int> a;
    a.Add(7);
    a.Reserve(100);
    ASSERT_EQ(1, a.GetSize());
    EXPECT_EQ(7, a[0]);
    const int* data = a.GetData();
    // The 99 additions bring the size to exactly the reserved 100, so the buffer address taken
    // after Reserve must still hold. Each value i also lands at index i, hence a[99] is 99.
    for (int i = 1; i < 100; ++i)
        a.Add(i);
    EXPECT_EQ(data, a.GetData());
    EXPECT_EQ(100, a.GetSize());
    EXPECT_EQ(99, a[99]);
    a.Reserve(0); // never shrinks
    EXPECT_EQ(100, a.GetSize());
}

TEST(CArray, ThrownExceptionIsSharedSoCatchAllLeaksNothing)
{
    CArray<int> a;
    CInvalidArgException* first = nullptr;
    CInvalidArgException* second = nullptr;
    try {
        a.GetAt(0);
    } catch (CInvalidArgException* e) {
        first = e;
        // Delete must leave the shared object usable, since the next throw is expected to deliver
        // the same address.
        e->Delete();
    }
    try {
        a.GetAt(0);
    } catch (CException* e) {
        // Caught through the base class pointer, so the cast also proves the dynamic type. Any
        // other type would give null and fail the comparison below.
        second = dynamic_cast<CInvalidArgException*>(e);
    }
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
}

TEST(CArray, GrowInsertRemoveAndCopyAreValueSemantics)
{
    CArray<int> a;
    // An empty array grows to 0, 0, 0, 7.
    a.SetAtGrow(3, 7); // grows with default values
    ASSERT_EQ(4, a.GetSize());
    EXPECT_EQ(0, a[0]);
    // Two copies of 5 go in before index 1, giving 0, 5, 5, 0, 0, 7. Removing index 0 leaves 5, 5,
    // 0, 0, 7, whose sum is 17.
    a.InsertAt(1, 5, 2);
    a.RemoveAt(0);
    CArray<int> b(a);
    b[0] = 99;
    EXPECT_EQ(5, a[0]);
    int sum = 0;
    for (int v : a)
        sum += v;
    EXPECT_EQ(5 + 5 + 0 + 0 + 7, sum);
    EXPECT_EQ(4, a.GetUpperBound());
}

TEST(CStringArray, HoldsWideStringsAndChecksIndexes)
{
    CStringArray names;
    names.Add(CString(L"房间"));
    names.Add(CString(L"楼地面"));
    EXPECT_EQ(L"楼地面", names.GetAt(1).str());
    EXPECT_THROW(names.GetAt(2), CInvalidArgException*);
}

class Base : public CObject {
    DECLARE_DYNAMIC(Base)
};
class Derived : public Base {
    DECLARE_DYNAMIC(Derived)
};
// The second argument names the parent class and so forms the link that IsKindOf follows upwards.
IMPLEMENT_DYNAMIC(Base, CObject)
IMPLEMENT_DYNAMIC(Derived, Base)

TEST(CObject, IsKindOfFollowsTheRuntimeClassChain)
{
    Derived d;
    Base b;
    // Going through a CObject pointer shows that the answer depends on the object's real type, not
    // on the type of the pointer.
    const CObject* asObject = &d;
    EXPECT_TRUE(asObject->IsKindOf(RUNTIME_CLASS(Derived)));
    EXPECT_TRUE(asObject->IsKindOf(RUNTIME_CLASS(Base)));
    EXPECT_TRUE(asObject->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(b.IsKindOf(RUNTIME_CLASS(Derived)));
    EXPECT_FALSE(b.IsKindOf(nullptr));
    EXPECT_STREQ("Derived", d.GetRuntimeClass()->m_lpszClassName);
}

} // namespace
