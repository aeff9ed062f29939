// The suite's inputs over the prompts: polylines and rectangles drawn on
// the command line, single picks, picks among candidates, the scopes that
// hide entities and mark points, and the watchdog that stops a command
// whose prompts keep ending without a value.
#include "InputTestSupport.h"

#include "acad/AcEdGetInput.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"
#include "vxarxbase/CDrawPLine.h"
#include "vxarxbase/CDrawRec.h"
#include "vxarxbase/CHideEnt.h"
#include "vxarxbase/CVertexManager.h"
#include "vxarxbase/VxUserInput.h"

#include <stdexcept>

namespace {

// Adds what the drawing tests need to the shared fixture: lines to pick, and a look at what a
// command left in model space. Several tests end the scope of the drawing object first and call
// Entities() afterwards, because its destructor decides whether an untaken figure stays.
class SuiteInputTest : public InputTest {
protected:
    AcDbObjectId AddLine(double x0, double y0, double x1, double y1)
    {
        auto* line = new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, db->appendToModelSpace(line, id));
        line->close();
        return id;
    }
    int Entities() const { return db->modelSpace().length(); }
    // The vertices and closed flag of a polyline entity.
    std::pair<int, bool> Shape(const AcDbObjectId& id)
    {
        AcDbPolyline* pl = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(pl, id, AcDb::kForRead));
        // EXPECT does not leave the function, so a failed open must be caught here; the shape with
        // 0 vertices then fails the caller's comparison.
        if (!pl)
            return {0, false};
        const std::pair<int, bool> shape(static_cast<int>(pl->numVerts()), pl->isClosed());
        pl->close();
        return shape;
    }
};

// One scripted drawing. drawn is used three times: as the result of DoLxDraw, as the result of
// GetZxId and as the number of entities left, so it can only be 0 or 1.
struct DrawCase {
    const wchar_t* answers;
    int drawn;     // DoLxDraw
    int vertices;  // of the figure, when drawn
    bool closed;
    const char* said; // on the command line, or ""
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    CString s(c.answers);
    s.Replace(L"\n", L" / ");
    *os << s.ToUtf8();
}

class PolylineInputTest : public SuiteInputTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PolylineInputTest, DrawsOrLeavesNothing)
{
    const DrawCase& c = GetParam();
    script(c.answers);
    {
        CDrawPLine draw(1, 0x1111);
        draw.SetCanInterSelf(0);
        ASSERT_EQ(draw.DoLxDraw(), c.drawn) << commandLine();
        AcDbObjectId id;
        // The second argument 1 takes the figure over, so the destructor at the end of this block
        // leaves it in the drawing.
        ASSERT_EQ(draw.GetZxId(id, 1), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(Shape(id), std::make_pair(c.vertices, c.closed));
        }
    }
    // Counted after the block, when the drawing object is gone and has removed whatever was not
    // taken.
    EXPECT_EQ(Entities(), c.drawn) << "a taken figure stays, nothing else is left";
    if (*c.said) {
        EXPECT_NE(commandLine().find(c.said), std::string::npos) << commandLine();
    }
}

// C closes the figure and needs three points: with two it is refused and the prompt goes on. Enter
// ends an open figure, which needs at least two points, and cancel drops everything. A point equal
// to the last one is refused and not counted. U takes back the last point, so 0,0, then 100,0, U
// and 0,100 leave two vertices. B reads a bulge and adds no vertex.
INSTANTIATE_TEST_SUITE_P(
    Table, PolylineInputTest,
    ::testing::Values(
        DrawCase{L"point 0,0\npoint 100,0\npoint 100,100\nkword C", 1, 3, true, ""},
        DrawCase{L"point 0,0\npoint 100,0\npoint 100,100\nnone", 1, 3, false, ""},
        DrawCase{L"point 0,0\npoint @50,0\nnone", 1, 2, false, ""},
        DrawCase{L"point 0,0\npoint 100,0\ncancel", 0, 0, false, ""},
        DrawCase{L"point 0,0\nnone", 0, 0, false, ""},
        DrawCase{L"point 0,0\npoint 100,0\nkword C\npoint 100,100\nkword C", 1, 3, true, "至少需要三个点才能闭合!"},
        // The fourth point would cross the first segment: refused, asked again.
        DrawCase{L"point 0,0\npoint 100,0\npoint 100,100\npoint 50,-50\npoint 0,100\nkword C", 1, 4, true,
                 "线段不能自相交!"},
        // Back along the last segment overlaps it.
        DrawCase{L"point 0,0\npoint 100,0\npoint 50,0\npoint 100,100\nnone", 1, 3, false, "线段不能自相交!"},
        DrawCase{L"point 0,0\npoint 0,0\npoint 10,0\nnone", 1, 2, false, "与上一点重合!"},
        DrawCase{L"point 0,0\npoint 100,0\nkword U\npoint 0,100\nnone", 1, 2, false, ""},
        DrawCase{L"point 0,0\nkword B\nreal 1\npoint 100,0\nnone", 1, 2, false, ""}));

TEST_F(SuiteInputTest, PolylineNobodyTookIsErased)
{
    script(L"point 0,0\npoint 100,0\nnone");
    {
        CDrawPLine draw(1, 0x1111);
        ASSERT_EQ(draw.DoLxDraw(), 1);
        AcDbObjectId id;
        // With 0 as second argument the id is only read, so the object still owns the figure. It
        // is in the drawing at the next check and is erased when the block ends.
        ASSERT_EQ(draw.GetZxId(id, 0), 1) << "looking does not take it";
        EXPECT_EQ(Entities(), 1);
    }
    EXPECT_EQ(Entities(), 0);
}

TEST_F(SuiteInputTest, BulgeReachesTheSegment)
{
    // The bulge is entered between two points and belongs to the segment that follows.
    script(L"point 0,0\nkword B\nreal 1\npoint 100,0\nnone");
    CDrawPLine draw(1, 0x1111);
    ASSERT_EQ(draw.DoLxDraw(), 1);
    AcDbObjectId id;
    ASSERT_EQ(draw.GetZxId(id, 1), 1);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(pl, id, AcDb::kForRead));
    double bulge = 0;
    // A polyline keeps the bulge of a segment at the vertex where it starts, here index 0. The
    // bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle.
    pl->getBulgeAt(0, bulge);
    pl->close();
    EXPECT_DOUBLE_EQ(bulge, 1.0);
}

TEST_F(SuiteInputTest, RectangleFromTwoCorners)
{
    // Shared by the three blocks below: two corners for each of the first two rectangles, then the
    // cancel. The first pair starts at the upper right corner and still gives 100 by 50, the area
    // 5000.
    script(L"point 100,50\npoint 0,0\npoint 10,10\npoint 10,40\ncancel");
    {
        CDrawRec rec;
        ASSERT_EQ(rec.DoDrawRec(), 1);
        AcDbObjectId id;
        ASSERT_EQ(rec.GetId(id), 1);
        EXPECT_EQ(Shape(id), std::make_pair(4, true));
        AcDbPolyline* pl = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(pl, id, AcDb::kForRead));
        double area = 0;
        pl->getArea(area);
        pl->close();
        EXPECT_DOUBLE_EQ(area, 5000.0);
    }
    {
        // Corners on one vertical line: drawn, but no figure and no id.
        CDrawRec rec;
        ASSERT_EQ(rec.DoDrawRec(), 1);
        AcDbObjectId id;
        // DoDrawRec returns 1 for corners 10,10 and 10,40 although the width is 0, so a caller has
        // to check the result of GetId before it uses the id.
        EXPECT_EQ(rec.GetId(id), 0);
    }
    {
        CDrawRec rec;
        EXPECT_EQ(rec.DoDrawRec(), 0) << "Esc at a corner";
    }
    // Only the first rectangle is left; the flat one and the cancelled one add nothing.
    EXPECT_EQ(Entities(), 1);
}

TEST_F(SuiteInputTest, SinglePickAsksAgainAfterAMiss)
{
    const AcDbObjectId line = AddLine(0, 0, 100, 0);
    // The first call uses two answers, since the miss at 500,500 makes it ask again. Enter and
    // cancel then end one call each with their own status.
    script(L"point 500,500\npoint 50,0\nnone\ncancel");
    AcDbObjectId id;
    AcGePoint3d pt;
    EXPECT_EQ(VxFun::cad::SingleSel(id, pt, L"\n 请选择对象"), RTNORM);
    EXPECT_EQ(id, line);
    EXPECT_EQ(pt, AcGePoint3d(50, 0, 0));
    EXPECT_EQ(VxFun::cad::SingleSel(id, pt, L"\n 请选择对象"), RTNONE);
    EXPECT_EQ(VxFun::cad::SingleSel(id, pt, L"\n 请选择对象"), RTCAN);
}

TEST_F(SuiteInputTest, PickAmongCandidates)
{
    const AcDbObjectId other = AddLine(0, 500, 100, 500);
    AcArray<AcDbObjectId> candidates;
    candidates.append(AddLine(0, 0, 100, 0));
    candidates.append(AddLine(100, 0, 100, 100));
    candidates.append(AddLine(100, 100, 0, 100));
    // The selection holds candidate 2, then a line that is no candidate, then candidate 0. The
    // result lists positions in candidates, not ids: the stranger is dropped and 0 comes before 2,
    // in the order of the candidates and not of the selection.
    AcArray<AcDbObjectId> both;
    both.append(candidates[2]);
    both.append(other);
    both.append(candidates[0]);
    // Queued before the script, so the first call below gets this selection and the later ones get
    // the scripted answers.
    input().pushSelection(both);
    script(L"point 50,500\npoint 100,50\nnone\ncancel");
    AcArray<int> picked;
    ASSERT_EQ(VxFun::user::SelectObjsIn(candidates, picked, false, L"\n 选择边:"), RTNORM);
    ASSERT_EQ(picked.length(), 2);
    EXPECT_EQ(picked[0], 0);
    EXPECT_EQ(picked[1], 2);
    // A pick of no candidate asks again.
    ASSERT_EQ(VxFun::user::SelectObjsIn(candidates, picked, true, L"\n 选择边:"), RTNORM);
    ASSERT_EQ(picked.length(), 1);
    EXPECT_EQ(picked[0], 1);
    EXPECT_EQ(VxFun::user::SelectObjsIn(candidates, picked, true, L"\n 选择边:"), RTNONE);
    EXPECT_EQ(VxFun::user::SelectObjsIn(candidates, picked, true, L"\n 选择边:"), RTCAN);
    // A cancelled call clears the list, so no index from an earlier pick is left in it.
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(SuiteInputTest, HiddenEntitiesComeBackOnEveryExit)
{
    const AcDbObjectId shown = AddLine(0, 0, 1, 0);
    const AcDbObjectId hidden = AddLine(0, 1, 1, 1);
    // Reads the flag and closes the entity before returning, since the scope under test and
    // TearDown both need it closed.
    auto visible = [](const AcDbObjectId& id) {
        AcDbEntity* ent = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenAcDbEntity(ent, id, AcDb::kForRead));
        const bool v = ent->visibility();
        ent->close();
        return v;
    };
    {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(ent, hidden, AcDb::kForWrite));
        // Hidden before the scope begins, so that the scope meets one visible and one invisible
        // entity.
        ent->setVisibility(false);
        ent->close();
    }
    try {
        AcArray<AcDbObjectId> ids;
        ids.append(shown);
        ids.append(hidden);
        const VxCls::ent::CHideEnt scope(ids);
        EXPECT_FALSE(visible(shown));
        // Two ids went in, but the scope notes only the one it hid itself. Its destructor brings
        // back just those; otherwise it would show an entity that was invisible before.
        EXPECT_EQ(scope.GetHidden().length(), 1);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(visible(shown));
    EXPECT_FALSE(visible(hidden)) << "what the scope did not hide stays hidden";
}

TEST_F(SuiteInputTest, PointMarksGoWithTheirManager)
{
    {
        CVertexManager marks;
        marks.AddVertex(AcGePoint3d(1, 2, 0), 200.0);
        // The count is static and covers the marks of all managers, so it can still be read after
        // this one is destroyed.
        EXPECT_EQ(CVertexManager::LiveMarks(), 1);
    }
    EXPECT_EQ(CVertexManager::LiveMarks(), 0);
    EXPECT_EQ(Entities(), 0) << "marks are no entities";
}

TEST_F(SuiteInputTest, RunawayLoopIsStopped)
{
    // A loop that asks again on anything but a value, after the script ran
    // out: the watchdog stops it, and every further prompt of the command.
    script(L"none\nkword x");
    int prompts = 0;
    auto loop = [&] {
        for (;;) {
            int v = 0;
            ++prompts;
            // Has to be repeated in each round, because the keywords hold for one prompt only.
            acedInitGet(0, L"eXit");
            if (acedGetInt(L"\nN:", &v) == RTNORM)
                return;
        }
    };
    EXPECT_THROW(loop(), AcEdInputAbort);
    // "none" is a first failure, and the keyword then sets the count back to 0. From there each
    // prompt on the empty queue fails, and the one that reaches kMaxFailedInARow throws. If the
    // keyword did not reset the count, the loop would end earlier.
    EXPECT_EQ(prompts, 2 + AcEdInputService::kMaxFailedInARow) << "a keyword counts as an answer";
    int v = 0;
    EXPECT_THROW(acedGetInt(L"\nN:", &v), AcEdInputAbort);
    // The abort stays in force until a new command begins. After that an empty queue gives a plain
    // RTCAN again.
    input().beginCommand();
    EXPECT_EQ(acedGetInt(L"\nN:", &v), RTCAN) << "the next command asks again";
}

} // namespace
