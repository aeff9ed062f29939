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
//   DecorateLogicFactory.cpp  finish entity factories, component layers
//   DecorateLogicMapBorders.cpp  walls near borders by box overlap
//   DecorateLogicJoinPoles.cpp   closing borders at columns and wall joints
//   DecorateLogicRooms.cpp    room outlines among walls and columns
//   DecorateLogicBorders.cpp  border collection, splitting and joining
//   DecorateLogicPoleMatch.cpp  column and host matching of finish borders
//   DecorateLogicAttach.cpp   attachment upkeep of line finishes
//   DecorateLogicOffsetFit.cpp  offset wall-finish fitting, chain offset
//   DecorateLogicLiangDe.cpp  beam finishes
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
#include "mfc/CString.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeBorder.h"

#include <boost/container/flat_map.hpp>

#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

class AcDbDatabase;
class AcDbPolyline;
namespace ZQPubFun {
class CObjTouchIndex;
}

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
    // The objects a picked point is tested against: both lists emptied,
    // CollectBoundObjs(mode), then the walls followed by the openings in
    // wallsAndOpenings and the columns in columns.
    void GetPickTestObjs(int mode, AcArray<AcDbObjectId>& wallsAndOpenings, AcArray<AcDbObjectId>& columns);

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

    // ---- room search among walls and columns (DecorateLogicRooms.cpp) ------
    //
    // Room areas run on the wall centre lines: every border carries the
    // whole-unit width of what it lies on in Tag1 (a wall's thickness, a
    // column joint's width, 0 on a bridge). The temporary closing polylines
    // (layer "tempLayerName") are the caller's to erase, through CEraseEnt.

    // Wall id -> its centre border, in id order: one sorted array, which
    // the search builds once and only reads and changes in place after.
    using BorderMap = boost::container::flat_map<AcDbObjectId, CGeBorder>;
    // The closed rooms among the walls and columns of ids (other ids take no
    // part), searched storey by storey, appended to areas; the temporary
    // polylines made for column joints go to tempIds as soon as they exist.
    // 1 when the area analysis ran (also with no room); 0 on a failure, with
    // no area appended.
    int AnalyseRoomsOfObjs(const AcArray<AcDbObjectId>& ids, CArray<CGeArea>& areas, AcArray<AcDbObjectId>& tempIds);
    // One entry per wall, in list order; a repeated wall keeps its first.
    void BuildBorderMap(const AcArray<AcDbObjectId>& walls, BorderMap& map);
    // Extends touching walls to their crossing, or bridges parallel ones
    // (bridges appended: straight, unattached, Tag1 0). The walls' outlines
    // come from index when given (a touch index over these walls, shared by
    // the search's neighbour queries).
    void CloseGapsBetweenObjs(const AcArray<AcDbObjectId>& walls, BorderMap& map, CArray<CGeBorder>& bridges,
        ZQPubFun::CObjTouchIndex* index = nullptr);
    void CollectMapBorders(const BorderMap& map, CArray<CGeBorder>& borders);
    // Floor or ceiling outline of a room area (inner-loop orientation,
    // widths in Tag1): mode 2 on the centre lines, any other mode on the
    // inner faces. The outline is the offset region's largest piece: where
    // the move splits the room (a waist narrower than its walls), the
    // number of pieces not made is printed. Always 1.
    int OffsetRoomPoly(CGeArea area, int mode, AcDbPolyline& outline);

    // ---- closing at columns and wall joints (DecorateLogicJoinPoles.cpp) ---

    // Carries the walls through the columns they touch; joint borders
    // (leg axes, bridges inside columns) appended. Returns the columns
    // handled. The walls' outlines come from index when given (a touch
    // index over these walls, shared by the search's neighbour queries).
    int JoinWallsAtPoles(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& poles, BorderMap& map,
        CArray<CGeBorder>& joints, ZQPubFun::CObjTouchIndex* index = nullptr);
    // 1 for a recognised shaped column (it has leg axes), else 0.
    int JoinWallsAtPole(const AcDbObjectId& pole, const AcArray<AcDbObjectId>& walls, BorderMap& map,
        CArray<CGeBorder>& joints);
    void CloseWallGapsAtPole(const AcDbObjectId& pole, const AcArray<AcDbObjectId>& walls, BorderMap& map,
        CArray<CGeBorder>& borders);
    // 1 when a and b were brought together inside the column; 0, nothing
    // changed, when not.
    int CloseBorderGapInPole(CGeBorder& a, CGeBorder& b, const AcDbObjectId& pole, CArray<CGeBorder>& borders);
    // 1 when both were moved to their crossing; 0 (unchanged) for parallel
    // borders or no crossing.
    int JoinBorderEnds(CGeBorder& a, CGeBorder& b);
    // The bridge of two parallel borders: from the end nearest to the other
    // border to its closest point there (ties to d1, d2, d3, d4 in order).
    void GetBridgeBorder(CGeBorder a, CGeBorder b, AcGePoint3d& from, AcGePoint3d& to);
    // Which ends of a and b are nearest each other: 1 the begin, 0 the end.
    void GetNearestEnds(CGeBorder a, CGeBorder b, int& aBegin, int& bBegin);
    // Reverses the area to the inner-loop orientation, reads the widths into
    // Tag1 and replaces runs of column borders by borders through the
    // column. 1 when the rebuilt outline is legal and replaced the area; 0
    // (area only reversed) otherwise. legal: the caller has already found
    // the area legal at 1.0 (the region finder checks every ring it
    // returns), so an outline rebuilt without a column run is not checked
    // again. hosts, when given, keeps what each border's object is (its
    // kind and width) for the next rooms of the same search, so an object
    // shared by several rooms is read once; the caller keeps it no longer
    // than those objects stay unchanged.
    struct RoomHost {
        int kind = 0;
        double width = 0.0;
    };
    // A search keeps its hosts in one memory pool (a
    // std::pmr::monotonic_buffer_resource) released whole at its end.
    using RoomHosts = std::pmr::unordered_map<AcDbObjectId, RoomHost>;
    int CheckRoomArea(CGeArea& area, bool legal = false, RoomHosts* hosts = nullptr);
    // Closing borders across a column from begin to end (appended): two
    // through the corner of the neighbours when it lies in the column, else
    // one straight border. 0 (nothing appended) when begin or end is off the
    // column's outline.
    int CloseGapAtPole(const AcGePoint3d& begin, const AcGePoint3d& end, const AcDbObjectId& pole,
        const CGeBorder& before, const CGeBorder& after, CArray<CGeBorder>& borders);

    // ---- finish entity factories and layers (DecorateLogicFactory.cpp) -----
    //
    // Each factory makes one finish of a component on the working drawing:
    // component id, the component's name, its layer (or the kind's default
    // layer), geometry and label, then the append; line finishes are then
    // tied to their host. 1 and id on success; 0 and nothing added (no
    // entity, no relation) on a refusal. The factory owns the new entity
    // until the drawing takes it and frees it on every failure. Area
    // factories clean the caller's polyline in place (redundant vertices
    // removed); line factories take their border by value. Nothing is
    // printed, except the refusal of an insulation component without a
    // readable thickness.

    // Room ("VX_房间"), floor ("VX_楼地面"), ceiling ("VX_天棚"), ceiling
    // under a slab (the slab recorded when it is live) and roof ("VX_屋面")
    // on a closed outline. 0 for an outline that collapses to a point
    // (within 1.0). generated != 0: an outline found by the program (clean-up
    // mode 3), 0: one drawn by the user (mode 1). No free-drawn flag is set.
    int CreateRoomEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id);
    int CreateFloorEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id, int generated);
    int CreateCeilingEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id);
    int CreateCeilingEntOfBan(int comId, AcDbPolyline& outline, AcDbObjectId slab, AcDbObjectId& id);
    int CreateRoofEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id, int generated);
    // One free-drawn ceiling / roof per area of 10000 or more, tied to the
    // slab; ids is emptied, then receives the new finishes in area order.
    void CreateCeilingsOfAreas(int comId, const CArray<CGeArea>& areas, AcDbObjectId slab, AcArray<AcDbObjectId>& ids);
    void CreateRoofsOfAreas(int comId, const CArray<CGeArea>& areas, AcDbObjectId slab, AcArray<AcDbObjectId>& ids);

    // Wall finish ("VX_墙装饰") on a border of length 15.0 or more, tied to
    // the first sub-object of the border's attach object: tag = the host's
    // surface class, free-drawn 0; untied: tag 3, free-drawn 1. Draw-name 1.
    int CreateWallDeEnt(int comId, CGeBorder border, AcDbObjectId& id);
    // A room's wall finish: the component the room component names for the
    // border's host; tag = its class, host = the attach object itself,
    // free-drawn 0, draw-name 0. 0 for ends closer than 1.0, no host, or a
    // host class the room assigns nothing.
    int CreateWallDeOfBorder(int roomComId, CGeBorder border, AcDbObjectId& id);
    // Beam finish ("VX_梁装饰"): line text, the beam's handle and the beam
    // border stored; no host tie, no guard.
    int CreateLiangDeEnt(int comId, CGeBorder border, CString lineInfo, AcDbObjectId beam, CGeBorder beamBorder,
                         AcDbObjectId& id);
    // Insulation layer ("VX_保温层") on a non-null border, its width the
    // leading whole number of the component's thickness (strHd; a thickness
    // that is no positive number refuses the layer), tied to its wall like
    // a wall finish (free-drawn 0 tied, 1 untied).
    int CreateBwcEnt(int comId, CGeBorder border, AcDbObjectId& id);
    // Column finish ("VX_柱装饰") on a non-null border, added to the live
    // attach object as its column (free-drawn 0), else free-drawn 1.
    int CreatePoleDeEnt(int comId, CGeBorder border, AcDbObjectId& id);

    // Sets begin, end and bulge of a line finish from the border; 0 when it
    // does not open for write.
    int MoveLineDeToBorder(AcDbObjectId id, CGeBorder border);
    // Gives a room's wall finishes, skirting and wainscot the components the
    // room component roomComId names (strQq, strTjx, the wall finish by host
    // class); a finish it names nothing for becomes free-drawn with draw-
    // name 1; free-drawn finishes are left alone. Stops at the first finish
    // that refuses its component and returns 0 (the earlier ones keep their
    // change); else 1.
    int UpdateComOfRoomDes(int roomComId, const AcArray<AcDbObjectId>& wallDes);
    // Gives one plain wall finish the component the room component names
    // for its host's surface class (GetWallDeComOfHost), with that
    // component's name and layer and the class as its tag; a finish without
    // host, or whose host class the room names nothing for, becomes
    // free-drawn with draw-name 1. 0 when the finish refuses the component
    // id; 1 otherwise (a finish that does not open for write is left as it
    // was).
    int SetWallDeComOfHost(int roomComId, const AcDbObjectId& wallDe);
    // The component a room component names under one of its finish
    // attributes (strTp, strLdm, strQq, strTjx ...): the attribute's leading
    // whole number; 0 when it is missing, unreadable or not a number.
    static int GetRoomAttrCom(int roomComId, const wchar_t* key);
    // Component id and name of a room's ceiling or floor; the result of
    // setting the id (0 when the finish does not open for write).
    int SetComOfFaceDe(int comId, AcDbObjectId id);
    // The layer of a component: its layer parameters' name, else
    // defaultLayer; the layer is created in the working drawing with the
    // parameters' colour and linetype when missing. Always a name.
    CString GetComLayer(int comId, CString defaultLayer);

    // ---- area finishes without a room search (DecorateLogicAreaDe.cpp) -----
    //
    // Floors, ceilings and roofs of the project's current component (none,
    // id 0 or less: 0 and nothing made, nothing printed), all free-drawn.
    // New ids are appended to ids; what ids held stays. A finish its
    // factory refuses is skipped without a message. After each creation the
    // existing duplicates of the kind are erased (mode 2).

    // One finish on a copy of the drawn polyline outline (left unchanged;
    // 0 when it does not open as a polyline). Duplicates: same storey,
    // outline and elevation.
    int CreateFloorOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids);
    int CreateCeilingOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids);
    int CreateRoofOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids);
    // One finish on the outline (cleaned in place by the factory).
    int CreateFloorOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids);
    int CreateCeilingOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids);
    int CreateRoofOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids);
    // Ceilings under / roofs on each slab, tied to it: on the pieces of the
    // slab between the outer-wall outlines when splitByOuterWalls is set and
    // the split succeeds, else on the slab's outline; pieces under 10000
    // get none. Duplicates: same storey and outline, any elevation.
    int CreateCeilingsOfBans(const AcArray<AcDbObjectId>& slabs, int splitByOuterWalls, AcArray<AcDbObjectId>& ids);
    int CreateRoofsOfBans(const AcArray<AcDbObjectId>& slabs, int splitByOuterWalls, AcArray<AcDbObjectId>& ids);
    // One floor in the boundary of each door or wall opening (updated from
    // the project first). 0 when no opening operation is registered.
    int CreateFloorsAtDoors(const AcArray<AcDbObjectId>& openings, AcArray<AcDbObjectId>& ids);
    // Tilts a ceiling / roof about the base line base1-base2: both at
    // baseElevation, the lift point raised by its plan distance from the
    // line times tan(angle) (radians); the points come back with those
    // elevations and become the finish's top plane. The plane setter's
    // result; 0 with the finish and the points unchanged for a base line
    // shorter than 1 in plan, a lift point within 1 of it, or no operation
    // of the kind.
    int LeanCeilingByBaseLine(AcDbObjectId ceiling, AcGePoint3d& base1, AcGePoint3d& base2, AcGePoint3d& lift,
                              double baseElevation, double angle);
    int LeanRoofByBaseLine(AcDbObjectId roof, AcGePoint3d& base1, AcGePoint3d& base2, AcGePoint3d& lift,
                           double baseElevation, double angle);
    // Reverses each line finish (insulation layers stay as they are). 1.
    int ReverseDes(const AcArray<AcDbObjectId>& ids);

    // ---- floors, ceilings and roofs at a picked point (DecorateLogicAround.cpp)
    //
    // The closed region around pt among the boundary objects collected in
    // the select mode (columns, walls, lines, beams and openings; not
    // insulation layers), straightened at columns. Floor and ceiling: mode
    // 2 on the wall centre lines, any other mode on the inner faces; a roof
    // always on the inner faces. The finish takes the given component,
    // belongs to no room yet (free-drawn 0; a roof keeps the factory's
    // flags) and replaces an existing finish of its kind on that outline.
    // No region (after the region finder's own question), or a finish not
    // made: 0 and nothing added. Nothing is printed here.
    int DrawFloorAround(const AcGePoint3d& pt, int mode, int comId, AcDbObjectId& id);
    // ids is emptied, then holds the ceiling, or the pieces it was split
    // into under the shown slabs of other elevations (the whole ceiling is
    // then erased).
    int DrawCeilingAround(const AcGePoint3d& pt, int mode, int comId, AcArray<AcDbObjectId>& ids);
    int DrawRoofAround(const AcGePoint3d& pt, int comId, AcDbObjectId& id);

    // ---- ceilings split by the slabs above (DecorateLogicCeilingSplit.cpp) --

    // Splits a ceiling whose component has no numeric bottom (底标高) into
    // one ceiling per piece of 10000 or more under each group of objects
    // (slabs) above it at one elevation, each tied to its slab, with the
    // ceiling's component and free-drawn flag; drawNameSwitch 1 gives the
    // pieces draw-name 0, 0 gives 1. newIds is emptied first. 1 when a
    // piece was made; the ceiling itself is never touched (the caller
    // erases it on 1).
    int CreateCeilingsByBG(const AcDbObjectId& ceiling, const AcArray<AcDbObjectId>& objects, int drawNameSwitch,
                           AcArray<AcDbObjectId>& newIds);
    // Removes every outline after the first that covers the first.
    void RemoveCoveringAreas(CArray<CGeArea>& areas);
    // The object of a piece: the first of objects whose outline holds a
    // point inside the piece, else the first object. 0 for no objects.
    int FindObjOfPiece(const AcArray<AcDbObjectId>& objects, const AcDbPolyline& piece, AcDbObjectId& object);

    // ---- rooms in bulk and from drawn outlines (DecorateLogicRoomsOfAreas.cpp)
    //
    // Each room comes with the ceiling and floor its component names
    // (strTp, strLdm; 0 or less: none), both with free-drawn and draw-name
    // flags 0, the ceiling split by the slabs above it, and its relation.
    // A room that cannot be made prints "房间生成失败!" and its area is
    // dropped. Bulk rooms then get their wall finishes, skirting and
    // wainscot over the room tree, and the finishes they replace (same
    // outline or border) are erased, an old room with its finishes.

    // The rooms of the regions enclosed by the selected walls and columns,
    // of the current component; outline modes as OffsetRoomPoly's; wall
    // finishes with insulation layers of the rooms only when wallDeMode is
    // 1. out receives the rooms, ceilings, floors, then the wall finishes
    // with wainscot and skirting. 0 (nothing made) when the room search
    // fails, else 1 (also with no room).
    int CreateRoomsOfSelection(const AcArray<AcDbObjectId>& ids, int floorMode, int ceilingMode, int wallDeMode,
                               AcArray<AcDbObjectId>& out);
    // The closed room areas of the whole drawing (boundary objects of the
    // shown layers); areas is replaced. The room search's result.
    int RecogniseRoomAreas(CArray<CGeArea>& areas);
    // Rooms for a sibling module: area i gets component comIds[i]. flags 1
    // to 3: bit 0 centre-line floors, bit 1 centre-line ceilings; any other
    // value inner faces for both. The boundary objects are collected afresh
    // from the working drawing. 0, nothing made, when fewer ids than areas
    // are given; else 1. unused is neither read nor written.
    int CreateRoomsOfAreas(const AcArray<int>& comIds, const CArray<CGeArea>& areas, AcArray<AcDbObjectId>& unused,
                           int flags);
    // One room of the current component on a drawn closed outline, with its
    // ceiling and floor on that outline, its wall finishes on the hosts the
    // outline runs along, wainscot and skirting; an older room on the same
    // outline is replaced. out receives the room, its ceilings, its floor.
    // 5100 when made; 0 (nothing made) when the outline cannot be read or
    // the room cannot be made.
    int CreateRoomOfPoly(const AcDbObjectId& outline, AcArray<AcDbObjectId>& out);

    // ---- room tree and room wall finishes (DecorateLogicRoomWallDe.cpp) -----
    //
    // New rooms with their centre-line outlines get the wall finishes of the
    // faces inside them: one shared pool of wall sides and caps, column
    // edges and insulation outer edges, each carrying its host as attach
    // object, is handed out over the containment tree, inner rooms first,
    // so a face goes to at most one room (the innermost holding it).

    // One room of the tree: the room, its own copy of the outline, and the
    // rooms directly inside it in adoption order. The node owns its area and
    // its children.
    struct AreaNode {
        AcDbObjectId room;
        std::unique_ptr<CGeArea> area;
        std::vector<std::unique_ptr<AreaNode>> children;
    };
    using AreaTree = std::vector<std::unique_ptr<AreaNode>>;

    // The top-level nodes (ascending area, equal areas in input order);
    // each node is adopted by the smallest later node covering it (1e-6).
    // Lists of unequal length: nodes stays empty.
    void BuildAreaTree(const AcArray<AcDbObjectId>& ids, const CArray<CGeArea>& outlines, AreaTree& nodes);
    // The whole job for a set of new rooms: columns and insulation layers
    // of the shown storeys (bwcMode 1: only the layers touching a room),
    // walls among boundaryObjs; columns standing wholly inside a room give
    // nothing. Wall finishes, wainscot and skirting made are appended to
    // out; each room's relation gets them as its wall finishes.
    void CreateWallDeOfRooms(const AcArray<AcDbObjectId>& roomIds, const CArray<CGeArea>& outlines,
                             const AcArray<AcDbObjectId>& boundaryObjs, int bwcMode, AcArray<AcDbObjectId>& out);
    // The candidate faces (appended): wall sides and closed-end caps, column
    // edges, each less every insulation layer lying on it (all layers
    // subtracted from one candidate in turn), the layers' outer edges;
    // then every candidate cut at its crossings with the candidates near it
    // and the pieces inside a crossing neighbour's body dropped.
    void GetRoomOutlineBorders(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& poles,
                               const AcArray<AcDbObjectId>& bwcs, CArray<CGeBorder>& out);
    // 1 when the border lies inside (within tol) a column's outline, the
    // actual outline of a wall it is not parallel to, or an insulation
    // layer's boundary among objects; else 0.
    int IsBorderInComponent(const CGeBorder& border, const AcArray<AcDbObjectId>& objects, double tol);
    // The walk, children first: each node takes out of the pool the borders
    // inside its outline, joins them per host, orients them to their host
    // and makes the room's wall finishes, wainscot and skirting; the room's
    // relation then lists them. A room whose component cannot be read makes
    // nothing (its borders are used up) and says so on the command line.
    void CreateWallDeOfAreaNodes(const AreaTree& nodes, CArray<CGeBorder>& pool, AcArray<AcDbObjectId>& out);
    // Groups by attach object (first appearance order) and joins each group
    // (CGeLineOpr::JoinEntOfSametype); appended to out.
    void JoinBordersOfSameHost(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out);
    // 1 when the outline covers the object's own outline (1e-6).
    int IsObjInArea(const AcDbObjectId& id, const CGeArea& outline);

    // ---- room relation repair (DecorateLogicRoomRepair.cpp) -------------------
    //
    // A room's relation (CFjReDe) lists its ceilings, its floor and its wall
    // finishes with their skirting and wainscot; each finish names its room.
    // These put drifted records right; no list is left with a repeat or an
    // erased id.

    // Adds the finishes to the room's relation, reduced first to its live
    // entries: ceilings appended, the last floor given becomes the floor,
    // wall finishes appended; a finish already listed is not listed again;
    // other classes are ignored. flag: CFjReDe::SetReToJf's (0 the lists
    // are replaced, 1 the room's live wall finishes are kept and the given
    // ones added). 0, nothing written, when a finish cannot be opened or
    // the write is refused; else 1.
    int RelinkDesToRoom(const AcArray<AcDbObjectId>& finishes, const AcDbObjectId& room, int flag);
    // Rebuilds the relations of every room of the working drawing from the
    // finishes: those naming a room join it; every room is cleaned to its
    // live entries; the rest are matched by geometry (a room without a
    // ceiling takes the first ceiling it covers, likewise a floor; wall
    // finishes inside its outline are appended), each finish to one room
    // at most. Always 1.
    int RepairRoomRelations(const AcArray<AcDbObjectId>& finishes);
    // Re-derives the finishes' components from their rooms: a finish without
    // a component (id 0 or less) gets the one its room names, with its
    // name; a finish with a component that differs from what its room names
    // becomes free-drawn (one without a component is not marked: it is
    // given its room's); wall finishes get their host's surface class as
    // tag (3 without a host). 0 at once when a finish refuses its new
    // component (tags then untouched); else 1.
    int UpdateComIdOfDes(const AcArray<AcDbObjectId>& finishes);

    // ---- skirting and wainscot (DecorateLogicQQTJ.cpp) ------------------------
    //
    // A skirting (703) or wainscot (706) piece is a clone of one plain wall
    // finish (704, 705) with the piece's component, linked both ways: the
    // wall finish names its piece (SetTiJiao / SetQiangQun), the piece its
    // wall finish (SetAttachWallDe). A piece belongs to one wall finish.
    // Link mode: 0 skirting, 1 wainscot. Nothing is printed.

    // CreateQQTJOfWallDes with the project's current component, draw-name 1.
    void LayQQTJ(const AcArray<AcDbObjectId>& walls, AcArray<AcDbObjectId>& pieces);
    // The pieces of component comId (703 or 706; any other type: pieces
    // untouched, nothing made) for the listed wall finishes of type 704 or
    // 705 (others skipped). pieces is emptied, then lists the new pieces. A
    // new piece on the border of an existing piece of the type on its
    // storey is not kept: the wall finish keeps (or adopts, when that piece
    // has no live wall finish) the existing piece. When the existing piece
    // belongs to another wall finish, the new one is kept.
    void CreateQQTJOfWallDes(const AcArray<AcDbObjectId>& walls, int comId, AcArray<AcDbObjectId>& pieces,
                             int drawName);
    // Clones wall finish w into piece p of component comId: its name, layer
    // (default "VX_墙装饰"), draw-name, elevations reset, text position 100,
    // then linked. 1 when made and linked; 0 otherwise (a clone that stands
    // is named in p, for the caller to erase).
    int CloneWallDeAsQQTJ(const AcDbObjectId& w, int comId, int linkMode, AcDbObjectId& p, int drawName);
    // Writes both directions of the link. 0 when either side does not open
    // for write; the wall finish's link is then restored, so no half link
    // stays.
    int LinkQQTJToWallDe(const AcDbObjectId& w, int linkMode, const AcDbObjectId& p);
    // Links pieces to the plain wall finishes of the drawing that lack a
    // link (none, or one naming no live piece) and lie on them (within
    // 1.0): one link per wall finish and run, skirting first; a piece that
    // a live wall finish links already is not offered again. 1.
    int RepairQQTJLinks();
    // Erases the pieces of the listed plain wall finishes (others skipped)
    // and makes new ones of the same components; handled lists each such
    // wall finish once, in id order, newPieces the new pieces. 1.
    int RebuildQQTJOfWallDe(const AcArray<AcDbObjectId>& walls, int drawName, AcArray<AcDbObjectId>& newPieces,
                            AcArray<AcDbObjectId>& handled);

    // ---- duplicate finishes (DecorateLogicSameDe.cpp) ------------------------
    //
    // A finish duplicates another of its kind when both lie on one storey on
    // the same outline (area finishes, within 1.0) or the same border (line
    // finishes, within 1.0, either direction); with the elevation check both
    // must also be level at one elevation (area: the plane, line: the tops;
    // a finish without one counts as 0). Duplicates are erased through
    // EraseFjWithRelated, so a room takes its listed finishes with it.
    // Nothing is printed on the command line.

    // 1 when a finish of tested duplicates one of reference; with erase,
    // the duplicates among tested are erased (tested itself is a const
    // list). A tilted finish under the check, and a tested finish whose
    // outline cannot be read, are never duplicates.
    int FindSameAreaDe(const AcArray<AcDbObjectId>& reference, const AcArray<AcDbObjectId>& tested, int checkElev,
                       int erase);
    // The same for line finishes; 0 at once for an empty reference. With
    // erase the duplicates are first removed from tested, then erased. A
    // finish whose tops differ at its ends is never a duplicate under the
    // check; a finish without a border never is.
    int FindSameLineDe(const AcArray<AcDbObjectId>& reference, AcArray<AcDbObjectId>& tested, int checkElev,
                       int erase);
    // The new finishes ids against the existing ones of an operation kind
    // (10 rooms, 9 floors, 8 ceilings, 7 roofs; for lines 5, 6, 11, 87) in
    // the database of ids[0], the new ids left out. mode 0: test only; 1:
    // the new duplicates are erased (the line forms also drop them from
    // ids); any other mode: the existing duplicates are erased. 0 for empty
    // ids, no database or no existing finish; else the test's answer.
    int RemoveSameAreaDe(int kind, const AcArray<AcDbObjectId>& ids, int checkElev, int mode);
    int RemoveSameAreaDeOfEnt(int kind, AcDbObjectId id, int checkElev, int mode);
    int RemoveSameLineDe(int kind, AcArray<AcDbObjectId>& ids, int checkElev, int mode);
    int RemoveSameLineDeOfEnt(int kind, AcDbObjectId id, int checkElev, int mode);
    // RemoveSameLineDe with the existing finishes of the component types.
    int RemoveSameDeOfComType(const AcArray<int>& comTypes, AcArray<AcDbObjectId>& ids, int checkElev, int mode);

    // ---- border collection for line finishes (DecorateLogicBorders.cpp) ----
    //
    // Border lists keep the order of their chain: the pieces of a border
    // take its place in order along it, a merged border the place of the
    // first it replaces. The drawing is only read. Candidate pairs come from
    // a box-overlap index, never from testing every pair.

    // Appends in, split wherever it passes from one host to the next, to
    // out: at the ends of the wall sides and where in crosses wall sides or
    // the sections of columns of types 201 and 203 (walls and columns on
    // shown storeys, walls of type 301 left out), with withBwc also at the
    // ends of the insulation layers' outer edges; split points within 1 of
    // each other are merged. With filter the pieces in wall bodies are
    // removed (FilterBordersByAreas). Always 1.
    int CollectComponentBorders(const CArray<CGeBorder>& in, int withBwc, int filter, CArray<CGeBorder>& out);
    // Appends each border's pieces to out: the points within 5 of it are
    // moved onto it, sorted along it and split at (tolerance 1); a border
    // no point splits is appended whole. Always 1.
    int SplitBordersAtPoints(const CArray<CGeBorder>& borders, AcArray<AcGePoint3d> points, CArray<CGeBorder>& out);
    // Removes the borders that run through the body of one of the walls of
    // ids (other ids take no part): with one wall, a border that crosses
    // its line unless an end of the line lies on the border (within 2);
    // with more, a border inside the body of a wall it crosses that is not
    // parallel to it.
    void FilterBordersByAreas(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& borders);
    // out := the borders cut at every body outline (actual bound) of ids
    // they cross; components of types 301 and 309 cut nothing.
    void CutBordersByComponentBounds(const CArray<CGeBorder>& borders, const AcArray<AcDbObjectId>& ids,
        CArray<CGeBorder>& out);
    // Merges consecutive collinear borders of one attach object (gap below
    // 1, parallel within 0.001, the merge longer than 1), then joins the
    // chain through the columns of db (all storeys;
    // CGeLineOpr::JoinEntWithSameAttach).
    void JoinBordersWithSameAttach(AcDbDatabase* db, CArray<CGeBorder>& borders);
    // Moves to out (appended) the borders lying inside column outlines
    // (relation 0, tolerance 1): columns in list order, borders from the
    // last, at most two per column.
    void GetBordersOnPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders, CArray<CGeBorder>& out);
    // Removes what GetBordersOnPoles would move.
    void RemoveBordersInPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders);
    // Removes the borders that cross an object border near them (within
    // tolerance 1; candidates by MapBordersToNearBorders); with exactly one
    // candidate a border stays when an end of the candidate lies on it
    // within 2.
    void FilterBordersByObjBorders(const CArray<CGeBorder>& objBorders, CArray<CGeBorder>& borders);
    // map := for every index of borders (each a key, also without any), the
    // indexes of the object borders whose boxes, each widened by 10, overlap
    // its own, in increasing order. Returns the number of pairs.
    int MapBordersToNearBorders(const CArray<CGeBorder>& borders, const CArray<CGeBorder>& objBorders,
        std::map<int, AcArray<int>>& map);

    // ---- host matching of finish borders (DecorateLogicPoleMatch.cpp) -------

    // The first column of the list whose face the border lies against: the
    // outline point nearest the border's middle within 20, the border no
    // longer than that edge + 50, both parallel (0.087, 1). 1 and found;
    // 0 (found untouched) when none.
    int FindPoleOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& poles, AcDbObjectId& found);
    // Every border that is not null gets the column found for it, or the
    // null id, as attach object. Always 1.
    int AttachBordersToPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders);

    // Matchers of the same family that no command uses. A border's Tag1,
    // where they read it, is a distance: the border is first moved that far
    // along its left normal, and a host border's Tag1 widens the reach.

    // FindWallOrBwcOfBorder with the entity's own border.
    int FindWallOrBwcOfEntity(AcDbObjectId entity, const CArray<CGeBorder>& hostBorders, AcDbObjectId& found);
    // The first host (attach object of a host border) the moved border lies
    // on: a wall when a side of its actual outline is parallel, meets the
    // border's box and holds its middle (within 1); an insulation layer
    // when its outer edge passes within the host border's Tag1 + 20 of the
    // middle and the border is parallel to the host border.
    static int FindWallOrBwcOfBorder(CGeBorder border, const CArray<CGeBorder>& hostBorders, AcDbObjectId& found);
    // The moved border's middle within the host border's Tag1 + 20 of it,
    // both parallel.
    int IsBorderOnHostBorder(CGeBorder border, CGeBorder hostBorder);
    // The wall's line (or a line entity's base line) within 20 + its
    // thickness (width) of the moved border's middle, both parallel; the
    // unmoved form does not move the border.
    int IsBorderNearWallLine(CGeBorder border, AcDbObjectId wall);
    int IsBorderNearLineEnt(CGeBorder border, AcDbObjectId lineEnt);
    int IsUnmovedBorderNearWallLine(CGeBorder border, AcDbObjectId wall);
    // One of the object's outline borders (an opening's bound, else its
    // union with a four-vertex hole) is parallel to the border and passes
    // within 10 of its middle.
    static int IsBorderOnObj(CGeBorder border, AcDbObjectId obj);
    static int IsBorderOnMKQ(CGeBorder border, AcDbObjectId mkq);
    // The wall rule of FindWallOrBwcOfBorder alone, the border not moved.
    static int FindWallOfBorder(CGeBorder border, const CArray<CGeBorder>& hostBorders, AcDbObjectId& found);
    // The first id for which IsBorderOnObj / IsBorderOnMKQ holds.
    int FindObjOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& ids, AcDbObjectId& found);
    int FindMKQOfBorderByOutline(CGeBorder border, const AcArray<AcDbObjectId>& mkqs, AcDbObjectId& found);
    // The column-face rule on each opening's bound, then on its four-vertex
    // hole (the nearest bound edge's length added to the slack), and when
    // no opening passes, on the union of both; the last that passes wins.
    static int FindMKQOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& mkqs, AcDbObjectId& found);
    // Each border that is not null and lies against an opening
    // (FindMKQOfBorder) gets it as attach object; the others are left
    // alone. Always 1.
    static int AttachBordersToMKQ(const AcArray<AcDbObjectId>& mkqs, CArray<CGeBorder>& borders);

    // ---- attachment upkeep of line finishes (DecorateLogicAttach.cpp) -------

    // Hands each column finish to the column (of poles) it lies against,
    // with free-drawn 0; a finish that lies against none becomes free-drawn
    // and is taken off its old column's list. Finishes with a null border
    // are left alone. Always 1.
    int UpdatePoleDeAttach(const AcArray<AcDbObjectId>& poleDes, const AcArray<AcDbObjectId>& poles);
    // Relates the insulation layers to hostsA followed by hostsB; a layer
    // still on its current host keeps it. 1, also for no layers.
    int UpdateBwcRelation(const AcArray<AcDbObjectId>& bwcs, const AcArray<AcDbObjectId>& hostsA,
        const AcArray<AcDbObjectId>& hostsB);
    // Gives each border its insulation host among the hosts of db (attach
    // object and Tag1 = the host's surface class; unmatched: Tag1 3). With
    // keepAndWrite the host is also written on the layer named by the
    // border's attach object, and borders still on their host are kept
    // there. Always 1.
    int RefreshBwcRelation(AcDbDatabase* db, CArray<CGeBorder>& borders, int keepAndWrite);
    // The same for wall-finish borders: hosts are the walls, columns and
    // openings of db and, with withBwc, its insulation layers (their outer
    // edge with bwcOuter); nothing is written on any entity. Timed. Always 1.
    int GetAttachOfWallDe(AcDbDatabase* db, CArray<CGeBorder>& borders, int withBwc, int bwcOuter);

    // ---- offset wall-finish fitting (DecorateLogicOffsetFit.cpp) -----------
    //
    // An offset wall finish is fitted against the offset finishes of the
    // walls meeting its host: cut where one crosses it, or extended to meet
    // one, the neighbour cut or extended to the same point (written at
    // once). Cut flags: bit 1 the begin was cut, bit 2 the end.

    // 0 when the finish has no host; else FitWallDeToWall with it.
    int RefitWallDeToHost(AcDbObjectId de);
    // 0 (nothing changed) when wall does not open as a wall-like entity;
    // else 1, the finish written when it was trimmed or extended.
    int FitWallDeToWall(AcDbObjectId de, AcDbObjectId wall);
    // 1 when the border was cut by one or two crossings (the longer piece
    // kept, on a tie the second; with two crossings the middle one); the
    // neighbours it was cut by move their nearer end to the cut, are
    // written and leave the list. 0 (nothing changed) otherwise.
    int TrimWallDeByNeighbours(AcArray<AcDbObjectId>& neighbours, CGeBorder& border, int& flags);
    // Extends the ends not cut to a neighbour whose nearest end faces them,
    // unless the finish or the neighbour would then cross a wall line; the
    // neighbours are written. 1 when an end is cut or extended.
    int ExtendWallDeToNeighbours(AcArray<AcDbObjectId> neighbours, const CArray<CGeBorder>& lines, int flags,
        CGeBorder& border);
    // Moves every border by dist to its right (left for a negative dist)
    // and re-cuts the junctions of neighbours that are not parallel (all of
    // them when the chain closes within 1). 0 for an empty list, else 1.
    int OffsetBorderChain(CArray<CGeBorder>& borders, double dist);
    // 1 when border crosses one of borders (tolerance 1).
    static int IsBorderCrossingAny(const CArray<CGeBorder>& borders, const CGeBorder& border);
    // Index of the first point nearer than tol to pt; -1 when none.
    static int FindNearPointIndex(AcArray<AcGePoint3d> points, AcGePoint3d pt, double tol);
    // 1 when the finish's middle and pt lie on the same side of the host's
    // own border.
    int IsSameSideOfHost(AcDbObjectId de, AcGePoint3d pt, AcDbObjectId host);

    // ---- wall and column finishes along borders and lines (DecorateLogicLineDe.cpp)
    //
    // Every builder takes the project's current component: none (id 0 or
    // less) gives 0 and nothing made, nothing printed; a component of a type
    // that does not fit the finish made gives a message and 0, nothing made.
    // New ids are appended to ids. The existing finishes that duplicate a
    // new one (same storey, border and elevations) are erased. A builder
    // that stops on an unexpected failure erases what it made.

    // One wall finish (703 to 706) on the border, turned to its host first.
    // 0 when the factory refuses it.
    int LayWallDe(CGeBorder border, AcArray<AcDbObjectId>& ids);
    // Wall finishes along a drawn polyline entity; 0 when it gives no
    // polyline.
    int CreateWallDeAlongEnt(AcDbObjectId polyline, AcArray<AcDbObjectId>& ids);
    // Wall finishes along the polyline, split at its hosts (insulation
    // layers counted, pieces in wall bodies dropped), hosts found, one
    // finish per piece hosted or not, the run turned as a whole. 1.
    int CreateWallDeAlongPoly(const AcDbPolyline& polyline, AcArray<AcDbObjectId>& ids);
    // Column finishes (707) on the borders of an entity (a column or a drawn
    // outline), each tied to the first column of the drawing it lies
    // against. 1.
    int CreatePoleDeAlongPoly(AcDbObjectId entity, AcArray<AcDbObjectId>& ids);
    // A column finish on each edge of the column's outline, no ids kept;
    // 0 when it has none.
    int CreatePoleDeAroundPole(AcDbObjectId pole);
    // A wall finish offset from a picked wall side: the side turned to the
    // wall's first sub-object and moved by offset to its right, away from
    // the wall, then fitted to the wall's other offset finishes, the offset
    // stored. 0 for a wall without a sub-object or a refused finish.
    int LayOffsetWallDe(CGeBorder side, AcDbObjectId wall, int offset, AcArray<AcDbObjectId>& ids);
    // Finishes along a drawn line at an offset: wall finishes (704, 705)
    // with the walls and columns as hosts, column finishes (707) with the
    // columns; the host within 30 of the line's middle decides the side of
    // the offset. Every finish made is listed, and wall finishes store the
    // offset rounded to whole units. Skirting and wainscot (703, 706) make
    // nothing: 1.
    int DrawDeAlongLine(AcDbObjectId line, double offset, AcArray<AcDbObjectId>& ids);

    // ---- exterior wall finishes (DecorateLogicOuterDe.cpp) -------------------

    // Wall finishes along the outer-wall outline of the shown storeys: on a
    // host of surface class 0 the component cls0Com, of class 1 cls1Com,
    // of any other class otherCom (0 or less: that group gets none; a
    // component that makes no wall finish is named in a message and gets
    // none). withBwc: insulation layers count as hosts and a finish on one
    // lies on its outer face. Closed loops are completed through the
    // columns on them. Always 1.
    int CreateOuterWallDe(int cls0Com, int cls1Com, int otherCom, int withBwc, AcArray<AcDbObjectId>& ids);
    // closed := the one area of the outline joined with the edges of the
    // columns (types 201, 203, shown storeys) it crosses, split at the
    // crossings; with another number of areas "有一个封闭的外墙外边线未生成成功!"
    // is printed and the first (if any) taken. Always 1.
    int CloseOuterWallOutline(const CArray<CGeBorder>& outline, CArray<CGeBorder>& closed);
    // Trims shifted[index] and its shifted neighbours against each other
    // where the unshifted pieces meet within 10 and are not parallel; an
    // end moves to the crossing either way. Stops once both ends of the
    // piece are done.
    void TrimCornerBorders(const CArray<CGeBorder>& pieces, CArray<CGeBorder>& shifted, int index,
                           const AcArray<int>& neighbours);

    // ---- insulation layers (DecorateLogicBwc.cpp) ----------------------------
    //
    // Layers of the project's current component (712; see the line-finish
    // builders above for the component rules), tied to their walls; the
    // existing layers a new one repeats are erased first, then the new
    // layers' corners are trimmed against their neighbours.

    // Layers along the outer-wall outline of the shown storeys, on the
    // pieces whose host has a surface class other than 3. 1.
    int CreateOuterBwc(AcArray<AcDbObjectId>& ids);
    // Layers along a drawn polyline entity, on every piece hosted or not,
    // the run turned as a whole. 1.
    int CreateBwcAlongPoly(AcDbObjectId polyline, AcArray<AcDbObjectId>& ids);
    // One layer on a picked border turned to its host; 0 when refused.
    int LayBwc(CGeBorder border, AcArray<AcDbObjectId>& ids);
    // The layer's outer edge rebuilt from its line and both trim flags
    // cleared (ResetBwcWbx).
    int ResetBwc(const AcDbObjectId& id);
    // Resets the layer, then joins it with each neighbour (the layer itself
    // skipped); the neighbours are not reset. 0 only for a layer without a
    // line.
    int TrimBwcCorners(const AcArray<AcDbObjectId>& neighbours, const AcDbObjectId& id);
    // Joins the outer edges of two layers (each border's attach object is
    // its layer) at the ends where their lines meet within 10: both edges
    // run to the crossing of their extensions and the trim flags of those
    // ends are set; an end pair flagged on both layers is skipped, and a
    // corner whose edges are parallel within 5 degrees is left alone
    // without undoing the other corner. Both layers are written, or
    // neither: 1 when written, 0 when no flag is set or a layer does not
    // open.
    int TrimBwcPair(CGeBorder own, CGeBorder neighbour);
    // Resets every layer of the set and trims every pair of it. 1.
    int TrimBwcSet(AcArray<AcDbObjectId>& layers);
    // The layer's stored outer edge, or, when its ends lie within 1 of each
    // other, its line moved by its width to the right (the edge attached
    // to the layer). 0 for an id without a line or that is no layer.
    int GetBwcOuterBorder(const AcDbObjectId& id, CGeBorder& border);

    // ---- insulation-aware wall-finish borders (DecorateLogicBwcBorder.cpp) ---

    // out := border cut where the layers of bwcs within 20 of it begin and
    // end; a piece lying on a layer's line moves out by the layer's width
    // (keeping border's attach object) and its ends on the line's ends
    // reach the ends of the layer's outer edge; a piece crossing a layer's
    // body is dropped; the others stay. No layers: out is the border. 1.
    int SplitBorderByBwc(CGeBorder border, const AcArray<AcDbObjectId>& bwcs, CArray<CGeBorder>& out);
    // The wall finishes of the room around pt by the current room
    // component (701; another type is named in a message): every inner face
    // of the region, on insulation layers when wallFinishMode is 1, each
    // piece with the component the room names for its host's class; then
    // the floor (floorMode) and ceiling (ceilingMode) the room names. The
    // room entity and its relation are the point-pick room command's. 0 for
    // no room component or no region around pt; else 1.
    int DrawRoomAround(const AcGePoint3d& pt, int floorMode, int ceilingMode, int wallFinishMode);

    // ---- beam finishes (DecorateLogicLiangDe.cpp) ---------------------------
    //
    // A beam finish is a marker line across a beam, w + 40 long for a beam
    // of width w, recording its beam (handle) and the stretch of the beam
    // it finishes; the finishes of one stretch are spaced evenly along it.

    // Makes a beam finish of the current component (0 when there is none
    // or it cannot be made) and spaces the finishes of its stretch; the
    // new id is appended to ids. The caller adds it to the beam's list.
    int CreateLiangDeOnBorder(CGeBorder marker, CString text, AcDbObjectId beam, AcArray<AcDbObjectId>& ids,
        CGeBorder stretch);
    // des := the beam's listed finishes whose stretch holds the middle of
    // border; 0 at the first that does not open.
    int GetLiangDeOnBorder(AcDbObjectId beam, CGeBorder border, AcArray<AcDbObjectId>& des);
    // Erases and drops the listed finishes of newDe's component; 0 when one
    // does not open.
    int EraseSameComLiangDe(AcArray<AcDbObjectId>& des, AcDbObjectId newDe);
    // Erases the listed finishes of newDe's component and spaces the rest,
    // newDe last, evenly along newDe's stretch. Every finish is read before
    // any is changed: 0, nothing changed, when one does not open.
    int SpreadLiangDe(AcArray<AcDbObjectId> des, AcDbObjectId newDe);
    // Each finish refitted on its own beam while that holds it or was not
    // among beams; else moved to the first of beams that holds it, or
    // erased. 0 for no finishes.
    int UpdateLiangDeOfIds(const AcArray<AcDbObjectId>& des, const AcArray<AcDbObjectId>& beams);
    // Marker and stretch of one finish on one beam recomputed; the finish
    // is written only when one changed. A beam or span that cannot be read
    // leaves it unchanged.
    void RefitLiangDe(AcDbObjectId beam, AcDbObjectId de);
    // The span case: the frame's span under c as stretch, the marker across
    // the beam at c. 0 when the frame or the span cannot be had or the
    // span is shorter than 1.
    int RefitLiangDeOnKua(AcDbObjectId frame, AcDbObjectId beam, AcGePoint3d c, CGeBorder& stretch,
        AcGePoint3d& s, AcGePoint3d& e);

    // ---- state ----------------------------------------------------------------

    // How the point-pick floor, ceiling and roof collect boundary objects:
    // 1 in the current view (all boundaries visible), 0 the whole drawing.
    // Written by the command bodies; never reset by a collection.
    int GetSelectMode() const { return m_SelectMode; }
    void SetSelectMode(int mode) { m_SelectMode = mode; }
    // The boundary objects of the last CollectBoundObjs, in selection order.
    const AcArray<AcDbObjectId>& GetPoleIds() const { return m_PoleIds; }   // CVxAcPole and derived
    const AcArray<AcDbObjectId>& GetWallIds() const { return m_WallIds; }   // CVxAcWall
    const AcArray<AcDbObjectId>& GetBwcIds() const { return m_BwcIds; }     // CVxAcBwc
    const AcArray<AcDbObjectId>& GetLiangIds() const { return m_LiangIds; } // CVxAcLiang and the special beams
    const AcArray<AcDbObjectId>& GetLineIds() const { return m_LineIds; }   // AcDbLine and AcDbArc together
    const AcArray<AcDbObjectId>& GetMkqIds() const { return m_MkqIds; }     // CVxAcMKQ

private:
    CDecorateLogic() = default;

    int m_SelectMode = 1;
    AcArray<AcDbObjectId> m_PoleIds;
    AcArray<AcDbObjectId> m_WallIds;
    AcArray<AcDbObjectId> m_BwcIds;
    AcArray<AcDbObjectId> m_LiangIds;
    AcArray<AcDbObjectId> m_LineIds;
    AcArray<AcDbObjectId> m_MkqIds;
};

// Deletes the instance, if any, and clears the module's pointer; the next
// Instance() creates a new one. Called at unload.
void DeleteDecorateLogic();
