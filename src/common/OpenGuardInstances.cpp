// The classes the module opens through the typed guard and tests by class.
// Instantiating them here checks, once for the whole module, that each class
// fits the templates.
#include "IsEntOfClass.h"
#include "TVxAcDbOpenAcTion.h"

#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"

// An explicit instantiation compiles every member of the guard, Open included, whether or not it
// is called. Each class therefore needs its full definition from the headers above, a static
// desc() for the isKindOf test, and a plain static_cast from AcDbObject*. A class that lacks one
// of these stops the build here instead of at its first use.
template class TVxAcDbOpenAcTion<CVxAcEntity>;
template class TVxAcDbOpenAcTion<CVxAcAreaEnt>;
template class TVxAcDbOpenAcTion<CVxAcRoom>;
template class TVxAcDbOpenAcTion<CVxAcFloor>;
template class TVxAcDbOpenAcTion<CVxAcCeiling>;
template class TVxAcDbOpenAcTion<CVxAcRoof>;
template class TVxAcDbOpenAcTion<CVxAcOneLineEnt>;
template class TVxAcDbOpenAcTion<CVxAcWallDerocate>;
template class TVxAcDbOpenAcTion<CVxAcPoleDerocate>;
template class TVxAcDbOpenAcTion<CVxAcLiangDerocate>;
template class TVxAcDbOpenAcTion<CVxAcBwc>;
template class TVxAcDbOpenAcTion<CVxAcWall>;
template class TVxAcDbOpenAcTion<CVxAcTrimableEnt>;
template class TVxAcDbOpenAcTion<CVxAcPole>;
template class TVxAcDbOpenAcTion<CVxAcLiang>;
template class TVxAcDbOpenAcTion<CVxAcLiangZZ>;
template class TVxAcDbOpenAcTion<CVxAcMKQ>;
// The guard asks only for an AcDbObject descendant, so a plain AutoCAD class fits it as well as
// the vxacentbase ones.
template class TVxAcDbOpenAcTion<AcDbPolyline>;

// The second parameter is spelled out because it is part of the signature, though callers leave it
// at its null default. The body opens the object as an AcDbEntity and takes only T::desc() from
// the class, so no cast to T is checked here. A class not listed can still be tested elsewhere,
// since the template body is in the header.
template int IsEntOfClass<CVxAcAreaEnt>(const AcDbObjectId&, CVxAcAreaEnt*);
template int IsEntOfClass<CVxAcRoom>(const AcDbObjectId&, CVxAcRoom*);
template int IsEntOfClass<CVxAcFloor>(const AcDbObjectId&, CVxAcFloor*);
template int IsEntOfClass<CVxAcCeiling>(const AcDbObjectId&, CVxAcCeiling*);
template int IsEntOfClass<CVxAcRoof>(const AcDbObjectId&, CVxAcRoof*);
template int IsEntOfClass<CVxAcOneLineEnt>(const AcDbObjectId&, CVxAcOneLineEnt*);
template int IsEntOfClass<CVxAcWallDerocate>(const AcDbObjectId&, CVxAcWallDerocate*);
template int IsEntOfClass<CVxAcPoleDerocate>(const AcDbObjectId&, CVxAcPoleDerocate*);
template int IsEntOfClass<CVxAcLiangDerocate>(const AcDbObjectId&, CVxAcLiangDerocate*);
template int IsEntOfClass<CVxAcBwc>(const AcDbObjectId&, CVxAcBwc*);
