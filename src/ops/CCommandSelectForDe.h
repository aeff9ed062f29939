// The module's object for the kernel's 3D selection (CMD_NAME::Area3D) of
// insulation layers, roofs and ceilings: the selected object's component id
// goes into the command context (CMD_PARAM::PARAM_COMID) as decimal text.
//
// Stateless beyond the kernel's base fields; made at the module's load
// (DeGenCommands.h).
#pragma once

#include "qvlogikernel/CGenCommand.h"

class CCommandSelectForDe : public CGenCommandSelect {
    DECLARE_DYNCREATE(CCommandSelectForDe)
public:
    // 1 for an insulation layer, a roof or a ceiling.
    int IsSuitableObj(const AcDbObjectId& id) override;
    // 1 with the component id stored ("%d"); 0 with nothing stored when the
    // object has no component id; an exception prints its stamp and answers 0.
    int DoOPForObj() override;
};
