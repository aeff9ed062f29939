// The module's objects for the kernel's elevation-editing command
// (CMD_NAME::GJOP_GDTZ): one for line finishes (insulation layers, wall
// finishes with skirting and wainscot, column finishes), one for area
// finishes (ceilings, floors, roofs). Beam finishes and rooms are handled
// by neither.
//
// Stateless beyond the kernel's base fields; made once at the module's load
// (DeGenCommands.h) and registered under GJOP_GDTZ.
#pragma once

#include "qvlogikernel/CGenCommand.h"

class CGenCommandGDTZForLineType : public CGenCommandGDTZ {
    DECLARE_DYNCREATE(CGenCommandGDTZForLineType)
public:
    // 1 for an insulation layer, a wall finish or a column finish.
    int IsSuitableObj(const AcDbObjectId& id) override;
    // The finish's top (not for skirting and wainscot) and bottom, each
    // under its kernel name; the flag 0 when the finish keeps an elevation
    // of its own. Nothing for a finish without component or adapter. 1 when
    // the adapter was bound.
    int ReadBgParmsFromObj() override;
    // Writes the values back (flag 1: the elevations follow component and
    // host again). 1 only when something was written: 0 for a finish
    // without component or adapter, an adapter that cannot be bound, and
    // an empty or mismatched parameter list.
    int DoOPForObj() override;
};

class CGenCommandGDTZForAreaType : public CGenCommandGDTZ {
    DECLARE_DYNCREATE(CGenCommandGDTZForAreaType)
public:
    // 1 for a ceiling, a floor or a roof.
    int IsSuitableObj(const AcDbObjectId& id) override;
    // One parameter, the bottom elevation: the plane's elevation when it
    // follows the component (flag 1), else the z of its first plane point
    // (flag 0). Nothing when the plane cannot be read. 1 when listed.
    int ReadBgParmsFromObj() override;
    // Flag 1: the operation's ResetBG; else the plane made level at the
    // first value (SetBGPlane). "参数不合法!" and 0 without a value. The
    // answer is the write's result.
    int DoOPForObj() override;
};
