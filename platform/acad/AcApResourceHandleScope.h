// Makes a module's resources current for a scope: pushes the module's
// resource handle on the document manager and pops it when the scope ends,
// by return or by exception.
#pragma once

#include "AcApDocManager.h"

class AcApResourceHandleScope {
public:
    explicit AcApResourceHandleScope(HINSTANCE module) { acDocManagerPtr()->pushResourceHandle(module); }
    ~AcApResourceHandleScope() { acDocManagerPtr()->popResourceHandle(); }
    AcApResourceHandleScope(const AcApResourceHandleScope&) = delete;
    AcApResourceHandleScope& operator=(const AcApResourceHandleScope&) = delete;
};
