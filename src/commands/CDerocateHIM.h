// The module's input service: every command body asks the user for its
// points, outlines, rectangles, selections, wall sides, answers and beam
// spans through this one object, on the host's command line.
//
// One instance per process: Instance() creates it on first use and the
// module never deletes it (Release() does, for whoever must). Its only
// state is the offset size remembered by the offset prompt (300.0 at
// first), which lasts for the rest of the process.
//
// Statuses of the pick operations are the host's: 5100 normal, 5000 Enter,
// -5001 a pick of the wrong kind (or a failed prompt), -5002 Esc. The other
// operations give 1 for success and 0 for failure. Figures drawn by the user
// stay in the drawing for the calling command; temporary edges, hidden
// entities, snaps and point marks of an input are undone on every way out.
//
// The members are split over three source units:
//   CDerocateHIM.cpp       points, outlines, rectangles, tilt input, edges
//   CDerocateHIMSel.cpp    selections, questions, wall sides and borders
//   CDerocateHIMLiang.cpp  beam spans and their cross lines
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "vxcadbase/CGeBorder.h"

class AcDbPolyline;
class AcRxClass;

class CDerocateHIM {
public:
    // One accepted beam-span pick.
    struct DePtInfo {
        AcDbObjectId m_LiangId;  // the picked beam
        CGeBorder m_CrossLine;   // straight, across the beam, width + 40 long
        CGeBorder m_Kua;         // the stretch of the axis the finish covers
        AcDbObjectId m_LiangZZ;  // the support whose span was picked; null: none
    };

    static CDerocateHIM* Instance();
    static void Release();
    ~CDerocateHIM() = default;
    CDerocateHIM(const CDerocateHIM&) = delete;
    CDerocateHIM& operator=(const CDerocateHIM&) = delete;

    // ---- points, outlines, rectangles (CDerocateHIM.cpp) -------------------

    // A point in no wall, opening or column: 5100 with pt; the message box
    // "点在墙或柱内，请重新选择!" and a new prompt for a point in or on one;
    // any other status of the prompt is returned. dlgFlag names the options
    // dialog whose "是否边界都可见" check sets the collection mode (1 the room
    // options, 0 the point-creation options; mode 0 when it is not open).
    int GetPtInArea(AcGePoint3d& pt, int dlgFlag);

    // A closed outline of area 100.0 or more that does not cross itself
    // (rooms, floors, ceilings, roofs): 1 with its id, else 0. A crossing
    // outline gives the box "闭合后自相交!".
    int DrawFjFree(AcDbObjectId& id);
    int DrawLdmFree(AcDbObjectId& id);
    int DrawTpFree(AcDbObjectId& id);
    int DrawWmFree(AcDbObjectId& id);
    // A rectangle: 1 with its id, else 0.
    int DrawFjRect(AcDbObjectId& id);
    int DrawLdmRect(AcDbObjectId& id);
    int DrawTpRect(AcDbObjectId& id);
    int DrawWmRect(AcDbObjectId& id);
    // An open polyline (free line finishes).
    int DrawDeFree(AcDbObjectId& id);
    int DrawGgzsFree(AcDbObjectId& id);
    // The polyline input, closed when close is 1. 1 with the id, else 0.
    int DrawPLine(AcDbObjectId& id, int close);

    // The tilt of a ceiling (GetLeanTpInfo) or roof (GetLeanWmInfo): the
    // entity, its base edge, the lift point, and from the tilt dialog the
    // base elevation and the tilt angle (radians). 1 when the dialog was
    // confirmed; 0 on Esc at any prompt, for an entity of another kind, or
    // when the dialog was left otherwise.
    int GetLeanTpInfo(AcDbObjectId& id, AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt,
                      double& baseBG, double& angle);
    int GetLeanWmInfo(AcDbObjectId& id, AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt,
                      double& baseBG, double& angle);

    // The user picks edges of the entity's outline, exploded into temporary
    // lines (edges, for the caller to erase) while the entity is hidden and
    // snaps are off. picked: indices into edges. The status of the pick.
    int SelAreaEdge(const AcDbObjectId& id, AcArray<AcDbObjectId>& edges, AcArray<int>& picked, bool single,
                    const CString& prompt);

    // The closed region around a click ("点击目标区域...") among walls,
    // columns and the finishes of the kind (floors, ceilings, roofs) shown
    // alone meanwhile: 1 with its outline in pl when exactly one closed
    // region is found, else 0. The helper lines are erased on every exit.
    int GetLdmAreaPoly(AcDbPolyline& pl);
    int GetTpAreaPoly(AcDbPolyline& pl);
    int GetWmAreaPoly(AcDbPolyline& pl);

    // ---- selections and questions (CDerocateHIMSel.cpp) ---------------------

    int SelWallPole(AcArray<AcDbObjectId>& ids);
    int SelLineDe(AcArray<AcDbObjectId>& ids);
    // 1 when at least one column was selected, else 0.
    int SelPole(AcArray<AcDbObjectId>& ids);
    int SelDoor(AcArray<AcDbObjectId>& ids);
    // Slabs, then "split along the exterior wall outline?" (Enter: N).
    // 5100 with split 1 for Y, 0 for N; else the failing status.
    int SelTpBan(AcArray<AcDbObjectId>& ids, int& split);
    int SelWmBan(AcArray<AcDbObjectId>& ids, int& split);
    // 1 when the selector returned 5100, else 0.
    int SelWallDe(AcArray<AcDbObjectId>& ids);
    // Finishes, "append wall finishes?" (Enter: Y), then one room. The
    // status of the last prompt reached; roomId is written only when the
    // room pick selected one.
    int SelRepairObjs(AcArray<AcDbObjectId>& ids, AcDbObjectId& roomId, int& append);

    // A wall or insulation layer / a wall only: 5100 with id and pick point,
    // -5001 for another entity (id untouched), else the status of the pick.
    int SelWallOrBwc(AcDbObjectId& id, AcGePoint3d& pt);
    int SelWall(AcDbObjectId& id, AcGePoint3d& pt);

    // The border for a new insulation layer / wall finish: 1 with it, else 0.
    int GetBwcBorder(CGeBorder& border);
    int GetWallDeBorder(CGeBorder& border);
    // The wall side, its wall and the offset ("\n 偏移尺寸<%.3f>:", above
    // zero; Enter takes the remembered size, an answer becomes it).
    int GetWallDeOffsetBorder(CGeBorder& border, AcDbObjectId& wallId, int& offset);

    // The side nearest pt of the four (left, right, begin cap, end cap):
    // 1 with the border attached to the wall and cap 1 for a cap.
    int GetNearestWallSide(const AcDbObjectId& wallId, const AcGePoint3d& pt, CGeBorder& side, int& cap);
    // Index of the nearest non-null border (distances held truncated to
    // whole units, from 10000); -1 when none.
    int GetNearestBorder(const CArray<CGeBorder>& borders, const AcGePoint3d& pt);
    // 1 when pt lies nearer than a quarter of the thickness to the centre line.
    int IsPtInWall(const AcDbObjectId& wallId, const AcGePoint3d& pt);
    // The piece of side between the walls crossing it that holds pt; side
    // itself when none does.
    CGeBorder CutWallSide(const AcDbObjectId& wallId, const CGeBorder& side, const AcGePoint3d& pt);

    double GetOffsetSize() const { return m_dOffsetSize; }

    // ---- beam spans (CDerocateHIMLiang.cpp) ----------------------------------

    // Beam-span picks until Enter (5000) or Esc (-5002), one record each
    // appended to infos. Every accepted pick leaves its mark (span flagged
    // on its support, or the beam highlighted) for the command to clear; a
    // refused pick leaves none.
    int GetDePtInfos(CArray<DePtInfo>& infos);
    int SelLiangKua(AcDbObjectId& beam, AcGePoint3d& pt);
    int GetLiangZZ(const AcDbObjectId& beam, AcDbObjectId& support);
    int GetKuaCrossLine(const AcDbObjectId& beam, const AcDbObjectId& support, const AcGePoint3d& pt,
                        CGeBorder& crossLine, CGeBorder& span);
    int GetLiangCrossLine(const AcDbObjectId& beam, CGeBorder& crossLine, CGeBorder& span);

private:
    CDerocateHIM() = default;

    int DrawAreaFree(AcDbObjectId& id, unsigned int crossBoxFlags);
    int DrawAreaRect(AcDbObjectId& id);
    int GetAreaPoly(int finishComType, AcDbPolyline& pl);
    int GetLeanInfo(AcRxClass* kind, const CString& entityPrompt, const CString& edgePrompt, AcDbObjectId& id,
                    AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt, double& baseBG,
                    double& angle);
    int SelByKinds(const AcArray<int>& kinds, const CString& prompt, AcArray<AcDbObjectId>& ids, bool single);
    int SelBan(AcArray<AcDbObjectId>& ids, int& split);
    int SelOneOf(bool bwcToo, AcDbObjectId& id, AcGePoint3d& pt);
    int GetSideBorder(bool forWallDe, CGeBorder& border);
    // The side of the wall at a pick point (a cap whole, a side cut at the
    // crossing walls): 1 with border; 0 to pick again, after the box when
    // testInWall finds the point in the wall.
    int WallSideAt(const AcDbObjectId& wallId, const AcGePoint3d& pt, bool testInWall, CGeBorder& border);

    double m_dOffsetSize = 300.0;
};
