// The kernel's tool-command base: a command object that gathers its input
// and then carries it out. Run resets the object, asks Input and, when that
// gave non-zero, returns Execute's result (0 otherwise). Derived tools
// override the steps; the base's steps do nothing and give 0.
#pragma once

#include "acdb/AcArray.h"
#include "mfc/CObject.h"

class CGjOp;

class CToolCmd : public CObject {
public:
    ~CToolCmd() override = default;

    virtual int Run()
    {
        Reset();
        return Input() ? Execute() : 0;
    }
    virtual int Input() { return 0; }
    virtual int Execute() { return 0; }
    virtual void Reset() {}
    // The component type and operations the tool works on (none here).
    virtual int GetGJComType() const { return 0; }
    virtual int GetGJOps(AcArray<CGjOp*>& ops) const
    {
        ops.setLogicalLength(0);
        return 0;
    }
};
