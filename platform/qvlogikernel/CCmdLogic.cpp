#include "CCmdLogic.h"

#include "BGOpr.h"
#include "CGjOp.h"
#include "VxFunGeo.h"
#include "VxKernelOpen.h"
#include "ZQPubFun.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcLineEnt.h"
#include "vxacentdata/OdBGData.h"
#include "vxcadbase/CGeArea.h"

#include <cmath>
#include <vector>

CCmdLogic* CCmdLogic::Instance()
{
    static CCmdLogic instance;
    return &instance;
}

int CCmdLogic::UpdateRelation(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids)
{
    std::vector<std::pair<CGjOp*, AcDbObjectIdArray>> groups;
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbObjectId& id = ids[i];
        if (id.isNull() || id.isErased() || (db && id.database() != db))
            continue;
        CGjOp* op = ZQPubFun::GetGJOpSuitable(id);
        if (!op)
            continue;
        auto it = groups.begin();
        while (it != groups.end() && it->first != op)
            ++it;
        if (it == groups.end()) {
            groups.emplace_back(op, AcDbObjectIdArray());
            it = groups.end() - 1;
        }
        if (!it->second.contains(id))
            it->second.append(id);
    }
    int ok = 1;
    for (auto& [op, group] : groups)
        if (!op->UpDateFromDb(group, 0))
            ok = 0;
    return ok;
}

int CCmdLogic::RefreshPos() { return 1; }

namespace {

// The signed sweep of a border (0 for a straight one).
double Sweep(const CGeBorder& b) { return 4.0 * std::atan(b.GetBulge()); }

} // namespace

int CCmdLogic::SplitLine(const AcDbObjectIdArray& slabs, const AcDbObjectId& id, CArray<CGeBorder>& pieces)
{
    CGeBorder line;
    {
        TVxKernelOpen<CVxAcLineEnt> ent(id, AcDb::kForRead);
        if (!ent.IsOpen())
            return 0;
        line = ent->GetBorder();
    }
    if (line.IsNull())
        return 0;
    line.SetAttachObj(AcDbObjectId());

    // The slab outlines and every crossing of the line with them.
    std::vector<std::pair<AcDbObjectId, CGeArea>> outlines;
    AcGePoint3dArray cuts;
    for (const AcDbObjectId& slab : slabs) {
        CGeArea area;
        AcDbPolyline pl;
        if (!VxFun::GetArea(slab, area) || !VxFun::GetPoly(slab, pl))
            continue;
        int count = 0;
        line.IntersectWith(pl, count, cuts);
        outlines.emplace_back(slab, area);
    }

    CArray<CGeBorder> parts;
    line.Split(cuts, parts);
    int appended = 0;
    for (CGeBorder& part : parts) {
        const AcGePoint3d mid = part.GetPointLCent();
        AcDbObjectId under;
        for (const auto& [slab, area] : outlines)
            if (!area.IsPtOut(mid)) {
                under = slab;
                break;
            }
        part.SetAttachObj(under);
        if (appended > 0 && pieces[pieces.GetSize() - 1].GetAttachObj() == under) {
            // The same slab goes on: join with the piece before.
            CGeBorder& last = pieces[pieces.GetSize() - 1];
            const double sweep = Sweep(last) + Sweep(part);
            last.Set(last.GetBeginPt(), part.GetEndPt(), line.IsArc() ? std::tan(sweep / 4.0) : 0.0);
            continue;
        }
        pieces.Add(part);
        ++appended;
    }
    return appended;
}

int CCmdLogic::DealBGWithBreak(const CEntBG& bg, const AcDbObjectIdArray& pieces, int mode)
{
    if ((mode != CEntBG::BGMODE_DI && mode != CEntBG::BGMODE_DING) || !bg.HasBG(mode))
        return 0;
    int result = 1;
    for (const AcDbObjectId& piece : pieces) {
        CGeBorder border;
        {
            TVxKernelOpen<CVxAcLineEnt> ent(piece, AcDb::kForRead);
            if (!ent.IsOpen()) {
                result = 0;
                continue;
            }
            border = ent->GetBorder();
        }
        double start = 0.0, end = 0.0;
        if (!bg.GetBGAtPoint(mode, border.GetBeginPt(), start) || !bg.GetBGAtPoint(mode, border.GetEndPt(), end)) {
            result = 0;
            continue;
        }
        boost::shared_ptr<CEntBG> own;
        double ownStart = 0.0, ownEnd = 0.0;
        if (BGOpr::GetEntBG(piece, own) && own->GetBGAtPoint(mode, border.GetBeginPt(), ownStart) &&
            own->GetBGAtPoint(mode, border.GetEndPt(), ownEnd) && std::fabs(ownStart - start) <= 1e-6 &&
            std::fabs(ownEnd - end) <= 1e-6)
            continue;
        TVxKernelOpen<CVxAcLineEnt> ent(piece, AcDb::kForWrite);
        OdBGLine* line = ent.IsOpen() ? ent->GetBGData() : nullptr;
        if (!line) {
            result = 0;
            continue;
        }
        if (mode == CEntBG::BGMODE_DI) {
            line->AppendBGMode(OdBGData::kBottomUserSet);
            line->SetDiBG(start, end);
        } else {
            line->AppendBGMode(OdBGData::kTopUserSet);
            line->SetDingBG(start, end);
        }
    }
    return result;
}

