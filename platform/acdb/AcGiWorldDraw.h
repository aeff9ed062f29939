// Drawing interface through which an entity shows itself.
//
// An entity's worldDraw() describes its graphics as primitives in world
// coordinates; a viewer (the host's SVG writer) implements this interface.
#pragma once

#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <vector>

class AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw() = default;

    // A polyline of straight and bulge-arc segments (bulges[i] belongs to the
    // segment that starts at points[i]; bulges may be empty for all straight).
    // A filled polyline is a region (a room, a slab); closed says whether the
    // last point joins the first.
    virtual void polyline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed,
                          bool filled) = 0;
    virtual void circle(const AcGePoint3d& center, double radius, bool filled) = 0;
    virtual void text(const AcGePoint3d& position, double height, const CString& text) = 0;
};
