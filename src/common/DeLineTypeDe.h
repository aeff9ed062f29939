// Elevation adapters by component type, component id or entity class, the
// top elevations of a line finish through its adapter, and the answer to
// the kernel's top-elevation callback.
//
// Adapters are returned in a std::unique_ptr: the caller owns the adapter,
// and it is deleted when the pointer goes (the adapter holds no resource).
#pragma once

#include "DePubCls/CLineTypeBase.h"

#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

#include <memory>

namespace DePubFun {

// 1 for the component types that have an elevation adapter: 703, 704, 705,
// 706 (CWallDe), 707 (CPoleDe) and 712 (CBwcDe); else 0 (713 beam finish
// included).
int IsLineTypeDeComType(int comType);

// adapter = a new, unbound adapter of the class of the type; 1. Any other
// type: 0 with adapter null. Stamped.
int GetLineTypeDeByComType(int comType, std::unique_ptr<DePubCls::CLineTypeBase>& adapter);
// The same by the type of a component; 0 with adapter null when the
// project does not know the component.
int GetLineTypeDeByComId(int comId, std::unique_ptr<DePubCls::CLineTypeBase>& adapter);
// A new, unbound adapter by the entity's class: an insulation layer gives
// CBwcDe, a wall finish CWallDe, a column finish CPoleDe (tested in that
// order); null for anything else (a beam finish included).
std::unique_ptr<DePubCls::CLineTypeBase> GetLineTypeDeByEnt(const AcDbObjectId& id);

// The tops of a line finish through its adapter (CLineTypeBase::GetDingbg)
// and sloped = 1 when they differ at the two ends, else 0. 0 (outputs
// untouched) for an entity without an adapter or whose tops are not found.
int GetLineDeDingBG(const AcDbObjectId& id, double& start, double& end, int& sloped);

// The kernel's top-elevation callback: the host's tops at the finish's
// start and end, for a line finish whose top parameter parmName of
// component comId is taken from the entity it is attached to. 1 with start
// and end the host's tops. For a component of a type without an adapter
// (a floor, a room) there is nothing to take from a host: 1 with start and
// end untouched, so the kernel keeps its own values. 0 with the outputs
// untouched for an invalid id, a component the project does not know, an
// entity that is not a line finish, a free-drawn finish, a parameter that
// is not taken from the attached entity, and a host that gives no tops.
// Nothing is printed but the stamp of an unexpected exception.
int GetDingbgFromAttachEnt(const AcDbObjectId& id, int comId, const CString& parmName, double& start, double& end);

// Stores GetDingbgFromAttachEnt in SubCallBack::g_pGetDingbgFromAttachEnt
// (when the module loads) / sets the pointer back to null (when it unloads).
void InstallDingbgFromAttachEnt();
void UninstallDingbgFromAttachEnt();

} // namespace DePubFun
