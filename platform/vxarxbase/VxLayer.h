// The suite's layer functions on a drawing's layer table.
//
// Every function works on the database given, or on the working database
// when none is given; without a database each one gives 0 (false) and
// changes nothing. Layer names are compared as the database compares them
// (exactly).
#pragma once

#include "mfc/CString.h"
#include "vxcomsservice/LayerParam_T.h"

class AcDbDatabase;

namespace VxLayer {

// 1 when the drawing has a layer of that name, else 0.
int HasLayer(const CString& name, AcDbDatabase* db = nullptr);

// Adds a layer with the colour and linetype of param, on and thawed (a
// colour outside 1..255 gives 7, an empty linetype "CONTINUOUS"). 1 when
// it was added; 0 when the name is empty, there is no database, or the
// layer exists already (it is then left as it is).
int CreateNewLayer(const CString& name, const VxCls::cad::LayerParam_T& param, AcDbDatabase* db = nullptr);

// 1 when the layer exists and is off or frozen, else 0 (a missing layer is
// not hidden).
int IsLayerHide(const CString& name, AcDbDatabase* db = nullptr);

} // namespace VxLayer
