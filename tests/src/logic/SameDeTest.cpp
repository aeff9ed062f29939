// Duplicate finishes: which finish of a pair on one outline or border goes,
// by mode, storey, elevation and tilt, for area and line finishes; rooms
// erased with their finishes; the lists the tests change; the refusals.
#include "AreaDeTestSupport.h"

#include "common/DeBGFun.h"
#include "qvlogikernel/CFjReDe.h"
#include "vxacentbase/CVxAcLiangDerocate.h"

#include <optional>
#include <string>

namespace {

using areadetest::AreaDeTest;

// How an area finish of a case lies: storey, shift of its outline, its own
// level plane (none: follows its component, bottom 0), tilted, or without
// an outline.
struct AreaSide {
    // Storey 1 is the default on both sides of a case, so two plain sides meet on one storey
    // unless OnStorey moves one of them.
    int storey = 1;
    double shift = 0.0;
    std::optional<double> level;
    bool tilted = false;
    bool noOutline = false;

    // Each helper changes one field of a copy and returns the copy, so the shared base value stays
    // as it is and calls can be chained: kArea.OnStorey(2).WithoutOutline() is on storey 2 and has
    // no outline.
    AreaSide OnStorey(int s) const { AreaSide a = *this; a.storey = s; return a; }
    AreaSide Shifted(double d) const { AreaSide a = *this; a.shift = d; return a; }
    AreaSide AtLevel(double z) const { AreaSide a = *this; a.level = z; return a; }
    AreaSide Tilted() const { AreaSide a = *this; a.tilted = true; return a; }
    AreaSide WithoutOutline() const { AreaSide a = *this; a.noOutline = true; return a; }
};
// The plain finish the cases start from. It must stand above kAreaCases, whose rows copy it during
// initialisation, and a const object without an initialiser compiles only while the plain fields
// above keep their defaults.
const AreaSide kArea;

// The rows below fill these fields by position, so a field added or moved here shifts the meaning
// of every row.
struct AreaCase {
    const char* name;
    int kind; // 9 floors, 8 ceilings
    AreaSide existing;
    AreaSide added;
    int checkElev;
    int mode;
    // The expected return value is separate from the two flags below: mode 0 reports the duplicate
    // with 1 although both finishes stay.
    int result;
    bool existingKept;
    bool addedKept;
};

// A shift moves the outline along x and y together, so 0.6 puts each corner about 0.85 away, still
// under 1.0, while 2.0 puts it about 2.83 away. The elevation rows come in checked and unchecked
// pairs to show that only the check makes level or tilt count.
const AreaCase kAreaCases[] = {
    {"same outline, mode 2: the old one goes", 9, kArea, kArea, 0, 2, 1, false, true},
    {"within 1.0 is the same outline", 9, kArea, kArea.Shifted(0.6), 0, 2, 1, false, true},
    {"2.0 apart is another outline", 9, kArea, kArea.Shifted(2.0), 0, 2, 0, true, true},
    {"other storey: no duplicate", 9, kArea.OnStorey(2), kArea, 0, 2, 0, true, true},
    {"mode 0 tests only", 9, kArea, kArea, 0, 0, 1, true, true},
    {"mode 1: the new one goes", 9, kArea, kArea, 0, 1, 1, true, false},
    {"mode 7 is mode 2", 9, kArea, kArea, 0, 7, 1, false, true},
    {"elevations 0 and 100, checked: both stay", 9, kArea.AtLevel(100.0), kArea, 1, 2, 0, true, true},
    {"elevations 0 and 100, unchecked: the old one goes", 9, kArea.AtLevel(100.0), kArea, 0, 2, 1, false, true},
    {"both at 100, checked", 9, kArea.AtLevel(100.0), kArea.AtLevel(100.0), 1, 2, 1, false, true},
    {"tilted old ceiling, checked: stays", 8, kArea.Tilted(), kArea, 1, 2, 0, true, true},
    {"tilted new ceiling, checked: erases nothing", 8, kArea, kArea.Tilted(), 1, 2, 0, true, true},
    {"tilted old ceiling, unchecked: goes", 8, kArea.Tilted(), kArea, 0, 2, 1, false, true},
    {"an old finish without outline stays", 9, kArea.WithoutOutline(), kArea, 0, 2, 0, true, true},
    {"... also on another storey", 9, kArea.OnStorey(2).WithoutOutline(), kArea, 0, 2, 0, true, true},
};

class SameAreaDeTest : public AreaDeTest, public ::testing::WithParamInterface<AreaCase> {
protected:
    // Builds one side of a case in the drawing and returns its id. The outline comes first, then
    // the plane, which is set only when the case asks for a level or a tilt; otherwise the finish
    // keeps the height its component gives it.
    AcDbObjectId Make(int kind, const AreaSide& side)
    {
        const double d = side.shift;
        AcDbObjectId id;
        // This branch comes before the kind is looked at and makes a floor whatever the kind is,
        // so a row without outline has to be a floor row (9).
        if (side.noOutline) {
            auto* floor = new CVxAcFloor();
            floor->SetComId(702);
            floor->SetFloorId(side.storey);
            id = Append(floor);
        } else if (kind == 9) {
            // A floor on storey 2 needs the component 2702 in place of 702; the ceiling below uses
            // 7101 on either storey.
            id = AddArea<CVxAcFloor>(d, d, 6000 + d, 4000 + d, side.storey == 2 ? 2702 : 702, side.storey);
        } else {
            id = AddArea<CVxAcCeiling>(d, d, 6000 + d, 4000 + d, 7101, side.storey);
        }
        if (side.level || side.tilted) {
            // A tilted side without a level starts at 2800. Its third point is then at 3100, so
            // the plane rises by 300 over the 4000 along y; a side at level 100 gets three points
            // at 100.
            const double z = side.level.value_or(2800.0);
            AcArray<AcGePoint3d> pts;
            pts.append({0, 0, z});
            pts.append({6000, 0, z});
            pts.append({0, 4000, side.tilted ? z + 300 : z});
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // be used in a function that returns an id.
            EXPECT_EQ(1, DePubFun::SetAreaEntBGPts(id, 0, pts));
        }
        return id;
    }
};

TEST_P(SameAreaDeTest, ModesStoreysElevationsAndTilt)
{
    const AreaCase& c = GetParam();
    // The existing finish must be in the drawing before the call, which is handed only the id of
    // the added one and has to find the other by itself.
    const AcDbObjectId existing = Make(c.kind, c.existing);
    const AcDbObjectId added = Make(c.kind, c.added);
    EXPECT_EQ(c.result, Logic().RemoveSameAreaDeOfEnt(c.kind, added, c.checkElev, c.mode));
    EXPECT_EQ(c.existingKept, Alive(existing));
    EXPECT_EQ(c.addedKept, Alive(added));
    // Holds for every row: neither a match, a refusal by tilt nor a missing outline may print
    // anything to the user.
    EXPECT_EQ(L"", AcEdCommandLineLog::instance().text());
}

// Test names may hold only letters, digits and underscores, so the sentences of the table cannot
// serve and the row index is used, counted from 0: case7 is the first row with the elevation
// check. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, SameAreaDeTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Two references, the first at another elevation, the second at the same
// one: the tested finish is a duplicate of the second.
TEST_F(AreaDeTest, AreaMatchFoundAmongSeveralReferences)
{
    const AcDbObjectId high = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    AcArray<AcGePoint3d> pts;
    // Three points not on one line are enough to fix the level plane at 100; they need not be
    // corners of the outline.
    pts.append({0, 0, 100});
    pts.append({1, 0, 100});
    pts.append({0, 1, 100});
    ASSERT_EQ(1, DePubFun::SetAreaEntBGPts(high, 0, pts));
    const AcDbObjectId low = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    // Only the left edge differs, by 0.5, so the outline matches both references within 1.0 and
    // the elevation alone decides between them.
    const AcDbObjectId tested = AddArea<CVxAcFloor>(0.5, 0, 6000, 4000, 702);
    AcArray<AcDbObjectId> reference, list;
    // The order matters: with the finish at 100 first, a search that gave up after the first
    // matching outline would return 0.
    reference.append(high);
    reference.append(low);
    list.append(tested);
    EXPECT_EQ(1, Logic().FindSameAreaDe(reference, list, 1, 1));
    EXPECT_FALSE(Alive(tested));
    // The list still holds the id of the finish just erased, so a caller must not take its length
    // as the number of live finishes. The line test further down does shorten its list.
    EXPECT_EQ(1, list.length()) << "the area test leaves its list as it was";
    EXPECT_TRUE(Alive(high));
    EXPECT_TRUE(Alive(low));
}

// A room erased as a duplicate takes the finishes its record lists; a
// finish it does not list stays.
TEST_F(AreaDeTest, DuplicateRoomGoesWithItsFinishes)
{
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 710);
    const AcDbObjectId wallDe = AddLine<CVxAcWallDerocate>({0, 0, 0}, {6000, 0, 0}, 704);
    const AcDbObjectId other = AddLine<CVxAcWallDerocate>({0, 4000, 0}, {6000, 4000, 0}, 704);
    AcArray<AcDbObjectId> ceilings, wallDes;
    ceilings.append(ceiling);
    wallDes.append(wallDe);
    // The record has to be written before the duplicate is removed, since it is what ties these
    // finishes to the room. The second wall finish is left out on purpose to show that lying on
    // the room's edge is not enough.
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, ceilings, floor, wallDes, 1));
    const AcDbObjectId again = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);

    // Kind 10 stands for rooms, and mode 2 lets the older one go. The result counts the room only:
    // 1, although four objects disappear.
    EXPECT_EQ(1, Logic().RemoveSameAreaDeOfEnt(10, again, 0, 2));
    EXPECT_FALSE(Alive(room));
    EXPECT_FALSE(Alive(floor));
    EXPECT_FALSE(Alive(ceiling));
    EXPECT_FALSE(Alive(wallDe));
    EXPECT_TRUE(Alive(other));
    EXPECT_TRUE(Alive(again));
}

// How a line finish of a case lies: its class (wall finish or beam
// finish), storey, shift, reversed, and its tops when set.
struct LineSide {
    int storey = 1;
    // Applied to y only, unlike the area shift, so for these lines along x it is the exact
    // distance between the two borders.
    double shift = 0.0;
    bool reversed = false;
    std::optional<std::pair<double, double>> tops;

    LineSide OnStorey(int s) const { LineSide l = *this; l.storey = s; return l; }
    LineSide Shifted(double d) const { LineSide l = *this; l.shift = d; return l; }
    LineSide Reversed() const { LineSide l = *this; l.reversed = true; return l; }
    // The outer braces fill the optional, the inner ones the pair of start and end top.
    LineSide Tops(double start, double end) const { LineSide l = *this; l.tops = {{start, end}}; return l; }
};
const LineSide kLine;

struct LineCase {
    const char* name;
    int kind; // 5 wall finishes, 87 beam finishes
    LineSide existing;
    LineSide added;
    int checkElev;
    int mode;
    int result;
    bool existingKept;
    bool addedKept;
};

// Wall finish rows with the check on set the tops of both sides. In the sloped rows the start tops
// agree at 2800 and only the ends differ, 2900 against 2800, so a comparison of the start alone
// would wrongly find a duplicate. The beam row sets no tops at all.
const LineCase kLineCases[] = {
    {"same border, mode 2: the old one goes", 5, kLine, kLine, 0, 2, 1, false, true},
    {"reversed is the same border", 5, kLine, kLine.Reversed(), 0, 2, 1, false, true},
    {"within 1.0", 5, kLine, kLine.Shifted(0.9), 0, 2, 1, false, true},
    {"1.5 apart", 5, kLine, kLine.Shifted(1.5), 0, 2, 0, true, true},
    {"other storey", 5, kLine.OnStorey(2), kLine, 0, 2, 0, true, true},
    {"mode 1: the new one goes", 5, kLine, kLine, 0, 1, 1, true, false},
    {"mode 0", 5, kLine, kLine, 0, 0, 1, true, true},
    {"same tops, checked", 5, kLine.Tops(2800, 2800), kLine.Tops(2800, 2800), 1, 2, 1, false, true},
    {"other tops, checked", 5, kLine.Tops(2800, 2800), kLine.Tops(2900, 2900), 1, 2, 0, true, true},
    {"other tops, unchecked", 5, kLine.Tops(2800, 2800), kLine.Tops(2900, 2900), 0, 2, 1, false,
     true},
    {"sloped old skirting, checked: stays", 5, kLine.Tops(2800, 2900), kLine.Tops(2800, 2800), 1, 2, 0,
     true, true},
    {"sloped new one, checked: erases nothing", 5, kLine.Tops(2800, 2800), kLine.Tops(2800, 2900), 1,
     2, 0, true, true},
    {"beam finishes match on border alone, checked", 87, kLine, kLine, 1, 2, 1, false, true},
};

class SameLineDeTest : public AreaDeTest, public ::testing::WithParamInterface<LineCase> {
protected:
    AcDbObjectId Make(int kind, const LineSide& side)
    {
        AcGePoint3d a{0, side.shift, 0}, b{6000, side.shift, 0};
        // Swapped after the shift, so a reversed line covers the same points and differs only in
        // direction.
        if (side.reversed)
            std::swap(a, b);
        // Any kind other than 87 gives a wall finish, so a row with a new kind needs its own
        // branch here.
        const AcDbObjectId id = kind == 87 ? AddLine<CVxAcLiangDerocate>(a, b, 713, side.storey)
                                           : AddLine<CVxAcWallDerocate>(a, b, 704, side.storey);
        if (side.tops) {
            EXPECT_EQ(1, DePubFun::SetOneLineEntDingBG(id, side.tops->first, side.tops->second));
        }
        return id;
    }
};

TEST_P(SameLineDeTest, ModesStoreysTopsAndSlopes)
{
    const LineCase& c = GetParam();
    const AcDbObjectId existing = Make(c.kind, c.existing);
    const AcDbObjectId added = Make(c.kind, c.added);
    // The call changes this list, so it must be a named variable that can be looked at afterwards.
    AcArray<AcDbObjectId> ids;
    ids.append(added);
    EXPECT_EQ(c.result, Logic().RemoveSameLineDe(c.kind, ids, c.checkElev, c.mode));
    EXPECT_EQ(c.existingKept, Alive(existing));
    EXPECT_EQ(c.addedKept, Alive(added));
    // In the mode 1 row the new finish goes and the list ends empty; in mode 0 and mode 2 rows its
    // one id remains.
    EXPECT_EQ(c.addedKept ? 1 : 0, ids.length()) << "the new ids lose exactly the erased new finish";
}

INSTANTIATE_TEST_SUITE_P(Table, SameLineDeTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Under the check the first reference at another top does not decide: the
// second, at the same top, makes the finish a duplicate. Erased ids leave
// the caller's tested list.
TEST_F(AreaDeTest, LineMatchFoundAmongSeveralReferences)
{
    // Each call lays another finish on the same border, so the top is the only thing that tells
    // them apart.
    const auto wallDe = [&](double top) {
        const AcDbObjectId id = AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 704);
        EXPECT_EQ(1, DePubFun::SetOneLineEntDingBG(id, top, top));
        return id;
    };
    AcArray<AcDbObjectId> reference, tested;
    reference.append(wallDe(2900));
    reference.append(wallDe(2800));
    const AcDbObjectId t = wallDe(2800);
    // 500 away from the references, it matches neither; it is there to show that only the erased
    // id is taken out of the list.
    const AcDbObjectId apart = AddLine<CVxAcWallDerocate>({0, 500, 0}, {3000, 500, 0}, 704);
    tested.append(t);
    tested.append(apart);
    EXPECT_EQ(1, Logic().FindSameLineDe(reference, tested, 1, 1));
    EXPECT_FALSE(Alive(t));
    ASSERT_EQ(1, tested.length());
    EXPECT_EQ(apart, tested[0]);
    AcArray<AcDbObjectId> none;
    // With no references the result is 0, even though the list still holds a live finish.
    EXPECT_EQ(0, Logic().FindSameLineDe(none, tested, 0, 1));
}

// The existing finishes by component type: a second skirting on one wall
// face is found among the skirting, not among other wall finishes.
TEST_F(AreaDeTest, ExistingFinishesByComponentType)
{
    // It lies on exactly the same border as both skirtings, so only its component keeps it out of
    // the comparison.
    const AcDbObjectId wallDe = AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 704);
    const AcDbObjectId skirting = AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 703);
    AcArray<int> types;
    types.append(703);
    AcArray<AcDbObjectId> ids;
    // Created after the older skirting and put in the list as the new finish; in mode 2 it is the
    // one that stays.
    ids.append(AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 703));
    // A result of 1 and not 2 shows that the wall finish on the same border was not counted.
    EXPECT_EQ(1, Logic().RemoveSameDeOfComType(types, ids, 0, 2));
    EXPECT_FALSE(Alive(skirting));
    EXPECT_TRUE(Alive(wallDe));
    EXPECT_EQ(1, ids.length());
}

// Nothing to compare: empty ids, no existing finish, an id without a
// database. The last leaves a trace on the diagnostic log only.
TEST_F(AreaDeTest, RefusalsAndTheTraceOfAnIdWithoutDatabase)
{
    AcArray<AcDbObjectId> none;
    EXPECT_EQ(0, Logic().RemoveSameAreaDe(9, none, 0, 2));
    EXPECT_EQ(0, Logic().RemoveSameLineDe(5, none, 0, 2));
    AcArray<int> types;
    types.append(703);
    EXPECT_EQ(0, Logic().RemoveSameDeOfComType(types, none, 0, 2));
    // The only floor in the drawing, so a result above 0 would mean that the finish was compared
    // with itself.
    const AcDbObjectId only = AddArea<CVxAcFloor>(0, 0, 10, 10, 702);
    EXPECT_EQ(0, Logic().RemoveSameAreaDeOfEnt(9, only, 0, 2)) << "no existing floor";
    EXPECT_TRUE(Alive(only));

    // Declared outside the block so that the id outlives its database, which is destroyed at the
    // closing brace. Without the inner block the database would still exist during the calls
    // below.
    AcDbObjectId gone;
    {
        AcDbDatabase other;
        AcDbPolyline pl;
        areadetest::SetRect(pl, 0, 0, 10, 10);
        gone = vxtest::AddOutlineEnt<CVxAcFloor>(other, pl, 702);
    }
    // The handle can still be read from the id after its database is gone, which is what lets the
    // trace name the object.
    const CString handle = VxFun::cad::Handle2Str(gone.handle());
    EXPECT_EQ(0, Logic().RemoveSameAreaDeOfEnt(9, gone, 0, 2));
    EXPECT_EQ(0, Logic().RemoveSameLineDeOfEnt(5, gone, 0, 2));
    EXPECT_EQ(L"", AcEdCommandLineLog::instance().text()) << "the user's command line stays clean";
    // One match in the log is enough, so this does not tell which of the two calls above wrote it.
    EXPECT_NE(std::wstring::npos,
              AcEdDiagnosticLog::instance().text().find(std::wstring(handle.GetString()) + L" bErase=0"));
}

TEST(Handle2StrTest, UpperCaseHexadecimal)
{
    // Zero gives one digit, not an empty string.
    EXPECT_EQ(CString(L"0"), VxFun::cad::Handle2Str(AcDbHandle(0)));
    // No prefix and no leading zeros, and the letters become capitals: 0x2af gives 2AF. The log
    // search above depends on this form, as it looks for the handle's text.
    EXPECT_EQ(CString(L"2AF"), VxFun::cad::Handle2Str(AcDbHandle(0x2af)));
}

} // namespace
