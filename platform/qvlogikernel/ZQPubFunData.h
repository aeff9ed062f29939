// The kernel's data service: component attributes as the kernel sees them,
// on the current project.
//
// The kernel knows a component's attributes by parameter name (table
// attribute_parameters of the project: "底标高" is "Dibg" and so on). A
// parameter is taken from the attached entity (the host wall, column or
// slab) when the component's attribute text is neither empty, nor a number,
// nor a project token: texts such as "墙顶" or "同板底" say that the value
// follows the host, as the elevation readers of the finishes treat them.
//
// Every function needs a current project, a component id above 0 and a
// non-empty attribute or parameter name; otherwise it gives 0 and leaves
// its outputs as they were.
#pragma once

#include "mfc/CString.h"

namespace ZQPubFun::Data {

// The integer that component comId holds under attribute attr (translated:
// a project token is resolved), e.g. the floor component a room names. The
// text must be a whole integer (blanks around it allowed); anything else,
// a decimal fraction included, gives 0.
int GetDataFromDataServe(int comId, const CString& attr, int& value);

// The kernel parameter name of attribute attr of component comId: 1 when
// the component has that attribute and the project names its parameter for
// the component's type.
int GetParamNameFromDataServe(int comId, const CString& attr, CString& name);

// 1 when the component's parameter parm (a kernel parameter name) is to be
// taken from the attached entity: the component has an attribute whose
// parameter name is parm and whose raw text refers to the host (see above).
int HasBeTrans(int comId, const CString& parm);

} // namespace ZQPubFun::Data
