// Layer parameters of a component: the layer's name and its drawing
// parameters. A new record has an empty name (the entity kind's default
// layer is meant), colour index 7 and the linetype "CONTINUOUS"; the
// component service fills it for a component.
#pragma once

#include "LayerParam_T.h"

#include "mfc/CString.h"

namespace ZQPubCls {

struct GjLayerParam_T {
    CString name;
    VxCls::cad::LayerParam_T layerParam;
};

} // namespace ZQPubCls
