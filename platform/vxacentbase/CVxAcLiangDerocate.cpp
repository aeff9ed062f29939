/*
 * Keeps a beam finish's line text, the handle of its beam and a copy of the stretch covered, next
 * to the marker line held by the base class. The beam itself is not opened here, so these values
 * change only through the setters, transformBy and dwgInFields.
 */
#include "CVxAcLiangDerocate.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcLiangDerocate, CVxAcOneLineEnt, "VXACLIANGDEROCATE")

CString CVxAcLiangDerocate::GetFilterForLiangDerocate() { return CString(desc()->dxfName()); }

CString CVxAcLiangDerocate::GetLineInfo() const
{
    assertReadEnabled();
    return m_lineInfo;
}

void CVxAcLiangDerocate::SetLineInfo(const CString& info)
{
    assertWriteEnabled();
    m_lineInfo = info;
}

AcDbHandle CVxAcLiangDerocate::GetLianghd() const
{
    assertReadEnabled();
    return m_liang;
}

void CVxAcLiangDerocate::SetLianghd(const AcDbHandle& beam)
{
    assertWriteEnabled();
    m_liang = beam;
}

CGeBorder CVxAcLiangDerocate::GetLiangbrd() const
{
    assertReadEnabled();
    return m_liangBrd;
}

void CVxAcLiangDerocate::SetLiangbrd(const CGeBorder& stretch)
{
    assertWriteEnabled();
    m_liangBrd = stretch;
}

Acad::ErrorStatus CVxAcLiangDerocate::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcOneLineEnt::transformBy(xform);
    // The stretch is a separate border that the base class does not know of. Left out here, it
    // would stay at the old place while the marker line moves.
    m_liangBrd.TransformBy(xform);
    return Acad::eOk;
}

void CVxAcLiangDerocate::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcOneLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcLiangDerocate");
    f.writeString("lineInfo", m_lineInfo);
    f.writeHandle("liang", m_liang);
    // Written in full rather than derived from the beam, because it may cover just one span.
    vxacent::WriteBorder(f, "liangBrd", m_liangBrd);
}

void CVxAcLiangDerocate::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcOneLineEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcLiangDerocate");
    m_lineInfo = f.readString("lineInfo", CString());
    m_liang = f.readHandle("liang");
    m_liangBrd = vxacent::ReadBorder(f, "liangBrd");
}
