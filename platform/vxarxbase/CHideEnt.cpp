#include "CHideEnt.h"

#include "acdb/AcDbEntity.h"
#include "acdb/AcDbOpen.h"

namespace VxCls::ent {

CHideEnt::CHideEnt(const AcDbObjectId& id) { Hide(id); }

CHideEnt::CHideEnt(const AcArray<AcDbObjectId>& ids)
{
    for (const AcDbObjectId& id : ids)
        Hide(id);
}

void CHideEnt::Hide(const AcDbObjectId& id)
{
    if (!id.isValid() || id.isErased() || m_hidden.find(id) >= 0)
        return;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk)
        return;
    if (ent->visibility() && ent->setVisibility(false) == Acad::eOk)
        m_hidden.append(id);
    ent->close();
}

CHideEnt::~CHideEnt()
{
    for (const AcDbObjectId& id : m_hidden) {
        try {
            AcDbEntity* ent = nullptr;
            if (!id.isValid() || acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk)
                continue;
            ent->setVisibility(true);
            ent->close();
        } catch (...) {
            // Runs during unwinding: one entity must not keep the others hidden.
        }
    }
}

} // namespace VxCls::ent
