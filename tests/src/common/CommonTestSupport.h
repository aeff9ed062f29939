// A drawing of finishes and hosts for the common layer's tests.
#pragma once

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Every test starts with empty logs and must leave nothing open.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
    }
    void TearDown() override { EXPECT_EQ(acdbOpenObjectCount(), 0) << "an open was not closed"; }

    // Appends ent to model space and closes it.
    template <class T>
    AcDbObjectId Add(T* ent)
    {
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(ent, id), Acad::eOk);
        ent->close();
        return id;
    }
    template <class T>
    AcDbObjectId AddLine(AcGePoint3d begin = {0, 0, 0}, AcGePoint3d end = {1000, 0, 0}, double bulge = 0.0)
    {
        T* line = new T();
        line->setStartPoint(begin);
        line->setEndPoint(end);
        line->SetBulge(bulge);
        return Add(line);
    }
    AcDbObjectId AddWallDe(CVxAcWallDerocate::EWallDeKind_T kind = CVxAcWallDerocate::EKind_WallDe, int offset = 0)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint({0, 0, 0});
        de->setEndPoint({1000, 0, 0});
        de->SetWallDeKind(kind);
        de->SetOffsetWall(offset);
        return Add(de);
    }
    AcDbObjectId AddWall(double thickness = 240.0)
    {
        auto* wall = new CVxAcWall();
        wall->setStartPoint({0, 0, 0});
        wall->setEndPoint({3000, 0, 0});
        wall->SetQH(thickness);
        return Add(wall);
    }
    void Erase(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
        o->erase();
        o->close();
    }
    // Reads an entity of class T for a check and closes it again.
    template <class T, class Fn>
    auto Read(const AcDbObjectId& id, Fn read)
    {
        T* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk)
            throw std::runtime_error("test entity does not open");
        struct Closer {
            T* o;
            ~Closer() { if (o) o->close(); }
        } closer{obj};
        return read(*obj);
    }
    static const std::wstring& CommandLine() { return AcEdCommandLineLog::instance().text(); }

    AcDbDatabase db;
};
