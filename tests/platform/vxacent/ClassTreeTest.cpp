// The class tree of the entity library: DXF names the drawing reader finds,
// and kind-of answers on which the typed opens and class tests rely.
#include "VxAcEntTestSupport.h"

#include "vxacentbase/CVxAcAnLiang.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBanHole.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcGuoLiang.h"
#include "vxacentbase/CVxAcLianLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcQuanLiang.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWQWBX.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The bases a concrete class must (and must only) derive from, among the
// abstract bases the suite tests against.
enum Base : unsigned {
    // Each value is a separate bit, so a row can combine several with OR: kLine | kOneLine is 2 |
    // 4 = 6. A row with 0 claims none of the six bases, and the test then checks that it has none
    // of them.
    kArea = 1,
    kLine = 2,
    kOneLine = 4,
    kTrimable = 8,
    kLiang = 16,
    kDotPoly = 32,
};

// One expected row per class. `bases` is exact: a bit left out is a claim that the class does not
// derive from that base, so a new parent class needs its bit here too.
struct ClassCase {
    AcRxClass* cls;
    const char* dxfName;
    unsigned bases;
    // Run-time class of the elevation record, or null when there is none.
    const CRuntimeClass* record;
};

// The table is built when called, so desc() and GetThisClass() are evaluated after the test has
// run VxAcEntInitClasses(). A table at namespace scope would evaluate them before main().
std::vector<ClassCase> Cases()
{
    const CRuntimeClass* line = OdBGLine::GetThisClass();
    const CRuntimeClass* area = OdBGArea::GetThisClass();
    // The base bits do not determine the record. CVxAcPole and CVxAcBan both have kDotPoly, but
    // one holds a line record and the other an area record, and CVxAcMKQ has a line record with
    // none of the listed bases.
    return {
        {CVxAcRoom::desc(), "VXACROOM", kArea, area},
        {CVxAcFloor::desc(), "VXACFLOOR", kArea, area},
        {CVxAcCeiling::desc(), "VXACCEILING", kArea, area},
        {CVxAcRoof::desc(), "VXACROOF", kArea, area},
        {CVxAcWallDerocate::desc(), "VXACWALLDEROCATE", kLine | kOneLine, line},
        {CVxAcPoleDerocate::desc(), "VXACPOLEDEROCATE", kLine | kOneLine, line},
        {CVxAcLiangDerocate::desc(), "VXACLIANGDEROCATE", kLine | kOneLine, line},
        {CVxAcBwc::desc(), "VXACBWC", kLine | kOneLine, line},
        {CVxAcWall::desc(), "VXACWALL", kLine | kTrimable, line},
        {CVxAcLiang::desc(), "VXACLIANG", kLine | kLiang, line},
        {CVxAcAnLiang::desc(), "VXACANLIANG", kLine | kLiang, line},
        {CVxAcGuoLiang::desc(), "VXACGUOLIANG", kLine | kLiang, line},
        {CVxAcLianLiang::desc(), "VXACLIANLIANG", kLine | kLiang, line},
        {CVxAcQuanLiang::desc(), "VXACQUANLIANG", kLine | kLiang, line},
        {CVxAcLiangZZ::desc(), "VXACLIANGZZ", 0, nullptr},
        {CVxAcPole::desc(), "VXACPOLE", kDotPoly, line},
        {CVxAcBan::desc(), "VXACBAN", kDotPoly, area},
        {CVxAcBanHole::desc(), "VXACBANHOLE", kDotPoly, nullptr},
        {CVxAcWQWBX::desc(), "VXACWQWBX", kDotPoly, nullptr},
        {CVxAcMKQ::desc(), "VXACMKQ", 0, line},
    };
}

} // namespace

TEST(VxAcEntClassTree, EveryConcreteClassIsFoundByItsDxfNameAndSitsWhereTheSuiteExpects)
{
    VxAcEntInitClasses();
    // Pairs each bit with its run-time class. CVxAcLiang is also a concrete row of the table; it
    // carries kLiang itself because isKindOf() counts a class as a kind of itself.
    const std::pair<unsigned, AcRxClass*> bases[] = {
        {kArea, CVxAcAreaEnt::desc()},         {kLine, CVxAcLineEnt::desc()},
        {kOneLine, CVxAcOneLineEnt::desc()},   {kTrimable, CVxAcTrimableEnt::desc()},
        {kLiang, CVxAcLiang::desc()},          {kDotPoly, CVxAcDotPolyEnt::desc()},
    };
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(c.dxfName);
        EXPECT_EQ(c.dxfName, c.cls->dxfName());
        // The lookup must return the same descriptor object, so two classes registered under one
        // DXF name would fail here for at least one of them.
        EXPECT_EQ(c.cls, AcRxClass::findByDxfName(c.dxfName));
        // The created object belongs to no database, so the smart pointer deletes it at the end of
        // each pass.
        std::unique_ptr<AcRxObject> obj(c.cls->create());
        ASSERT_NE(nullptr, obj);
        EXPECT_EQ(c.cls, obj->isA());
        EXPECT_TRUE(obj->isKindOf(CVxAcEntity::desc()));
        // Comparing two booleans checks both directions. For VXACWALL the bits are 2 | 8 = 10, so
        // CVxAcLineEnt and CVxAcTrimableEnt must answer true and the other four false.
        for (const auto& [bit, base] : bases)
            EXPECT_EQ((c.bases & bit) != 0, obj->isKindOf(base)) << base->name();

        auto* ent = CVxAcEntity::cast(obj.get());
        ASSERT_NE(nullptr, ent);
        // The record is only looked at here, while `obj` still owns the entity. Classes without
        // elevations must answer null rather than an empty record.
        const OdBGData* rec = ent->GetBGData();
        if (c.record) {
            ASSERT_NE(nullptr, rec);
            EXPECT_TRUE(rec->IsKindOf(c.record));
            // Asks for the opposite record class, so a record that claimed to be both line and
            // area would fail.
            EXPECT_FALSE(rec->IsKindOf(c.record == OdBGLine::GetThisClass() ? OdBGArea::GetThisClass()
                                                                           : OdBGLine::GetThisClass()));
        } else {
            EXPECT_EQ(nullptr, rec);
        }
    }
}

TEST(VxAcEntClassTree, AbstractBasesCannotBeCreatedAndCastsFollowTheTree)
{
    // Abstract classes have descriptors for kind-of tests but nothing to instantiate, so create()
    // must answer null instead of failing in another way.
    for (AcRxClass* abstract : {CVxAcEntity::desc(), CVxAcAreaEnt::desc(), CVxAcLineEnt::desc(),
                                CVxAcOneLineEnt::desc(), CVxAcTrimableEnt::desc(), CVxAcDotPolyEnt::desc()})
        EXPECT_EQ(nullptr, abstract->create()) << abstract->name();

    CVxAcWallDerocate finish;
    EXPECT_EQ(&finish, CVxAcOneLineEnt::cast(&finish));
    EXPECT_EQ(nullptr, CVxAcAreaEnt::cast(&finish));
    // This class shares CVxAcLineEnt with the finish above but sits on another branch, so the cast
    // to CVxAcOneLineEnt must give null even though both are line entities.
    CVxAcGuoLiang lintel;
    EXPECT_EQ(&lintel, CVxAcLiang::cast(&lintel));
    EXPECT_EQ(nullptr, CVxAcOneLineEnt::cast(&lintel));
    // A beam frame is not a beam: collecting beams must not pick it up.
    CVxAcLiangZZ frame;
    EXPECT_EQ(nullptr, CVxAcLiang::cast(&frame));
}
