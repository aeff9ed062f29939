#include "ZQPubFunSel.h"

#include "CGjOp.h"
#include "CRegistOpSingle.h"

#include "acad/AdsResbuf.h"
#include "vxarxbase/ArxDbgSelSet.h"

#include <memory>

namespace ZQPubFun::Sel {

namespace {

struct ResbufRelease {
    void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using ResbufList = std::unique_ptr<resbuf, ResbufRelease>;

// The user's selection of entities of the kind, in selection order; false
// when none of the kind was selected.
bool SelectOfKind(AcArray<AcDbObjectId>& picked, int opKind, const CString& prompt, bool singleOnly)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(opKind, op))
        return false;
    resbuf* raw = nullptr;
    // An operation without a filter still picks: its entities are kept below.
    if (!op->GetSelFilter(raw)) {
        acutRelRb(raw);
        raw = nullptr;
    }
    const ResbufList filter(raw);

    VxFun::cad::ArxDbgSelSet ss;
    ss.setAllowSingleOnly(singleOnly, false);
    if (ss.userSelect(prompt.GetString(), nullptr, filter.get()) != VxFun::cad::ArxDbgSelSet::kSelected)
        return false;
    AcArray<AcDbObjectId> selected;
    ss.asArray(selected);
    picked.setLogicalLength(0);
    for (const AcDbObjectId& id : selected)
        if (op->IsMyEntity(id))
            picked.append(id);
    return !picked.isEmpty();
}

} // namespace

int SingleSelGj(AcDbObjectId& id, int opKind, const CString& prompt)
{
    AcArray<AcDbObjectId> picked;
    if (!SelectOfKind(picked, opKind, prompt, true))
        return 0;
    id = picked.first();
    return 1;
}

int MultiSelGj(AcArray<AcDbObjectId>& ids, int opKind, const CString& prompt)
{
    AcArray<AcDbObjectId> picked;
    if (!SelectOfKind(picked, opKind, prompt, false))
        return 0;
    ids = picked;
    return 1;
}

} // namespace ZQPubFun::Sel
