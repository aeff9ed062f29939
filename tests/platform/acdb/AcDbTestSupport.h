// Small builders shared by the database tests.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

namespace acdbtest {

// Appends a closed line and returns its id; nothing is left open.
inline AcDbObjectId AddLine(AcDbDatabase& db, double x = 0)
{
    return vxtest::Append(db, new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 10, 0, 0)));
}

// Appends a closed polyline through the points (bulges optional).
inline AcDbObjectId AddPolyline(AcDbDatabase& db, std::initializer_list<AcGePoint2d> pts,
                                std::initializer_list<double> bulges = {})
{
    return vxtest::Append(db, vxtest::MakePolyline(pts, true, bulges));
}

// Erases an entity through a write open.
inline void Erase(const AcDbObjectId& id, bool erasing = true)
{
    AcDbObject* obj = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, id, AcDb::kForWrite, true));
    EXPECT_EQ(Acad::eOk, obj->erase(erasing));
    obj->close();
}

} // namespace acdbtest
