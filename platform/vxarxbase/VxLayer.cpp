#include "VxLayer.h"

#include "acdb/AcDbOpen.h"

namespace VxLayer {

namespace {

AcDbDatabase* DatabaseOrWorking(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

} // namespace

int HasLayer(const CString& name, AcDbDatabase* db)
{
    db = DatabaseOrWorking(db);
    return db && !name.IsEmpty() && db->hasLayer(name) ? 1 : 0;
}

int CreateNewLayer(const CString& name, const VxCls::cad::LayerParam_T& param, AcDbDatabase* db)
{
    db = DatabaseOrWorking(db);
    if (!db || name.IsEmpty() || db->hasLayer(name))
        return 0;
    AcDbLayerTableRecord rec;
    rec.name = name;
    // A layer has a real colour (1..255); "by block" or "by layer" or an
    // index out of range falls back to the table's default, 7.
    const int colour = param.colour.colorIndex();
    rec.colorIndex = colour >= 1 && colour <= 255 ? colour : 7;
    // A record without a linetype keeps the table's continuous line.
    if (!param.linetype.IsEmpty())
        rec.linetype = param.linetype;
    return db->addLayer(rec) == Acad::eOk ? 1 : 0;
}

int IsLayerHide(const CString& name, AcDbDatabase* db)
{
    db = DatabaseOrWorking(db);
    if (!db || name.IsEmpty())
        return 0;
    AcDbLayerTableRecord rec;
    if (db->getLayer(name, rec) != Acad::eOk)
        return 0;
    return rec.isOff || rec.isFrozen ? 1 : 0;
}

} // namespace VxLayer
