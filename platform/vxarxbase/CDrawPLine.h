// The suite's polyline input: the user draws a polyline point by point on
// the command line, and the figure joins the working drawing when the
// drawing ends.
//
// Prompts: "\n 请输入起点:" for the first point, then
// "\n 请输入下一点[闭合(C)/放弃(U)/凸度(B)]<回车结束>:" for each next one.
// C closes the figure (three points at least) and ends the drawing; U takes
// the last point back; B asks "\n 请输入凸度<0>:" for the bulge of the next
// segment; Enter ends an open figure. With SetCanInterSelf(0) a point whose
// segment would cross an earlier one, or a closing that would, is refused
// with "\n 线段不能自相交!" and the point is asked again; a point on the last
// one is refused with "\n 与上一点重合!".
//
// DoLxDraw gives 1 when a figure of two points or more was drawn and added
// to the working drawing; Esc, fewer than two points or a drawing that
// cannot take it give 0 and leave nothing behind. The figure belongs to the
// input until GetZxId hands out its id: an input destroyed before that
// erases its figure, so a drawn polyline nobody took is never left in the
// drawing.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

class CDrawPLine {
public:
    // kind and flags are kept for the suite's callers; the input draws
    // polylines of straight and arc segments whatever they say.
    CDrawPLine(int kind, int flags);
    ~CDrawPLine();
    CDrawPLine(const CDrawPLine&) = delete;
    CDrawPLine& operator=(const CDrawPLine&) = delete;

    void SetCanInterSelf(int can) { m_canInterSelf = can != 0; }
    int DoLxDraw();
    // 1 with the drawn polyline's id, which the caller owns from then on;
    // 0 when nothing was drawn. take 0 only looks (the input keeps it).
    int GetZxId(AcDbObjectId& id, int take);

    bool IsClosed() const { return m_closed; }
    const AcArray<AcGePoint3d>& GetPoints() const { return m_points; }

private:
    bool CrossesEarlier(const AcGePoint3d& from, const AcGePoint3d& to, double bulge, int skipFirst) const;

    int m_kind;
    int m_flags;
    bool m_canInterSelf = true;
    bool m_closed = false;
    bool m_taken = false;
    AcArray<AcGePoint3d> m_points;
    AcArray<double> m_bulges; // bulge of the segment starting at each point
    AcDbObjectId m_id;
};
