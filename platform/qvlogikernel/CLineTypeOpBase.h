// Base of the kernel's operations on line-like entities (line finishes,
// walls, beams, columns, openings): adds the bottom (Di) and top (Ding)
// elevations at the entity's start and end.
//
// Supplies the run-time class that all line operations share.
#pragma once

#include "CGjOp.h"

class CLineTypeOpBase : public CGjOp {
    DECLARE_DYNAMIC(CLineTypeOpBase)
public:
    CLineTypeOpBase() = default;

    // Start and end bottom elevation (values replaced by the two) and whether
    // they differ. Default: the values stored in the entity's line record
    // (OdBGLine); 0 with the outputs untouched without such a record.
    virtual int GetDiBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values);
    // Stores the start and end bottom (one value: both ends) and marks them
    // user-set. Default: into the line record; 0 (nothing changed) for no
    // value, more than two, or an entity without the record. The int is not
    // read.
    virtual int SetDiBG(const AcDbObjectId& id, int flag, const AcArray<double>& values);
    // The same for the top elevations.
    virtual int GetDingBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values);
    virtual int SetDingBG(const AcDbObjectId& id, int flag, const AcArray<double>& values);
};
