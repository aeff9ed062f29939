/*
 * Copies deduction outlines into objects the parameter owns, and deletes a wall finish's room
 * borders along with it.
 */
#include "VxCalParm.h"

#include "vxcadbase/VxPoly.h"

CVxEntParm::~CVxEntParm() = default;

void CVxEntParm::AppendBD(const AcDbPolyline& outline)
{
    auto copy = std::make_unique<AcDbPolyline>();
    VxPoly::AssignPoly(outline, *copy);
    m_deductions.push_back(std::move(copy));
}

CWallDerocateParm::~CWallDerocateParm()
{
    for (CGeBorder* border : m_roomBorders)
        delete border;
}
