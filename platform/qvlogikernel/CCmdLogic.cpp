/*
 * Refreshes entities through the operations that handle them, shows and edits component
 * elevations, and carries slabs and elevations over when a line entity is cut. Viewing reads the
 * first component through the GJOP_GDTZ command object; an edit is packed as text into a fresh
 * context and the same command is run over all chosen components. SplitLine yields borders tagged
 * with the slab over them, and DealBGWithBreak stores a replaced entity's elevations in its
 * successors. Both open an entity only for a short block, so that a later step can open it again.
 */
#include "CCmdLogic.h"

#include "BGOpr.h"
#include "CGenCommandManager.h"
#include "CGjOp.h"
#include "CGjSelBase.h"
#include "CRegistOpSingle.h"
#include "VxFunGeo.h"
#include "VxKernelOpen.h"
#include "ZQPubFun.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbPolyline.h"
#include "acad/AcEdGetInput.h"
#include "acad/AcEdCommandLine.h"
#include "acad/adscodes.h"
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
    // A list searched by pointer, not a map, keeps the groups in order of first appearance.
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
    // A group that fails lowers the answer but does not stop the later ones.
    for (auto& [op, group] : groups)
        if (!op->UpDateFromDb(group, 0))
            ok = 0;
    return ok;
}

int CCmdLogic::RefreshPos() { return 1; }

int CCmdLogic::DoGJOP_ViewBG(const AcArray<int>& kinds, int mode, const AcArray<AcDbObjectId>& ids)
{
    AcArray<CGjOp*> ops;
    if (CRegistOpSingle::GetMe(kinds, ops) == 0)
        return 0;

    // The components: the user's selection, or the listed ones of the kinds.
    AcDbObjectIdArray objs;
    if (ids.isEmpty()) {
        CGjSelBase sel;
        sel.SetGjOp(ops);
        sel.SetSelPromp(L"\n 请选择要查看标高的构件:");
        if (sel.DoUserMultiSel() != RTNORM)
            return 0;
        for (const AcDbObjectId& id : sel.GetSelIds())
            if (!objs.contains(id))
                objs.append(id);
    } else {
        for (const AcDbObjectId& id : ids) {
            if (id.isNull() || id.isErased() || objs.contains(id))
                continue;
            for (CGjOp* op : ops)
                if (op->IsMyEntity(id)) {
                    objs.append(id);
                    break;
                }
        }
    }
    if (objs.isEmpty())
        return 0;

    // The first component's parameters, read by its elevation command object
    // with an empty context (the values as they stand).
    CGenCommandManager* manager = CGenCommandManager::Instance();
    auto* reader = dynamic_cast<CGenCommandGDTZ*>(manager->GetSuitableCommand(CMD_NAME::GJOP_GDTZ, objs[0]));
    if (!reader) {
        acutPrintf(L"\n 所选构件不能编辑标高。");
        return 0;
    }
    CGenCommandContext readContext;
    reader->SetContext(&readContext);
    reader->SetCurObjId(objs[0]);
    reader->DoFirstOP();
    CStringArray names;
    names.Copy(reader->GetParamNames());
    AcArray<double> values = reader->GetParamValues();
    const int byProp = reader->GetByProp();
    // The context is a local; it is detached before the returns below so that the command object
    // does not keep a pointer to it. Names and values were copied out first.
    reader->SetContext(nullptr);
    reader->SetCurObjId(AcDbObjectId());
    if (values.isEmpty()) {
        acutPrintf(L"\n 所选构件没有标高参数。");
        return 0;
    }
    for (int i = 0; i < values.length(); ++i)
        acutPrintf(L"\n%s: %.3f%s", names.GetAt(i).GetString(), values[i], byProp ? L" (按属性)" : L"");
    if (mode != 1)
        return 1;

    // The edit: each value asked in turn.
    bool changed = false;
    bool reset = false;
    for (int i = 0; i < values.length() && !reset; ++i) {
        CString prompt;
        prompt.Format(L"\n%s <%.3f> 或 [按属性(R)]:", names.GetAt(i).GetString(), values[i]);
        // Repeated before each prompt, since acedInitGet holds for the next input call only; flags
        // 0 let Enter, zero and negative values through.
        acedInitGet(0, L"R");
        ads_real value = values[i];
        switch (acedGetReal(prompt.GetString(), &value)) {
        case RTNORM:
            // Exact comparison: 2850.0004 is shown as 2850.000, and typing 2850 counts as a
            // change, while Enter keeps the unrounded value.
            if (value != values[i]) {
                values[i] = value;
                changed = true;
            }
            break;
        case RTNONE:
            break;
        case RTKWORD:
            // Ends the loop and discards values typed before it, since a reset sends only the
            // by-property flag.
            reset = true;
            break;
        default:
            return 0; // Esc: nothing written
        }
    }
    if (!changed && !reset)
        return 1;

    CGenCommandContext context;
    if (reset) {
        context.SetValue(CMD_PARAM::PARAM_BGBYPROP, L"1");
    } else {
        CString text;
        // All values go along, edited or not, in the order they were read; 17 significant digits
        // bring each double back unchanged. Values 0 and 2850.5 give the text "0 2850.5".
        for (int i = 0; i < values.length(); ++i) {
            CString one;
            one.Format(L"%.17g", values[i]);
            if (i)
                text += L" ";
            text += one;
        }
        context.SetValue(CMD_PARAM::PARAM_BGVALUES, text);
        context.SetValue(CMD_PARAM::PARAM_BGBYPROP, L"0");
    }
    return manager->Run(CMD_NAME::GJOP_GDTZ, objs, context) == objs.length() ? 1 : 0;
}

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

    // After cutting at the crossings with all outlines no part passes from one slab to another, so
    // its middle speaks for the whole part.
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
        // Only pieces of this call are joined, never one the caller already had in the list. Two
        // neighbouring stretches under no slab both carry a null id and are joined as well.
        if (appended > 0 && pieces[pieces.GetSize() - 1].GetAttachObj() == under) {
            // The same slab goes on: join with the piece before.
            CGeBorder& last = pieces[pieces.GetSize() - 1];
            // Sweeps add up, bulges do not: two arcs of bulge 0.2 join to tan(2 * atan 0.2) =
            // 0.4167, not 0.4.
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
        // Read at the piece's own ends, so a slope is shared out: a bottom rising evenly from 0 to
        // 300 over 3000, cut at 1000, gives 0 to 100 and 100 to 300.
        if (!bg.GetBGAtPoint(mode, border.GetBeginPt(), start) || !bg.GetBGAtPoint(mode, border.GetEndPt(), end)) {
            result = 0;
            continue;
        }
        boost::shared_ptr<CEntBG> own;
        double ownStart = 0.0, ownEnd = 0.0;
        // A piece with no elevation of its own at one of its ends fails this test and so gets the
        // values stored.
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
            // Stored values count only while their user-set bit is on, so the bit and the values
            // are written together.
            line->AppendBGMode(OdBGData::kBottomUserSet);
            line->SetDiBG(start, end);
        } else {
            line->AppendBGMode(OdBGData::kTopUserSet);
            line->SetDingBG(start, end);
        }
    }
    return result;
}

