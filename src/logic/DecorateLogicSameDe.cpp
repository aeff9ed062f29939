// Duplicate finishes: the area and line tests and the five entry points
// that gather the existing finishes of a kind and choose which side goes.
//
// Each creation road compares its new finishes with the existing ones of
// the same kind. Mode 2 (the creators' mode) keeps the new finish and
// erases the old one; mode 1 (skirting and wainscot) drops the new one.
// Erasing runs through EraseFjWithRelated, so a room erased as a duplicate
// takes the ceilings, floor and wall finishes its record lists.
#include "DecorateLogic.h"
#include "SameLineMatch.h"

#include "common/DeBGFun.h"
#include "common/DePrecision.h"
#include "common/DeData.h"
#include "common/DeLineTypeDe.h"
#include "common/DeRelationRecords.h"

#include "acad/AcEdCommandLine.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/vxcommon.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kObjInTol = 0.0;       // candidates: bodies that touch

// Modes of the entry points.
constexpr int kModeTestOnly = 0;
constexpr int kModeEraseNew = 1;

// The plane of an area finish as the elevation check reads it: level or
// tilted, and the elevation (0 when none is given).
struct AreaLevel {
    bool tilted = false;
    double elevation = 0.0;
};

AreaLevel ReadAreaLevel(const AcDbObjectId& id)
{
    int lean = 0;
    AcGePoint3d p1, p2, p3;
    double elevation = 0.0;
    AreaLevel level;
    if (DePubFun::GetAreaEntBGPlane(id, lean, p1, p2, p3, elevation)) {
        level.tilted = lean != 0;
        // A level plane lies at its points' height; a plane of the
        // finish's own gives only its points, not the elevation.
        level.elevation = p1.z;
    }
    return level;
}

// The tops of a line finish at its two ends; (0, 0) without them.
std::pair<double, double> ReadLineTops(const AcDbObjectId& id)
{
    double start = 0.0, end = 0.0;
    int sloped = 0;
    if (!DePubFun::GetLineDeDingBG(id, start, end, sloped))
        start = end = 0.0;
    return {start, end};
}

} // namespace

int CDecorateLogic::FindSameAreaDe(const AcArray<AcDbObjectId>& reference, const AcArray<AcDbObjectId>& tested,
                                   int checkElev, int erase)
{
    // Reference outlines that can be read, by id.
    std::map<AcDbObjectId, CGeArea> refAreas;
    AcArray<AcDbObjectId> refKept;
    for (const AcDbObjectId& r : reference) {
        CGeArea area;
        if (VxFun::GetArea(r, area) && refAreas.emplace(r, area).second)
            refKept.append(r);
    }

    // The reference finishes touching each tested one.
    ZQPubFun::ObjInTable table;
    ZQPubFun::GetObjIn(tested, refKept, table, kObjInTol);
    std::map<AcDbObjectId, const AcDbObjectIdArray*> near;
    for (const ZQPubFun::ObjInItem& item : table)
        if (item.ids)
            near.emplace(item.container, item.ids.get());

    std::map<AcDbObjectId, AreaLevel> refLevels;
    auto levelOf = [&](const AcDbObjectId& id) -> const AreaLevel& {
        auto it = refLevels.find(id);
        if (it == refLevels.end())
            it = refLevels.emplace(id, ReadAreaLevel(id)).first;
        return it->second;
    };

    AcArray<AcDbObjectId> duplicates;
    for (const AcDbObjectId& t : tested) {
        const int storey = ZQPubFun::GetLevel(t);
        CGeArea outline;
        // An outline that cannot be read proves nothing: such a finish is
        // kept (erasing it would lose a finish the user cannot see why).
        if (!VxFun::GetArea(t, outline))
            continue;
        AreaLevel tLevel;
        if (checkElev) {
            tLevel = ReadAreaLevel(t);
            if (tLevel.tilted)
                continue;
        }
        const auto found = near.find(t);
        if (found == near.end())
            continue;
        for (const AcDbObjectId& r : *found->second) {
            if (r == t || ZQPubFun::GetLevel(r) != storey)
                continue;
            const auto area = refAreas.find(r);
            if (area == refAreas.end() || !area->second.IsSame(outline, DePrecision::kPointTol))
                continue;
            if (checkElev) {
                const AreaLevel& rLevel = levelOf(r);
                if (rLevel.tilted || vxcommon::CompareDbl(rLevel.elevation, tLevel.elevation) != 0)
                    continue;
            }
            duplicates.append(t);
            break;
        }
    }
    if (erase && !duplicates.isEmpty())
        DePubFun::EraseFjWithRelated(duplicates);
    return duplicates.isEmpty() ? 0 : 1;
}

namespace DeLogic {

AcArray<AcDbObjectId> MatchSameLineDes(const AcArray<AcDbObjectId>& reference, const AcArray<AcDbObjectId>& tested,
                                       int checkElev)
{
    AcArray<AcDbObjectId> matches;
    for (int i = 0; i < tested.length(); ++i)
        matches.append(AcDbObjectId::kNull);
    if (reference.isEmpty())
        return matches;
    CGeLineOpr* lines = CGeLineOpr::Instance();
    struct Ref {
        AcDbObjectId id;
        CGeBorder border;
        int storey;
    };
    std::vector<Ref> refs;
    for (const AcDbObjectId& r : reference) {
        CGeBorder b = lines->CreateBorder(r);
        if (!b.IsNull())
            refs.push_back({r, b, ZQPubFun::GetLevel(r)});
    }
    // The tops of each reference finish, read once per call.
    std::map<AcDbObjectId, std::pair<double, double>> refTops;

    for (int i = 0; i < tested.length(); ++i) {
        const AcDbObjectId& t = tested[i];
        const CGeBorder border = lines->CreateBorder(t);
        if (border.IsNull())
            continue;
        const int storey = ZQPubFun::GetLevel(t);
        std::optional<std::pair<double, double>> tTops;
        for (const Ref& r : refs) {
            if (r.id == t || r.storey != storey || !r.border.IsEqual(border, DePrecision::kPointTol))
                continue;
            if (!checkElev) {
                matches[i] = r.id;
                break;
            }
            if (!tTops) {
                tTops = ReadLineTops(t);
                if (vxcommon::CompareDbl(tTops->first, tTops->second) != 0)
                    break; // a sloped finish is never a duplicate
            }
            auto tops = refTops.find(r.id);
            if (tops == refTops.end())
                tops = refTops.emplace(r.id, ReadLineTops(r.id)).first;
            if (vxcommon::CompareDbl(tops->second.first, tops->second.second) == 0 &&
                vxcommon::CompareDbl(tops->second.first, tTops->first) == 0) {
                matches[i] = r.id;
                break;
            }
        }
    }
    return matches;
}

} // namespace DeLogic

int CDecorateLogic::FindSameLineDe(const AcArray<AcDbObjectId>& reference, AcArray<AcDbObjectId>& tested,
                                   int checkElev, int erase)
{
    if (reference.isEmpty())
        return 0;
    const AcArray<AcDbObjectId> matches = DeLogic::MatchSameLineDes(reference, tested, checkElev);
    AcArray<AcDbObjectId> duplicates;
    for (int i = 0; i < tested.length(); ++i)
        if (!matches[i].isNull())
            duplicates.append(tested[i]);
    if (duplicates.isEmpty())
        return 0;
    if (erase) {
        DePubFun::RemoveIdsOf(tested, duplicates);
        DePubFun::EraseFjWithRelated(duplicates);
    }
    return 1;
}

namespace {

// The existing finishes for the entry points: everything the query gives in
// the database of ids[0], less the new ids. Null database: nullopt.
template <class Query>
std::optional<AcArray<AcDbObjectId>> ExistingFinishes(const AcArray<AcDbObjectId>& ids, Query query)
{
    AcDbDatabase* db = VxFun::ent::GetDbFromId(ids[0]);
    if (!db)
        return std::nullopt;
    AcArray<AcDbObjectId> existing;
    query(db, existing);
    DePubFun::RemoveIdsOf(existing, ids);
    return existing;
}

} // namespace

int CDecorateLogic::RemoveSameAreaDe(int kind, const AcArray<AcDbObjectId>& ids, int checkElev, int mode)
{
    if (ids.isEmpty())
        return 0;
    const auto existing = ExistingFinishes(
        ids, [kind](AcDbDatabase* db, AcArray<AcDbObjectId>& out) { ZQPubFun::GetObjsOfKey(db, kind, out); });
    if (!existing) {
        // A trace for whoever debugs the caller; the user is not shown it.
        CString text = VxFun::cad::Handle2Str(ids[0].handle());
        text += ids[0].isErased() ? L" bErase=1" : L" bErase=0";
        AcEdDiagnosticLog::instance().append(std::wstring(text.GetString()));
        return 0;
    }
    if (existing->isEmpty())
        return 0;
    if (mode == kModeTestOnly)
        return FindSameAreaDe(*existing, ids, checkElev, 0);
    if (mode == kModeEraseNew)
        return FindSameAreaDe(*existing, ids, checkElev, 1);
    return FindSameAreaDe(ids, *existing, checkElev, 1);
}

int CDecorateLogic::RemoveSameAreaDeOfEnt(int kind, AcDbObjectId id, int checkElev, int mode)
{
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return RemoveSameAreaDe(kind, ids, checkElev, mode);
}

namespace {

// The mode table shared by the line entry points.
int RemoveSameLines(CDecorateLogic& logic, AcArray<AcDbObjectId> existing, AcArray<AcDbObjectId>& ids,
                    int checkElev, int mode)
{
    if (existing.isEmpty())
        return 0;
    if (mode == kModeTestOnly)
        return logic.FindSameLineDe(existing, ids, checkElev, 0);
    if (mode == kModeEraseNew)
        return logic.FindSameLineDe(existing, ids, checkElev, 1);
    AcArray<AcDbObjectId> reference(ids);
    return logic.FindSameLineDe(reference, existing, checkElev, 1);
}

} // namespace

int CDecorateLogic::RemoveSameLineDe(int kind, AcArray<AcDbObjectId>& ids, int checkElev, int mode)
{
    if (ids.isEmpty())
        return 0;
    const auto existing = ExistingFinishes(
        ids, [kind](AcDbDatabase* db, AcArray<AcDbObjectId>& out) { ZQPubFun::GetObjsOfKey(db, kind, out); });
    if (!existing)
        return 0;
    return RemoveSameLines(*this, *existing, ids, checkElev, mode);
}

int CDecorateLogic::RemoveSameLineDeOfEnt(int kind, AcDbObjectId id, int checkElev, int mode)
{
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return RemoveSameLineDe(kind, ids, checkElev, mode);
}

int CDecorateLogic::RemoveSameDeOfComType(const AcArray<int>& comTypes, AcArray<AcDbObjectId>& ids, int checkElev,
                                          int mode)
{
    if (ids.isEmpty())
        return 0;
    const auto existing = ExistingFinishes(ids, [&comTypes](AcDbDatabase* db, AcArray<AcDbObjectId>& out) {
        ZQPubFun::GetObjsOfComtype(db, comTypes, out);
    });
    if (!existing)
        return 0;
    return RemoveSameLines(*this, *existing, ids, checkElev, mode);
}
