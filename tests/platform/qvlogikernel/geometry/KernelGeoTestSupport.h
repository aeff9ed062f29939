// Builders of small drawings for the kernel's geometry tests.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/VxAcEntInit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace kgeotest {

// Builds entities in an in-memory drawing for the geometry tests. Wall and Pole set up a new
// entity and pass it to Append, which stores it in model space, closes it and hands back the id;
// from then on a test must open it again by id. The fixture gives each test its own database and
// fails the test at teardown if an object was left open.
inline AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent)
{
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
    ent->close();
    return id;
}

// Polylines are not copyable: the builders hand out owned ones.
inline std::unique_ptr<AcDbPolyline> Poly(std::initializer_list<AcGePoint2d> pts, bool closed = true)
{
    auto pl = std::make_unique<AcDbPolyline>();
    unsigned i = 0;
    for (const auto& p : pts)
        pl->addVertexAt(i++, p);
    // Closing adds the last edge, so callers do not repeat the first point.
    pl->setClosed(closed);
    return pl;
}

inline std::unique_ptr<AcDbPolyline> Rect(double x0, double y0, double x1, double y1)
{
    // With x0 < x1 and y0 < y1 the corners run counter-clockwise, which makes the signed area
    // positive.
    return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline AcDbObjectId Wall(AcDbDatabase& db, AcGePoint3d b, AcGePoint3d e, double thickness, double bulge = 0.0)
{
    auto* w = new CVxAcWall();
    w->setStartPoint(b);
    w->setEndPoint(e);
    w->SetBulge(bulge);
    w->SetQH(thickness);
    return Append(db, w);
}

inline AcDbObjectId Pole(AcDbDatabase& db, double x0, double y0, double x1, double y1)
{
    auto* p = new CVxAcPole();
    p->SetBound(*Rect(x0, y0, x1, y1));
    return Append(db, p);
}

// A fresh database with the entity classes known.
class KernelGeoTest : public ::testing::Test {
protected:
    void SetUp() override { VxAcEntInitClasses(); }
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()); }
    AcDbDatabase db;
};

} // namespace kgeotest
