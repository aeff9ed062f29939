/*
 * Works on drawing entities by id and on the point and id lists that go with them. Two functions
 * touch the drawing: one opens a source entity and files its copy, the other gathers borders from
 * model space, lets the area search pick the region around a click and draws the result. The list
 * helpers collect their result in a container of their own and write it back at the end, so the
 * caller's array stays intact while it is being read.
 */
#include "VxFunEnt.h"

#include "CAreaOprFast.h"
#include "CGeLineOpr.h"

#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdSelectionFilter.h"
#include "acad/adscodes.h"
#include "vxarxbase/VxUserInput.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"

#include "vxcadbase/CGeBorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace VxFun::ent {

int CloneObject(const AcDbObjectId& id, AcDbObjectId& newId)
{
    if (!id.isValid())
        return RTERROR;
    AcDbEntity* source = nullptr;
    if (acdbOpenAcDbEntity(source, id, AcDb::kForRead, false) != Acad::eOk)
        return RTERROR;
    std::unique_ptr<AcDbObject> made;
    try {
        made.reset(source->clone());
    } catch (...) {
        // The source is held by a plain pointer, so an exception from clone() would otherwise
        // leave it open for read.
        source->close();
        throw;
    }
    // Taken while the source is still open; the entity must not be used through this pointer once
    // it is closed.
    AcDbDatabase* db = source->database();
    source->close();
    AcDbEntity* copy = AcDbEntity::cast(made.get());
    if (!copy || !db)
        return RTERROR;
    AcDbObjectId copyId;
    if (db->appendToModelSpace(copy, copyId) != Acad::eOk)
        return RTERROR; // ownership stayed here: the copy is deleted
    // The database owns the copy from here on, so the holder has to let go without deleting it.
    // copy still points to the same object and is closed next.
    made.release();
    copy->close();
    newId = copyId;
    return RTNORM;
}

// A point is compared with kept points only, so closeness does not carry along a row: with tol 1
// and x = 0, 0.8, 1.6 the second merges into the first, while the third lies 1.6 from the only
// kept point and stays; the result is 1. z plays no part in the comparison.
int MoveSamePoints(AcArray<AcGePoint3d>& pts, double tol)
{
    if (pts.length() < 2)
        return 0;
    // The negated test also turns NaN into 0; the distance check below then accepts zero distance
    // only.
    if (!(tol > 0.0))
        tol = 0.0;
    // Cells of size tol (at least a tiny one, so exact repeats merge too):
    // a point within tol of a kept one lies in the same or a neighbouring
    // cell. Each cell heads a chain of the kept points in it.
    const double cell = std::max(tol, GePrecision::kMinTol);
    // floor keeps the cells equally wide across zero: with a cell of 1, -0.5 falls in cell -1 and
    // 0.5 in cell 0, where truncation would put both in 0.
    const auto cellOf = [cell](double v) { return static_cast<std::int64_t>(std::floor(v / cell)); };
    const auto keyOf = [](std::int64_t cx, std::int64_t cy) {
        std::uint64_t z = (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
        z += 0x9e3779b97f4a7c15ULL; // splitmix64: well spread keys for the table
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    // Open addressing (linear probing) over a power-of-two table: the cell
    // heads stay in one block of memory however many points there are.
    std::size_t size = 16;
    // At most half of the slots get filled (10 points take 32), so a probe in slotOf reaches its
    // key or a free slot and ends.
    while (size < static_cast<std::size_t>(pts.length()) * 2)
        size <<= 1;
    std::vector<std::uint64_t> keys(size, 0);
    std::vector<int> heads(size, -1);
    const auto slotOf = [&](std::uint64_t key) {
        std::size_t i = static_cast<std::size_t>(key) & (size - 1);
        while (heads[i] >= 0 && keys[i] != key)
            i = (i + 1) & (size - 1);
        return i;
    };
    // Runs parallel to kept: next[k] is the index of the following point in k's chain, -1 at its
    // end. An append to one needs an append to the other.
    std::vector<int> next;
    next.reserve(static_cast<std::size_t>(pts.length()));
    AcArray<AcGePoint3d> kept;
    for (const AcGePoint3d& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            // NaN and infinity have no cell, so such a point is kept but not entered in the table;
            // no later point can merge into it.
            kept.append(p);
            next.push_back(-1);
            continue;
        }
        const std::int64_t cx = cellOf(p.x), cy = cellOf(p.y);
        bool same = false;
        for (std::int64_t dx = -1; dx <= 1 && !same; ++dx)
            for (std::int64_t dy = -1; dy <= 1 && !same; ++dy) {
                for (int k = heads[slotOf(keyOf(cx + dx, cy + dy))]; k >= 0; k = next[static_cast<std::size_t>(k)]) {
                    const AcGePoint3d& q = kept[k];
                    const double ex = p.x - q.x, ey = p.y - q.y;
                    // Neighbouring cells reach further than tol and different cells may share a
                    // key, so the distance decides, not the cell.
                    if (ex * ex + ey * ey <= tol * tol) {
                        same = true;
                        break;
                    }
                }
            }
        if (same)
            continue;
        const std::uint64_t key = keyOf(cx, cy);
        const std::size_t slot = slotOf(key);
        // The new point becomes the head of its chain: the old head is saved as its link before
        // being overwritten, and kept.length() is its index only until the append.
        next.push_back(heads[slot]);
        keys[slot] = key;
        heads[slot] = kept.length();
        kept.append(p);
    }
    const int removed = pts.length() - kept.length();
    pts = kept;
    return removed;
}

void SortPoints(AcArray<AcGePoint3d>& pts, const CGeBorder& border)
{
    // The parameter is computed once per point and travels with it, so the sort does not call the
    // border again.
    std::vector<std::pair<double, AcGePoint3d>> along;
    along.reserve(static_cast<std::size_t>(pts.length()));
    for (const AcGePoint3d& p : pts)
        along.emplace_back(border.GetParamAtPoint(p), p);
    std::stable_sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < pts.length(); ++i)
        pts[i] = along[static_cast<std::size_t>(i)].second;
}

// Compares id by id, so the work grows with the product of the two lengths; the remaining ids keep
// their order.
int RemoveObjIdArray(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& remove)
{
    AcArray<AcDbObjectId> kept;
    for (const AcDbObjectId& id : ids) {
        bool listed = false;
        for (const AcDbObjectId& r : remove)
            if (r == id) {
                listed = true;
                break;
            }
        if (!listed)
            kept.append(id);
    }
    const int removed = ids.length() - kept.length();
    ids = kept;
    return removed;
}

} // namespace VxFun::ent

namespace VxFun::ent {


} // namespace VxFun::ent

namespace VxFun::ent {

int GetLine_Around(const CString& prompt, int withIslands, AcArray<AcDbObjectId>& lines)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    // The click comes before the walk through model space, so leaving the prompt costs no border
    // work and leaves lines as it was.
    AcGePoint3d pt;
    if (VxFun::cad::VxAcedGetPoint(prompt, pt) != RTNORM)
        return 0;
    const AcEdSelectionFilter any;
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : db->modelSpace())
        if (AcEdEntitySelection::isSelectable(db, id, any, true))
            CGeLineOpr::Instance()->CreateBorder(id, borders);
    CGeArea outer;
    CArray<CGeArea> islands;
    if (!CAreaOprFast::GetBoundAreaUnBreak(pt, borders, outer, islands))
        return 0;
    CArray<CGeBorder> around;
    around.Append(outer.GetBorders());
    if (withIslands)
        for (int i = 0; i < islands.GetSize(); ++i)
            around.Append(islands[i].GetBorders());
    return CGeLineOpr::Instance()->AddBorderEntities(db, around, CString(), lines);
}

} // namespace VxFun::ent
