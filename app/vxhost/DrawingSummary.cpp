/*
 * Tallies the model-space entities of a drawing in one pass and prints the tallies as three text
 * tables. collect fills counters and maps, and format turns each map into rows for appendTable
 * without touching the database again. Rows come out in the order of the map keys, so storeys are
 * sorted by number with the entities of no storey (-1) first.
 */
#include "DrawingSummary.h"

#include "HostEntityInfo.h"

#include "acdb/AcDbDatabase.h"

#include <algorithm>

DrawingSummary DrawingSummary::collect(AcDbDatabase& db)
{
    DrawingSummary s;
    const AcDbObjectIdArray ids = db.modelSpace();
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* obj = nullptr;
        if (db.openObject(obj, ids[i], AcDb::kForRead) != Acad::eOk) {
            ++s.unreadable;
            continue;
        }
        // Anything opened that is not an entity goes uncounted, but it still reaches the close
        // below.
        const AcDbEntity* ent = AcDbEntity::cast(obj);
        if (ent) {
            ++s.entities;
            ++s.byClass[ent->isA()->name()];
            ++s.byLayer[ent->layer()];
            ++s.byStorey[HostEntityInfo::storeyOf(*ent)];
        }
        obj->close();
    }
    return s;
}

namespace {

// One table of "name  count" rows, names padded to one width.
void appendTable(CString& out, const wchar_t* title, const std::vector<std::pair<CString, int>>& rows)
{
    out.AppendFormat(L"%s:\n", title);
    // Names of 4 and 6 characters give width 6, so the shorter one gets two blanks and the counts
    // line up.
    int width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.GetLength());
    for (const auto& r : rows) {
        CString name = r.first;
        while (name.GetLength() < width)
            name += L' ';
        out.AppendFormat(L"  %s  %6d\n", name.GetString(), r.second);
    }
    if (rows.empty())
        out += L"  (none)\n";
}

} // namespace

CString DrawingSummary::format(const std::map<int, CString>& storeyNames) const
{
    CString out;
    out.Format(L"Entities: %d\n", entities);
    std::vector<std::pair<CString, int>> rows;
    for (const auto& [cls, n] : byClass)
        rows.emplace_back(CString(cls), n);
    appendTable(out, L"By class", rows);

    rows.clear();
    for (const auto& [layer, n] : byLayer)
        rows.emplace_back(layer, n);
    appendTable(out, L"By layer", rows);

    rows.clear();
    for (const auto& [storey, n] : byStorey) {
        CString name;
        if (storey == HostEntityInfo::kNoStorey) {
            name = L"(no storey)";
        } else {
            // With storey 3 named "Upper" the row reads "3 Upper"; an id missing from storeyNames
            // keeps its number and gets the remark instead.
            name.Format(L"%d", storey);
            auto it = storeyNames.find(storey);
            name += it != storeyNames.end() ? L" " + it->second : CString(L" (not a storey of the project)");
        }
        rows.emplace_back(name, n);
    }
    appendTable(out, L"By storey", rows);
    if (unreadable > 0)
        out.AppendFormat(L"Entities that could not be opened: %d\n", unreadable);
    return out;
}
