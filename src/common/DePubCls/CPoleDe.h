// Elevation adapter of column finishes (component type 707): bottom
// attribute 底标高, top attribute 顶标高, and the column whose relation
// lists the finish as host.
#pragma once

#include "CLineTypeBase.h"

namespace DePubCls {

class CPoleDe : public CLineTypeBase {
public:
    CPoleDe() = default;

    int GetDibgParmName(CString& name) override;
    int GetDingbgParmName(CString& name) override;
    int GetHostId(AcDbObjectId& host) override;
};

} // namespace DePubCls
