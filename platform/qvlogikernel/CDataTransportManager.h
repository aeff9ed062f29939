// The kernel's data-transport manager: one property transport per tree of
// component types, asked for the calculation parameters of each entity.
//
// The manager holds pointers only and never deletes a transport: a module
// registers its transports at load and withdraws them (UnRegisterTreeProps)
// before it deletes them at unload. A tree holds one transport; registering
// another on a taken tree is refused, and registering the same one again
// answers 1, so a second load cannot make a finish's parameters twice.
//
// The manager owns nothing it builds: CreateCalParm hands the parameter
// object to its caller. A CPropException* a transport throws is caught here,
// its message handed out, and the exception deleted.
#pragma once

#include "CTransportProp.h"

#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

#include <map>
#include <memory>

class CSelect;
class CVxEntParm;

class CDataTransportManager {
public:
    // Trees (MODULE): 5 the finish selector, 6 line finishes, 7 area finishes.
    enum MODULE { MODULE_DE_SELECT = 5, MODULE_LINE_DE = 6, MODULE_AREA_DE = 7 };

    static CDataTransportManager* Instance();

    // 1 when prop is the transport of tree (also when it already was); 0 for
    // a null prop or a tree that holds another transport.
    int RegisterTreeProps(CTransportProp* prop, int tree);
    // 1 when prop was the transport of tree and is withdrawn; 0 otherwise.
    int UnRegisterTreeProps(CTransportProp* prop, int tree);
    // The transport of tree, or null.
    CTransportProp* GetTreeProps(int tree) const;
    // The tree whose transport serves the component type, or -1.
    int GetTreeOfComtype(int comType) const;

    // 1 when sel is the selector of module (also when it already was); 0
    // for a null sel or a module that holds another selector. Pointers only:
    // the module withdraws its selector before deleting it.
    int RegisterCommand(CSelect* sel, int module);
    // 1 when sel was the selector of module and is withdrawn; 0 otherwise.
    int UnRegisterCommand(CSelect* sel, int module);
    // The selector of module, or null.
    CSelect* GetCommand(int module) const;

    // The parameters of one entity from the transport serving its component
    // type (the lowest tree when several do). Null when no transport serves
    // it, the transport builds nothing, or it threw; error then holds the
    // thrown message (empty otherwise).
    std::unique_ptr<CVxEntParm> CreateCalParm(const AcDbObjectId& id, CString& error, int kind = 0) const;
    // Walls were replaced: every registered transport upgrades, in tree
    // order; 1 when all answered 1.
    int UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map) const;

private:
    std::map<int, CTransportProp*> m_trees;
    std::map<int, CSelect*> m_selectors;
};
