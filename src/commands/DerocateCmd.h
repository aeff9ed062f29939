// The module's command bodies.
//
// CDerocateCmd has no data and no virtual functions: each guarded command
// callback makes one on its stack, calls exactly one member (the command's
// body) and lets it go. A row of the command table (DeCommandTable.cpp)
// names the member its command runs. A body only arranges the work: it
// limits the layers shown, shows and reads the option dialogs, asks the
// input service (CDerocateHIM) for points, outlines and selections, hands
// them to the logic object (CDecorateLogic) and ends with the kernel's
// axis alignment or relation update over what was made.
//
// The members are split over two source units:
//   DerocateCmdArea.cpp  rooms, floors, ceilings, roofs, tilts, turn-ups,
//                        reverse and repair
//   DerocateCmdLine.cpp  wall, column and beam finishes, skirting and
//                        wainscot
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CDerocateCmd {
public:
    // ---- rooms and area finishes (DerocateCmdArea.cpp) ----------------------

    void ZsDrawFjPt();
    void ZsDrawFjFree();
    void ZsDrawFjRect();
    void ZsDrawFjArea();
    // A body no command registers: for each picked point the room's wall
    // finishes, floor and ceiling around it by the room options dialog's
    // modes, without a room entity.
    void DrawFjAroundPt();
    void ZsRepair();
    void ZsReverse();
    void ZsDrawLdmPt();
    void ZsDrawLdmFree();
    void ZsDrawLdmRect();
    void ZsDrawLdmDoor();
    // mode 1: all edges of a floor at once; 0: edge by edge.
    void ZsDrawLdmQjgd(int mode);
    void ZsShowLdmQjgd();
    void ZsDrawTpPt();
    void ZsDrawTpFree();
    void ZsDrawTpRect();
    void ZsDrawTpBan();
    // Tilting through the kernel's elevation view of the chosen ceilings / roofs.
    void ZsLeanTpPt();
    void ZsLeanTpBaseLine();
    void ZsDrawWmPt();
    void ZsDrawWmFree();
    void ZsDrawWmRect();
    void ZsDrawWmBan();
    void ZsLeanWmPt();
    void ZsLeanWmBaseLine();
    void ZsWmQj();
    void ZsMultiSelWmQj();

    // The component types whose layers the point picks show, in this
    // order: 301, 302, 303, 304, 305, 307, 308, 309, 317, 201, 202, 203,
    // 204, 701, 704, 705, 706, 703, 712, 710, 702, 711 (types is emptied
    // first).
    static void GetDeLayerComTypes(AcArray<int>& types);

    // ---- line finishes (DerocateCmdLine.cpp) --------------------------------

    void ZsWqDe();
    void ZsWqBwc();
    void ZsLayWallDe();
    void ZsLayWallDeOffset();
    void ZsDrawGgzsFree();
    void ZsLayBwc();
    void ZsLayPoleDe();
    void ZsDrawDeFree();
    void ZsLayQqtj();
    void ZsRebuildQqtj();
    void ZsDrawLiangCross();
    // Bodies no command registers: one drawn line made into insulation
    // (nothing without a current component) or into wall finishes.
    void DrawBwcFree();
    void DrawWallDeFree();

    // Removes the marks of one beam pick: the picked span's flag on the
    // support (a support that does not open is ignored), else the beam's
    // highlight.
    static void ClearLiangPick(AcDbObjectId beam, AcDbObjectId support);
};
