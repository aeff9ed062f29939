// Base of the host's curves.
#pragma once

#include "AcDbEntity.h"

class AcDbCurve : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbCurve)
public:
    virtual bool isClosed() const { return false; }
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const = 0;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const = 0;
};
