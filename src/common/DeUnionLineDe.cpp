/*
 * Supplies the line union's records; the id goes unused, so each starts unread.
 */
#include "DeUnionLineDe.h"

#include "DeUnionLineDeInfo.h"

namespace DePubCls {

int CUnionLineDe::CreateLineInfo(const AcDbObjectId& /*id*/, GJCls::CUnionLineInfo*& info)
{
    info = new CUnionLineDeInfo();
    return 1;
}

} // namespace DePubCls
