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
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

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
    AcDbObjectId Add(AcDbEntity* ent) { return vxtest::Append(db, ent); }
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
    static void Erase(const AcDbObjectId& id) { vxtest::Erase(id); }
    // Reads an entity of class T for a check and closes it again.
    template <class T, class Fn>
    static auto Read(const AcDbObjectId& id, Fn read)
    {
        return vxtest::Read<T>(id, read);
    }
    static const std::wstring& CommandLine() { return AcEdCommandLineLog::instance().text(); }

    AcDbDatabase db;
};
