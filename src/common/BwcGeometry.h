// Geometry of insulation layers by id, and the small geometry readers of
// line finishes.
//
// An insulation layer (CVxAcBwc) lies with its base border on the face it
// covers; its width is the layer's thickness, and its outer edge (Wbx:
// start, end, bulge) lies on the far side, in the direction of the entity's
// outward vector. Corner trimming moves the outer edge's ends and sets the
// trim flag of that end; ResetBwcWbx undoes that.
//
// Every function opens the entity (typed guard, erased objects refused),
// copies or writes what it names and closes it again before returning. An
// id that does not open as the class named gives 0 and leaves the outputs
// untouched, except where a function says otherwise. Nothing is printed on
// an ordinary failure; the functions marked "stamped" catch every exception,
// print their stamp and give 0, the others let exceptions pass.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "vxcadbase/CGeBorder.h"

class AcDbPolyline;

namespace DePubFun {

// The layer's width from its component's thickness attribute (the text's
// leading whole number: "120" 120, "37.5" 37), with the outer edge's start
// and end recomputed for that width; its bulge and the trim flags stay. 1
// when written. 0 when the component id cannot be read, the layer does not
// open for write, or the attribute is missing or has no leading digits: the
// layer then keeps its width and outer edge.
int UpdateBwcWidthFromCom(const AcDbObjectId& id);

// out = border (a piece of the face the layer covers) moved by the layer's
// width towards its outer edge; an end of border lying within 1.0 of an end
// of the layer's base is carried on to that end of the outer edge, so that
// it reaches a corner-trimmed outer end. 1; on failure out is unchanged.
int ExtendBwcOuterToBorder(CGeBorder border, const AcDbObjectId& id, CGeBorder& out);

// Begin, end and bulge of a line finish (CVxAcOneLineEnt). A null or
// invalid id gives 0. Stamped.
int GetOneLineGeometry(const AcDbObjectId& id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge);

// The outer edge: start, end and bulge. An invalid id gives 0. Stamped.
int GetBwcWbx(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end, double& bulge);

// The outer edge as a border (begin = start, end = end, bulge) and the
// result of GetBwcWbx. On failure out is a null border: both points at the
// origin, bulge 0, no attach object and tags 0.
int GetBwcWbxBorder(const AcDbObjectId& id, CGeBorder& out);

// Base border, width and outward vector of the layer; 1.
int GetBwcBorderAndWidth(const AcDbObjectId& id, CGeBorder& border, double& width, AcGeVector3d& outward);

// Appends to poly (expected empty) the layer's closed outline lengthened by
// ext at both ends: base begin, base end, outer end, outer begin, with the
// bulges (base bulge, 0, -outer bulge, 0). 1; 0 with poly untouched when
// poly is null, the layer does not open, or the base cannot be lengthened
// or offset.
int GetBwcOutline(const AcDbObjectId& id, double ext, AcDbPolyline* poly);

// Makes the outer edge the base border moved by the width along the
// outward vector (points and that border's bulge) and clears both trim
// flags. 1; 0 with the entity unchanged when it does not open, its base
// border has zero length, the offset fails or the upgrade to write is
// refused.
int ResetBwcWbx(const AcDbObjectId& id);

// The width of a line finish (CVxAcOneLineEnt). An invalid id gives 0.
// Stamped.
int GetOneLineWidth(const AcDbObjectId& id, double& width);

// offset = 0, then for a wall finish (CVxAcWallDerocate) its dry-hang
// offset in millimetres and 1; any other entity, or one that does not open,
// gives 0.
int GetOffsetWallValue(const AcDbObjectId& id, double& offset);

} // namespace DePubFun
