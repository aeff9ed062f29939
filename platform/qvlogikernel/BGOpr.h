// The kernel's elevation services: the elevation description (CEntBG) of
// any entity of the drawing, its elevation at a point, and slabs grouped by
// elevation.
//
// Where the elevations come from (all relative to the base of the entity's
// storey; the storey is its component's, else the entity's own):
//
//  - Area finish (room, floor, ceiling, roof): one plane. Its own plane
//    when its record is not default; else its component's bottom elevation
//    (底标高) when that is a number or a project token; else, for a ceiling,
//    the bottom face of its slab ("CeilingOfRelation" slot 1) and, for a
//    roof, the top face of its slab ("RoofOfRelation" slot 0); else, for a
//    ceiling or a roof, the storey height; else 0.
//  - Slab: top = its own plane when its record is not default; else its
//    component's top elevation (顶标高) when a number or token; else the
//    slab's top elevation. Bottom = the top face moved down by the
//    thickness (the slab's, else its component's 厚度), measured square to
//    a sloped face.
//  - Line entity (wall, beam, line finish) and column or opening, per end:
//    bottom = the stored values when user-set (mode bit 1); else 底标高 when
//    a number or token; else, for a line finish, the host's bottom at the
//    finish's ends; else 0. Top = the stored values when user-set (bit 2);
//    else, for a skirting or wainscot (703, 706) with a component height,
//    bottom + height; else 顶标高 when a number or token; else, for a line
//    finish, the module's answer through
//    SubCallBack::g_pGetDingbgFromAttachEnt when the component's top
//    parameter is taken from the attached entity, else the host's top at
//    the finish's ends; else the storey height. Without a known storey such
//    a top is unknown.
//
// A number is the attribute's text as it stands; a project token ("$" and a
// name, e.g. "$sjswdp") is translated to an absolute elevation, from which
// the storey's base is taken off. The host of a line finish is the wall of
// its "WallDeOfRelation" or "BwcOfRelation" (slot 0), the column listing it
// (PoleReDe) or the beam whose handle a beam finish keeps.
//
// Every entity opened is closed before a function returns. Nothing is
// printed. Host chains are followed at most a few links deep, so a cycle of
// records cannot recurse without end.
#pragma once

#include "CAreaEntBG.h"
#include "CEntBG.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

#include <boost/shared_ptr.hpp>

namespace BGOpr {

// The description of an entity (a CAreaEntBG for an area finish). 1 and bg;
// 0 with bg reset when the id is not an entity of the suite that opens.
int GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& bg);
// The same with the storey given (its base and height are used whatever the
// component says); CFastBG describes a storey's objects this way.
int GetEntBGOnFloor(const AcDbObjectId& id, int floorId, boost::shared_ptr<CEntBG>& bg);
// The description of an area finish; 0 with bg reset for any other entity.
int GetAreaEntBG(const AcDbObjectId& id, boost::shared_ptr<CAreaEntBG>& bg);

// Bottom or top of an entity straight above or below pt (its x and y). 1 and
// v; 0 with v untouched when the entity has no such elevation.
int GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt, double& v, int refMode = CEntBG::BGREF_FLOOR);
int GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt, double& v, int refMode = CEntBG::BGREF_FLOOR);

// Groups entities (slabs) whose top faces (mode 1) or bottom faces (mode 2)
// lie in one plane, within 1 mm at the points that define each face. One
// new list per group is appended to groups, in the order of each group's
// first member, members in the order given; the caller owns the lists and
// deletes them. Entities without that face are left out. 1, or 0 (nothing
// appended) for another mode.
int GroupByBG(const AcArray<AcDbObjectId>& ids, AcArray<AcArray<AcDbObjectId>*>& groups, int mode);

} // namespace BGOpr
