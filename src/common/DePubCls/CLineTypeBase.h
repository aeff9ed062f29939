// The elevation adapter of one line finish: its bottom (Dibg) and top
// (Dingbg) elevations at start and end, whether the entity keeps them as
// user-set values or they follow the component, the host or the storey;
// writing them back; the names of the attributes and kernel parameters
// that hold them; collecting and applying them for the kernel's generic
// elevation command; and the finish's display-attribute text.
//
// The concrete adapters say what differs by kind of finish: CWallDe (wall
// finishes, skirting, wainscot: 703-706), CPoleDe (column finishes, 707)
// and CBwcDe (insulation layers, 712). The base answers "none" for the
// names and the host.
//
// Usage: make an adapter (the factories of DeLineTypeDe.h, or a local
// object), bind it with Init, use it, let it go. The adapter caches the
// component, its type, storey and storey base at Init and holds no
// resource; it never keeps an entity open. Deleting through a base pointer
// is safe (virtual destructor).
//
// Results are 1 for success and 0 for failure; every output is written
// only on success unless an operation says otherwise.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

namespace DePubCls {

class CLineTypeBase {
public:
    CLineTypeBase() = default;
    virtual ~CLineTypeBase() = default;
    CLineTypeBase(const CLineTypeBase&) = default;
    CLineTypeBase& operator=(const CLineTypeBase&) = default;

    // ---- elevations ---------------------------------------------------------

    // Bottoms, first found of: the user-set bottoms (flag 0); the
    // component's bottom attribute (GetDibgParmName) as a number; the token
    // "$sjswdp" translated, less the storey base (a token that does not
    // translate to a number gives 0); the host's bottoms at the finish's
    // ends; else 0 at both ends. flag: 0 when the entity holds user-set
    // bottoms, 1 when they are derived (untouched when the entity does not
    // open as a line finish).
    virtual int GetDibg(double& start, double& end, int& flag);
    // Tops. Skirting and wainscot: the user-set bottom plus the component
    // height, and 0 without a user-set bottom (flag reports the bottom).
    // Others, first found of: the user-set tops (flag 0); the top attribute
    // (GetDingbgParmName) as a number; the host's tops at the ends; the
    // height of the component's storey; else 0.
    virtual int GetDingbg(double& start, double& end, int& flag);
    // Store user-set bottoms / tops. The top of a skirting or wainscot is
    // stored as its bottom, less the component height.
    virtual int SetDibg(double start, double end);
    virtual int SetDingbg(double start, double end);

    // ---- names ----------------------------------------------------------------

    // The component attribute that holds the bottom / top elevation.
    virtual int GetDibgParmName(CString& name);
    virtual int GetDingbgParmName(CString& name);

    // ---- the host -------------------------------------------------------------

    // The host's bottoms / tops at the finish's start and end (heights above
    // the host's storey base). 0 when the finish has no border, no host or
    // the host no such face at both ends.
    virtual int GetDibgFromHost(double& start, double& end);
    virtual int GetDingbgFromHost(double& start, double& end);

    // The kernel's parameter name of the bottom elevation.
    virtual int GetDibgDataServeName(CString& name);
    // The entity that carries the finish.
    virtual int GetHostId(AcDbObjectId& host);

    // ---- binding and the cached facts ------------------------------------------

    // Binds the adapter to the finish: its component id, type, storey and
    // the storey's base elevation. 0 when the component id cannot be read
    // (the entity id is bound, the other facts keep their values).
    int Init(const AcDbObjectId& id);
    int GetEntId(AcDbObjectId& id) const;
    // 1 unless the type is unset (-1).
    int GetComType(int& comType) const;
    int IsQqComType() const;  // wainscot (706)
    int IsTjxComType() const; // skirting (703)
    // The kernel's parameter name of the top elevation.
    int GetDingbgDataServeName(CString& name);

    // ---- the kernel's generic elevation command ----------------------------------

    // Appends the parameters of the finish, each with its kernel name: the
    // top first (not for skirting or wainscot, and only when a top is
    // found), then the bottom. derived = 0 when the entity holds a user-set
    // elevation, else 1. Stamped.
    int CollectBgParms(CArray<CString>& names, CArray<double>& values, int& derived);
    // Applies what CollectBgParms listed, each value by its name: a listed
    // top is stored as the user-set top, a listed bottom as the user-set
    // bottom; with reset non-zero the values are ignored and both elevations
    // follow their sources again. 0 for an empty list or a different number
    // of values than names (nothing changed). Stamped.
    int ApplyBgParms(const CArray<CString>& names, const CArray<double>& values, int reset);

    // The component's display attributes as text ("name:value" lines), with
    // the user-set top and the bottom in place of the component's values
    // (plus the storey base where the type shows project elevations).
    // Stamped.
    int GetDisAttParmsInfo(CString& text);

protected:
    // The kernel name under which CollectBgParms lists the bottom, and
    // ApplyBgParms finds it.
    int GetListedDibgName(CString& name) const;

    AcDbObjectId entId;
    int comType = -1;
    int comId = -1;
    int floorId = 0;
    double floorBaseBg = 0.0;
};

} // namespace DePubCls
