// The kernel's picks of components by operation kind.
//
// The user selects on the command line (the host's input service) with the
// selection filter of the operation registered for the kind; of what was
// selected, only the entities that operation handles are kept. No
// operation registered for the kind means nothing can be picked.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

namespace ZQPubFun::Sel {

// One entity of the kind: the selection ends after one pick. 1 with id set
// to the first entity of the kind picked; 0 with id untouched when nothing
// of the kind was picked, the user cancelled, or no operation is
// registered for the kind.
int SingleSelGj(AcDbObjectId& id, int opKind, const CString& prompt);
// Any number of entities of the kind. 1 with ids replaced by those picked,
// in selection order; 0 with ids untouched as above.
int MultiSelGj(AcArray<AcDbObjectId>& ids, int opKind, const CString& prompt);

} // namespace ZQPubFun::Sel
