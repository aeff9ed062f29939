// Shared fixture of the input-service tests: a small project (a storey,
// wall, column, door and beam components), the kernel's host operations,
// the module's finish operations the selections need, a working drawing,
// and a fresh input service. Every test must leave nothing open, no snap
// scope, no point mark and no answer untaken.
#pragma once

#include "commands/CDerocateHIM.h"
#include "common/IsEntOfClass.h"
#include "logic/DecorateLogic.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxarxbase/CVertexManager.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hitest {

// Ids and types differ in places: 1601 has type 601 and 2001 has type 20. The helpers below take
// the component id, so a door is made with 1601.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES (1, '首层', 0, 3000, 1, 1);
INSERT INTO components (id, name, type, storey_id) VALUES
    (201, '柱201', 201, NULL), (302, '墙302', 302, NULL), (1601, '门', 601, NULL),
    (1101, '框架梁', 101, NULL), (1102, '次梁', 102, NULL), (1103, '其它梁', 103, NULL),
    (2001, '现浇板', 20, NULL), (702, '楼地面', 702, NULL), (711, '屋面', 711, NULL);
)SQL";

constexpr double kTol = 1e-6;

// A border runs from begin to end (within kTol).
inline void ExpectBorder(const CGeBorder& b, AcGePoint3d begin, AcGePoint3d end)
{
    // The distance is taken in three dimensions while the message prints x and y alone, so a
    // failure that shows the expected x and y means that z differs.
    EXPECT_LT(b.GetBeginPt().distanceTo(begin), kTol) << b.GetBeginPt().x << "," << b.GetBeginPt().y;
    EXPECT_LT(b.GetEndPt().distanceTo(end), kTol) << b.GetEndPt().x << "," << b.GetEndPt().y;
}

// A finish operation of one entity class, for the kinds the host
// operations do not cover.
template <class T>
class ClassOp : public CGjOp {
public:
    // The entity class alone decides a match: the component type is always declined and no
    // selection filter is offered.
    int IsMyEntity(const AcDbObjectId& id) override { return IsEntOfClass<T>(id); }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*& filter) override
    {
        filter = nullptr;
        return 0;
    }
};

// SetUp builds the project, the host operations and the working drawing in that order. TearDown
// checks for leftovers first and only then takes things down, so a test that leaves something
// behind fails under its own name.
class InputServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxAcEntInitClasses();
        m_project = std::make_unique<vxtest::TestProject>("derocatehim", kProjectSql);
        ASSERT_NE(nullptr, m_project->Get());
        ASSERT_EQ(1, VxKernelInitHostOps());
        AcEdInputService::instance().reset();
        AcEdCommandLineLog::instance().clear();
        AcEdEntitySelection::setCurrentView(std::nullopt);
        m_working = std::make_unique<vxtest::WorkingDatabaseScope>(&db);
    }
    void TearDown() override
    {
        // These four checks must stay ahead of the cleanup: the input service is reset further
        // down, and a check placed after that could no longer see what the test left.
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        EXPECT_EQ(0, Input().objectSnapSuspendDepth()) << "a snap scope was left";
        EXPECT_EQ(0, CVertexManager::LiveMarks()) << "a point mark was left";
        EXPECT_EQ(0u, Input().pendingAnswers()) << "an answer was not taken";
        // The registry was given plain pointers, so each operation is withdrawn before the clear
        // below destroys it.
        for (auto& [kind, op] : m_ops)
            CRegistOpSingle::UnRegistMe(kind, op.get());
        m_ops.clear();
        DeleteDecorateLogic();
        CDerocateHIM::Release();
        m_working.reset();
        Input().reset();
        VxKernelReleaseHostOps();
        m_project.reset();
    }

    static AcEdInputService& Input() { return AcEdInputService::instance(); }
    static CDerocateHIM& Him() { return *CDerocateHIM::Instance(); }
    void Script(const wchar_t* text)
    {
        CString error;
        // A failed assertion here leaves only this helper; the test that called it goes on and
        // fails again at its end.
        ASSERT_TRUE(Input().pushScript(text, error)) << error.ToUtf8();
    }
    void Pick(const AcDbObjectId& id, double x, double y) { Input().pushEntity(id, AcGePoint3d(x, y, 0)); }
    static std::string CommandLine() { return AcEdCommandLineLog::instance().textAsCString().ToUtf8(); }

    template <class T>
    void RegisterOp(int kind)
    {
        auto op = std::make_unique<ClassOp<T>>();
        ASSERT_EQ(1, CRegistOpSingle::RegistMe(kind, op.get()));
        // Stored only once registration has succeeded, so TearDown withdraws just what was
        // registered. Moving the unique_ptr leaves the object at its address, and the registered
        // pointer stays good when the vector grows.
        m_ops.emplace_back(kind, std::move(op));
    }

    // The project rebuilt from sql in place of the fixture's.
    void RebuildProject(const std::wstring& sql)
    {
        // The old project is destroyed before the new one is built. A plain assignment would build
        // the second under the same name while the first still lived.
        m_project.reset();
        m_project = std::make_unique<vxtest::TestProject>("derocatehim", CString(sql.c_str()));
        ASSERT_NE(nullptr, m_project->Get());
    }

    AcDbObjectId Append(AcDbEntity* ent) { return vxtest::Append(db, ent); }
    template <class T>
    AcDbObjectId AddLineEnt(AcGePoint3d a, AcGePoint3d b, double width, int comId)
    {
        return vxtest::AddLineEnt<T>(db, a, b, width, comId);
    }
    template <class T>
    AcDbObjectId AddOutline(double x0, double y0, double x1, double y1, int comId)
    {
        AcDbPolyline outline;
        vxtest::SetRect(outline, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<T>(db, outline, comId);
    }
    int Entities() const { return db.modelSpace().length(); }
    bool Visible(const AcDbObjectId& id)
    {
        return vxtest::Read<AcDbEntity>(id, [](const AcDbEntity& e) { return e.visibility(); });
    }

    // Declared ahead of m_working, which holds its address, so the drawing is destroyed after the
    // scope even if TearDown does not reach its reset.
    AcDbDatabase db;

private:
    std::unique_ptr<vxtest::TestProject> m_project;
    std::unique_ptr<vxtest::WorkingDatabaseScope> m_working;
    std::vector<std::pair<int, std::unique_ptr<CGjOp>>> m_ops;
};

} // namespace hitest
