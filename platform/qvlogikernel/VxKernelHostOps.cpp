/*
 * Creates the kernel's operations for the drawing's hosts, enters them in the registry by kind and
 * takes them out again. The objects live in one list that init fills and release empties, while
 * the registry is given plain pointers; init therefore has to run before queries by kind, and
 * release after the last use of an operation. The class tests and the filter builder do not depend
 * on that list.
 */
#include "VxKernelHostOps.h"

#include "CGjBanOp.h"
#include "CGjHostLineOp.h"
#include "CRegistOpSingle.h"
#include "VxKernelOpen.h"

#include "acad/AdsResbuf.h"
#include "acdb/AcRxClass.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxacentbase/VxAcEntInit.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The host operations the kernel made, with their kinds; owned here from
// VxKernelInitHostOps to VxKernelReleaseHostOps.
std::vector<std::pair<int, std::unique_ptr<CGjOp>>>& HostOps()
{
    static std::vector<std::pair<int, std::unique_ptr<CGjOp>>> ops;
    return ops;
}

bool IsConcrete(const AcRxClass* cls)
{
    // A class with a constructor; the probe object is not kept.
    std::unique_ptr<AcRxObject> probe(cls->create());
    return probe != nullptr;
}

} // namespace

int VxKernelInitHostOps()
{
    VxAcEntInitClasses();
    auto& ops = HostOps();
    // The objects are made once and reused; after a release the list is empty and a new call makes
    // them afresh.
    if (ops.empty()) {
        ops.emplace_back(CRegistOpSingle::EOpSingle_Wall, std::make_unique<CGjHostLineOp>(CVxAcTrimableEnt::desc(), 3));
        ops.emplace_back(CRegistOpSingle::EOpSingle_Pole, std::make_unique<CGjHostLineOp>(CVxAcPole::desc(), 2));
        ops.emplace_back(CRegistOpSingle::EOpSingle_MKQ, std::make_unique<CGjHostLineOp>(CVxAcMKQ::desc(), 6));
        ops.emplace_back(CRegistOpSingle::EOpSingle_Ban, std::make_unique<CGjBanOp>());
        ops.emplace_back(CRegistOpSingle::EOpSingle_Liang, std::make_unique<CGjHostLineOp>(CVxAcLiang::desc(), 1));
    }
    int all = 1;
    // A refused kind does not stop the loop, so the remaining kinds are still offered to the
    // registry.
    for (auto& [kind, op] : ops)
        if (!CRegistOpSingle::RegistMe(kind, op.get()))
            all = 0;
    return all;
}

void VxKernelReleaseHostOps()
{
    auto& ops = HostOps();
    // Unregistering comes before clear(), which deletes the operations; the other way round the
    // registry would be handed dangling pointers.
    for (auto& [kind, op] : ops)
        CRegistOpSingle::UnRegistMe(kind, op.get());
    ops.clear();
}

namespace VxKernelHostOps {

int IsEntityOfClass(const AcDbObjectId& id, const AcRxClass* cls)
{
    if (!cls || id.isNull())
        return 0;
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForRead);
    return obj.IsOpen() && obj->isKindOf(cls) ? 1 : 0;
}

// Both ends are excluded: family 3 accepts 301 to 399 and refuses 300 and 400.
int IsComTypeOfFamily(int comType, int family)
{
    const int base = family * 100;
    return comType > base && comType < base + 100 ? 1 : 0;
}

int BuildClassFilter(const AcRxClass* cls, resbuf*& filter)
{
    if (!cls)
        return 0;
    std::string names;
    for (const AcRxClass* c : AcRxClass::all()) {
        // Classes that cannot create an object are left out. If no name remains, the function
        // returns 0 and filter is not touched.
        if (!c->isDerivedFrom(cls) || !IsConcrete(c))
            continue;
        if (!names.empty())
            names += ',';
        names += c->dxfName();
    }
    if (names.empty())
        return 0;
    const CString text(names);
    // The final 0 ends the variable argument list.
    resbuf* list = acutBuildList(RTDXF0, text.GetString(), 0);
    if (!list)
        return 0;
    filter = list;
    return 1;
}

} // namespace VxKernelHostOps
