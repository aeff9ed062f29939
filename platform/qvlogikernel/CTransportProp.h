// The kernel's property transport: the base of the objects that turn an
// entity of some component types into a calculation-parameter object for
// the quantity side.
//
// A module derives one transport per tree of component types, lists the
// types it serves (RegistComtype) and hands it to the data-transport manager
// (CDataTransportManager). The kernel's defaults build nothing and upgrade
// nothing.
#pragma once

#include "acdb/AcDbHandle.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CObject.h"

#include <vector>

class AcDbDatabase;
class CVxEntParm;
template <class K, class V>
class CMapA2BArray;

class CTransportProp : public CObject {
    DECLARE_DYNAMIC(CTransportProp)
public:
    CTransportProp() = default;
    ~CTransportProp() override = default;
    CTransportProp(const CTransportProp&) = delete;
    CTransportProp& operator=(const CTransportProp&) = delete;

    // A new parameter object for the entity, or null. The caller owns the
    // object and deletes it. A builder may throw CPropException*; the caller
    // catches and deletes it. The integer is passed through to the builders.
    virtual CVxEntParm* CreateCalParm(int kind, const AcDbObjectId& id);
    // Walls were replaced: map pairs each old wall's handle (key) with its
    // new one (value). 1 success, 0 failure; the default does nothing (1).
    virtual int UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map);

    // Adds a component type to the types this transport serves (once).
    void RegistComtype(int comType);
    const std::vector<int>& GetComtypes() const { return m_comTypes; }
    bool IsComtypeRegisted(int comType) const;

private:
    std::vector<int> m_comTypes;
};
