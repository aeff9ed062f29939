// The logic object of the room and finish operations.
//
// One instance per loaded module, reached through CDecorateLogic::Instance()
// (created on first use) and deleted at unload by DeleteDecorateLogic(); the
// next Instance() makes a fresh one. Most operations of room recognition and
// of the line finishes are members of this class. Its small state is the
// boundary objects of the drawing as the last CollectBoundObjs found them,
// and the mode in which the point-pick operations collect them.
//
// The class is split over several source units of src/logic, one per group
// of operations:
//   DecorateLogic.cpp      life of the instance, boundary-object collection
//   DecorateLogicHost.cpp  host surface class and border orientation
// Later units add their members to this declaration.
//
// Ownership: the module owns the one instance (a module-wide pointer);
// callers never delete what Instance() returns. The id arrays hold ids only,
// never open objects, and may name entities erased since the collection.
#pragma once

#include "acad/AdsResbuf.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeBorder.h"

#include <map>

class CDecorateLogic {
public:
    // The instance; the first call creates it (mode 1, empty arrays). Never
    // null.
    static CDecorateLogic* Instance();
    virtual ~CDecorateLogic();
    CDecorateLogic(const CDecorateLogic&) = delete;
    CDecorateLogic& operator=(const CDecorateLogic&) = delete;

    // ---- boundary objects (DecorateLogic.cpp) -------------------------------

    // Refills the six arrays with the walls, columns, insulation layers,
    // plain lines and arcs, beams and openings of the working drawing, in
    // selection order. mode != 0: only the entities in the current view;
    // mode 0: the whole drawing, skipping entities on hidden layers. Both
    // skip entities on storeys that are not shown and entities that do not
    // open.
    void CollectBoundObjs(int mode);
    // ids = the entities of the current view that pass filter (the caller
    // keeps the filter).
    void SelectInView(const resbuf* filter, AcArray<AcDbObjectId>& ids);

    // ---- host surface class and border orientation (DecorateLogicHost.cpp) --
    //
    // Facing convention: a finish border runs with its host on its left; the
    // finish's outer side is its right. None of these members keeps state or
    // prints anything; results are 1 for success, 0 for failure.

    // Surface class (EHostSurfaceClass) of a wall, column or opening from its
    // own component id. An insulation layer stands for its wall; with no wall
    // the class becomes 2 and the result is 0. An id that does not open, an
    // entity of another class or one without a component gives 0 with the
    // class untouched. A component of a type outside the table gives class 3
    // and 1.
    int GetHostKind(const AcDbObjectId& host, int& surfaceClass);
    // Surface class of a host through the kernel operation that handles it,
    // and the wall-finish component the room component roomComId names for
    // that class (strTnqm, strZnqm, strQnqm). comId receives the attribute's
    // integer value whenever the class is 0, 1 or 2, also when the call then
    // fails; 1 only when the attribute was read and the value is > 0.
    int GetWallDeComOfHost(const AcDbObjectId& host, int roomComId, int& comId, int& surfaceClass);
    // The first sub-object the host's kernel operation lists for it; 0 (subId
    // untouched) when no operation handles it or the list is empty.
    int GetFirstSubId(const AcDbObjectId& host, AcDbObjectId& subId);
    // 1 when the border runs the wrong way for its attach object (a wall-like
    // host, column, opening or insulation layer), else 0; a border without a
    // live attach object is never reversed.
    int IsBorderReversedToHost(CGeBorder border);
    // Reverses the border in place when IsBorderReversedToHost gives 1;
    // returns that result.
    int OrientBorderToHost(CGeBorder& border);
    // Orients a run of borders as a whole: hosted borders (non-null attach
    // object) are oriented one by one; loose borders are reversed exactly
    // when some hosted border of the run needed reversing. 1 when one did
    // (the loose borders were turned), else 0.
    int OrientBorderRun(CArray<CGeBorder>& borders);
    // The entity's component id (ZQPubFun::GetComIdFromObjId).
    int GetComIdOfObj(const AcDbObjectId& id, int& comId);
    // Midpoint of the object's own border (CGeLineOpr::CreateBorder: a line
    // entity's base line or axis, a line, an arc); 0 (point untouched) when
    // the object gives no border.
    int GetHostBorderMidpoint(const AcDbObjectId& id, AcGePoint3d& point);
    int MapObjsToBorders(const CArray<CGeBorder>& borders, AcArray<AcDbObjectId> walls, std::map<std::int64_t, AcArray<AcDbObjectId>>& result); // walls each border crosses or lies in (DecorateLogicMapBorders.cpp)

    // ---- state ----------------------------------------------------------------

    // How the point-pick floor, ceiling and roof collect boundary objects:
    // 1 in the current view (all boundaries visible), 0 the whole drawing.
    // Written by the command bodies; never reset by a collection.
    int m_SelectMode = 1;
    AcArray<AcDbObjectId> m_PoleIds;  // CVxAcPole and derived
    AcArray<AcDbObjectId> m_WallIds;  // CVxAcWall
    AcArray<AcDbObjectId> m_BwcIds;   // CVxAcBwc
    AcArray<AcDbObjectId> m_LiangIds; // CVxAcLiang and the special beams
    AcArray<AcDbObjectId> m_LineIds;  // AcDbLine and AcDbArc together
    AcArray<AcDbObjectId> m_MkqIds;   // CVxAcMKQ

private:
    CDecorateLogic() = default;
};

// Deletes the instance, if any, and clears the module's pointer; the next
// Instance() creates a new one. Called at unload.
void DeleteDecorateLogic();
