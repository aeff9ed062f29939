// The pairing behind the line-finish duplicate test, for the callers that
// must know which existing finish a new one repeats (the skirting and
// wainscot builder keeps or adopts it), not only whether one does.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace DeLogic {

// One entry per tested finish, in order: the first reference finish it
// duplicates under the rules of CDecorateLogic::FindSameLineDe, or a null
// id. Nothing is erased.
AcArray<AcDbObjectId> MatchSameLineDes(const AcArray<AcDbObjectId>& reference, const AcArray<AcDbObjectId>& tested,
                                       int checkElev);

} // namespace DeLogic
