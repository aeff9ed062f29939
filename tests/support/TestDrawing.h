// Building and reading the drawings of the tests: appending entities to a
// database (each closed at once), erasing and reading them through an open
// that is closed again, rectangles and polylines, line entities of a
// component and storey (walls, finishes, beams) and entities with an
// outline (columns, slabs, areas), and the working database of a test.
//
// Nothing here leaves an object open. A step that fails fails the test.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace vxtest {

// Appends ent to model space of db and closes it; the drawing owns it.
inline AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent)
{
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
    ent->close();
    return id;
}

// Erases a live object through a write open.
inline void Erase(const AcDbObjectId& id)
{
    AcDbObject* obj = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, id, AcDb::kForWrite));
    EXPECT_EQ(Acad::eOk, obj->erase());
    obj->close();
}

// read's answer on the object of class T, opened for read and closed
// again; throws when the object does not open as a T.
template <class T, class Fn>
auto Read(const AcDbObjectId& id, Fn read)
{
    T* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk)
        throw std::runtime_error("test entity does not open as the class expected");
    struct Closer {
        T* o;
        ~Closer() { o->close(); }
    } closer{obj};
    return read(*obj);
}

// pl becomes the closed rectangle x0..x1 by y0..y1, counter-clockwise from
// (x0, y0).
inline void SetRect(AcDbPolyline& pl, double x0, double y0, double x1, double y1)
{
    pl.reset(false, 0);
    pl.addVertexAt(0, {x0, y0});
    pl.addVertexAt(1, {x1, y0});
    pl.addVertexAt(2, {x1, y1});
    pl.addVertexAt(3, {x0, y1});
    pl.setClosed(true);
}

// A new polyline through pts, the bulges (when given) at the first
// vertices in order; the caller owns it.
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

// A line entity of class T (a wall, finish or beam) from a to b, of width,
// component and storey, appended to db.
template <class T>
AcDbObjectId AddLineEnt(AcDbDatabase& db, AcGePoint3d a, AcGePoint3d b, double width, int comId, int floorId = 0)
{
    auto* ent = new T();
    ent->setStartPoint(a);
    ent->setEndPoint(b);
    ent->setWidth(width);
    ent->SetComId(comId);
    ent->SetFloorId(floorId);
    return Append(db, ent);
}

// An entity of class T with outline as its bound (a column, slab or area
// finish), of component and storey, appended to db.
template <class T>
AcDbObjectId AddOutlineEnt(AcDbDatabase& db, const AcDbPolyline& outline, int comId, int floorId = 0)
{
    auto* ent = new T();
    ent->SetBound(outline);
    ent->SetComId(comId);
    ent->SetFloorId(floorId);
    return Append(db, ent);
}

using WorkingDatabaseScope = AcDbWorkingDatabaseScope;

} // namespace vxtest
