// The module's small tables and the list operations several units share.
//
// The five key/value tables the module and the suite's libraries exchange
// (see CMapA2BArray), and in-place operations on id lists: removing repeats,
// removing the ids of one list from another, deleting what an array or a
// map of pointers owns.
#pragma once

#include "CMapA2BArray.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbHandle.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>

class AcDbPolyline;

// Object -> the objects found inside or touching it (copies share the list).
using CMapIdToSharedIds = CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcArray<AcDbObjectId>>>;
// Object -> its own list of objects (copies are independent).
using CMapIdToIds = CMapA2BArray<AcDbObjectId, AcArray<AcDbObjectId>>;
// Border index -> indices of the borders near it.
using CMapIntToInts = CMapA2BArray<int, AcArray<int>>;
// Object id value -> a polyline the table's filler owns.
using CMapIdValueToPoly = CMapA2BArray<std::uint64_t, AcDbPolyline*>;
// Old handle -> new handle (walls replaced by new ones).
using CMapHandleToHandle = CMapA2BArray<AcDbHandle, AcDbHandle>;

namespace DePubFun {

// Removes every repeated id; the first occurrence of each stays and the kept
// ids keep their order.
void RemoveRepeatIds(AcArray<AcDbObjectId>& ids);
// The same for integers.
void RemoveSameInts(AcArray<int>& values);
// Removes from ids every occurrence of every id of others; the rest keep
// their order.
void RemoveIdsOf(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& others);

// Deletes each non-null polyline, then empties the array.
void DeletePtrArray(AcArray<AcDbPolyline*>& polys);
// Deletes each non-null list, then empties the array.
void DeleteArrayPtrs(AcArray<AcArray<AcDbObjectId>*>& lists);
void DeleteArrayPtrs(CArray<AcArray<AcDbObjectId>*>& lists);

// Deletes every mapped record, then clears the map.
template <class T>
void DeleteMapValues(std::map<AcDbObjectId, T*>& records)
{
    for (auto& entry : records) {
        delete entry.second;
        entry.second = nullptr;
    }
    records.clear();
}

} // namespace DePubFun
