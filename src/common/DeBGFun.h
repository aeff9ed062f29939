// Elevations of finish entities: the line record (bottom and top at both
// ends) of line finishes, the plane of area finishes, the plane of the slab
// that carries a ceiling or a roof, and the placing of a line finish on a
// border with its top taken from the host.
//
// Elevations are millimetres above the base of the finish's storey. A line
// finish keeps them in its OdBGLine with mode bit 1 (bottom user-set) and
// bit 2 (top user-set); without its bit a stored value is not used (the
// elevation adapters derive it). An area finish keeps a plane of three
// points in its OdBGArea; while the record is default the plane follows the
// component, the slab or the storey.
//
// Every function opens the entity (erased objects refused), acts and closes
// it again before returning, also on exceptions. An id that does not open
// as the class named, or whose record is of another class, gives 0 and
// leaves every output untouched; the "flag" of the line readers is the one
// exception stated below. Nothing is printed except the stamp of
// GetBanBGOfEnt.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "vxcadbase/CGeBorder.h"

namespace DePubFun {

// ---- line finishes (CVxAcOneLineEnt) ----------------------------------------

// The user-set bottom: when the finish opens with a line record, flag = 1,
// then 0 when mode bit 1 is set; with the bit, start and end = the stored
// bottoms and result 1. Otherwise 0 with start and end untouched (and the
// flag untouched too when the finish does not open or has no line record).
int GetOneLineEntDiBG(const AcDbObjectId& id, double& start, double& end, int& flag);
// The same for the tops and mode bit 2.
int GetOneLineEntDingBG(const AcDbObjectId& id, double& start, double& end, int& flag);
// Stores user-set bottoms (sets bit 1) / tops (sets bit 2). 1, or 0 when the
// finish does not open for write.
int SetOneLineEntDiBG(const AcDbObjectId& id, double start, double end);
int SetOneLineEntDingBG(const AcDbObjectId& id, double start, double end);
// Neither elevation user-set any more (record reset with mask 3). 1 / 0.
int ResetOneLineEntBG(const AcDbObjectId& id);

// Places a line finish on border and gives it the host's tops. The host is
// the border's attached object. clone non-zero: the source finish is copied
// into its database, newId = the copy, the copy takes the border's
// geometry, and the result is 1 once the copy stands (0 with nothing added
// when the copy cannot be made or placed). clone 0: the source itself is
// the target, newId stays as passed, and the result is 1 only when the
// host's tops were stored on it. Either way the tops at the border's begin
// and end (BGOpr::GetDingBGAtPoint) become the target's user-set tops when
// both are found; otherwise its elevations stay as they were. A null border
// gives 0 and copies nothing.
int CreateDeOnBorder(CGeBorder border, int clone, AcDbObjectId& newId, const AcDbObjectId& source);

// ---- area finishes (CVxAcAreaEnt) -------------------------------------------

// The record: isDefault = IsDefault; lean = 0, or IsLean when not default;
// the three plane points appended in order; 1. 0 with nothing written.
int GetAreaEntBGPts(const AcDbObjectId& id, int& lean, AcArray<AcGePoint3d>& pts, int& isDefault);
// The plane follows the component, slab or storey again (reset mask 3). 1 / 0.
int ResetAreaEntBG(const AcDbObjectId& id);
// Stores the plane from exactly three points (in order). Any other count
// gives 0 without opening the finish. The int is not used.
int SetAreaEntBGPts(const AcDbObjectId& id, int unused, const AcArray<AcGePoint3d>& pts);

// The plane of an area finish. A plane of its own: lean and the points from
// the record, result 1, elevation not written. A default record: the result
// of GetAreaBGOfCom, the record's points (default: the origin) given first.
int GetAreaEntBGPlane(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                      double& elevation);
// The plane an area finish follows, first found of:
//  1. its component's bottom attribute (底标高) when numeric: lean 0, the
//     points (0, 0, v), elevation v;
//  2. for a ceiling or a roof, the plane of its slab (GetBanBGForAreaDe);
//  3. for a ceiling or a roof whose component has a storey, the storey
//     height: the points' z and the elevation become it (x, y kept).
// 1 when one of them gave the plane; 0 when none did, with the elevation
// and points untouched.
int GetAreaBGOfCom(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                   double& elevation);
// Stores the plane through the kernel's elevation object of the finish
// (lean 1 unless the three z are equal) and its write-back. 1 when written;
// 0 when the finish has no elevation object, the points give no plane, or
// the write-back fails.
int SetAreaEntBGPlane(const AcDbObjectId& id, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

// ---- slabs --------------------------------------------------------------------

// The plane of the slab a ceiling lies under (the slab's bottom face) or a
// roof lies on (its top face), among all slabs (operation kind 20) of the
// finish's database. 0 for any other component type.
int GetBanBGForAreaDe(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                      double& elevation);
// Finds the slab among the candidates (a roof's or a ceiling's recorded
// slab when still a candidate, else the one overlapping it most, which is
// then recorded) and reads its face (top when top is non-zero, else
// bottom). 1 only when both the slab and its face were found; outputs are
// written only then. Stamped.
int GetBanBGOfEnt(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int& lean, AcGePoint3d& p1,
                  AcGePoint3d& p2, AcGePoint3d& p3, double& elevation, int top);
// The face of any entity from its kernel elevation description: the top
// when top is non-zero, else the bottom. With three points: lean, the
// points, elevation = the first point's z, result 1. Otherwise 0 with
// nothing written.
int GetEntBGPlane(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                  double& elevation, int top);

} // namespace DePubFun
