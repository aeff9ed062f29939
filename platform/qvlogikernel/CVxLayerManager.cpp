#include "CVxLayerManager.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "projectdb/ZQComponentManager.h"
#include "vxacentbase/CVxAcEntity.h"

#include <map>

namespace {

// The component types on each layer of the drawing (a layer of plain
// entities only has an empty set).
std::map<CString, std::vector<int>> TypesByLayer(AcDbDatabase* db)
{
    std::map<CString, std::vector<int>> types;
    for (const AcDbLayerTableRecord& rec : db->layers())
        types[rec.name];
    for (const AcDbObjectId& id : db->modelSpace()) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const CString layer = ent->layer();
        int comId = -1;
        if (const CVxAcEntity* vx = CVxAcEntity::cast(ent))
            comId = vx->GetComId();
        ent->close();
        std::vector<int>& onLayer = types[layer];
        if (comId > 0)
            onLayer.push_back(CZQComponentManager::GetComType(comId));
    }
    return types;
}

} // namespace

CVxLayerManager::CVxLayerManager(AcDbDatabase* db)
    : m_db(db ? db : acdbHostApplicationServices()->workingDatabase())
{
}

CVxLayerManager::~CVxLayerManager()
{
    try {
        Restore();
    } catch (...) {
        // Runs during unwinding: the display is not worth ending the process.
    }
}

int CVxLayerManager::Set(const CString& name, bool off, bool frozen)
{
    AcDbLayerTableRecord rec;
    if (!m_db || m_db->getLayer(name, rec) != Acad::eOk)
        return 0;
    if (rec.isOff == off && rec.isFrozen == frozen)
        return 0;
    bool known = false;
    for (const AcDbLayerTableRecord& saved : m_saved)
        known = known || saved.name == name;
    if (!known)
        m_saved.push_back(rec);
    rec.isOff = off;
    rec.isFrozen = frozen;
    return m_db->setLayer(rec) == Acad::eOk ? 1 : 0;
}

int CVxLayerManager::ShowOnly(const AcArray<int>& comTypes, bool keepCad)
{
    if (!m_db)
        return 0;
    int changed = 0;
    for (const auto& [layer, types] : TypesByLayer(m_db)) {
        bool wanted = false;
        for (int t : types)
            wanted = wanted || comTypes.contains(t);
        if (wanted) {
            changed += Set(layer, false, false);
        } else if (!(keepCad && types.empty())) {
            AcDbLayerTableRecord rec;
            m_db->getLayer(layer, rec);
            changed += Set(layer, true, rec.isFrozen);
        }
    }
    return changed;
}

int CVxLayerManager::ShowLayersOnly(const AcArray<int>& comTypes) { return ShowOnly(comTypes, false); }

int CVxLayerManager::ShowLayersOnlyExcludeCAD(const AcArray<int>& comTypes) { return ShowOnly(comTypes, true); }

int CVxLayerManager::HideLayer(const CString& name, int freeze)
{
    AcDbLayerTableRecord rec;
    if (!m_db || m_db->getLayer(name, rec) != Acad::eOk)
        return 0;
    return Set(name, true, freeze != 0 || rec.isFrozen);
}

void CVxLayerManager::Restore()
{
    if (!m_db) {
        m_saved.clear();
        return;
    }
    for (const AcDbLayerTableRecord& saved : m_saved) {
        AcDbLayerTableRecord rec;
        if (m_db->getLayer(saved.name, rec) != Acad::eOk)
            continue;
        rec.isOff = saved.isOff;
        rec.isFrozen = saved.isFrozen;
        m_db->setLayer(rec);
    }
    m_saved.clear();
}
