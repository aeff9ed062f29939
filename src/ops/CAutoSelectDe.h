// The module's selector for the kernel's data transport (module 5): every
// finish of the working database with its component id, and the finishes
// as selection records, the straight wall finishes optionally united into
// runs.
//
// Stateless; one object made at the module's load (DeGenCommands.h).
#pragma once

#include "qvlogikernel/CSelect.h"

class CAutoSelectDe : public CSelect {
    DECLARE_DYNCREATE(CAutoSelectDe)
public:
    // The finishes in the order wall finishes (skirting and wainscot
    // included), column finishes, beam finishes, ceilings, roofs, floors,
    // insulation layers, rooms: each that opens as a line or area finish and
    // has a component id, with that id (parallel arrays, both emptied
    // first). 1, or 0 when an exception was caught.
    int GetAllDeComIds(AcDbObjectIdArray& ids, AcArray<int>& comIds) override;
    // Precondition: infos is empty, or its records are owned elsewhere: the
    // array is emptied first without deleting what it held (the caller
    // deletes its own records before passing the array).
    // Appends one new record (the caller owns it) per finish with a
    // component id, beam finishes left out: with bit 0 of flags the straight
    // wall finishes united into runs (one record per run), else one per
    // wall finish; when the union fails, the straight wall finishes are
    // listed one by one. Then arcs (with the union), column finishes,
    // ceilings, roofs, floors, insulation layers and rooms. 1.
    int GetUnionSelInfo(CArray<CGjSelInfo*>& infos, int flags) override;

    // Splits ids into straight line finishes and arcs; an id that does not
    // open as a line finish goes nowhere. 1; an exception prints its stamp
    // and answers 0.
    static int SeparateArcIds(const AcDbObjectIdArray& ids, AcDbObjectIdArray& straight, AcDbObjectIdArray& arcs);
    // A new record for each id that opens as a line or area finish and has
    // a component id.
    static void AppendGjSelInfo(const AcDbObjectIdArray& ids, CArray<CGjSelInfo*>& infos);
};
