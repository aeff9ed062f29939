// An ordered list of named parameters (CParm), as the component service
// gives a component's display attributes. Names are unique within a list;
// the order is that in which the parameters were added.
//
// The list owns its parameters. Pointers from GetParm stay valid until the
// list is changed by AddParm, RemoveParm or RemoveAll.
#pragma once

#include "CParm.h"

#include "mfc/CString.h"

#include <vector>

class CParms {
public:
    // Kinds of GetParmsInfo.
    enum InfoKind_T {
        kInfoLines = 0,   // "name:value", one parameter per line
        kInfoCompact = 1, // "name=value;name=value"
    };

    int GetCount() const { return static_cast<int>(m_parms.size()); }
    bool IsEmpty() const { return m_parms.empty(); }

    // The parameter of that name (exact, case-sensitive), or null.
    CParm* GetParm(const CString& name);
    const CParm* GetParm(const CString& name) const;
    // The parameter at index i, or null outside the list.
    CParm* GetParmAt(int i);
    const CParm* GetParmAt(int i) const;

    // Adds a parameter at the end; a name already in the list keeps its
    // place and takes the new value. An empty name is refused (null).
    CParm* AddParm(const CString& name, const CString& value);
    // 1 when a parameter of that name was removed.
    int RemoveParm(const CString& name);
    void RemoveAll() { m_parms.clear(); }

    // The list as text. Kind 0: one "name:value" line per parameter, joined
    // by "\n" (no trailing line feed); kind 1: "name=value" joined by ";".
    // Any other kind gives the text of kind 0. An empty list gives "".
    CString GetParmsInfo(int kind) const;

private:
    std::vector<CParm> m_parms;
};
