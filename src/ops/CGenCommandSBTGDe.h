// The module's objects for the kernel's follow-the-slab commands
// (CMD_NAME::GJOP_SBTG and GJOP_AREASBTG): line finishes (wall finishes,
// column finishes, insulation layers) are cut where the slab over them
// changes and each piece takes its slab's top; ceilings and roofs are cut
// by the slabs and each piece takes the slab's face.
//
// Stateless beyond the kernel's base fields; made at the module's load
// (DeGenCommands.h), one object of each class under each of the two names.
#pragma once

#include "qvlogikernel/CGenCommand.h"
#include "vxcadbase/CGeBorder.h"

class CGenCommandSBTGForShortLineTypeDe : public CGenCommandSBTG {
    DECLARE_DYNCREATE(CGenCommandSBTGForShortLineTypeDe)
public:
    // 1 for a wall finish, a column finish or an insulation layer.
    int IsSuitableObj(const AcDbObjectId& id) override;
    // Skirting and wainscot answer 0 (they are rebuilt from their wall
    // finish). A finish under one slab (or a single-slab command) takes that
    // slab's top in place; one under several is replaced by a clone per
    // piece, each with its slab's top, its skirting and wainscot rebuilt and
    // its room's record updated. A finish none of whose clones could be made
    // stays as it was. 1 otherwise.
    int DoOPForObj() override;
    // Puts the current finish (clone 0) or a new clone of it (clone 1,
    // newId = the clone) onto the border, whose attach object is the slab.
    // The slab's top at the border's ends becomes the target's top when the
    // finish keeps a top of its own or its component's top attribute is a
    // plain number; otherwise the top keeps following its formula or host.
    // 1 when a clone was reported, else 0 (also for a null border).
    int SetPieceDingBGByBan(const CGeBorder& border, int clone, AcDbObjectId& newId);
};

class CGenCommandSBTGForAreaType : public CGenCommandSBTG {
    DECLARE_DYNCREATE(CGenCommandSBTGForAreaType)
public:
    // 1 for a roof or a ceiling.
    int IsSuitableObj(const AcDbObjectId& id) override;
    // The cut by the command's slabs (DeOp::CutAreaDeBySlabs): 1 when the
    // finish was replaced by pieces, else 0 with nothing changed. An
    // exception prints its stamp and answers 0.
    int DoOPForObj() override;
};
