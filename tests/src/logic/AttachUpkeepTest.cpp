// Attachment upkeep of line finishes: column finishes handed to the column
// they lie against, insulation layers related to their walls, and the hosts
// of new finish borders.
#include "LogicTestSupport.h"

#include "common/DePubFun.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/PoleReDe.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcPoleDerocate.h"

namespace logictest {
namespace {

class AttachUpkeepTest : public LogicTest {
protected:
    AcDbObjectId AddPoleDe(AcGePoint3d a, AcGePoint3d b, int freeDrawn)
    {
        const AcDbObjectId id = AddLineEnt<CVxAcPoleDerocate>(a, b, 0.0, -1);
        EXPECT_EQ(1, DePubFun::SetFreedomDrawOfEnt(id, freeDrawn));
        return id;
    }
    // An insulation layer on base line a..b, its outer edge 50 to the
    // right of it.
    AcDbObjectId AddBwc(AcGePoint3d a, AcGePoint3d b)
    {
        auto* bwc = new CVxAcBwc();
        bwc->setStartPoint(a);
        bwc->setEndPoint(b);
        bwc->setWidth(50.0);
        CGeBorder edge(a, b);
        edge.MoveByZoom(AcGeVector3d(edge.GetVectorLCent().y, -edge.GetVectorLCent().x, 0), 50.0);
        bwc->SetStartPointOfWbx(edge.GetBeginPt());
        bwc->SetEndPointOfWbx(edge.GetEndPt());
        return Append(bwc);
    }
    static AcArray<AcDbObjectId> Ids(std::initializer_list<AcDbObjectId> ids)
    {
        AcArray<AcDbObjectId> out;
        for (const AcDbObjectId& id : ids)
            out.append(id);
        return out;
    }
    static AcArray<AcDbObjectId> DesOf(const AcDbObjectId& pole)
    {
        AcArray<AcDbObjectId> des;
        PoleReDe::GetDesOfPole(pole, des);
        return des;
    }
};

TEST_F(AttachUpkeepTest, ColumnFinishesFollowTheColumnTheyLieAgainst)
{
    const AcDbObjectId p0 = AddPole(0, 0, 1000, 1000);
    const AcDbObjectId p1 = AddPole(3000, 0, 4000, 1000);
    const AcDbObjectId onBottom = AddPoleDe({100, 0, 0}, {900, 0, 0}, 1);
    const AcDbObjectId onLeft = AddPoleDe({0, 900, 0}, {0, 100, 0}, 1);
    const AcDbObjectId loose = AddPoleDe({8000, 0, 0}, {9000, 0, 0}, 0);
    const AcDbObjectId nullBorder = AddPoleDe({500, 0, 0}, {500, 0, 0}, 0);
    const AcDbObjectId moved = AddPoleDe({3100, 0, 0}, {3900, 0, 0}, 1);
    ASSERT_EQ(1, PoleReDe::AddDeToPole(p1, Ids({loose})));
    ASSERT_EQ(1, PoleReDe::AddDeToPole(p0, Ids({moved, nullBorder})));

    EXPECT_EQ(1, Logic().UpdatePoleDeAttach(Ids({onBottom, onLeft, loose, nullBorder, moved}), Ids({p0, p1})));

    // p0 keeps the finish with the null border it listed and gets the two
    // found for it; the moved finish left p0 for p1; the loose one is no
    // column's any more.
    EXPECT_EQ(Ids({nullBorder, onBottom, onLeft}), DesOf(p0));
    EXPECT_EQ(Ids({moved}), DesOf(p1));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(onBottom));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(onLeft));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(moved));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(loose));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(nullBorder));
    AcDbObjectId column;
    EXPECT_EQ(0, PoleReDe::GetPoleFromPoleDe(loose, column));
}

TEST_F(AttachUpkeepTest, WallFinishBordersGetTheirHostAndClass)
{
    const AcDbObjectId wall = AddWall(0, 3000);       // faces at y = +-120, class 0
    const AcDbObjectId bwc = AddBwc({5000, 0, 0}, {6000, 0, 0}); // outer edge at y = -50
    const AcDbObjectId marker = AddWall(0, 10, 9000);
    for (int withBwc : {1, 0}) {
        SCOPED_TRACE(withBwc);
        CArray<CGeBorder> borders;
        borders.Add(CGeBorder(AcGePoint3d(1500, 120, 0), AcGePoint3d(500, 120, 0)));
        borders.Add(CGeBorder(AcGePoint3d(0, 5000, 0), AcGePoint3d(1000, 5000, 0)));
        borders.Add(CGeBorder(AcGePoint3d(5100, -50, 0), AcGePoint3d(5900, -50, 0)));
        for (CGeBorder& b : borders)
            b.SetAttachObj(marker);
        EXPECT_EQ(1, Logic().GetAttachOfWallDe(&db, borders, withBwc, 1));
        ASSERT_EQ(3, borders.GetSize());
        EXPECT_EQ(wall, borders[0].GetAttachObj());
        EXPECT_EQ(kHostSurfaceTnqm, borders[0].GetTag1());
        EXPECT_EQ(marker, borders[1].GetAttachObj()); // unmatched: attach kept, class 3
        EXPECT_EQ(kHostSurfaceOther, borders[1].GetTag1());
        if (withBwc) {
            EXPECT_EQ(bwc, borders[2].GetAttachObj());
        } else {
            EXPECT_EQ(marker, borders[2].GetAttachObj());
            EXPECT_EQ(kHostSurfaceOther, borders[2].GetTag1());
        }
    }
    AcDbObjectId host;
    EXPECT_EQ(0, DePubFun::GetHostOfBwc(bwc, host)); // nothing written
}

TEST_F(AttachUpkeepTest, InsulationLayersAreRelatedToTheGivenHosts)
{
    const AcDbObjectId wall = AddWall(0, 3000);
    const AcDbObjectId bwc = AddBwc({500, 120, 0}, {1500, 120, 0});
    AcDbObjectId host;
    EXPECT_EQ(1, Logic().UpdateBwcRelation(AcArray<AcDbObjectId>(), Ids({wall}), Ids({})));
    EXPECT_EQ(0, DePubFun::GetHostOfBwc(bwc, host));

    // Tag mode first: only the borders learn the host.
    CArray<CGeBorder> borders;
    borders.Add(CGeLineOpr::Instance()->CreateBorder(bwc));
    EXPECT_EQ(1, Logic().RefreshBwcRelation(&db, borders, 0));
    ASSERT_EQ(1, borders.GetSize());
    EXPECT_EQ(wall, borders[0].GetAttachObj());
    EXPECT_EQ(0, DePubFun::GetHostOfBwc(bwc, host));

    EXPECT_EQ(1, Logic().UpdateBwcRelation(Ids({bwc}), Ids({}), Ids({wall})));
    ASSERT_EQ(1, DePubFun::GetHostOfBwc(bwc, host));
    EXPECT_EQ(wall, host);
}

} // namespace
} // namespace logictest
