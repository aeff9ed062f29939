// The union of collinear wall finishes: how a wall finish is read as a
// line, which pieces join, and what a run gives.
#include "CommonTestSupport.h"

#include "common/DeUnionLineDe.h"
#include "common/DeUnionLineDeInfo.h"

#include "qvlogikernel/CGjSelInfo.h"
#include "vxacentdata/OdBGLine.h"

#include <memory>
#include <vector>

namespace {

using DePubCls::CUnionLineDe;
using DePubCls::CUnionLineDeInfo;

class UnionLine : public DrawingTest {
protected:
    // Trailing members may be left out in the braces: {a, b} alone gives component 8, room-made,
    // with no top elevation of its own.
    struct Piece {
        AcGePoint3d a, b;
        int comId = 8;
        int freedomDraw = 0;
        double topA = 0, topB = 0; // user-set when not both 0
    };
    AcDbObjectId AddPiece(const Piece& p)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint(p.a);
        de->setEndPoint(p.b);
        de->SetComId(p.comId);
        de->SetFreedomDraw(p.freedomDraw);
        // A pair of zeros means not set, so this helper cannot make a piece whose top is set to 0
        // at both ends; 0 and 5 would be set. The mode bit has to go with the values, since it is
        // what marks them as user-set.
        if (p.topA != 0 || p.topB != 0) {
            de->GetBGData()->SetDingBG(p.topA, p.topB);
            de->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
        }
        return Add(de);
    }
};

TEST_F(UnionLine, LineInfoOfAWallFinish)
{
    const AcDbObjectId plain = AddPiece({{0, 0, 0}, {1000, 0, 0}, 8, 0});
    const AcDbObjectId free = AddPiece({{0, 500, 0}, {1000, 500, 0}, 9, 1, 2800, 2900});
    auto* withBottoms = new CVxAcWallDerocate();
    withBottoms->setEndPoint({0, 700, 0});
    withBottoms->GetBGData()->SetDiBG(-50, -60);
    withBottoms->GetBGData()->AppendBGMode(OdBGData::kBottomUserSet);
    const AcDbObjectId bottoms = Add(withBottoms);

    // The seeds all differ, so an output that was left alone or swapped with another can be
    // recognised by its number.
    struct Out {
        AcGeLineSeg2d seg;
        int comId = -7;
        double ts = 11, te = 12, bs = 13, be = 14;
    };
    const auto read = [](CUnionLineDeInfo& info, const AcDbObjectId& id, Out& o) {
        return info.GetLineInfo(id, o.seg, o.comId, o.ts, o.te, o.bs, o.be);
    };

    CUnionLineDeInfo a, b, c, none;
    // A new record counts as free-drawn, so the 0 found after reading the plain piece must come
    // from the entity.
    EXPECT_EQ(a.freedomDraw, 1);
    Out oa, ob, oc, on;
    ASSERT_EQ(read(a, plain, oa), 1);
    EXPECT_EQ(oa.comId, 8);
    EXPECT_EQ(a.freedomDraw, 0);
    EXPECT_EQ(oa.seg.endPoint(), AcGePoint2d(1000, 0));
    // Nothing user-set: the elevations stay as passed in.
    EXPECT_EQ(std::vector<double>({oa.ts, oa.te, oa.bs, oa.be}), std::vector<double>({11, 12, 13, 14}));

    ASSERT_EQ(read(b, free, ob), 1);
    EXPECT_EQ(b.freedomDraw, 1);
    // Tops and bottoms are taken separately: only the tops are set here, so 13 and 14 stay. The
    // next case is the reverse.
    EXPECT_EQ(std::vector<double>({ob.ts, ob.te, ob.bs, ob.be}), std::vector<double>({2800, 2900, 13, 14}));
    ASSERT_EQ(read(c, bottoms, oc), 1);
    EXPECT_EQ(std::vector<double>({oc.ts, oc.te, oc.bs, oc.be}), std::vector<double>({11, 12, -50, -60}));

    // Free-drawn and room-made finishes are not of one kind.
    EXPECT_EQ(a.IsSameType(b), 0);
    EXPECT_EQ(b.IsSameType(a), 0);
    EXPECT_EQ(a.IsSameType(c), 1);
    GJCls::CUnionLineInfo plainRecord;
    // A plain base record is refused rather than taken for a wall finish of the same kind.
    EXPECT_EQ(a.IsSameType(plainRecord), 0);

    // A line that cannot be read writes nothing.
    EXPECT_EQ(read(none, AcDbObjectId(), on), 0);
    EXPECT_EQ(on.comId, -7);
    EXPECT_EQ(on.ts, 11);
}

// Which pieces join: each row is a scene of pieces and the runs expected,
// as lists of piece indexes (each run led by its lowest piece).
TEST_F(UnionLine, WhichPiecesJoin)
{
    // Pieces join with a gap of 0.5 but not of 2. In the chain, piece 0 ends at 1000 and piece 1
    // starts at 2000, so they meet only through piece 3; comparing 1 with 0 once, before 3 has
    // joined, is not enough. The ids come back in input order, 0, 1, 3, not in order along the
    // line.
    struct Row {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<std::vector<int>> runs;
    } rows[] = {
        {"touching", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {2000, 0, 0}}}, {{0, 1}}},
        {"gap 0.5", {{{0, 0, 0}, {1000, 0, 0}}, {{1000.5, 0, 0}, {2000, 0, 0}}}, {{0, 1}}},
        {"gap 2", {{{0, 0, 0}, {1000, 0, 0}}, {{1002, 0, 0}, {2000, 0, 0}}}, {{0}, {1}}},
        {"overlapping", {{{0, 0, 0}, {1000, 0, 0}}, {{500, 0, 0}, {1500, 0, 0}}}, {{0, 1}}},
        {"running the other way", {{{0, 0, 0}, {1000, 0, 0}}, {{2000, 0, 0}, {1000, 0, 0}}}, {{0, 1}}},
        {"parallel 2 apart", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 2, 0}, {2000, 2, 0}}}, {{0}, {1}}},
        {"at a corner", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}}, {{0}, {1}}},
        {"other component", {{{0, 0, 0}, {1000, 0, 0}, 8}, {{1000, 0, 0}, {2000, 0, 0}, 9}}, {{0}, {1}}},
        {"free-drawn and room-made", {{{0, 0, 0}, {1000, 0, 0}, 8, 0}, {{1000, 0, 0}, {2000, 0, 0}, 8, 1}}, {{0}, {1}}},
        {"a chain given out of order",
         {{{0, 0, 0}, {1000, 0, 0}}, {{2000, 0, 0}, {3000, 0, 0}}, {{5000, 0, 0}, {6000, 0, 0}},
          {{1000, 0, 0}, {2000, 0, 0}}},
         {{0, 1, 3}, {2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AcDbObjectIdArray ids;
        for (const Piece& p : row.pieces)
            ids.append(AddPiece(p));
        // Pieces of earlier rows stay in the drawing at the same places, but the union works on
        // the ids given to Init, so they do not disturb this row.
        CUnionLineDe un;
        ASSERT_EQ(un.Init(ids), 1);
        ASSERT_EQ(un.DoUnion(), 1);
        std::vector<std::vector<int>> runs;
        for (int r = 0; r < un.GetRunCount(); ++r) {
            runs.emplace_back();
            // Turns each id back into its place in the row; an id that is not in the list would
            // give -1 and fail the comparison.
            for (const AcDbObjectId& id : un.GetRun(r).GetIds())
                runs.back().push_back(ids.find(id));
        }
        EXPECT_EQ(runs, row.runs);
        // Every entity must be closed again, or a later open for write would fail.
        EXPECT_EQ(acdbOpenObjectCount(), 0);
    }
}

// A run spans its pieces along its first piece's direction and carries the
// elevations of its outer ends; the selection records are the caller's.
TEST_F(UnionLine, RunGeometryAndSelectionRecords)
{
    const AcDbObjectId a = AddPiece({{0, 0, 0}, {1000, 0, 0}, 8, 0, 100, 200});
    // Drawn from 2000 back to 1000, so its 400 belongs to x = 2000 and its 300 to x = 1000. The
    // run goes from 0 to 2000 with tops 100 and 400; the 200 and 300 at the inner joint are
    // dropped. Taking the end value of the last piece without turning it round would give 300.
    const AcDbObjectId b = AddPiece({{2000, 0, 0}, {1000, 0, 0}, 8, 0, 400, 300}); // reversed
    const AcDbObjectId alone = AddPiece({{0, 900, 0}, {500, 900, 0}, 9, 0, 7, 7});
    CUnionLineDe un;
    ASSERT_EQ(un.Init(AcDbObjectIdArray{a, b, alone}), 1);
    ASSERT_EQ(un.DoUnion(), 1);
    ASSERT_EQ(un.GetRunCount(), 2);
    const GJCls::CUnionLineInfo& run = un.GetRun(0);
    EXPECT_EQ(run.GetSegment().startPoint(), AcGePoint2d(0, 0));
    EXPECT_EQ(run.GetSegment().endPoint(), AcGePoint2d(2000, 0));
    EXPECT_EQ(run.GetTopStart(), 100);
    EXPECT_EQ(run.GetTopEnd(), 400);
    EXPECT_EQ(run.GetComId(), 8);

    CArray<CGjSelInfo*> infos;
    EXPECT_EQ(un.GetUnionGjInfo(infos), 2);
    // Ownership is taken before the checks, so the records are freed even when one of them fails.
    std::vector<std::unique_ptr<CGjSelInfo>> owned(infos.GetData(), infos.GetData() + infos.GetSize());
    // The single id is the run's first piece, while the id list holds every piece.
    EXPECT_EQ(owned[0]->GetObjId(), a);
    EXPECT_EQ(owned[0]->GetObjIds(), (AcDbObjectIdArray{a, b}));
    EXPECT_EQ(owned[1]->GetObjId(), alone);
    EXPECT_EQ(owned[1]->GetComId(), 9);

    // Init starts afresh; nothing readable gives 0 and nothing to unite.
    EXPECT_EQ(un.Init(AcDbObjectIdArray{AcDbObjectId()}), 0);
    // The two earlier runs are gone after Init alone, before DoUnion is called again.
    EXPECT_EQ(un.GetRunCount(), 0);
    EXPECT_EQ(un.DoUnion(), 0);
}

} // namespace
