#include "CCorrectByAxis.h"

int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcArray<AcDbObjectId>& /*ids: no grid to align to*/)
{
    return db ? 1 : 0;
}
