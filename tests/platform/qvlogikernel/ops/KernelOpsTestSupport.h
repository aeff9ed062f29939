// A two-storey drawing of hosts and finishes with its project, the kernel's
// host operations registered, and the check that every open is closed.
#pragma once

#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxKernelHostOps.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcAnLiang.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBanHole.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>

// Id lists print as their handles in failure messages.
inline void PrintTo(const AcArray<AcDbObjectId>& ids, std::ostream* os)
{
    *os << "{";
    for (int i = 0; i < ids.length(); ++i)
        *os << (i ? ", " : "") << ids[i].asOldId();
    *os << "}";
}

namespace kernelopstest {

// Storey 1 is shown, storey 2 hidden; one component per host kind.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1),
    (2, '二层', 3000, 2900, 0, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (1101, 'KL1', 101, 1, '', 7, 'CONTINUOUS', 500),
    (1201, 'KZ1', 201, 1, '', 7, 'CONTINUOUS', 3000),
    (2201, 'KZ1', 201, 2, '', 7, 'CONTINUOUS', 2900),
    (1302, '砼外墙', 302, 1, '', 7, 'CONTINUOUS', 3000),
    (2302, '砼外墙', 302, 2, '', 7, 'CONTINUOUS', 2900),
    (1401, '现浇板', 401, 1, '', 7, 'CONTINUOUS', 120),
    (1601, 'M1', 601, 1, '', 7, 'CONTINUOUS', 2100),
    (1702, '地砖楼地面', 702, 1, '', 7, 'CONTINUOUS', 0),
    (1703, '踢脚线', 703, NULL, '', 7, 'CONTINUOUS', 150);
)SQL";

// An axis-aligned rectangle, made into a closed counter-clockwise polyline
// where an outline is needed.
struct Box {
    // Nothing sorts or checks the corners; the tests pass the lower left one first.
    double x0, y0, x1, y1;
};
inline Box Rect(double x0, double y0, double x1, double y1) { return {x0, y0, x1, y1}; }
inline void ToPolyline(const Box& b, AcDbPolyline& pl) { vxtest::SetRect(pl, b.x0, b.y0, b.x1, b.y1); }

// Registers the kernel's host operations for the test and the current
// project; removes both afterwards and checks that nothing was left open.
class KernelDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own project filled from kProjectSql, so changes to it do not carry
        // over to the next test.
        m_project = std::make_unique<vxtest::TestProject>("kernelops", kProjectSql);
        project = m_project->Get();
        // A fatal failure here skips the test body, but TearDown still runs and must cope with a
        // half-finished setup.
        ASSERT_NE(nullptr, project);
        ASSERT_EQ(1, VxKernelInitHostOps());
    }
    void TearDown() override
    {
        // Counted before anything is released, so that a number other than 0 points to the test
        // body or the calls it made.
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        VxKernelReleaseHostOps();
        // The plain pointer is cleared before its owner goes, so it never refers to a destroyed
        // project.
        project = nullptr;
        m_project.reset();
    }

    AcDbObjectId Add(CVxAcEntity* ent, int comId, int floorId = 0)
    {
        // Both ids are written while the entity is still outside the drawing, so it need not be
        // opened for writing.
        ent->SetComId(comId);
        ent->SetFloorId(floorId);
        return vxtest::Append(db, ent);
    }
    AcDbObjectId AddPlain(AcDbEntity* ent) { return vxtest::Append(db, ent); }
    template <class T = CVxAcWall>
    AcDbObjectId AddLineEnt(AcGePoint3d a, AcGePoint3d b, double width, int comId, int floorId = 0)
    {
        return vxtest::AddLineEnt<T>(db, a, b, width, comId, floorId);
    }
    template <class T>
    AcDbObjectId AddOutlineEnt(const Box& box, int comId, int floorId = 0)
    {
        AcDbPolyline outline;
        ToPolyline(box, outline);
        return vxtest::AddOutlineEnt<T>(db, outline, comId, floorId);
    }
    // The wall may be a null id, which gives a door without a host. The door's storey stays at the
    // default 0.
    AcDbObjectId AddDoor(const AcDbObjectId& wall, const Box& box, int comId = 1601)
    {
        auto* door = new CVxAcMKQ();
        AcDbPolyline outline;
        ToPolyline(box, outline);
        door->SetHostWall(wall);
        door->SetBound(outline);
        return Add(door, comId);
    }
    static void Erase(const AcDbObjectId& id) { vxtest::Erase(id); }
    template <class T, class Fn>
    static auto Read(const AcDbObjectId& id, Fn read)
    {
        return vxtest::Read<T>(id, read);
    }
    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids)
    {
        AcDbObjectIdArray a;
        for (const auto& id : ids)
            a.append(id);
        return a;
    }
    static CGjOp* OpOf(int kind)
    {
        // Starting from null means that a kind for which GetMe sets nothing comes back as null.
        // Tests that call through the result directly rely on the kind being registered.
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(kind, op);
        return op;
    }

    // Borrowed, not owned: valid from SetUp until TearDown resets m_project.
    CProjectDatabase* project = nullptr; // of m_project
    // As a member it is destroyed only after TearDown, so the entities still exist while the
    // operations are released and the project is closed.
    AcDbDatabase db;

private:
    // Owns the project and is reset by hand in TearDown, so that the project goes after the
    // operations have been released.
    std::unique_ptr<vxtest::TestProject> m_project;
};

} // namespace kernelopstest
