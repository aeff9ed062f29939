// The facts of one line finish read at once: its component id, its centre
// line as a border, its free-drawn flag, its name and a copy of its
// elevation record (values and mode bits).
//
// A plain value: construct it, fill it from an entity (ReadFromEnt) or by
// the setters, use it, let it go. It keeps no reference to the entity.
// Before it is filled the component id is -1 (none), the flag 0, the name
// empty, the border null and the record default. WriteToEnt writes the
// facts back except the geometry, which never changes through the record.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "vxacentdata/OdBGLine.h"
#include "vxcadbase/CGeBorder.h"

class CShortLineTypeData {
public:
    CShortLineTypeData() = default;
    virtual ~CShortLineTypeData() = default;
    CShortLineTypeData(const CShortLineTypeData&) = default;
    CShortLineTypeData& operator=(const CShortLineTypeData&) = default;

    // Component id, free-drawn flag, name and the whole elevation record
    // onto a line finish. 0 for an invalid id, an entity that does not open
    // for write as a line finish, or one that refuses the component id (then
    // nothing is written). Stamped.
    virtual int WriteToEnt(const AcDbObjectId& id);
    // Fills the record from a line finish; its border is the kernel's
    // centre line of the finish. 0 with the record unchanged when the id
    // does not open as a line finish. Stamped.
    virtual int ReadFromEnt(const AcDbObjectId& id);
    virtual int SetComId(int comId);
    virtual int GetComId(int& comId) const;
    // The border's begin and end.
    virtual int GetStartEndPoint(AcGePoint3d& start, AcGePoint3d& end) const;
    // Appends the border's begin and end to pts and its bulge to bulges.
    virtual int GetSegPoints(AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) const;
    // An empty name is refused (0, name unchanged).
    virtual int SetName(const CString& name);
    virtual int GetName(CString& name) const;
    // The name as shown: that of GetName.
    virtual int GetDisplayName(CString& name) const;

    int IsFreedomDraw() const { return m_freedomDraw; }
    const CGeBorder& GetBorder() const { return m_border; }
    const OdBGLine& GetBGLine() const { return m_bgLine; }

private:
    int m_comId = -1;
    CGeBorder m_border;
    int m_freedomDraw = 0;
    CString m_name;
    OdBGLine m_bgLine;
};
