// Elevation adapter of insulation layers (component type 712): bottom
// attribute 首层底标高 on the storey whose id is 1, else 底标高; top
// attribute 顶标高; the host is the wall the wall model links the layer to.
#pragma once

#include "CLineTypeBase.h"

namespace DePubCls {

class CBwcDe : public CLineTypeBase {
public:
    CBwcDe() = default;

    int GetDibgParmName(CString& name) override;
    int GetDingbgParmName(CString& name) override;
    int GetHostId(AcDbObjectId& host) override;
};

} // namespace DePubCls
