// Shared fixture of the line-finish builder tests: a project with host
// components and line-finish components (wall finishes, skirting,
// wainscot, exterior, column finish, insulation 50 thick), the finish
// operations registered, and readers of what the builders made.
#pragma once

#include "AreaDeTestSupport.h"

#include "common/BwcGeometry.h"
#include "common/DePubFun.h"
#include "common/DeSelection.h"
#include "qvlogikernel/CGjHostLineOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcTrimableEnt.h"

#include <stdexcept>

namespace linedetest {

// Storey 1 shown, storey 2 hidden. Hosts have the id of their type; 2302 is
// a wall of storey 2. Finishes: 703 skirting, 704 wall finish, 7041 a second
// wall finish, 705 exterior, 706 wainscot, 707 column finish, 712
// insulation 50 thick, 7121 insulation without a thickness; 701 a room
// naming 704 for walls of class 0.
inline const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1), (2, '二层', 3000, 3000, 0, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (201, '柱201', 201, 1, '', 7, 'CONTINUOUS', 3000), (202, '柱202', 202, 1, '', 7, 'CONTINUOUS', 3000),
    (203, '柱203', 203, 1, '', 7, 'CONTINUOUS', 3000), (204, '柱204', 204, 1, '', 7, 'CONTINUOUS', 3000),
    (301, '墙301', 301, 1, '', 7, 'CONTINUOUS', 3000), (302, '砼墙', 302, 1, '', 7, 'CONTINUOUS', 3000),
    (304, '砖墙', 304, 1, '', 7, 'CONTINUOUS', 3000), (307, '其它墙', 307, 1, '', 7, 'CONTINUOUS', 3000),
    (601, '门', 601, 1, '', 7, 'CONTINUOUS', 2100), (2302, '二层墙', 302, 2, '', 7, 'CONTINUOUS', 3000), (2201, '二层柱', 201, 2, '', 7, 'CONTINUOUS', 3000),
    (703, '踢脚线', 703, 1, '', 7, 'CONTINUOUS', 150), (704, '乳胶漆墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (7041, '面砖墙面', 704, 1, '', 7, 'CONTINUOUS', 0), (7042, '涂料墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (705, '外墙面', 705, 1, '', 7, 'CONTINUOUS', 0),
    (706, '墙裙', 706, 1, '', 7, 'CONTINUOUS', 1200), (707, '柱面', 707, 1, '', 7, 'CONTINUOUS', 0),
    (701, '房间', 701, 1, '', 7, 'CONTINUOUS', 0), (712, '保温层', 712, 1, '', 7, 'CONTINUOUS', 0), (7121, '无厚保温', 712, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (712, 1, '厚度', '50'), (701, 1, '砼内墙面', '704');
)SQL";

// A wall operation whose sub-object list throws for one wall: a host whose
// kernel operation fails in the middle of a builder.
class ThrowingWallOp : public CGjHostLineOp {
public:
    explicit ThrowingWallOp(AcDbObjectId failFor) : CGjHostLineOp(CVxAcTrimableEnt::desc(), 3), m_failFor(failFor) {}
    int GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds) override
    {
        if (id == m_failFor)
            throw std::runtime_error("wall operation failed");
        return CGjHostLineOp::GetSubId(id, withSelf, subIds);
    }
    int GetFirstSubId(const AcDbObjectId& id, AcDbObjectId& sub) override
    {
        if (id == m_failFor)
            throw std::runtime_error("wall operation failed");
        return CGjHostLineOp::GetFirstSubId(id, sub);
    }

private:
    AcDbObjectId m_failFor;
};

class LineDeTest : public areadetest::AreaDeTest {
protected:
    LineDeTest() : AreaDeTest(kProjectSql) {}

    void TearDown() override
    {
        RestoreWallOp();
        AreaDeTest::TearDown();
    }

    static void SetCur(int comId) { CZQComponentManager::SetCurComID(comId); }

    // A wall from a to b (its centre line), 240 thick, storey 1.
    AcDbObjectId Wall(AcGePoint3d a, AcGePoint3d b, int comId = 302) { return AddWall(a, b, comId); }
    // A column with the rectangle as its section.
    AcDbObjectId Pole(double x0, double y0, double x1, double y1, int comId = 201)
    {
        AcDbPolyline outline;
        areadetest::SetRect(outline, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<CVxAcPole>(db, outline, comId);
    }
    // An open polyline through the points.
    AcDbObjectId Poly(std::initializer_list<AcGePoint3d> pts, bool closed = false)
    {
        auto* pl = new AcDbPolyline();
        int i = 0;
        for (const AcGePoint3d& p : pts)
            pl->addVertexAt(i++, AcGePoint2d(p.x, p.y));
        pl->setClosed(closed);
        return Append(pl);
    }
    static std::unique_ptr<AcDbPolyline> PolyOf(std::initializer_list<AcGePoint3d> pts)
    {
        auto pl = std::make_unique<AcDbPolyline>();
        int i = 0;
        for (const AcGePoint3d& p : pts)
            pl->addVertexAt(i++, AcGePoint2d(p.x, p.y));
        return pl;
    }

    // An insulation layer (712) on the line p-q, 50 wide, its outer edge
    // reset (untrimmed).
    AcDbObjectId Layer(AcGePoint3d p, AcGePoint3d q, double bulge = 0.0)
    {
        auto* bwc = new CVxAcBwc();
        bwc->setStartPoint(p);
        bwc->setEndPoint(q);
        bwc->SetBulge(bulge);
        bwc->setWidth(50);
        bwc->SetComId(712);
        bwc->SetFloorId(1);
        bwc->InitOtherValue();
        return Append(bwc);
    }
    // write done on the layer, opened for write and closed again.
    template <class Fn>
    static void Change(const AcDbObjectId& id, Fn write)
    {
        CVxAcBwc* bwc = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(bwc, id, AcDb::kForWrite));
        write(*bwc);
        bwc->close();
    }

    // The line of a line finish (begin, end, bulge).
    static CGeBorder LineOf(const AcDbObjectId& id)
    {
        AcGePoint3d b, e;
        double bulge = 0.0;
        DePubFun::GetOneLineGeometry(id, b, e, bulge);
        return CGeBorder(b, e, bulge);
    }
    static AcDbObjectId HostOf(const AcDbObjectId& id)
    {
        AcDbObjectId host;
        DePubFun::GetHostOfWallDe(id, host);
        return host;
    }
    static AcDbObjectId PoleOf(const AcDbObjectId& id)
    {
        AcDbObjectId pole;
        DePubFun::GetPoleOfPoleDe(id, pole);
        return pole;
    }
    static int TagOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcWallDerocate>(id, [](const CVxAcWallDerocate& de) { return int(de.GetTag()); });
    }
    static int ComOf(const AcDbObjectId& id)
    {
        int comId = -1;
        DePubFun::GetComIdOfEnt(id, comId);
        return comId;
    }
    static CString LayerOf(const AcDbObjectId& id)
    {
        return vxtest::Read<AcDbEntity>(id, [](const AcDbEntity& e) { return e.layer(); });
    }
    static int OffsetOf(const AcDbObjectId& id)
    {
        int offset = -1;
        DePubFun::GetOffsetWallOfDe(id, offset);
        return offset;
    }
    static bool Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-6)
    {
        return a.distanceTo(b) <= tol;
    }
    // begin and end of the finish's line, in that direction.
    static void ExpectLine(const AcDbObjectId& id, AcGePoint3d b, AcGePoint3d e, double tol = 1e-6)
    {
        const CGeBorder l = LineOf(id);
        EXPECT_TRUE(Near(l.GetBeginPt(), b, tol)) << l.GetBeginPt().x << "," << l.GetBeginPt().y;
        EXPECT_TRUE(Near(l.GetEndPt(), e, tol)) << l.GetEndPt().x << "," << l.GetEndPt().y;
    }
    // The entities of the drawing, erased ones left out, as one list.
    AcArray<AcDbObjectId> AllLive()
    {
        AcArray<AcDbObjectId> all, out;
        ZQPubFun::GetAllEnt(&db, all);
        for (const AcDbObjectId& id : all)
            if (Alive(id))
                out.append(id);
        return out;
    }

    // Puts a wall operation that throws when asked for the sub-objects of
    // failFor in place of the kernel's; TearDown puts the kernel's back.
    void BreakWallOp(AcDbObjectId failFor)
    {
        CGjOp* op = nullptr;
        ASSERT_EQ(1, CRegistOpSingle::GetMe(CRegistOpSingle::EOpSingle_Wall, op));
        m_kernelWallOp = op;
        ASSERT_EQ(1, CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOpSingle_Wall, op));
        m_brokenWallOp = std::make_unique<ThrowingWallOp>(failFor);
        ASSERT_EQ(1, CRegistOpSingle::RegistMe(CRegistOpSingle::EOpSingle_Wall, m_brokenWallOp.get()));
    }
    void RestoreWallOp()
    {
        if (!m_brokenWallOp)
            return;
        CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOpSingle_Wall, m_brokenWallOp.get());
        CRegistOpSingle::RegistMe(CRegistOpSingle::EOpSingle_Wall, m_kernelWallOp);
        m_brokenWallOp.reset();
    }

private:
    CGjOp* m_kernelWallOp = nullptr;
    std::unique_ptr<ThrowingWallOp> m_brokenWallOp;
};

} // namespace linedetest
