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

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <unistd.h>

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
    double x0, y0, x1, y1;
};
inline Box Rect(double x0, double y0, double x1, double y1) { return {x0, y0, x1, y1}; }
inline void ToPolyline(const Box& b, AcDbPolyline& pl)
{
    pl.reset(false, 0);
    pl.addVertexAt(0, {b.x0, b.y0});
    pl.addVertexAt(1, {b.x1, b.y0});
    pl.addVertexAt(2, {b.x1, b.y1});
    pl.addVertexAt(3, {b.x0, b.y1});
    pl.setClosed(true);
}

// Registers the kernel's host operations for the test and the current
// project; removes both afterwards and checks that nothing was left open.
class KernelDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path()
            / ("vx_kernelops_" + std::string(info->test_suite_name()) + "_" + info->name() + "_"
                + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const CString path((m_dir / "project.db").string());
        CString error;
        ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(kProjectSql, path, error)) << error;
        project = CProjectDatabase::Open(path, error);
        ASSERT_NE(nullptr, project) << error;
        CProjectDatabase::SetCurrent(project.get());
        ASSERT_EQ(1, VxKernelInitHostOps());
    }
    void TearDown() override
    {
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        VxKernelReleaseHostOps();
        CProjectDatabase::SetCurrent(nullptr);
        project.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    AcDbObjectId Add(CVxAcEntity* ent, int comId, int floorId = 0)
    {
        ent->SetComId(comId);
        ent->SetFloorId(floorId);
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
        ent->close();
        return id;
    }
    AcDbObjectId AddPlain(AcDbEntity* ent)
    {
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
        ent->close();
        return id;
    }
    template <class T = CVxAcWall>
    AcDbObjectId AddLineEnt(AcGePoint3d a, AcGePoint3d b, double width, int comId, int floorId = 0)
    {
        auto* ent = new T();
        ent->setStartPoint(a);
        ent->setEndPoint(b);
        ent->setWidth(width);
        return Add(ent, comId, floorId);
    }
    template <class T>
    AcDbObjectId AddOutlineEnt(const Box& box, int comId, int floorId = 0)
    {
        auto* ent = new T();
        AcDbPolyline outline;
        ToPolyline(box, outline);
        ent->SetBound(outline);
        return Add(ent, comId, floorId);
    }
    AcDbObjectId AddDoor(const AcDbObjectId& wall, const Box& box, int comId = 1601)
    {
        auto* door = new CVxAcMKQ();
        AcDbPolyline outline;
        ToPolyline(box, outline);
        door->SetHostWall(wall);
        door->SetBound(outline);
        return Add(door, comId);
    }
    void Erase(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        o->erase();
        o->close();
    }
    template <class T, class Fn>
    auto Read(const AcDbObjectId& id, Fn read)
    {
        T* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk)
            throw std::runtime_error("test entity does not open");
        struct Closer {
            T* o;
            ~Closer() { o->close(); }
        } closer{obj};
        return read(*obj);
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
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(kind, op);
        return op;
    }

    std::unique_ptr<CProjectDatabase> project;
    AcDbDatabase db;

private:
    std::filesystem::path m_dir;
};

} // namespace kernelopstest
