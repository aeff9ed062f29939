// Type tests by open and the small accessors of finishes and hosts.
//
// Every function here opens the entity by id (typed guard, erased objects
// refused), reads or writes one property and closes it again before
// returning, also on early returns and exceptions, so a caller never holds
// an entity open across calls. A writer that opened for read upgrades to
// write and writes only when the upgrade succeeds. An id that does not open
// as the class named gives the failure value (0, or 0.0 for measures) and
// prints nothing; the functions with a stamp catch every exception, print
// the stamp through VxAcutPrintfErrMsg and give 0.
#pragma once

#include "DeComType.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxcadbase/CGeBorder.h"

class AcDbPolyline;

namespace DePubFun {

// ---- type tests by open -----------------------------------------------------

// 1 when the id opens for read as the class (or a class derived from it).
int IsRoomEnt(const AcDbObjectId& id);         // CVxAcRoom; stamped
int IsFloorEnt(const AcDbObjectId& id);        // CVxAcFloor
int IsCeilingEnt(const AcDbObjectId& id);      // CVxAcCeiling
int IsRoofEnt(const AcDbObjectId& id);         // CVxAcRoof
int IsWallDerocateEnt(const AcDbObjectId& id); // CVxAcWallDerocate (skirting, wainscot included); stamped
int IsBwcEnt(const AcDbObjectId& id);          // CVxAcBwc; stamped
// The wall finish's own flags: IsQiangQun (wainscot) and IsTiJiao
// (skirting) when it opens, else 0. Stamped.
int IsQiangQunDe(const AcDbObjectId& id);
int IsTiJiaoDe(const AcDbObjectId& id);
// 1 when the id opens as a wall finish whose offset-wall value is not 0.
int IsOffsetWallDe(const AcDbObjectId& id);

// ---- component id, hosts and their measures --------------------------------

// 1 and the component id of a CVxAcEntity; 0 with comId untouched.
int GetComIdOfEnt(const AcDbObjectId& id, int& comId);
// The wall's thickness; 0.0 when the id does not open as a wall.
double GetWallThickness(const AcDbObjectId& wall);
// The wall's actual outline and that call's result; 0 when the id does not
// open as a wall.
int GetWallBoundActual(const AcDbObjectId& wall, AcDbPolyline& outline);
// The outward vector (the finish's outer side, right of its base line) of
// an insulation layer, a wall finish (skirting and wainscot included) or a
// column finish; vector is +Y until then. 1 when read; 0 (vector +Y) when
// the id does not open or is a line entity of another kind.
int GetVectorOutOfDe(const AcDbObjectId& id, AcGeVector3d& vector);
// Start width at vertex 0; 0.0 when the id does not open as a polyline or
// it has no vertex.
double GetPolylineStartWidth(const AcDbObjectId& poly);
// 1 and the host the wall model records for a wall finish, else 0. Stamped.
int GetHostOfWallDe(const AcDbObjectId& finish, AcDbObjectId& host);
// The wall model's wall of an insulation layer (1 found, 0 not).
int GetHostOfBwc(const AcDbObjectId& bwc, AcDbObjectId& host);
// The kernel's column of a column finish (1 found, 0 not).
int GetPoleOfPoleDe(const AcDbObjectId& finish, AcDbObjectId& column);
// Keeps, in order, only the insulation layers of ids; 1. 0 for an empty
// list. Stamped; on an exception the list is left as it was.
int FilterBwcIds(AcArray<AcDbObjectId>& ids);

// ---- finish properties --------------------------------------------------------

// Begin, end and bulge of a line finish from the border; an insulation
// layer also has both trim flags cleared. 1, or 0 when it does not open for
// write as a line finish.
int SetLineDeGeometry(const AcDbObjectId& id, CGeBorder border);
// Swaps begin and end and negates the bulge of a line finish that is not an
// insulation layer. 1 whenever the entity opens for write (also when it was
// left unchanged: insulation layers and other entities), 0 when it does not.
int ReverseLineDe(const AcDbObjectId& id);
// Both outs start at 1 (follows the default rules); an elevation record
// with bit 1 sets bottomFollows 0, with bit 2 topFollows 0. 1 when the
// entity opens as a CVxAcEntity (with or without a record), else 0.
int GetEntBGModeFlags(const AcDbObjectId& id, int& bottomFollows, int& topFollows);
// Sets the free-drawn flag of a CVxAcEntity. 1 when set; 0 when it does not
// open, is of another class, or the upgrade to write is refused.
int SetFreedomDrawOfEnt(const AcDbObjectId& id, int flag);
// The free-drawn flag; 0 when the id does not open as a CVxAcEntity.
int IsFreedomDrawOfEnt(const AcDbObjectId& id);
// Sets the draw-name flag of a wall finish, ceiling or floor. 1 when set; 0
// when it does not open, is of another class, or the upgrade is refused.
int SetDrawNameOfDe(const AcDbObjectId& id, int flag);
// The draw-name flag of a wall finish; 1 for any other entity that opens; 0
// when it does not open.
int GetDrawNameOfWallDe(const AcDbObjectId& id);
// Sets a wall finish's tag (its host's surface class). 1, or 0 when it does
// not open for write as a wall finish.
int SetTagOfWallDe(const AcDbObjectId& id, CVxAcWallDerocate::ETag_T tag);

} // namespace DePubFun
