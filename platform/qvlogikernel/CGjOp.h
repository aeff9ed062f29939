// The kernel's operation interface: one object per operation kind edits the
// entities of that kind on behalf of the kernel's generic commands.
//
// The kernel finds the operation registered for an entity (CRegistOpSingle,
// ZQPubFun::GetGJOpSuitable) and calls its virtual operations. The virtual
// operations are declared in one fixed order (the kernel and the modules
// that derive from it call them through the same table), so a module only
// adds overrides. Every operation below gives the kernel's default
// behaviour; the defaults that need knowledge of an entity kind answer 0
// ("not done"), the neutral ones answer 1.
//
// Results are int, non-zero for success, unless stated. The operations whose
// names end in Imp (except UpDateByComIdImp) and UpDataForName are
// protected: callers use the public non-virtual front ends, which are named
// without the suffix and pass their arguments through.
//
// An operation object is stateless; modules create one per kind at load and
// delete it at unload (after unregistering it).
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "mfc/CArray.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbIdMapping;  // the host's id map of a deep clone (copy to another storey)
class AcDbPolyline;
class CArchive;       // the framework's serialisation archive
class CDumpContext;   // the framework's diagnostic output
class CGeBorder;
class CPropVariants;  // the kernel's property values of a component
struct resbuf;

class CGjOp : public CObject {
    DECLARE_DYNAMIC(CGjOp)
public:
    CGjOp() = default;
    ~CGjOp() override = default;
    CGjOp(const CGjOp&) = delete;
    CGjOp& operator=(const CGjOp&) = delete;

    // The framework's three overridables: serialisation and two diagnostics
    // (declared here, the framework's CObject of this build has none). The
    // kernel's operations keep no data, so all three do nothing.
    virtual void Serialize(CArchive& archive);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    // ---- virtual operations, in their declared order ----------------------

    // Component id of the entity (any custom entity of the suite). 1 and
    // comId set; 0 with comId untouched when it does not open.
    virtual int GetEntComId(const AcDbObjectId& id, int& comId);
    // Writes the component id; the entity's own answer (0 when it refuses).
    virtual int SetEntComId(const AcDbObjectId& id, int comId);
    // The id is an entity that this operation handles.
    virtual int IsMyEntity(const AcDbObjectId& id) = 0;
    // Default: IsMyEntity.
    virtual int CheckMainId(const AcDbObjectId& id);
    // Appends the sub-objects of a component. Default: an entity of this
    // operation is a one-entity component and its own sub-object; with
    // withSelf 0 nothing is appended. 1 when the id is this operation's.
    virtual int GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds);
    // The first sub-object GetSubId(id, 1, ...) lists, without listing the
    // rest (an operation whose further sub-objects cost a search overrides
    // it). 1 and sub set; 0 (sub untouched) when the id is not this
    // operation's or it lists nothing.
    virtual int GetFirstSubId(const AcDbObjectId& id, AcDbObjectId& sub);
    // The component type belongs to this operation.
    virtual int IsMyComType(int comType) = 0;
    // Default: 1 (the suite's entities are custom entities).
    virtual int IsCustomEntity();
    // A new selection filter (the caller frees it with acutRelRb).
    virtual int GetSelFilter(resbuf*& filter) = 0;
    // Appends the entity's closed outline: its vertices and the bulge of the
    // segment starting at each. Default: the bound outline of an entity of
    // this operation (CVxAcEntity::GetBound); 0 appends nothing.
    virtual int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);
    // Default: 0 (no flexible update).
    virtual int UpdateByGjFlex(const AcDbObjectId& id, const AcGePoint2d& pt, const double& value, int flag);
    // Resets the entity's elevations to their defaults. Default: clears
    // both user-set bits of the entity's elevation record (0 without one).
    virtual int ResetBG(const AcDbObjectId& id);
    // Default: the height of the entity's storey (0 when unknown).
    virtual double GetDefaultHeight(const AcDbObjectId& id);
    // Default: 1 when both entities have elevation records that are equal.
    virtual int IsSameBG(const AcDbObjectId& id1, const AcDbObjectId& id2);
    // Default: UpdateXDataToEntImp.
    virtual int UpdateXDataToEnt(const AcDbObjectId& id);
    // Default: gives each entity of this operation among ids the component.
    // 1 when every one took it.
    virtual int UpDateByComIdImp(const AcDbObjectIdArray& ids, int comId);

protected:
    // Default: null (the kernel makes no entity of an unknown kind).
    virtual AcDbEntity* CreateEntImp(int comId) const;
    // Default: drops repeated ids, the first of each kept in order.
    virtual int UniqueArrImp(AcDbObjectIdArray& ids);
    // Default: erases each id; 1 when every one was erased (or already was).
    virtual int EraseImp(const AcDbObjectIdArray& ids);
    // Default: 0 (components are made by the modules).
    virtual int CreateComImpForMulte(int comId, CArray<CPropVariants>& props, AcDbObjectIdArray& newIds);
    virtual int CreateComImp(int comId, CPropVariants& props, AcDbObjectId& newId);
    virtual int GetVariantFromEntImp(AcDbObjectId id, CPropVariants& props);
    // Default: 1 (nothing to relink).
    virtual int AfterCopyFloorImp(const AcDbIdMapping& mapping);
    // Default: the one-id update for each id in order; 1 when every one
    // answered non-zero (also for an empty list).
    virtual int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags);
    // Default: 1 (nothing to update).
    virtual int UpDateFromDbImp(const AcDbObjectId& id, int flags);
    virtual int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flag, const AcDbObjectIdArray& relatives);
    // Default: valid = the ids that are live entities of this operation, in
    // order; nothing is erased. 1 when valid is not empty.
    virtual int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid);
    // Default: 0 (no tip, no size text).
    virtual int GetTipInfoImp(const AcDbObjectId& id, CString& title, CString& text, CString& extra1, CString& extra2);
    virtual int GetCcxsInfoImp(const AcDbObjectId& id, CString& text);

public:
    // Default: the component name of comId, or of the entity's component
    // when comId is -1 or less. 1 when the name is not empty.
    virtual int GetGjNameByComId(const AcDbObjectId& id, int comId, int flag, CString& name);

protected:
    // Default: 0.
    virtual int CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source);
    virtual int GetClickEdgeImp(AcGePoint3d pt, AcDbObjectId& id, CGeBorder& edge);
    // Default: moves the entities by v; 1 when every one moved.
    virtual int MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& v);
    virtual int MoveEntImp(AcDbObjectId& id, AcGeVector3d& v);
    // Default: transforms the entity by the mirror matrix.
    virtual int MirrorEntImp(AcDbObjectId id, AcGeMatrix3d mirror);
    // Default: nothing.
    virtual void UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects);
    // Default: 0 (no attached objects known).
    virtual int GetAttachObjsImp(AcDbObjectId id, AcDbObjectIdArray& attached);
    virtual int GetVariantImp(const AcDbObjectId& id, CString name, CPropVariants& props);
    virtual int CloneImp(int mode, AcDbDatabase* from, int flag, AcDbDatabase* to);
    // Default: highlights / unhighlights the entity.
    virtual int HighLightImp(const AcDbObjectId& id);
    virtual int UnHighLightImp(const AcDbObjectId& id);
    // Default: 1.
    virtual int CheckIntPairImp(int a, int b);
    // Default: 0.
    virtual int UpDataForName(const AcDbObjectId& id, int flag);
    // Default: 0 (the entity is not split).
    virtual int BreakImp(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int mode,
                         AcDbObjectIdArray& newIds, int flag);
    // Default: 0.
    virtual int UpdateXDataToEntImp(const AcDbObjectId& id);

private:
    // Default: 0 (no zoom when highlighting).
    virtual int NeedZoomForHightLight();

public:
    // ---- front ends (non-virtual) ------------------------------------------

    int UpDateFromDb(const AcDbObjectIdArray& ids, int flags) { return UpDateFromDbImp(ids, flags); }
    int UpDateFromDb(const AcDbObjectId& id, int flags) { return UpDateFromDbImp(id, flags); }
    // The entity's boundary as a closed polyline (the polyline is emptied
    // first). A class that overrides the virtual GetBoundary hides this
    // front end in its own scope; it brings it back with
    // `using CGjOp::GetBoundary;`. The ring the operation gives is closed here: an end point
    // repeating the start point is dropped. 0 when the operation gives no
    // boundary or fewer than two vertices; the polyline is then empty.
    int GetBoundary(const AcDbObjectId& id, AcDbPolyline& boundary);
    // Component type of the entity: its component id (GetEntComId) looked
    // up in the project database. 1 and type set; 0 with type untouched.
    int GetComType(const AcDbObjectId& id, int& type);
    // The model-space entities of the entity's database (the entity itself
    // excepted) whose extents' centre lies inside its boundary (within 1).
    // flag is not read. 1 when at least one was selected.
    int SelEntInMyBoundary(const AcDbObjectId& id, AcDbObjectIdArray& selected, int flag);

    AcDbEntity* CreateEnt(int comId) const { return CreateEntImp(comId); }
    int UniqueArr(AcDbObjectIdArray& ids) { return UniqueArrImp(ids); }
    int Erase(const AcDbObjectIdArray& ids) { return EraseImp(ids); }
    int CreateComForMulte(int comId, CArray<CPropVariants>& props, AcDbObjectIdArray& newIds)
    {
        return CreateComImpForMulte(comId, props, newIds);
    }
    int CreateCom(int comId, CPropVariants& props, AcDbObjectId& newId) { return CreateComImp(comId, props, newId); }
    int GetVariantFromEnt(AcDbObjectId id, CPropVariants& props) { return GetVariantFromEntImp(id, props); }
    int AfterCopyFloor(const AcDbIdMapping& mapping) { return AfterCopyFloorImp(mapping); }
    int UpDateGeoFromRelative(const AcDbObjectIdArray& ids, int flag, const AcDbObjectIdArray& relatives)
    {
        return UpDateGeoFromRelativeImp(ids, flag, relatives);
    }
    int ValideOperate(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) { return ValideOperateImp(ids, valid); }
    int GetTipInfo(const AcDbObjectId& id, CString& title, CString& text, CString& extra1, CString& extra2)
    {
        return GetTipInfoImp(id, title, text, extra1, extra2);
    }
    int GetCcxsInfo(const AcDbObjectId& id, CString& text) { return GetCcxsInfoImp(id, text); }
    int CopyFormat(const AcDbObjectIdArray& targets, AcDbObjectId source) { return CopyFormatImp(targets, source); }
    int GetClickEdge(AcGePoint3d pt, AcDbObjectId& id, CGeBorder& edge) { return GetClickEdgeImp(pt, id, edge); }
    int MoveEnt(const AcDbObjectIdArray& ids, const AcGeVector3d& v) { return MoveEntImp(ids, v); }
    int MoveEnt(AcDbObjectId& id, AcGeVector3d& v) { return MoveEntImp(id, v); }
    int MirrorEnt(AcDbObjectId id, AcGeMatrix3d mirror) { return MirrorEntImp(id, mirror); }
    void UpdateAttach(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
    {
        UpdateAttachImp(entities, attachObjects);
    }
    int GetAttachObjs(AcDbObjectId id, AcDbObjectIdArray& attached) { return GetAttachObjsImp(id, attached); }
    int GetVariant(const AcDbObjectId& id, CString name, CPropVariants& props) { return GetVariantImp(id, name, props); }
    int Clone(int mode, AcDbDatabase* from, int flag, AcDbDatabase* to) { return CloneImp(mode, from, flag, to); }
    // Highlights the entity; when the operation asks for it
    // (NeedZoomForHightLight), the view is first set to the entity's
    // extents.
    int HighLight(const AcDbObjectId& id);
    int UnHighLight(const AcDbObjectId& id) { return UnHighLightImp(id); }
    // Whether the view should zoom to an entity highlighted by this operation.
    int IsZoomForHighLight() { return NeedZoomForHightLight(); }
    int CheckIntPair(int a, int b) { return CheckIntPairImp(a, b); }
    int UpdateForName(const AcDbObjectId& id, int flag) { return UpDataForName(id, flag); }
    int Break(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int mode, AcDbObjectIdArray& newIds,
              int flag)
    {
        return BreakImp(id, breakers, mode, newIds, flag);
    }
};
