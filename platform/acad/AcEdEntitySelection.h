// Which entities of a drawing a selection takes: the host's side of picks,
// windows and "all".
//
// Every query looks at the model space of one database in insertion order,
// skips erased entities and those the filter refuses, and closes every
// entity it opens. A user cannot pick what is not drawn: picks, windows and
// the current view skip invisible entities and those on layers that are off
// or frozen; "all" (the host's "X" selection) takes them too. Geometry is
// judged by the entity's extents (getGeomExtents): a window takes an entity
// whose extents lie inside it, a crossing box one whose extents touch it,
// and a pick the topmost (last drawn) entity whose extents, grown by the
// pick aperture, hold the point. Entities without extents are only taken by
// "all" and by id.
#pragma once

#include "AcEdSelectionFilter.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbExtents.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

#include <optional>

class AcDbDatabase;

class AcEdEntitySelection {
public:
    static AcArray<AcDbObjectId> all(AcDbDatabase* db, const AcEdSelectionFilter& filter);
    static AcArray<AcDbObjectId> window(AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                        const AcEdSelectionFilter& filter, bool crossing);
    // The entities in the current view (a crossing over it), or every
    // visible one when no view is set.
    static AcArray<AcDbObjectId> inView(AcDbDatabase* db, const AcEdSelectionFilter& filter);
    // The topmost entity at a point, or a null id.
    static AcDbObjectId pickAt(AcDbDatabase* db, const AcGePoint3d& pt, const AcEdSelectionFilter& filter);
    // Whether an id names a live, pickable model-space entity of db that
    // the filter takes.
    static bool isSelectable(AcDbDatabase* db, const AcDbObjectId& id, const AcEdSelectionFilter& filter,
                             bool mustBeVisible);
    // The centre of an entity's extents (a pick point for an entity chosen
    // by id), or nothing.
    static std::optional<AcGePoint3d> centreOf(const AcDbObjectId& id);

    // The current view of the drawing (none: the whole drawing).
    static void setCurrentView(const std::optional<AcDbExtents>& view);
    static std::optional<AcDbExtents> currentView();
    // Half the side of the pick box, in drawing units (default 5).
    static void setPickAperture(double halfSide);
    static double pickAperture();
};
