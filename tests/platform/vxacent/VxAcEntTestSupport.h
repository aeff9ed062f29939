// Small builders shared by the entity-library tests.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/VxAcEntInit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace vxacenttest {

inline AcDbPolyline* MakePolyline(std::initializer_list<AcGePoint2d> pts, bool closed = true,
                                  std::initializer_list<double> bulges = {})
{
    auto* pl = new AcDbPolyline();
    unsigned i = 0;
    auto b = bulges.begin();
    for (const auto& p : pts) {
        pl->addVertexAt(i++, p, b != bulges.end() ? *b : 0.0);
        if (b != bulges.end())
            ++b;
    }
    pl->setClosed(closed);
    return pl;
}

inline void ExpectPoint(const AcGePoint3d& expected, const AcGePoint3d& actual, double tol = 1e-6)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// Appends ent to model space and closes it; returns its id.
inline AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent)
{
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
    ent->close();
    return id;
}

// Bulge of a counter-clockwise arc of the given sweep.
inline double BulgeOf(double sweep) { return std::tan(sweep / 4.0); }

} // namespace vxacenttest
