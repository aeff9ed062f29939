/*
 * Keeps the bottom and top surfaces of an area finish as one plane and stores that plane back into
 * the drawing entity.
 */
#include "CAreaEntBG.h"

#include "VxKernelOpen.h"

#include "vxacentbase/CVxAcAreaEnt.h"

CAreaEntBG::CAreaEntBG(const AcDbObjectId& id, double floorBase) : CEntBG(id, BGMODE_DI, floorBase) {}

int CAreaEntBG::SetBG(int lean, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, BGMODE mode,
                      BGREFMODE ref)
{
    if (mode != BGMODE_DI && mode != BGMODE_DING)
        return 0;
    // The bottom is set first; when that fails the top is left as it was, since the && stops
    // there.
    return CEntBG::SetBG(lean, p1, p2, p3, BGMODE_DI, ref) && CEntBG::SetBG(lean, p1, p2, p3, BGMODE_DING, ref) ? 1 : 0;
}

int CAreaEntBG::WriteBack() const
{
    const Surface* plane = SurfaceOf(GetBGMode());
    if (!plane || !plane->known)
        return 0;
    TVxKernelOpen<CVxAcAreaEnt> ent(GetId(), AcDb::kForWrite);
    if (!ent.IsOpen())
        return 0;
    ent->SetPtOn(plane->pts[0], plane->pts[1], plane->pts[2]);
    return 1;
}
