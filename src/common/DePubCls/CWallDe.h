// Elevation adapter of wall finishes, skirting and wainscot (component
// types 703-706). The bottom attribute is 首层底标高 for an exterior wall
// finish or a wainscot on the storey whose id is 1, else 底标高 (no name
// while the type is unset); the top attribute is 顶标高; the kernel's
// bottom parameter is always that of 底标高; the host is the wall the wall
// model links the finish to.
#pragma once

#include "CLineTypeBase.h"

namespace DePubCls {

class CWallDe : public CLineTypeBase {
public:
    CWallDe() = default;

    int GetDibgParmName(CString& name) override;
    int GetDingbgParmName(CString& name) override;
    // Stamped.
    int GetDibgDataServeName(CString& name) override;
    int GetHostId(AcDbObjectId& host) override;
};

} // namespace DePubCls
