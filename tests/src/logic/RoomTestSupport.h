// Shared fixture of the room tests: the finish-creation project with a room
// component naming a wall finish for every host class (concrete 704, brick
// 7041, other 7042), its ceiling, floor, skirting and wainscot, and a
// second room component naming only a ceiling; helpers to make rooms on
// centre-line rectangles and to read what a room's relation lists.
#pragma once

#include "AreaDeTestSupport.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcWallJoints.h"

#include <algorithm>
#include <string>
#include <vector>

namespace roomtest {

inline const std::wstring& RoomProjectSql()
{
    static const std::wstring sql = std::wstring(areadetest::kProjectSql) + LR"SQL(
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (7041, '砖墙面', 704, 1, '', 7, 'CONTINUOUS', 0), (7042, '其它墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (7011, '无地面房间', 701, 1, '', 7, 'CONTINUOUS', 0), (7012, '无天棚房间', 701, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (701, 1, '砖内墙面', '7041'), (701, 1, '其它内墙面', '7042'),
    (7011, 1, '天棚', '710'), (7011, 1, '砼内墙面', '704'),
    (7012, 1, '天棚', '0'), (7012, 1, '楼地面', '702'), (7012, 1, '砼内墙面', '704'),
    (7012, 1, '踢脚线', '无'), (7012, 1, '墙裙', '');
)SQL";
    return sql;
}

class RoomTest : public areadetest::AreaDeTest {
protected:
    RoomTest() : AreaDeTest(RoomProjectSql().c_str()) {}

    // Trims the walls at their joints, as the drawing keeps them.
    void JoinWalls() { ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db)); }
    static CGeArea Rect(double x0, double y0, double x1, double y1)
    {
        AcDbPolyline pl;
        vxtest::SetRect(pl, x0, y0, x1, y1);
        CGeArea a;
        a.ResignFrom(pl);
        return a;
    }
    // A room of component comId on the centre-line rectangle; its outline
    // is appended to outlines.
    AcDbObjectId AddRoom(const CGeArea& outline, int comId = 701)
    {
        AcDbPolyline pl;
        outline.GetPoly(pl);
        AcDbObjectId id;
        EXPECT_EQ(1, Logic().CreateRoomEnt(comId, pl, id));
        return id;
    }
    // An insulation layer on base line a..b, 50 thick, its outer edge to the
    // right of the base.
    AcDbObjectId AddBwc(AcGePoint3d a, AcGePoint3d b, int floorId = 1)
    {
        auto* bwc = new CVxAcBwc();
        bwc->setStartPoint(a);
        bwc->setEndPoint(b);
        bwc->setWidth(50.0);
        bwc->SetFloorId(floorId);
        CGeBorder edge(a, b);
        edge.MoveByZoom(AcGeVector3d(edge.GetVectorLCent().y, -edge.GetVectorLCent().x, 0), 50.0);
        bwc->SetStartPointOfWbx(edge.GetBeginPt());
        bwc->SetEndPointOfWbx(edge.GetEndPt());
        return Append(bwc);
    }
    AcDbObjectId AddPole(double x0, double y0, double x1, double y1, int floorId = 1)
    {
        AcDbPolyline outline;
        vxtest::SetRect(outline, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<CVxAcPole>(db, outline, 201, floorId);
    }

    struct Relation {
        AcArray<AcDbObjectId> ceilings;
        AcDbObjectId floor;
        AcArray<AcDbObjectId> wallDes;
    };
    static Relation RelationOf(const AcDbObjectId& room)
    {
        Relation r;
        DePubFun::GetFjDeRelation(room, r.wallDes, r.floor, r.ceilings);
        return r;
    }
    static int ComOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcEntity>(id, [](const CVxAcEntity& e) { return e.GetComId(); });
    }
    // The plain wall finishes (704 family) of a list.
    static AcArray<AcDbObjectId> PlainWallDes(const AcArray<AcDbObjectId>& ids)
    {
        AcArray<AcDbObjectId> out;
        for (const AcDbObjectId& id : ids)
            if (VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()) &&
                vxtest::Read<CVxAcWallDerocate>(id, [](const CVxAcWallDerocate& w) {
                    return w.GetWallDeKind() == CVxAcWallDerocate::EKind_WallDe;
                }))
                out.append(id);
        return out;
    }
    static int CountKind(const AcArray<AcDbObjectId>& ids, CVxAcWallDerocate::EWallDeKind_T kind)
    {
        int n = 0;
        for (const AcDbObjectId& id : ids)
            if (VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()) &&
                vxtest::Read<CVxAcWallDerocate>(id, [&](const CVxAcWallDerocate& w) { return w.GetWallDeKind() == kind; }))
                ++n;
        return n;
    }
    // Sorted lengths of the line finishes, rounded to whole units.
    static std::vector<long> Lengths(const AcArray<AcDbObjectId>& ids)
    {
        std::vector<long> out;
        for (const AcDbObjectId& id : ids)
            out.push_back(std::lround(CGeLineOpr::Instance()->CreateBorder(id).GetLength()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The host of a wall finish lies on its left (a point 10 to the left is
    // in the host's body).
    static bool HostOnLeft(const AcDbObjectId& de)
    {
        AcDbObjectId host;
        if (!CWallReDe::GetZxIdFromWallDe(de, host))
            return false;
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(de);
        const AcGeVector3d d = b.GetVectorLCent();
        const AcGePoint3d probe = b.GetPointLCent() + AcGeVector3d(-d.y, d.x, 0) * 10.0;
        CGeArea body;
        return ZQPubFun::GetActualBound(host, body) && body.IsPtIn(probe, 0.0);
    }
    // Every live room's relation names live objects only.
    void ExpectRelationsLive()
    {
        for (const AcDbObjectId& room : LiveOf<CVxAcRoom>()) {
            const Relation r = RelationOf(room);
            EXPECT_TRUE(AllAlive(r.ceilings));
            EXPECT_TRUE(r.floor.isNull() || Alive(r.floor));
            EXPECT_TRUE(AllAlive(r.wallDes));
        }
    }
    // Every listed id is live.
    static bool AllAlive(const AcArray<AcDbObjectId>& ids)
    {
        for (const AcDbObjectId& id : ids)
            if (!Alive(id))
                return false;
        return true;
    }
};

} // namespace roomtest
