#include "VxFunEnt.h"

#include "acad/adscodes.h"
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
        source->close();
        throw;
    }
    AcDbDatabase* db = source->database();
    source->close();
    AcDbEntity* copy = AcDbEntity::cast(made.get());
    if (!copy || !db)
        return RTERROR;
    AcDbObjectId copyId;
    if (db->appendToModelSpace(copy, copyId) != Acad::eOk)
        return RTERROR; // ownership stayed here: the copy is deleted
    made.release();
    copy->close();
    newId = copyId;
    return RTNORM;
}

int MoveSamePoints(AcArray<AcGePoint3d>& pts, double tol)
{
    if (pts.length() < 2)
        return 0;
    if (!(tol > 0.0))
        tol = 0.0;
    // Cells of size tol (at least a tiny one, so exact repeats merge too):
    // a point within tol of a kept one lies in the same or a neighbouring
    // cell.
    const double cell = std::max(tol, GePrecision::kMinTol);
    const auto cellOf = [cell](double v) { return static_cast<std::int64_t>(std::floor(v / cell)); };
    struct Hash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& k) const
        {
            return std::hash<std::int64_t>()(k.first * 73856093LL ^ k.second * 19349663LL);
        }
    };
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<int>, Hash> grid;
    AcArray<AcGePoint3d> kept;
    for (const AcGePoint3d& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            kept.append(p);
            continue;
        }
        const std::int64_t cx = cellOf(p.x), cy = cellOf(p.y);
        bool same = false;
        for (std::int64_t dx = -1; dx <= 1 && !same; ++dx)
            for (std::int64_t dy = -1; dy <= 1 && !same; ++dy) {
                const auto it = grid.find({cx + dx, cy + dy});
                if (it == grid.end())
                    continue;
                for (int k : it->second) {
                    const AcGePoint3d& q = kept[k];
                    if (std::hypot(p.x - q.x, p.y - q.y) <= tol) {
                        same = true;
                        break;
                    }
                }
            }
        if (same)
            continue;
        grid[{cx, cy}].push_back(kept.length());
        kept.append(p);
    }
    const int removed = pts.length() - kept.length();
    pts = kept;
    return removed;
}

void SortPoints(AcArray<AcGePoint3d>& pts, const CGeBorder& border)
{
    std::vector<std::pair<double, AcGePoint3d>> along;
    along.reserve(static_cast<std::size_t>(pts.length()));
    for (const AcGePoint3d& p : pts)
        along.emplace_back(border.GetParamAtPoint(p), p);
    std::stable_sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < pts.length(); ++i)
        pts[i] = along[static_cast<std::size_t>(i)].second;
}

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
