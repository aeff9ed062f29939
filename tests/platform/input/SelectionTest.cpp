// Selections: which entities a filter, a window, a pick or an id list takes
// from the working drawing, the statuses the selection classes report, the
// host's selection-set table, entity picks and the snap scope.
#include "InputTestSupport.h"

#include "acad/AcEdGetInput.h"
#include "acad/AcEdSelectionSet.h"
#include "acad/AcutWcMatch.h"
#include "acdb/AcDbArc.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"
#include "vxarxbase/ArxDbgSelSet.h"
#include "vxarxbase/CHideVXOsnap.h"

#include <stdexcept>

namespace {

using VxFun::cad::ArxDbgSelSet;

// A line and a square on layer "A", an arc on "0", a line on a layer that is
// off, and an erased line.
class SelectionTest : public InputTest {
protected:
    // The base SetUp has to run first, because it creates the database that add() fills. The order
    // of the calls to add() matters as well: the tests compare whole id lists, and these come back
    // in the order line, arc, poly, hidden.
    void SetUp() override
    {
        InputTest::SetUp();
        db->addLayer({L"A", 7, L"CONTINUOUS", false, false});
        // Only the fourth field differs from layer A; true turns the layer off.
        db->addLayer({L"OFF", 7, L"CONTINUOUS", true, false});
        line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), L"A");
        arc = add(new AcDbArc(AcGePoint3d(50, 50, 0), 5.0, 0.0, 3.0), L"0");
        auto* square = new AcDbPolyline();
        square->addVertexAt(0, AcGePoint2d(100, 100));
        square->addVertexAt(1, AcGePoint2d(110, 100));
        square->addVertexAt(2, AcGePoint2d(110, 110));
        square->addVertexAt(3, AcGePoint2d(100, 110));
        square->setClosed(true);
        poly = add(square, L"A");
        hidden = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), L"OFF");
        erased = add(new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(210, 0, 0)), L"0");
        // The line is erased after it was appended, so its id still exists but no selection may
        // return it. It has to be opened for write to be erased, and closed again or the open
        // count in TearDown fails.
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), Acad::eOk);
        obj->erase();
        obj->close();
    }

    // Puts a new entity on a layer and into model space. From then on the database owns it, so it
    // is closed rather than deleted, and callers keep only the id.
    AcDbObjectId add(AcDbEntity* ent, const wchar_t* layer)
    {
        ent->setLayer(layer);
        AcDbObjectId id;
        EXPECT_EQ(db->appendToModelSpace(ent, id), Acad::eOk);
        ent->close();
        return id;
    }

    // Writes an id as the decimal number that the "entity" and "select ids" answers take. The cast
    // makes the argument match %llu exactly, whatever integer type asOldId() returns.
    static CString idText(const AcDbObjectId& id)
    {
        CString s;
        s.Format(L"%llu", static_cast<unsigned long long>(id.asOldId()));
        return s;
    }

    AcDbObjectId line, arc, poly, hidden, erased;
};

TEST_F(SelectionTest, FilterTable)
{
    struct Case {
        const char* name;
        resbuf* filter;
        std::vector<AcDbObjectId> expected;
    };
    // Tests that stand side by side must all hold, so LINE with layer A gives one entity, while
    // the "<or" group takes whatever meets either. Type names, layer names and group marks match
    // in either case. The line on the off layer is found as well, because all() does not ask
    // whether an entity is drawn; the erased line is not.
    const std::vector<Case> cases = {
        {"line,arc", acutBuildList(RTDXF0, L"line,arc", RTNONE), {line, arc, hidden}},
        {"LINE on A", acutBuildList(RTDXF0, L"LINE", 8, L"A", RTNONE), {line}},
        {"arc or layer A",
         acutBuildList(-4, L"<or", RTDXF0, L"ARC", 8, L"a", -4, L"or>", RTNONE),
         {line, arc, poly}},
        {"not a line", acutBuildList(-4, L"<NOT", RTDXF0, L"LINE", -4, L"NOT>", RTNONE), {arc, poly}},
        {"~LINE", acutBuildList(RTDXF0, L"~LINE", RTNONE), {arc, poly}},
        {"no filter", nullptr, {line, arc, poly, hidden}},
    };
    for (const Case& c : cases) {
        // A null list makes a valid filter that lets everything through.
        const AcEdSelectionFilter filter(c.filter);
        EXPECT_TRUE(filter.isValid()) << c.name << ": " << filter.error().ToUtf8();
        const AcArray<AcDbObjectId> ids = AcEdEntitySelection::all(db.get(), filter);
        EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), c.expected) << c.name;
        acutRelRb(c.filter);
    }
}

TEST_F(SelectionTest, FilterTheHostCannotApplyIsInvalidAndTakesNothing)
{
    // Three ways to be invalid: a group that is never closed, a group code the filter does not
    // support, and a "<not" group that holds two tests where one is allowed.
    resbuf* unclosed = acutBuildList(-4, L"<or", RTDXF0, L"LINE", RTNONE);
    resbuf* unknownCode = acutBuildList(1, L"text", RTNONE);
    resbuf* badNot = acutBuildList(-4, L"<not", RTDXF0, L"LINE", RTDXF0, L"ARC", -4, L"not>", RTNONE);
    for (resbuf* f : {unclosed, unknownCode, badNot}) {
        const AcEdSelectionFilter filter(f);
        EXPECT_FALSE(filter.isValid());
        // An invalid filter must not act like an empty one, which would take all four entities.
        EXPECT_TRUE(AcEdEntitySelection::all(db.get(), filter).isEmpty());
        acutRelRb(f);
    }
}

TEST_F(SelectionTest, WildCardMatch)
{
    // Case is ignored throughout. A comma separates alternatives, a leading "~" negates the
    // pattern, "#" stands for one digit and "[~A-C]" for one character outside the range. The
    // backquote makes the next character literal, so "a`*b" matches "a*b" but not "axb". "*" also
    // matches the empty text.
    struct Case {
        const wchar_t* s;
        const wchar_t* p;
        bool match;
    } cases[] = {{L"VXACWALL", L"vxac*", true},   {L"LINE", L"line,arc", true}, {L"ARC", L"LINE", false},
                 {L"A1", L"A#", true},            {L"AB", L"A#", false},        {L"VX_墙装饰", L"VX_*", true},
                 {L"LINE", L"~LINE", false},      {L"B", L"[A-C]", true},       {L"D", L"[~A-C]", true},
                 {L"a*b", L"a`*b", true},         {L"axb", L"a`*b", false},     {L"", L"*", true}};
    for (const Case& c : cases)
        EXPECT_EQ(AcutWcMatches(c.s, c.p), c.match) << CString(c.s).ToUtf8() << " ~ " << CString(c.p).ToUtf8();
}

TEST_F(SelectionTest, WindowTakesWhatLiesInsideCrossingWhatTouches)
{
    const AcEdSelectionFilter any;
    auto ids = [&](double x1, double y1, double x2, double y2, bool crossing) {
        const AcArray<AcDbObjectId> a =
            AcEdEntitySelection::window(db.get(), AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), any, crossing);
        return std::vector<AcDbObjectId>(a.begin(), a.end());
    };
    // The line on the off layer, from 0,0 to 10,10, lies inside this box too, so only the layer
    // state keeps it out.
    EXPECT_EQ(ids(-1, -1, 11, 11, false), std::vector<AcDbObjectId>{line}) << "the line on an off layer is not drawn";
    // The box from x 5 to 6 cuts through the line, which runs from x 0 to 10: a crossing takes it,
    // and the same box as a window on the next line does not.
    EXPECT_EQ(ids(5, -1, 6, 1, true), std::vector<AcDbObjectId>{line});
    EXPECT_TRUE(ids(5, -1, 6, 1, false).empty());
    // The upper right corner is given first. Once sorted, the box runs from 105 to 111 and
    // overlaps the square, which ends at 110.
    EXPECT_EQ(ids(111, 111, 105, 105, true), std::vector<AcDbObjectId>{poly}) << "corners in any order";
}

TEST_F(SelectionTest, PickTakesTheTopmostDrawnEntity)
{
    // Both lines pass through 5,0. The new one was appended last, so it lies on top and wins the
    // pick there.
    const AcDbObjectId over = add(new AcDbLine(AcGePoint3d(5, -3, 0), AcGePoint3d(5, 3, 0)), L"A");
    const AcEdSelectionFilter any;
    AcEdEntitySelection::setPickAperture(1.0);
    EXPECT_EQ(AcEdEntitySelection::pickAt(db.get(), AcGePoint3d(5, 0, 0), any), over);
    EXPECT_EQ(AcEdEntitySelection::pickAt(db.get(), AcGePoint3d(1, 0.5, 0), any), line);
    // This point is 1.5 from the line on layer A, beyond the aperture of 1. It is only about 0.35
    // from the diagonal on the off layer, so the null id also shows that an entity that is not
    // drawn cannot be picked.
    EXPECT_TRUE(AcEdEntitySelection::pickAt(db.get(), AcGePoint3d(1, 1.5, 0), any).isNull());
    // The aperture is shared by all tests and SetUp does not set it, so it is put back here.
    AcEdEntitySelection::setPickAperture(5.0);
}

// The user's selection through the suite's class, with the filter of a
// lines-and-arcs question.
TEST_F(SelectionTest, UserSelectStatusesAndIds)
{
    struct Case {
        CString answers;
        ArxDbgSelSet::SelSetStatus status;
        std::vector<AcDbObjectId> ids;
    };
    // The filter applies to every kind of answer: "layer=A" would also take the square and the id
    // list names it, yet both rows give only the line. An id named twice is taken once. The arc
    // ends at about 45.05,50.71, inside the crossing box from 45,49 to 46,51. "int 3" is no
    // selection, so it is refused and the next answer is used. A selection of nothing and Enter
    // both give kNone, while an empty queue gives kCanceled.
    const std::vector<Case> cases = {
        {L"select all", ArxDbgSelSet::kSelected, {line, arc, hidden}},
        {L"select all layer=A", ArxDbgSelSet::kSelected, {line}},
        {L"select ids " + idText(poly) + L" " + idText(line) + L" " + idText(line), ArxDbgSelSet::kSelected, {line}},
        {L"select ids " + idText(erased), ArxDbgSelSet::kNone, {}},
        {L"entity " + idText(arc), ArxDbgSelSet::kSelected, {arc}},
        {L"point 5,0", ArxDbgSelSet::kSelected, {line}},
        {L"select crossing 45,49 46,51", ArxDbgSelSet::kSelected, {arc}},
        {L"int 3\nselect all type=arc", ArxDbgSelSet::kSelected, {arc}},
        {L"select none", ArxDbgSelSet::kNone, {}},
        {L"none", ArxDbgSelSet::kNone, {}},
        {L"cancel", ArxDbgSelSet::kCanceled, {}},
        {L"", ArxDbgSelSet::kCanceled, {}},
    };
    // One filter serves all rows, so it is released only after the loop.
    resbuf* filter = acutBuildList(RTDXF0, L"line,arc", RTNONE);
    for (const Case& c : cases) {
        // Starts each row with an empty queue, so that an answer left over from a failed row
        // cannot be taken by the next.
        input().reset();
        script(c.answers);
        ArxDbgSelSet ss;
        ss.setAllowSingleOnly(false, true);
        EXPECT_EQ(ss.userSelect(L"请选择直线或者弧线..", L"删除对象..", filter), c.status) << c.answers.ToUtf8();
        AcArray<AcDbObjectId> ids;
        ss.asArray(ids);
        EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), c.ids) << c.answers.ToUtf8();
        // Shows that the refused "int 3" was used up as well and did not stay in the queue.
        EXPECT_EQ(input().pendingAnswers(), 0u) << c.answers.ToUtf8();
    }
    acutRelRb(filter);
    // Of the two texts given to userSelect, the first is the one it asks with and the history
    // records.
    EXPECT_EQ(input().history().back().prompt, CString(L"请选择直线或者弧线.."));
}

TEST_F(SelectionTest, RejectedFilterTakesNoAnswer)
{
    script(L"select all");
    // The "<and" group is never closed, so the list is no valid filter.
    resbuf* bad = acutBuildList(-4, L"<and", RTNONE);
    ArxDbgSelSet ss;
    EXPECT_EQ(ss.userSelect(bad), ArxDbgSelSet::kRejected);
    EXPECT_EQ(ss.allSelect(bad), ArxDbgSelSet::kRejected);
    // The filter is checked before the user is asked, so "select all" is still queued after both
    // calls.
    EXPECT_EQ(input().pendingAnswers(), 1u);
    acutRelRb(bad);
}

TEST_F(SelectionTest, DirectSelectionsOfTheSuiteClass)
{
    ArxDbgSelSet ss;
    EXPECT_EQ(ss.allSelect(), ArxDbgSelSet::kSelected);
    // Four of the five entities: the line on the off layer counts, the erased one does not.
    EXPECT_EQ(ss.length(), 4);
    // The view holds the line and the arc, while the square begins at 100. The line on the off
    // layer lies inside the view but is not drawn, so SelEntInView leaves it out although
    // allSelect took it. SetUp clears the view again for the next test.
    AcEdEntitySelection::setCurrentView(AcDbExtents(AcGePoint3d(-5, -5, 0), AcGePoint3d(60, 60, 0)));
    EXPECT_EQ(ss.SelEntInView(), ArxDbgSelSet::kSelected);
    AcArray<AcDbObjectId> ids;
    ss.asArray(ids);
    EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), (std::vector<AcDbObjectId>{line, arc}));
    EXPECT_EQ(ss.windowSelect(AcGePoint3d(300, 300, 0), AcGePoint3d(400, 400, 0)), ArxDbgSelSet::kNone);
    // A selection that finds nothing replaces the earlier two ids instead of keeping them.
    EXPECT_TRUE(ss.isEmpty());
}

TEST_F(SelectionTest, SelectionSetTableOfTheCInterface)
{
    resbuf* filter = acutBuildList(RTDXF0, L"LINE", RTNONE);
    ads_name ss;
    // "X" searches the whole drawing without asking. It finds two lines, the second of them on the
    // layer that is off.
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), RTNORM);
    std::int32_t n = 0;
    ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
    ASSERT_EQ(n, 2);
    ads_name ent;
    AcDbObjectId id;
    // Positions count from 0, so in a set of two, 1 is the last entity and 2 is out of range.
    ASSERT_EQ(acedSSName(ss, 1, ent), RTNORM);
    ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
    EXPECT_EQ(id, hidden);
    EXPECT_EQ(acedSSName(ss, 2, ent), RTERROR);
    EXPECT_EQ(AcEdSelectionSets::instance().count(), 1);
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    // The first call took the set out of the table, so the same name is refused the second time.
    EXPECT_EQ(acedSSFree(ss), RTERROR);
    EXPECT_EQ(AcEdSelectionSets::instance().count(), 0);

    const ads_point p1{300, 300, 0}, p2{400, 400, 0};
    EXPECT_EQ(acedSSGet(L"W", p1, p2, nullptr, ss), RTERROR) << "nothing selected";
    // An empty result leaves no set in the table, so the caller has nothing to free after RTERROR.
    EXPECT_EQ(AcEdSelectionSets::instance().count(), 0);

    script(L"select none\nselect all");
    // With "$" in the mode the point argument carries two prompts instead, first for adding and
    // then for removing.
    const wchar_t* prompts[2] = {L"\n 请选择:", L"\n 删除:"};
    // This call uses up "select none" and fails; the next one, whose mode only adds the leading
    // underscore, gets "select all".
    EXPECT_EQ(acedSSGet(L":$", prompts, nullptr, filter, ss), RTERROR);
    ASSERT_EQ(acedSSGet(L"_:$", prompts, nullptr, filter, ss), RTNORM);
    EXPECT_NE(commandLine().find("\n 请选择:select all\n2 found"), std::string::npos) << commandLine();
    acedSSFree(ss);
    acutRelRb(filter);
}

TEST_F(SelectionTest, EntityPickStatusesAndErrno)
{
    struct Case {
        CString answer;
        int status;
        AcDbObjectId id;
        int errnoValue;
    };
    // A miss and an empty answer both return RTERROR, and only the errno tells them apart: 7 for a
    // pick that hit nothing, 52 for Enter. Naming an erased entity counts as a miss. The loop
    // compares the errno only on RTERROR, so the 0 in the other rows is not checked.
    const std::vector<Case> cases = {
        {L"entity " + idText(arc) + L" 51,50", RTNORM, arc, 0},
        {L"point 1,0", RTNORM, line, 0},
        {L"point 500,500", RTERROR, AcDbObjectId(), 7},
        {L"entity " + idText(erased), RTERROR, AcDbObjectId(), 7},
        {L"none", RTERROR, AcDbObjectId(), 52},
        {L"cancel", RTCAN, AcDbObjectId(), 0},
    };
    for (const Case& c : cases) {
        input().reset();
        script(c.answer);
        ads_name ent{};
        ads_point pt{};
        EXPECT_EQ(acedEntSel(L"\n 请选择对象", ent, pt), c.status) << c.answer.ToUtf8();
        if (c.status == RTNORM) {
            AcDbObjectId id;
            ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
            EXPECT_EQ(id, c.id);
        } else if (c.status == RTERROR) {
            EXPECT_EQ(input().lastErrno(), c.errnoValue) << c.answer.ToUtf8();
        }
    }
    input().reset();
    // script() takes a plain pointer, which stays valid because the temporary string lives until
    // the end of this statement.
    script((L"entity " + idText(arc) + L" 51,50").GetString());
    ads_name ent{};
    ads_point pt{};
    ASSERT_EQ(acedEntSel(nullptr, ent, pt), RTNORM);
    EXPECT_EQ(pt[0], 51.0) << "the pick point comes back";
}

TEST_F(SelectionTest, SnapScopeNestsIsRecordedAndEndsOnAnException)
{
    script(L"select all\nselect all");
    ArxDbgSelSet ss;
    try {
        CHideVXOsnap outer;
        {
            CHideVXOsnap inner;
            EXPECT_TRUE(CHideVXOsnap::IsSuspended());
        }
        // Ending the inner scope must not resume the snaps while the outer one is alive, so scopes
        // have to nest.
        EXPECT_TRUE(CHideVXOsnap::IsSuspended()) << "the outer scope still holds them";
        ss.userSelect();
        // Unwinding destroys the outer scope before the handler runs, so the snaps are back when
        // the check below is made.
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(CHideVXOsnap::IsSuspended());
    ss.userSelect();
    ASSERT_EQ(input().history().size(), 2u);
    // The first selection was asked inside the outer scope and the second after it had ended.
    EXPECT_TRUE(input().history()[0].snapsSuspended);
    EXPECT_FALSE(input().history()[1].snapsSuspended);
}

TEST_F(SelectionTest, ResultBuffersAndEntityNames)
{
    const ads_point pt{1, 2, 3};
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, line), RTNORM);
    // Each type code decides which argument is read next, so code and value must agree: RTSHORT
    // and 62 take an integer, RTREAL and 1040 a double. RTLB and RTLE take no value, and RTNONE
    // ends the list without a node of its own. That makes ten nodes.
    resbuf* rb = acutBuildList(RTSHORT, 7, RTREAL, 2.5, RTPOINT, pt, RTSTR, L"text", RTENAME, name, RTLB, RTLE,
                               62, 3, 1040, 0.5, RTDXF0, L"LINE", RTNONE);
    ASSERT_NE(rb, nullptr);
    std::vector<short> types;
    for (resbuf* r = rb; r; r = r->rbnext)
        types.push_back(r->restype);
    EXPECT_EQ(types, (std::vector<short>{RTSHORT, RTREAL, RTPOINT, RTSTR, RTENAME, RTLB, RTLE, 62, 1040, 0}));
    EXPECT_EQ(rb->resval.rint, 7);
    EXPECT_EQ(rb->rbnext->resval.rreal, 2.5);
    EXPECT_EQ(rb->rbnext->rbnext->resval.rpoint[2], 3.0);
    EXPECT_STREQ(rb->rbnext->rbnext->rbnext->resval.rstring, L"text");
    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, rb->rbnext->rbnext->rbnext->rbnext->resval.rlname), Acad::eOk);
    EXPECT_EQ(back, line);
    acutRelRb(rb);

    // The first pair is good, so a node is already due when 12345 is met; the result is still null
    // and not a shortened list.
    EXPECT_EQ(acutBuildList(RTSTR, L"kept", 12345, 1, RTNONE), nullptr) << "an unknown type fails without a leak";

    auto other = std::make_unique<AcDbDatabase>();
    AcDbObjectId gone;
    {
        AcDbObjectId tmp;
        auto* l = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
        other->appendToModelSpace(l, tmp);
        l->close();
        // The name is taken while its drawing is open. Once the drawing is destroyed, the lookup
        // must return an error and not resolve the name to a dead object.
        acdbGetAdsName(name, tmp);
    }
    other.reset();
    EXPECT_NE(acdbGetObjectId(gone, name), Acad::eOk) << "a name of a closed drawing is refused";
}

} // namespace
