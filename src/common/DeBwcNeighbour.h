// Neighbours of insulation layers: the one other insulation layer that ends
// at each end of a layer, asked for before the outer edges are trimmed to
// each other at corners.
//
// An end lies at a point when it is less than 1.0 away (strictly). An end
// where no other layer, or two or more, meet has no neighbour.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

namespace DePubFun {

// ids := every line finish of the working drawing with its begin or end at
// pt, in model-space order; 1 when there is one. Stamped.
int FindLineDeAtPoint(const AcGePoint3d& pt, AcDbObjectIdArray& ids);

// Appends, for the layer's begin and then its end, the one other
// insulation layer ending there (the layer itself counts once per end and
// is left out; a layer that meets another at both ends gives it twice). 1
// when list is not empty afterwards, else 0; an invalid id gives 0 at once.
// Stamped.
int GetBwcNeighbours(const AcDbObjectId& id, AcDbObjectIdArray& list);

} // namespace DePubFun
