// Line-finish elevation adapters: the factories, the attribute names by
// type and storey, where bottoms and tops come from, the generic elevation
// command's collect and apply, and the top-elevation callback.
#include "DeElevationTestSupport.h"

#include "common/DeBGFun.h"
#include "common/DeLineTypeDe.h"
#include "common/DePubFun.h"
#include "common/DePubCls/CBwcDe.h"
#include "common/DePubCls/CPoleDe.h"
#include "common/DePubCls/CWallDe.h"

#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/SubCallBack.h"
#include "vxzqgjdata/GjParamZs.h"

#include <functional>
#include <type_traits>
#include <typeinfo>

namespace {

using namespace DePubFun;
using DePubCls::CBwcDe;
using DePubCls::CLineTypeBase;
using DePubCls::CPoleDe;
using DePubCls::CWallDe;
using detest::ElevationTest;

// Put into the out parameters before a call. If it is still there afterwards, the call did not
// write them.
constexpr double kUntouched = -12345.0;
// The slope is 300 over 3000, or 0.1. A finish from x 1000 to x 2000 on this wall therefore has
// tops 2700 + 100 = 2800 and 2700 + 200 = 2900, the pair expected throughout the tests below.
const double kSlopedTops[] = {2700, 3000}; // wall top from x 0 to x 3000

// The function is stored in the kernel's function pointer, so its signature must match that type
// exactly.
static_assert(std::is_same_v<decltype(&GetDingbgFromAttachEnt), SubCallBack::PFN_GetDingbgFromAttachEnt>);
// The factories hand adapters out as pointers to the base class, and deleting them through it
// needs a virtual destructor.
static_assert(std::has_virtual_destructor_v<CLineTypeBase>);

enum class Kind { None, Wall, Pole, Bwc };

// The comparison is by exact dynamic type, so an adapter of a class derived from one of the three,
// or a plain CLineTypeBase, gives None just as a null pointer does.
Kind KindOf(const CLineTypeBase* a)
{
    if (!a)
        return Kind::None;
    if (typeid(*a) == typeid(CWallDe))
        return Kind::Wall;
    if (typeid(*a) == typeid(CPoleDe))
        return Kind::Pole;
    if (typeid(*a) == typeid(CBwcDe))
        return Kind::Bwc;
    return Kind::None;
}

class LineTypeDe : public ElevationTest {
protected:
    void TearDown() override
    {
        // The hook is a global of the kernel and would stay set for later tests if a test stopped
        // early. It is removed before the base class releases the project and the drawing that the
        // callback reads.
        UninstallDingbgFromAttachEnt();
        ElevationTest::TearDown();
    }
    // An adapter of the entity's class, bound to it.
    std::unique_ptr<CLineTypeBase> Bound(const AcDbObjectId& id)
    {
        // The factory only chooses the adapter class; Init ties the adapter to the entity. Most
        // getters used below depend on that second step.
        std::unique_ptr<CLineTypeBase> a = GetLineTypeDeByEnt(id);
        EXPECT_NE(nullptr, a);
        if (a) {
            EXPECT_EQ(1, a->Init(id));
        }
        return a;
    }
    // Sets the elevations through the same functions as production code and hands the id back, so
    // the call can be nested in a case table. A null array leaves that side to follow its source.
    AcDbObjectId UserSet(const AcDbObjectId& id, const double* bottoms, const double* tops)
    {
        if (bottoms) {
            EXPECT_EQ(1, SetOneLineEntDiBG(id, bottoms[0], bottoms[1]));
        }
        if (tops) {
            EXPECT_EQ(1, SetOneLineEntDingBG(id, tops[0], tops[1]));
        }
        return id;
    }
};

// ---- factories ------------------------------------------------------------------------

TEST_F(LineTypeDe, FactoriesByTypeIdAndClass)
{
    // The four wall finish types 703 to 706 share one adapter. The beam finish 713 is a line
    // finish too but has none, and neither has the floor 702 or the room 701.
    const struct {
        int type;
        Kind kind;
    } byType[] = {{703, Kind::Wall}, {704, Kind::Wall}, {705, Kind::Wall}, {706, Kind::Wall}, {707, Kind::Pole},
                  {712, Kind::Bwc},  {713, Kind::None}, {702, Kind::None}, {701, Kind::None}, {-1, Kind::None}};
    for (const auto& c : byType) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CLineTypeBase> a = std::make_unique<CWallDe>(); // must be replaced or cleared
        EXPECT_EQ(c.kind != Kind::None ? 1 : 0, GetLineTypeDeByComType(c.type, a));
        EXPECT_EQ(c.kind, KindOf(a.get()));
        EXPECT_EQ(c.kind != Kind::None ? 1 : 0, IsLineTypeDeComType(c.type));
        // An adapter made from a type number has no entity behind it, so it cannot report a
        // component type, even though that number chose its class.
        int type = 0;
        if (a) {
            EXPECT_EQ(0, a->GetComType(type)) << "made unbound";
        }
    }

    // The ids resolve through the project's components: 51 is of type 703, 55 of 707, 56 of 712
    // and 57 of 713. Component 999 does not exist, and the adapter passed in must be cleared for
    // it as well.
    const struct {
        int comId;
        Kind kind;
    } byId[] = {{51, Kind::Wall}, {55, Kind::Pole}, {56, Kind::Bwc}, {57, Kind::None}, {999, Kind::None}};
    for (const auto& c : byId) {
        SCOPED_TRACE(c.comId);
        std::unique_ptr<CLineTypeBase> a = std::make_unique<CPoleDe>();
        EXPECT_EQ(c.kind != Kind::None ? 1 : 0, GetLineTypeDeByComId(c.comId, a));
        EXPECT_EQ(c.kind, KindOf(a.get()));
    }

    const struct {
        const char* what;
        AcDbObjectId id;
        Kind kind;
    } byClass[] = {
        {"insulation", LineOf<CVxAcBwc>(56), Kind::Bwc},
        {"wall finish", LineOf<CVxAcWallDerocate>(50), Kind::Wall},
        {"column finish", LineOf<CVxAcPoleDerocate>(55), Kind::Pole},
        {"beam finish", LineOf<CVxAcLiangDerocate>(57), Kind::None},
        {"floor", AreaOf<CVxAcFloor>(60), Kind::None},
        {"null", AcDbObjectId(), Kind::None},
    };
    for (const auto& c : byClass) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.kind, KindOf(GetLineTypeDeByEnt(c.id).get()));
    }
}

// ---- names ------------------------------------------------------------------------------

TEST_F(LineTypeDe, BottomAttributeByTypeAndStorey)
{
    const CString dibg = GjParam::Zs::strDibg, scdibg = GjParam::Zs::strScdibg;
    // Only exterior finish, wainscot and insulation use the first-storey attribute, and only for a
    // component on storey 1. LineOf puts each entity on floor 1, so the storey 2 rows differ by
    // their component (54, 65, 66), not by the entity. The kernel's parameter name follows a
    // different rule: it changes to ScDibg for the insulation alone, while wall finishes keep
    // Dibg.
    const struct {
        const char* what;
        // Entities are made through a function so that each one is created inside the loop, under
        // the trace of its own case.
        std::function<AcDbObjectId()> make;
        CString name;
        CString serveName; // the kernel's parameter of the bottom
    } cases[] = {
        {"exterior, storey 1", [&] { return LineOf<CVxAcWallDerocate>(53); }, scdibg, L"Dibg"},
        {"exterior, storey 2", [&] { return LineOf<CVxAcWallDerocate>(54); }, dibg, L"Dibg"},
        {"wainscot, storey 1", [&] { return LineOf<CVxAcWallDerocate>(52); }, scdibg, L"Dibg"},
        {"wainscot, storey 2", [&] { return LineOf<CVxAcWallDerocate>(65); }, dibg, L"Dibg"},
        {"interior, storey 1", [&] { return LineOf<CVxAcWallDerocate>(50); }, dibg, L"Dibg"},
        {"skirting, storey 1", [&] { return LineOf<CVxAcWallDerocate>(51); }, dibg, L"Dibg"},
        {"column finish", [&] { return LineOf<CVxAcPoleDerocate>(55); }, dibg, L"Dibg"},
        {"insulation, storey 1", [&] { return LineOf<CVxAcBwc>(56); }, scdibg, L"ScDibg"},
        {"insulation, storey 2", [&] { return LineOf<CVxAcBwc>(66); }, dibg, L"Dibg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = Bound(c.make());
        CString name, serve, top;
        EXPECT_EQ(1, a->GetDibgParmName(name));
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(1, a->GetDibgDataServeName(serve));
        EXPECT_EQ(c.serveName, serve);
        EXPECT_EQ(1, a->GetDingbgParmName(top));
        EXPECT_EQ(CString(GjParam::Zs::strJdbg), top);
    }
    CString name = L"kept";
    // Without an entity the wall adapter cannot choose, because the name depends on the finish
    // type. The insulation adapter has just one type, so it still answers, with the plain bottom
    // name.
    EXPECT_EQ(0, CWallDe().GetDibgParmName(name)) << "type unset";
    EXPECT_EQ(0, CLineTypeBase().GetDibgParmName(name));
    EXPECT_EQ(1, CBwcDe().GetDibgParmName(name));
    EXPECT_EQ(dibg, name);
}

// ---- bottoms and tops ----------------------------------------------------------------------

struct ChainCase {
    const char* what;
    std::function<AcDbObjectId()> make;
    int result;
    double start, end;
    // 0 when the values rest on an elevation set by the user, 1 when they come from the component,
    // the host or the storey.
    int flag;
};

TEST_F(LineTypeDe, BottomsComeFromUserComponentTokenOrHost)
{
    const double user[] = {10, 20}, wallBottoms[] = {-50, -50};
    // The sources are tried in order: the user's values, a number in the component, then a token.
    // Component 53 has both 0 and a first-storey -450, and the latter wins. For 54 the token
    // stands for 3000, and the component's storey is based at 2800, so the bottom is 3000 - 2800 =
    // 200. A token that cannot be followed still succeeds with 0.
    const ChainCase cases[] = {
        {"user-set", [&] { return UserSet(LineOf<CVxAcWallDerocate>(58), user, nullptr); }, 1, 10, 20, 0},
        {"numeric attribute", [&] { return LineOf<CVxAcWallDerocate>(58); }, 1, 120, 120, 1},
        {"first-storey attribute", [&] { return LineOf<CVxAcWallDerocate>(53); }, 1, -450, -450, 1},
        {"ground level on a storey based at 2800", [&] { return LineOf<CVxAcWallDerocate>(54); }, 1, 200, 200, 1},
        {"follows the host", [&] { return WallDeOn(HostWall(nullptr, wallBottoms), 50); }, 1, -50, -50, 1},
        {"host-following without a host", [&] { return LineOf<CVxAcWallDerocate>(50); }, 1, 0, 0, 1},
        {"another token without a host", [&] { return LineOf<CVxAcWallDerocate>(68); }, 1, 0, 0, 1},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = Bound(c.make());
        double s = kUntouched, e = kUntouched;
        // 7 is neither of the two flag values, so a flag that was not written would fail the
        // check.
        int flag = 7;
        EXPECT_EQ(c.result, a->GetDibg(s, e, flag));
        EXPECT_NEAR(c.start, s, 1e-6);
        EXPECT_NEAR(c.end, e, 1e-6);
        EXPECT_EQ(c.flag, flag);
    }
}

TEST_F(LineTypeDe, TopsComeFromUserComponentHostOrStorey)
{
    const double zero[] = {0, 0}, bottoms[] = {10, 20}, tops[] = {2500, 2600};
    // Skirting and wainscot have no top of their own: it is the bottom plus the component's
    // height, 10 + 900 = 910 and 20 + 900 = 920. That sum needs a user-set bottom, so the first
    // row fails even though component 51 has a bottom attribute of 0. Without a host the top is
    // the height of the component's storey. Component 59 belongs to no storey and gives no top,
    // although its entity is on floor 1.
    const ChainCase cases[] = {
        {"skirting without a user-set bottom", [&] { return LineOf<CVxAcWallDerocate>(51); }, 0, kUntouched,
         kUntouched, 1},
        {"skirting: bottom 0 + height 100", [&] { return UserSet(LineOf<CVxAcWallDerocate>(51), zero, nullptr); },
         1, 100, 100, 0},
        {"wainscot: bottoms + height 900", [&] { return UserSet(LineOf<CVxAcWallDerocate>(52), bottoms, nullptr); },
         1, 910, 920, 0},
        {"user-set", [&] { return UserSet(LineOf<CVxAcWallDerocate>(58), nullptr, tops); }, 1, 2500, 2600, 0},
        {"numeric attribute", [&] { return LineOf<CVxAcWallDerocate>(58); }, 1, 2800, 2800, 1},
        {"sloped host", [&] { return WallDeOn(HostWall(kSlopedTops), 50); }, 1, 2800, 2900, 1},
        {"no host: storey height", [&] { return LineOf<CVxAcWallDerocate>(50); }, 1, 3000, 3000, 1},
        {"no host, no storey", [&] { return LineOf<CVxAcWallDerocate>(59); }, 0, kUntouched, kUntouched, 1},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = Bound(c.make());
        double s = kUntouched, e = kUntouched;
        int flag = 7;
        // On failure the two elevations stay untouched, but the flag is written all the same: the
        // failing rows expect 1, not 7.
        EXPECT_EQ(c.result, a->GetDingbg(s, e, flag));
        EXPECT_NEAR(c.start, s, 1e-6);
        EXPECT_NEAR(c.end, e, 1e-6);
        EXPECT_EQ(c.flag, flag);
    }
}

// A flag the caller passes as 0 is no user-set value: when the entity
// cannot be read the tops come from the next source, not from nowhere.
TEST_F(LineTypeDe, UnreadableEntityIsNotTakenAsUserSet)
{
    const AcDbObjectId de = LineOf<CVxAcWallDerocate>(58);
    const auto a = Bound(de);
    // The erase must come after the binding. Init has found the component by then, so the adapter
    // can still give that component's top of 2800 once the entity is gone.
    Erase(de);
    double s = kUntouched, e = kUntouched;
    int flag = 0;
    EXPECT_EQ(1, a->GetDingbg(s, e, flag));
    EXPECT_EQ(2800, s) << "the component's top";
    EXPECT_EQ(2800, e);
    EXPECT_EQ(0, flag) << "the entity was not read";
}

TEST_F(LineTypeDe, SetDingbgOfWainscotStoresItsBottom)
{
    const AcDbObjectId wainscot = LineOf<CVxAcWallDerocate>(52), wallDe = LineOf<CVxAcWallDerocate>(58);
    // The wainscot's height is fixed at 900, so asking for a top of 1000 stores a bottom of 1000 -
    // 900 = 100 and marks only the bottom as user-set. A finish of type 704 stores the top itself.
    ASSERT_EQ(1, Bound(wainscot)->SetDingbg(1000, 1000));
    ASSERT_EQ(1, Bound(wallDe)->SetDingbg(2500, 2600));
    const OdBGLine w = LineRecord(wainscot), d = LineRecord(wallDe);
    // The whole mode is compared, so the check also fails if the top is marked along with the
    // bottom.
    EXPECT_EQ(OdBGData::kBottomUserSet, w.GetBGMode());
    EXPECT_EQ(100, w.GetStartDiBG());
    EXPECT_EQ(100, w.GetEndDiBG());
    EXPECT_EQ(OdBGData::kTopUserSet, d.GetBGMode());
    EXPECT_EQ(2600, d.GetEndDingBG());
}

// ---- the generic elevation command ------------------------------------------------------------

using Names = CArray<CString>;
using Values = CArray<double>;

TEST_F(LineTypeDe, CollectListsTopThenBottomWithDerived)
{
    const double tops[] = {2500, 2600};
    const struct {
        const char* what;
        std::function<AcDbObjectId()> make;
        std::vector<CString> names;
        std::vector<double> values;
        // Drops to 0 as soon as one listed elevation is user-set: in the third row the bottom of
        // 120 still comes from the component.
        int derived;
    } cases[] = {
        {"skirting: bottom only", [&] { return LineOf<CVxAcWallDerocate>(51); }, {L"Dibg"}, {0}, 1},
        {"wall finish", [&] { return LineOf<CVxAcWallDerocate>(58); }, {L"Dingbg", L"Dibg"}, {2800, 120}, 1},
        {"user-set top: its end, not derived", [&] { return UserSet(LineOf<CVxAcWallDerocate>(58), nullptr, tops); },
         {L"Dingbg", L"Dibg"}, {2600, 120}, 0},
        {"column finish without a top", [&] { return LineOf<CVxAcPoleDerocate>(67); }, {L"Dibg"}, {10}, 1},
        {"insulation on storey 1", [&] { return LineOf<CVxAcBwc>(56); }, {L"Dibg"}, {-300}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Names names;
        Values values;
        names.Add(L"earlier"); // appended to
        values.Add(-1);
        int derived = 7;
        ASSERT_EQ(1, Bound(c.make())->CollectBgParms(names, values, derived));
        // Names and values are parallel lists, so the sizes are asserted before the loop indexes
        // both. The loop reads at i + 1 to step over the entry that was there before.
        ASSERT_EQ(static_cast<INT_PTR>(c.names.size() + 1), names.GetSize());
        ASSERT_EQ(names.GetSize(), values.GetSize());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(c.names[i], names[i + 1]);
            EXPECT_DOUBLE_EQ(c.values[i], values[i + 1]);
        }
        EXPECT_EQ(c.derived, derived);
    }
}

TEST_F(LineTypeDe, ApplyTakesEachValueUnderItsName)
{
    // CArray takes no initializer list, so this fills the two lists one by one. It allows
    // different lengths, which the last row needs.
    auto list = [](std::vector<CString> n, std::vector<double> v, Names& names, Values& values) {
        for (const CString& s : n)
            names.Add(s);
        for (double d : v)
            values.Add(d);
    };
    const struct {
        const char* what;
        int comId;
        std::vector<CString> names;
        std::vector<double> values;
        int result;
        // The mode expected in the record afterwards: 3 when both elevations are user-set, 0 when
        // nothing was stored.
        std::uint16_t mode;
        double bottom, top;
    } cases[] = {
        {"top and bottom", 58, {L"Dingbg", L"Dibg"}, {2700, 150}, 1, 3, 150, 2700},
        {"either order", 58, {L"Dibg", L"Dingbg"}, {150, 2700}, 1, 3, 150, 2700},
        // Collected without a top: the bottom's value never becomes the top.
        {"bottom only", 67, {L"Dibg"}, {10}, 1, OdBGData::kBottomUserSet, 10, 0},
        {"no names", 58, {}, {}, 0, 0, 0, 0},
        {"fewer values than names", 58, {L"Dingbg", L"Dibg"}, {2700}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Component 67 is a column finish, so its entity must be of the column class for the
        // matching adapter to be chosen.
        const AcDbObjectId de =
            c.comId == 67 ? LineOf<CVxAcPoleDerocate>(c.comId) : LineOf<CVxAcWallDerocate>(c.comId);
        Names names;
        Values values;
        list(c.names, c.values, names, values);
        // The last argument is the reset switch: 0 stores the values, 1 drops the user-set marks.
        EXPECT_EQ(c.result, Bound(de)->ApplyBgParms(names, values, 0));
        const OdBGLine rec = LineRecord(de);
        EXPECT_EQ(c.mode, rec.GetBGMode());
        EXPECT_EQ(c.bottom, rec.GetEndDiBG());
        EXPECT_EQ(c.top, rec.GetEndDingBG());
    }

    // Reset ignores the values and lets both elevations follow again.
    const double bottoms[] = {1, 2}, tops[] = {3, 4};
    const AcDbObjectId de = UserSet(LineOf<CVxAcWallDerocate>(58), bottoms, tops);
    Names names;
    Values values;
    list({L"Dingbg", L"Dibg"}, {9, 9}, names, values);
    EXPECT_EQ(1, Bound(de)->ApplyBgParms(names, values, 1));
    // Mode 0 carries neither mark, so both elevations come from the component, the host or the
    // storey again.
    EXPECT_EQ(0, LineRecord(de).GetBGMode());
}

TEST_F(LineTypeDe, DisplayTextShowsUserSetTopAndBottom)
{
    const double tops[] = {2500, 2600};
    CString text;
    // The text shows the start value, 2500, of a sloped top, whereas CollectBgParms reports the
    // end value, 2600. The bottom comes from the component's attribute and stands on the first
    // line.
    ASSERT_EQ(1, Bound(UserSet(LineOf<CVxAcWallDerocate>(58), nullptr, tops))->GetDisAttParmsInfo(text));
    EXPECT_EQ(CString(L"底标高:120\n顶标高:2500"), text);
    text = L"old";
    EXPECT_EQ(0, CWallDe().GetDisAttParmsInfo(text)) << "unbound: no component";
    // A failed call empties the text, so the caller does not go on showing the old one.
    EXPECT_TRUE(text.IsEmpty());
}

// ---- tops by adapter and the kernel callback -----------------------------------------------------

TEST_F(LineTypeDe, LineDeDingBGBySlope)
{
    // A level top of 2800 differs from the storey height of 3000, so the result shows that the
    // host was read and not the storey.
    const double level[] = {2800, 2800};
    const struct {
        const char* what;
        std::function<AcDbObjectId()> make;
        int result;
        double start, end;
        int sloped;
    } cases[] = {
        {"beam finish", [&] { return LineOf<CVxAcLiangDerocate>(57); }, 0, kUntouched, kUntouched, 7},
        {"floor", [&] { return AreaOf<CVxAcFloor>(60); }, 0, kUntouched, kUntouched, 7},
        {"sloped host", [&] { return WallDeOn(HostWall(kSlopedTops), 50); }, 1, 2800, 2900, 1},
        {"level host", [&] { return WallDeOn(HostWall(level), 50); }, 1, 2800, 2800, 0},
        {"insulation: storey height", [&] { return LineOf<CVxAcBwc>(56); }, 1, 3000, 3000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double s = kUntouched, e = kUntouched;
        int sloped = 7;
        EXPECT_EQ(c.result, GetLineDeDingBG(c.make(), s, e, sloped));
        EXPECT_NEAR(c.start, s, 1e-6);
        EXPECT_NEAR(c.end, e, 1e-6);
        EXPECT_EQ(c.sloped, sloped);
    }
}

TEST_F(LineTypeDe, CallbackAnswersOnlyForHostTakenTops)
{
    const AcDbObjectId wall = HostWall(kSlopedTops);
    const AcDbObjectId onWall = WallDeOn(wall, 50);
    // Same wall and same component as onWall, so the free-drawn mark set next is the only thing
    // that can change the answer.
    const AcDbObjectId freeDrawn = WallDeOn(wall, 50);
    ASSERT_EQ(1, SetFreedomDrawOfEnt(freeDrawn, 1));
    const struct {
        const char* what;
        AcDbObjectId id;
        int comId;
        const wchar_t* parm;
        int result;
        double start, end;
    } cases[] = {
        {"taken from the host", onWall, 50, L"Dingbg", 1, 2800, 2900},
        {"null id", AcDbObjectId(), 50, L"Dingbg", 0, kUntouched, kUntouched},
        {"a floor's component: nothing to add", onWall, 60, L"Dingbg", 1, kUntouched, kUntouched},
        {"a room's component: nothing to add", onWall, 10, L"Dingbg", 1, kUntouched, kUntouched},
        {"unknown component", onWall, 999, L"Dingbg", 0, kUntouched, kUntouched},
        {"not a line finish", AreaOf<CVxAcFloor>(60), 50, L"Dingbg", 0, kUntouched, kUntouched},
        {"free-drawn", freeDrawn, 50, L"Dingbg", 0, kUntouched, kUntouched},
        {"parameter not taken from the host", onWall, 58, L"Dingbg", 0, kUntouched, kUntouched},
        {"no host", LineOf<CVxAcWallDerocate>(50), 50, L"Dingbg", 0, kUntouched, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double s = kUntouched, e = kUntouched;
        EXPECT_EQ(c.result, GetDingbgFromAttachEnt(c.id, c.comId, c.parm, s, e));
        EXPECT_NEAR(c.start, s, 1e-6);
        EXPECT_NEAR(c.end, e, 1e-6);
    }
    EXPECT_TRUE(CommandLine().empty()) << "the callback prints nothing";
}

TEST_F(LineTypeDe, InstalledCallbackServesTheKernel)
{
    // The global must start out empty, which relies on TearDown having removed the hook after the
    // tests before.
    ASSERT_EQ(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt);
    InstallDingbgFromAttachEnt();
    EXPECT_EQ(&GetDingbgFromAttachEnt, SubCallBack::g_pGetDingbgFromAttachEnt);

    // The kernel asks while it describes the finish.
    const AcDbObjectId de = WallDeOn(HostWall(kSlopedTops), 50);
    boost::shared_ptr<CEntBG> bg;
    ASSERT_EQ(1, BGOpr::GetEntBG(de, bg));
    double top = 0;
    ASSERT_EQ(1, bg->GetDingBGAtPoint(AcGePoint3d(2000, 120, 0), top));
    // x 2000 is the end of the finish, where the wall top is 2700 + 0.1 * 2000 = 2900. The storey
    // height would have given 3000, so this value can only have come by way of the host.
    EXPECT_NEAR(2900, top, 1e-6);

    // TearDown will call this a second time, so removing a hook that is already gone has to be
    // harmless.
    UninstallDingbgFromAttachEnt();
    EXPECT_EQ(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt);
}

} // namespace
