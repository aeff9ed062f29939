// One line taken into the kernel's line union (CUnionLine): the ids of the
// lines it stands for, its 2D segment, its component id, and its top and
// bottom elevations at the segment's start and end.
//
// A module derives from it to say how a line of its own is read
// (GetLineInfo) and which lines are of one kind (IsSameType); the union
// makes one record per line through CUnionLine::CreateLineInfo, owns it and
// deletes it. A record that took others in (UnionImp) stands for a run of
// lines.
//
// Joining rule (CanUnionWith): two records join when both say they are of
// one kind, their component ids are equal, both are straight segments
// longer than tol lying on one carrier line (every end of each within tol of
// the other's line) and their stretches along it touch or overlap (a gap of
// at most tol).
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGeLineSeg2d.h"

namespace GJCls {

class CUnionLineInfo {
public:
    CUnionLineInfo() = default;
    virtual ~CUnionLineInfo() = default;
    CUnionLineInfo(const CUnionLineInfo&) = delete;
    CUnionLineInfo& operator=(const CUnionLineInfo&) = delete;

    // 1 when this line and other are of one kind. The base takes every line
    // as of one kind.
    virtual int IsSameType(const CUnionLineInfo& other) const;
    // Reads line id. The four elevation outputs arrive with the kernel's
    // values for the line's ends (its elevation service, 0 when unknown); an
    // override keeps or replaces them. 1 when the line was read. The base
    // takes the end points (CGeLineOpr::GetEndPt) and the component id
    // (ZQPubFun::GetComIdFromObjId, -1 when it has none) and keeps the
    // elevations.
    virtual int GetLineInfo(const AcDbObjectId& id, AcGeLineSeg2d& segment, int& comId, double& topStart,
                            double& topEnd, double& bottomStart, double& bottomEnd);
    // Takes other into this record: the segment becomes the stretch that
    // covers both along this record's direction (its ends are the outermost
    // ends of the two, with their elevations; on a tie this record's end
    // stays) and other's ids are appended. 1; 0 (nothing changed) when other
    // is this record or this record's segment has no length.
    virtual int UnionImp(const CUnionLineInfo& other);

    // The kernel's reading of line id: the elevation service's values at the
    // line's ends, then GetLineInfo. 1 when read; 0 leaves the record as it
    // was.
    int Read(const AcDbObjectId& id);
    // 1 when other may be joined to this record (rule above).
    int CanUnionWith(const CUnionLineInfo& other, double tol) const;

    // The first line's id, and every line the record stands for.
    AcDbObjectId GetId() const { return m_ids.isEmpty() ? AcDbObjectId() : m_ids.first(); }
    const AcDbObjectIdArray& GetIds() const { return m_ids; }
    const AcGeLineSeg2d& GetSegment() const { return m_segment; }
    int GetComId() const { return m_comId; }
    double GetTopStart() const { return m_topStart; }
    double GetTopEnd() const { return m_topEnd; }
    double GetBottomStart() const { return m_bottomStart; }
    double GetBottomEnd() const { return m_bottomEnd; }

private:
    AcDbObjectIdArray m_ids;
    AcGeLineSeg2d m_segment;
    int m_comId = -1;
    double m_topStart = 0.0;
    double m_topEnd = 0.0;
    double m_bottomStart = 0.0;
    double m_bottomEnd = 0.0;
};

} // namespace GJCls
