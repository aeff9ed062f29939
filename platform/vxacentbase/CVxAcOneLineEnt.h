// Base of the line finishes (wall finish with skirting and wainscot, column
// finish, beam finish, insulation layer): one segment laid along the face of
// its host, with the host on its left; its outward side is the right.
#pragma once

#include "CVxAcLineEnt.h"

class CVxAcOneLineEnt : public CVxAcLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcOneLineEnt)
public:
    CVxAcOneLineEnt() = default;

    AcGePoint3d GetBeginPoint() const { return startPoint(); }
    AcGePoint3d GetEndPoint() const { return endPoint(); }
    // 1 for a spiral line (laid along a spiral beam); such lines are not
    // built by this library's users, the flag is kept as filed.
    int IsLx() const;
    void SetLx(int spiral);
    // Unit vector from the line towards its outer side: the right normal of
    // the base line at half its length (for an arc, radial). +Y for a null
    // line.
    virtual AcGeVector3d GetVectorOut() const;

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    int m_lx = 0;
};
