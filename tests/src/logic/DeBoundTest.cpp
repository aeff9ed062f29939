// The region around a picked point, end to end on small drawings built in
// code: walls by centre line and thickness, joined by the wall-joint
// solver, with columns, beams and lines. Outlines, islands, attach objects,
// Tag1, the tolerance question answered by scripts, the collinear joins,
// the straightening at columns and the offsets to the centre lines.
#include "LogicTestSupport.h"

#include "logic/DeBound.h"

#include "acad/AcEdInputService.h"
#include "acdb/AcDbLine.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcWallJoints.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace logictest {
namespace {

const wchar_t* const kNotFound =
    L"\n 未找到有效闭合区域! \n 可尝试使用墙菜单下的闭合工具进行闭合或者尝试误差设置! \n 是否尝试误差设置？";
const wchar_t* const kInvalidTol = L"误差值设置无效，请重新设置!";
const wchar_t* const kSmallerTol = L"误差比原来小，无法生成！";

CGeArea Rect(double x0, double y0, double x1, double y1)
{
    CArray<CGeBorder> b;
    b.Add(CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y0, 0)));
    b.Add(CGeBorder(AcGePoint3d(x1, y0, 0), AcGePoint3d(x1, y1, 0)));
    b.Add(CGeBorder(AcGePoint3d(x1, y1, 0), AcGePoint3d(x0, y1, 0)));
    b.Add(CGeBorder(AcGePoint3d(x0, y1, 0), AcGePoint3d(x0, y0, 0)));
    return CGeArea(b);
}

CGeArea Poly(const std::vector<AcGePoint2d>& pts)
{
    CArray<CGeBorder> b;
    for (size_t i = 0; i < pts.size(); ++i)
        b.Add(CGeBorder(pts[i], pts[(i + 1) % pts.size()]));
    return CGeArea(b);
}

bool Near(const AcGePoint3d& p, double x, double y, double tol = 1e-3)
{
    return std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol;
}

// The border of the area from (x0,y0) to (x1,y1), or null.
const CGeBorder* FindBorder(const CGeArea& area, double x0, double y0, double x1, double y1)
{
    for (const CGeBorder& b : area.GetBorders())
        if (Near(b.GetBeginPt(), x0, y0) && Near(b.GetEndPt(), x1, y1))
            return &b;
    return nullptr;
}

AcArray<AcDbObjectId> Ids(const std::vector<AcDbObjectId>& ids)
{
    AcArray<AcDbObjectId> out;
    for (const AcDbObjectId& id : ids)
        out.append(id);
    return out;
}

class DeBoundTest : public LogicTest {
protected:
    void SetUp() override
    {
        LogicTest::SetUp();
        Input().reset();
    }
    void TearDown() override
    {
        EXPECT_EQ(0u, Input().pendingAnswers()) << "answers left over";
        Input().reset();
        LogicTest::TearDown();
    }
    static AcEdInputService& Input() { return AcEdInputService::instance(); }

    AcDbObjectId Wall(double x0, double y0, double x1, double y1, double t = 240.0, int comId = 302)
    {
        return AddLineEnt<CVxAcWall>({x0, y0, 0}, {x1, y1, 0}, t, comId);
    }
    // Four walls on the centre-line rectangle, counter-clockwise from the
    // south wall: S, E, N, W.
    std::vector<AcDbObjectId> Box(double x0, double y0, double x1, double y1, double t = 240.0, int comId = 302)
    {
        return {Wall(x0, y0, x1, y0, t, comId), Wall(x1, y0, x1, y1, t, comId), Wall(x1, y1, x0, y1, t, comId),
                Wall(x0, y1, x0, y0, t, comId)};
    }
    // Erases every entity of the drawing (cases of one test start afresh).
    void Clear()
    {
        AcDbObjectIdArray all;
        ZQPubFun::GetAllEnt(&db, all);
        for (const AcDbObjectId& id : all)
            Erase(id);
    }
    void Join() { ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db)); }
    AcDbObjectId Column(const std::vector<AcGePoint2d>& pts, int comId = 201, int floorId = 0)
    {
        AcDbPolyline outline;
        for (unsigned i = 0; i < pts.size(); ++i)
            outline.addVertexAt(i, pts[i]);
        outline.setClosed(true);
        auto* pole = new CVxAcPole();
        pole->SetBound(outline);
        pole->SetComId(comId);
        pole->SetFloorId(floorId);
        return Append(pole);
    }
    AcDbObjectId Column(double x0, double y0, double x1, double y1, int comId = 201, int floorId = 0)
    {
        return Column({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, comId, floorId);
    }
    // A beam centred on its axis.
    AcDbObjectId Beam(double x0, double y0, double x1, double y1, double width = 240.0)
    {
        auto* beam = new CVxAcLiang();
        beam->setStartPoint({x0, y0, 0});
        beam->setEndPoint({x1, y1, 0});
        beam->setWidth(width);
        beam->SetLeftWidth(width / 2.0);
        return Append(beam);
    }
    AcDbObjectId Line(double x0, double y0, double x1, double y1)
    {
        return Append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    }
    void Script(const std::vector<const wchar_t*>& lines)
    {
        for (const wchar_t* line : lines) {
            CString error;
            ASSERT_TRUE(Input().pushAnswerFromText(line, error)) << error;
        }
    }
    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const auto& box : Input().messageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    struct Found {
        int result = 0;
        CGeArea outer;
        CArray<CGeArea> islands;
    };
    Found Find(CDeBound& bound, double x, double y)
    {
        Found f;
        f.result = bound.FindBound(AcGePoint3d(x, y, 0), f.outer, f.islands);
        return f;
    }
    Found Find(const std::vector<AcDbObjectId>& ids, double x, double y)
    {
        CDeBound bound;
        bound.SetIncludePole(1);
        bound.SetIds(Ids(ids));
        return Find(bound, x, y);
    }
};

std::vector<AcDbObjectId> Concat(std::vector<AcDbObjectId> a, const std::vector<AcDbObjectId>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- F1 box room -----------------------------------------------------------------------

TEST_F(DeBoundTest, BoxRoomGivesInnerFacesWithWallsAttachedAndOffsetsToCentreLines)
{
    const auto walls = Box(0, 0, 6000, 4000);
    Join();
    CDeBound bound;
    bound.SetIds(Ids(walls));
    Found f = Find(bound, 3000, 2000);
    ASSERT_NE(0, f.result);
    EXPECT_TRUE(f.outer.IsSame(Rect(120, 120, 5880, 3880), 1e-3));
    EXPECT_EQ(4, f.outer.GetCount());
    EXPECT_EQ(0, f.islands.GetSize());
    EXPECT_TRUE(Input().messageBoxes().empty());
    // Each inner face carries its own wall; outline borders carry no width.
    const struct {
        double x0, y0, x1, y1;
        int wall;
    } faces[] = {{120, 120, 5880, 120, 0}, {5880, 120, 5880, 3880, 1}, {5880, 3880, 120, 3880, 2},
                 {120, 3880, 120, 120, 3}};
    for (const auto& face : faces) {
        const CGeBorder* b = FindBorder(f.outer, face.x0, face.y0, face.x1, face.y1);
        ASSERT_NE(nullptr, b) << face.wall;
        EXPECT_EQ(walls[face.wall], b->GetAttachObj());
        EXPECT_EQ(0, b->GetTag1());
    }

    CGeArea centre = f.outer;
    ASSERT_EQ(1, bound.OffsetOneArea(centre, 0));
    EXPECT_TRUE(centre.IsSame(Rect(0, 0, 6000, 4000), 1e-3));
    CGeArea copy, out;
    CArray<CGeArea> rest;
    ASSERT_EQ(1, bound.OffsetArea(f.outer, 2, copy, rest));
    EXPECT_TRUE(copy.IsSame(f.outer, 1e-9, true));
    ASSERT_EQ(1, bound.OffsetArea(f.outer, 1, out, rest));
    EXPECT_TRUE(out.IsSame(Rect(240, 240, 5760, 3760), 1e-3));
    EXPECT_EQ(0, rest.GetSize());
}

// An island shaped as two blocks joined by a 200 mm neck, its faces on
// 240 walls: moved in to the centre lines (mode 1) the neck turns inside
// out. The larger block is the result and the smaller one the rest; the
// inverted neck is neither.
TEST_F(DeBoundTest, OffsetThatSplitsGivesEveryPieceAndNoInvertedLoop)
{
    const AcDbObjectId across = Wall(0, -5000, 1000, -5000), along = Wall(-5000, 0, -5000, 1000);
    CGeArea area = Poly({{0, 0}, {1000, 0}, {1000, 400}, {1500, 400}, {1500, 0}, {2700, 0}, {2700, 1000},
                         {1500, 1000}, {1500, 600}, {1000, 600}, {1000, 1000}, {0, 1000}});
    CArray<CGeBorder> borders;
    area.Get(borders);
    for (CGeBorder& b : borders) {
        const AcGeVector3d v = b.GetEndPt() - b.GetBeginPt();
        b.SetAttachObj(std::fabs(v.x) > std::fabs(v.y) ? across : along);
    }
    area = CGeArea(borders);
    CDeBound bound;
    CGeArea out;
    CArray<CGeArea> rest;
    ASSERT_EQ(1, bound.OffsetArea(area, 1, out, rest));
    EXPECT_TRUE(out.IsSame(Rect(1620, 120, 2580, 880), 1e-3));
    ASSERT_EQ(1, rest.GetSize());
    EXPECT_TRUE(rest[0].IsSame(Rect(120, 120, 880, 880), 1e-3));

    // In place only the larger block stays, and the other is named.
    AcEdCommandLineLog::instance().clear();
    ASSERT_EQ(1, bound.OffsetOneArea(area, 1));
    EXPECT_TRUE(area.IsSame(Rect(1620, 120, 2580, 880), 1e-3));
    const std::string said = AcEdCommandLineLog::instance().textAsCString().ToUtf8();
    EXPECT_NE(std::string::npos, said.find("只保留了最大的一块，另有1块未生成")) << said;
}

// Outside the room, inside a wall's body, on a wall's face: the question
// comes, the user declines, nothing is found.
TEST_F(DeBoundTest, PickWithoutRegionAsksThenGivesNothing)
{
    const auto walls = Box(0, 0, 6000, 4000);
    Join();
    const struct {
        const char* name;
        double x, y;
    } picks[] = {{"outside", -500, 2000}, {"in the south wall", 3000, 0}, {"in the west wall", 0, 2000},
                 {"in a corner of the walls", 6000, 4000}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.name);
        Input().reset();
        Script({L"msgbox no"});
        const Found f = Find(walls, pick.x, pick.y);
        EXPECT_EQ(0, f.result);
        ASSERT_EQ(1u, Input().messageBoxes().size());
        const auto& box = Input().messageBoxes()[0];
        EXPECT_EQ(CString(kNotFound), box.text);
        EXPECT_EQ(CString(L""), box.caption);
        EXPECT_EQ(68u, box.type);
        EXPECT_TRUE(Input().history().empty()) << "no prompt after No";
        EXPECT_EQ(0u, Input().pendingAnswers());
    }
}

// ---- borders of walls: caps and half caps ---------------------------------------------

TEST_F(DeBoundTest, WallGivesCapsAtFreeEndsAndHalfCapsOnlyForUntrimmedSides)
{
    // A run of two collinear walls with a third wall rising from their
    // common node (0,0): the node is an L for the upper sides (mitred) and a
    // straight continuation for the lower sides (left plain). A free wall
    // far away has both caps.
    const AcDbObjectId west = Wall(-3000, 0, 0, 0);
    const AcDbObjectId east = Wall(0, 0, 3000, 0);
    const AcDbObjectId rise = Wall(0, 0, 0, 3000);
    const AcDbObjectId free = Wall(10000, 0, 12000, 0);
    const AcDbObjectId south = Box(20000, 0, 26000, 4000)[0];
    Join();

    struct Expect {
        const char* name;
        AcDbObjectId wall;
        // Borders that are no side: caps and half caps, begin -> end.
        std::vector<std::vector<double>> ends;
    };
    const Expect cases[] = {
        // Begin joined: the right (lower) side runs on and gets a half cap to
        // the centre point; the left side is mitred by the rising wall. The
        // free end has its full cap, right side end to left side end.
        {"begin at the node", east, {{0, -120, 0, 0}, {3000, -120, 3000, 120}}},
        {"end at the node", west, {{-3000, 120, -3000, -120}, {0, -120, 0, 0}}},
        {"begin at the node, both sides mitred", rise, {{120, 3000, -120, 3000}}},
        {"free at both ends", free, {{10000, 120, 10000, -120}, {12000, -120, 12000, 120}}},
        {"L joints at both ends", south, {}},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.name);
        CDeBound bound;
        bound.SetIds(AcArray<AcDbObjectId>{c.wall});
        ASSERT_EQ(static_cast<int>(2 + c.ends.size()), bound.MakeBorders());
        const CArray<CGeBorder>& borders = bound.GetBorders();
        for (const CGeBorder& b : borders) {
            EXPECT_EQ(c.wall, b.GetAttachObj());
            EXPECT_EQ(0, b.GetTag1());
        }
        for (size_t k = 0; k < c.ends.size(); ++k) {
            const CGeBorder& cap = borders[static_cast<int>(2 + k)];
            EXPECT_TRUE(Near(cap.GetBeginPt(), c.ends[k][0], c.ends[k][1]) &&
                        Near(cap.GetEndPt(), c.ends[k][2], c.ends[k][3]))
                << "cap " << k << ": " << cap.GetBeginPt().x << "," << cap.GetBeginPt().y << " -> "
                << cap.GetEndPt().x << "," << cap.GetEndPt().y;
        }
    }
}

TEST_F(DeBoundTest, OpeningsGiveTheirOutlineAndColumnsNothingWhenExcludedOrOnAHiddenStorey)
{
    const AcDbObjectId door = AddDoor(1000, -120, 1900, 120);
    CDeBound openings;
    openings.SetIds(AcArray<AcDbObjectId>{door});
    ASSERT_EQ(4, openings.MakeBorders());
    for (const CGeBorder& b : openings.GetBorders()) {
        EXPECT_EQ(door, b.GetAttachObj());
        EXPECT_EQ(0, b.GetTag1());
    }

    const AcDbObjectId shown = Column(0, 0, 500, 500);
    const AcDbObjectId hidden = Column(0, 0, 500, 500, 201, 2);
    CDeBound with, without;
    with.SetIds(AcArray<AcDbObjectId>{shown, hidden});
    EXPECT_EQ(1, with.GetIds().length());
    EXPECT_EQ(4, with.MakeBorders());
    without.SetIncludePole(0);
    without.SetIds(AcArray<AcDbObjectId>{shown});
    EXPECT_EQ(0, without.MakeBorders());
}

// ---- group priority -------------------------------------------------------------------

// A stronger object keeps the stretch where borders of two objects lie on
// one another, whichever object was given first: a 302 wall over a 202
// column flush with its inner face, a 304 wall over a beam under it.
TEST_F(DeBoundTest, WallKeepsStretchOverFlushColumnWhateverTheOrder)
{
    for (int columnFirst = 0; columnFirst < 2; ++columnFirst) {
        SCOPED_TRACE(columnFirst ? "column given first" : "walls given first");
        Clear();
        const auto walls = Box(0, 0, 6000, 4000);
        Join();
        // Set into the wall, its north face flush with the wall's inner face.
        const AcDbObjectId column = Column(2750, -120, 3250, 120, 202);
        const auto ids = columnFirst ? Concat({column}, walls) : Concat(walls, {column});
        const Found f = Find(ids, 3000, 2000);
        ASSERT_NE(0, f.result);
        EXPECT_TRUE(f.outer.IsSame(Rect(120, 120, 5880, 3880), 1e-3));
        const CGeBorder* south = FindBorder(f.outer, 120, 120, 5880, 120);
        ASSERT_NE(nullptr, south);
        EXPECT_EQ(walls[0], south->GetAttachObj());
    }
}

TEST_F(DeBoundTest, Wall304KeepsStretchOverBeamWhateverTheOrder)
{
    for (int beamFirst = 0; beamFirst < 2; ++beamFirst) {
        SCOPED_TRACE(beamFirst ? "beam given first" : "walls given first");
        Clear();
        const auto walls = Box(0, 0, 6000, 4000, 240.0, 304);
        Join();
        const AcDbObjectId beam = Beam(-120, 0, 6120, 0, 240.0);
        const auto ids = beamFirst ? Concat({beam}, walls) : Concat(walls, {beam});
        const Found f = Find(ids, 3000, 2000);
        ASSERT_NE(0, f.result);
        EXPECT_TRUE(f.outer.IsSame(Rect(120, 120, 5880, 3880), 1e-3));
        const CGeBorder* south = FindBorder(f.outer, 120, 120, 5880, 120);
        ASSERT_NE(nullptr, south);
        EXPECT_EQ(walls[0], south->GetAttachObj());
    }
}

// ---- the tolerance question -----------------------------------------------------------

// F5(c): the west wall stops 3 mm short of the north wall's inner face, so
// the room leaks at its north-west corner at tolerance 1.
TEST_F(DeBoundTest, ToleranceQuestionFollowsTheScript)
{
    const std::vector<AcDbObjectId> walls = {Wall(0, 0, 6000, 0), Wall(6000, 0, 6000, 4000),
                                             Wall(6000, 4000, -120, 4000), Wall(0, 3877, 0, 0)};
    Join();
    struct Case {
        const char* name;
        std::vector<const wchar_t*> script;
        int found;
        double tolAfter;
        std::vector<const wchar_t*> boxes; // after the question
        int prompts;
    };
    const Case cases[] = {
        {"declined", {L"msgbox no"}, 0, 1.0, {}, 0},
        {"Enter, then Esc", {L"msgbox yes", L"enter", L"esc"}, 0, 1.0, {kInvalidTol}, 2},
        {"equal to the tolerance", {L"msgbox yes", L"int 1", L"cancel"}, 0, 1.0, {kSmallerTol}, 2},
        {"below the tolerance", {L"msgbox yes", L"int 0", L"cancel"}, 0, 1.0, {kSmallerTol}, 2},
        {"above 10", {L"msgbox yes", L"int 11", L"esc"}, 0, 1.0, {kInvalidTol}, 2},
        {"text is no integer", {L"msgbox yes", L"string x", L"esc"}, 0, 1.0, {}, 1},
        {"still too small: no second question", {L"msgbox yes", L"int 2"}, 0, 2.0, {}, 1},
        {"large enough", {L"msgbox yes", L"int 5"}, 1, 5.0, {}, 1},
        {"the whole road", {L"msgbox yes", L"enter", L"int 1", L"int 11", L"int 10"}, 1, 10.0,
         {kInvalidTol, kSmallerTol, kInvalidTol}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input().reset();
        Script(c.script);
        CDeBound bound;
        bound.SetIds(Ids(walls));
        const Found f = Find(bound, 3000, 2000);
        EXPECT_EQ(c.found != 0, f.result != 0);
        EXPECT_EQ(c.tolAfter, bound.GetTol());
        EXPECT_EQ(0u, Input().pendingAnswers());
        const std::vector<CString> texts = BoxTexts();
        ASSERT_EQ(1 + c.boxes.size(), texts.size());
        EXPECT_EQ(CString(kNotFound), texts[0]);
        for (size_t k = 0; k < c.boxes.size(); ++k) {
            EXPECT_EQ(CString(c.boxes[k]), texts[k + 1]);
            EXPECT_EQ(0u, Input().messageBoxes()[k + 1].type);
        }
        ASSERT_EQ(static_cast<size_t>(c.prompts), Input().history().size());
        if (c.prompts > 0) {
            EXPECT_EQ(CString(L"\n 请输入大于 1,小于等于10的值:"), Input().history()[0].prompt);
        }
        if (c.found) {
            // Closed across the gap: the inner faces, within the tolerance.
            EXPECT_NEAR(5760.0 * 3760.0, f.outer.GetArea(), 5760.0 * 3.0);
            EXPECT_TRUE(f.outer.IsPtIn(AcGePoint3d(3000, 2000, 0)));
        }
    }
}

// ---- joining collinear borders --------------------------------------------------------

TEST_F(DeBoundTest, MergeCollinearBordersJoinsRunsOfOneObjectOnOneTrack)
{
    const AcDbObjectId a = Wall(0, 0, 10, 0), b = Wall(0, 5, 10, 5);
    auto with = [](CGeArea area, std::vector<AcDbObjectId> attach) {
        for (int i = 0; i < area.GetCount(); ++i)
            area.GetBorderAt(i).SetAttachObj(attach[static_cast<size_t>(i)]);
        return area;
    };
    const AcDbObjectId none;
    // A square whose bottom edge comes in two pieces (5,0) splits it.
    const CGeArea split = Poly({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The same with the split on the closing edge, across the ring's start.
    const CGeArea wrapped = Poly({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    struct Case {
        const char* name;
        CGeArea area;
        int result;
        int count;
    };
    const Case cases[] = {
        {"two pieces of one object", with(split, {a, a, b, b, b}), 1, 4},
        {"two pieces without object", split, 1, 4},
        {"pieces of different objects", with(split, {a, b, b, b, b}), 0, 5},
        {"across the start of the ring", with(wrapped, {a, b, b, b, a}), 1, 4},
        {"a kink of 10 degrees", with(Poly({{0, 0}, {5, 0}, {10, 0.88}, {10, 10}, {0, 10}}), {a, a, b, b, b}), 0, 5},
        {"a kink of 4 degrees", with(Poly({{0, 0}, {5, 0}, {10, 0.35}, {10, 10}, {0, 10}}), {a, a, b, b, b}), 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGeArea area = c.area;
        EXPECT_EQ(c.result, CDeBound::MergeCollinearBorders(area));
        EXPECT_EQ(c.count, area.GetCount());
        if (c.count == 4) {
            EXPECT_TRUE(area.CheckLegal(1e-6));
        }
    }
    // Two borders (a lens of two arcs): left alone.
    {
        CArray<CGeBorder> lens;
        lens.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.5));
        lens.Add(CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0), 0.5));
        CGeArea area(lens);
        EXPECT_EQ(0, CDeBound::MergeCollinearBorders(area));
        EXPECT_EQ(2, area.GetCount());
    }
    // A straight border and an arc of one object whose chords run parallel
    // are no one track.
    {
        CArray<CGeBorder> ring;
        ring.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
        ring.Add(CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0), -0.2));
        ring.Add(CGeBorder(AcGePoint3d(20, 0, 0), AcGePoint3d(20, 10, 0)));
        ring.Add(CGeBorder(AcGePoint3d(20, 10, 0), AcGePoint3d(0, 10, 0)));
        ring.Add(CGeBorder(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)));
        CGeArea area(ring);
        EXPECT_EQ(0, CDeBound::MergeCollinearBorders(area));
        EXPECT_EQ(5, area.GetCount());
    }
}

// A line ending on the south wall's inner face splits that face in the
// search; the found outline has it whole again.
TEST_F(DeBoundTest, FaceSplitByALineComesBackWhole)
{
    const auto walls = Box(0, 0, 6000, 4000);
    Join();
    const auto ids = Concat(walls, {Line(3000, -600, 3000, 120)});
    CDeBound bound;
    bound.SetIds(Ids(ids));
    bound.MakeBorders();
    CGeArea raw;
    CArray<CGeArea> islands;
    ASSERT_NE(0, bound.FindBoundArea(AcGePoint3d(3000, 2000, 0), raw, islands));
    EXPECT_EQ(5, raw.GetCount());
    const Found f = Find(bound, 3000, 2000);
    ASSERT_NE(0, f.result);
    EXPECT_EQ(4, f.outer.GetCount());
    const CGeBorder* south = FindBorder(f.outer, 120, 120, 5880, 120);
    ASSERT_NE(nullptr, south);
    EXPECT_EQ(walls[0], south->GetAttachObj());
}

// ---- straightening at columns ---------------------------------------------------------

// F3: an L-shaped column in the north-east corner, its legs along both
// walls and standing 160 into the room.
TEST_F(DeBoundTest, LColumnBetweenPerpendicularWallsIsStraightened)
{
    const auto walls = Box(0, 0, 6000, 4000);
    Join();
    const AcDbObjectId column =
        Column({{5720, 3520}, {6120, 3520}, {6120, 4120}, {5520, 4120}, {5520, 3720}, {5720, 3720}});
    CDeBound bound;
    const auto ids = Concat(walls, {column});
    bound.SetIds(Ids(ids));
    Found f = Find(bound, 3000, 2000);
    ASSERT_NE(0, f.result);
    EXPECT_EQ(8, f.outer.GetCount());
    EXPECT_NEAR(5760.0 * 3760.0 - 160.0 * 360.0 - 200.0 * 160.0, f.outer.GetArea(), 1e-3);

    CGeArea area = f.outer;
    ASSERT_EQ(1, bound.StraightenAtColumns(area));
    EXPECT_TRUE(area.IsSame(Rect(120, 120, 5880, 3880), 1e-3));
    EXPECT_GT(area.GetSignedArea(), 0.0);
    EXPECT_EQ(walls[1], FindBorder(area, 5880, 120, 5880, 3880)->GetAttachObj());
    EXPECT_EQ(walls[2], FindBorder(area, 5880, 3880, 120, 3880)->GetAttachObj());
    // On to the centre lines: the faces that replaced the column's move too.
    ASSERT_EQ(1, bound.OffsetOneArea(area, 0));
    EXPECT_TRUE(area.IsSame(Rect(0, 0, 6000, 4000), 1e-3));
}

// An L column in the north-west corner, flush with both inner faces: the
// west wall stops at the column, the north wall's face already reaches the
// corner. The run is the one column face between the two wall faces; the
// north face needs no piece to reach the crossing, the west face grows along
// the column's face, and the column's face goes.
TEST_F(DeBoundTest, FlushLColumnInTheCornerIsStraightened)
{
    const std::vector<AcDbObjectId> walls = {Wall(0, 0, 6000, 0), Wall(6000, 0, 6000, 4000),
                                             Wall(6000, 4000, 0, 4000), Wall(0, 3520, 0, 0)};
    Join();
    const AcDbObjectId column =
        Column({{-120, 3520}, {120, 3520}, {120, 3880}, {500, 3880}, {500, 4120}, {-120, 4120}});
    CDeBound bound;
    bound.SetIds(Ids(Concat(walls, {column})));
    Found f = Find(bound, 3000, 2000);
    ASSERT_NE(0, f.result);
    EXPECT_NEAR(5760.0 * 3760.0, f.outer.GetArea(), 1e-3);
    const CGeBorder* face = FindBorder(f.outer, 120, 3880, 120, 3520);
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(column, face->GetAttachObj());

    CGeArea area = f.outer;
    ASSERT_EQ(1, bound.StraightenAtColumns(area));
    EXPECT_TRUE(area.IsSame(Rect(120, 120, 5880, 3880), 1e-3));
    const CGeBorder* west = FindBorder(area, 120, 3880, 120, 120);
    ASSERT_NE(nullptr, west);
    EXPECT_EQ(walls[3], west->GetAttachObj());
    ASSERT_EQ(1, bound.OffsetOneArea(area, 0));
    EXPECT_TRUE(area.IsSame(Rect(0, 0, 6000, 4000), 1e-3));
}

// The same corner closed by a beam instead of the north wall: the column
// run sits between a wall and a beam and stays; its faces and the beam's do
// not move in the offset.
TEST_F(DeBoundTest, ColumnRunBetweenWallAndBeamIsUntouched)
{
    const std::vector<AcDbObjectId> walls = {Wall(6000, 0, 6000, 4000), Wall(0, 4000, 0, 0), Wall(0, 0, 6000, 0)};
    Join();
    const AcDbObjectId beam = Beam(0, 4000, 6000, 4000);
    const AcDbObjectId column = Column(5750, 3750, 6250, 4250);
    CDeBound bound;
    const auto ids = Concat(walls, {beam, column});
    bound.SetIds(Ids(ids));
    Found f = Find(bound, 3000, 2000);
    ASSERT_NE(0, f.result);
    const CGeArea found = f.outer;
    CGeArea area = f.outer;
    bound.StraightenAtColumns(area);
    EXPECT_TRUE(area.IsSame(found, 1e-6));
    const CGeBorder* beamFace = FindBorder(area, 5750, 3880, 120, 3880);
    ASSERT_NE(nullptr, beamFace);
    EXPECT_EQ(beam, beamFace->GetAttachObj());

    ASSERT_EQ(1, bound.OffsetOneArea(area, 0));
    // Walls moved out to their centre lines; the beam face and the column's
    // faces stayed.
    EXPECT_TRUE(area.IsSame(Poly({{0, 0}, {6000, 0}, {6000, 3750}, {5750, 3750}, {5750, 3880}, {0, 3880}}), 1e-3));
}

// Two parallel walls of one direction whose faces lie 100 apart, on either
// side of a column: one link inside the column joins them; when the link
// would run outside the column, the column's faces stay.
TEST_F(DeBoundTest, ParallelWallsAcrossAColumnGetOneLinkInsideIt)
{
    struct Case {
        const char* name;
        std::vector<AcGePoint2d> column;
        bool linked;
    };
    const Case cases[] = {
        {"rectangular column", {{2750, -250}, {3250, -250}, {3250, 350}, {2750, 350}}, true},
        // An L: the west face stops at y = 150, the link up x = 2750 to
        // y = 220 would leave the column.
        {"L column stepping away",
         {{2750, -250}, {3250, -250}, {3250, 300}, {2900, 300}, {2900, 150}, {2750, 150}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        const std::vector<AcDbObjectId> walls = {Wall(0, 0, 2900, 0), Wall(3000, 100, 6000, 100),
                                                 Wall(6000, 100, 6000, 4000), Wall(6000, 4000, 0, 4000),
                                                 Wall(0, 4000, 0, 0)};
        Join();
        const AcDbObjectId column = Column(c.column);
        CDeBound bound;
        const auto ids = Concat(walls, {column});
        bound.SetIds(Ids(ids));
        Found f = Find(bound, 3000, 2000);
        ASSERT_NE(0, f.result);
        CGeArea area = f.outer;
        bound.StraightenAtColumns(area);
        if (c.linked) {
            EXPECT_TRUE(area.IsSame(Poly({{120, 120}, {2750, 120}, {2750, 220}, {5880, 220}, {5880, 3880},
                                           {120, 3880}}),
                                    1e-3));
            const CGeBorder* link = FindBorder(area, 2750, 120, 2750, 220);
            ASSERT_NE(nullptr, link);
            for (const CGeBorder& b : area.GetBorders())
                EXPECT_NE(column, b.GetAttachObj());
        } else {
            f.outer.Reverse(1);
            EXPECT_TRUE(area.IsSame(f.outer, 1e-6, true));
        }
    }
}

// ---- F4 nested: a store inside a hall -----------------------------------------------------

TEST_F(DeBoundTest, StoreInsideHallIsTheHallsIsland)
{
    const auto hall = Box(0, 0, 10000, 8000);
    const auto store = Box(2000, 2000, 5000, 4000, 120.0, 304);
    Join();
    const auto ids = Concat(hall, store);

    CDeBound bound;
    bound.SetIds(Ids(ids));
    Found f = Find(bound, 8000, 6000);
    ASSERT_NE(0, f.result);
    EXPECT_TRUE(f.outer.IsSame(Rect(120, 120, 9880, 7880), 1e-3));
    ASSERT_EQ(1, f.islands.GetSize());
    CGeArea island = f.islands[0];
    EXPECT_TRUE(island.IsSame(Rect(1940, 1940, 5060, 4060), 1e-3));
    EXPECT_EQ(4, island.GetCount());
    for (const CGeBorder& b : island.GetBorders())
        EXPECT_NE(store.end(), std::find(store.begin(), store.end(), b.GetAttachObj()));
    // Mode 1 brings the island's outer faces in to the store's centre lines.
    ASSERT_EQ(1, bound.OffsetOneArea(island, 1));
    EXPECT_TRUE(island.IsSame(Rect(2000, 2000, 5000, 4000), 1e-3));
    CGeArea outer = f.outer;
    ASSERT_EQ(1, bound.OffsetOneArea(outer, 0));
    EXPECT_TRUE(outer.IsSame(Rect(0, 0, 10000, 8000), 1e-3));

    const Found inside = Find(ids, 3500, 3000);
    ASSERT_NE(0, inside.result);
    EXPECT_TRUE(inside.outer.IsSame(Rect(2060, 2060, 4940, 3940), 1e-3));
    EXPECT_EQ(0, inside.islands.GetSize());
}

} // namespace
} // namespace logictest
