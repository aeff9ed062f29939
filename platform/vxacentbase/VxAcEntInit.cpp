#include "VxAcEntInit.h"

#include "CVxAcAnLiang.h"
#include "CVxAcBan.h"
#include "CVxAcBanHole.h"
#include "CVxAcBwc.h"
#include "CVxAcCeiling.h"
#include "CVxAcFloor.h"
#include "CVxAcGuoLiang.h"
#include "CVxAcLianLiang.h"
#include "CVxAcLiangDerocate.h"
#include "CVxAcLiangZZ.h"
#include "CVxAcMKQ.h"
#include "CVxAcPole.h"
#include "CVxAcPoleDerocate.h"
#include "CVxAcQuanLiang.h"
#include "CVxAcRoof.h"
#include "CVxAcRoom.h"
#include "CVxAcWQWBX.h"
#include "CVxAcWall.h"
#include "CVxAcWallDerocate.h"
#include "vxacentdata/OdBGArea.h"
#include "vxacentdata/OdBGLine.h"

void VxAcEntInitClasses()
{
    // Each desc() registers its class (and its parents) on first call.
    CVxAcEntity::desc();
    CVxAcAreaEnt::desc();
    CVxAcRoom::desc();
    CVxAcFloor::desc();
    CVxAcCeiling::desc();
    CVxAcRoof::desc();
    CVxAcLineEnt::desc();
    CVxAcOneLineEnt::desc();
    CVxAcWallDerocate::desc();
    CVxAcPoleDerocate::desc();
    CVxAcLiangDerocate::desc();
    CVxAcBwc::desc();
    CVxAcTrimableEnt::desc();
    CVxAcWall::desc();
    CVxAcLiang::desc();
    CVxAcAnLiang::desc();
    CVxAcGuoLiang::desc();
    CVxAcLianLiang::desc();
    CVxAcQuanLiang::desc();
    CVxAcLiangZZ::desc();
    CVxAcDotPolyEnt::desc();
    CVxAcPole::desc();
    CVxAcBan::desc();
    CVxAcBanHole::desc();
    CVxAcWQWBX::desc();
    CVxAcMKQ::desc();
    OdBGLine::GetThisClass();
    OdBGArea::GetThisClass();
}
