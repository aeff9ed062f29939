#include "DeData.h"

#include "acdb/AcDbPolyline.h"

namespace DePubFun {

namespace {

// For each position from the first upward, removes every later element
// equal to it, walking from the end down so that removal keeps the indices
// still to be visited intact.
template <class T>
void RemoveRepeats(AcArray<T>& values)
{
    for (int i = 0; i < values.length(); ++i)
        for (int j = values.length() - 1; j > i; --j)
            if (values[j] == values[i])
                values.removeAt(j);
}

} // namespace

void RemoveRepeatIds(AcArray<AcDbObjectId>& ids) { RemoveRepeats(ids); }

void RemoveSameInts(AcArray<int>& values) { RemoveRepeats(values); }

void RemoveIdsOf(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& others)
{
    for (const AcDbObjectId& other : others)
        for (int j = ids.length() - 1; j >= 0; --j)
            if (ids[j] == other)
                ids.removeAt(j);
}

void DeletePtrArray(AcArray<AcDbPolyline*>& polys)
{
    for (AcDbPolyline*& p : polys) {
        delete p;
        p = nullptr;
    }
    polys.setLogicalLength(0);
}

void DeleteArrayPtrs(AcArray<AcArray<AcDbObjectId>*>& lists)
{
    for (AcArray<AcDbObjectId>*& l : lists) {
        delete l;
        l = nullptr;
    }
    lists.setLogicalLength(0);
}

void DeleteArrayPtrs(CArray<AcArray<AcDbObjectId>*>& lists)
{
    for (AcArray<AcDbObjectId>*& l : lists) {
        delete l;
        l = nullptr;
    }
    lists.RemoveAll();
}

} // namespace DePubFun
