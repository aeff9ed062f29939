// The suite's rectangle input: two corner points on the command line
// ("\n 请输入第一个角点:", "\n 请输入另一个角点:"); the closed rectangle, its
// sides parallel to the axes, joins the working drawing.
//
// DoDrawRec gives 1 when both corners were given. The figure is made only
// when the corners span an area (a zero width or height makes none) and the
// drawing takes it; GetId gives 1 with its id only then. As with the
// polyline input, a figure whose id nobody took is erased with the input.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

class CDrawRec {
public:
    CDrawRec() = default;
    ~CDrawRec();
    CDrawRec(const CDrawRec&) = delete;
    CDrawRec& operator=(const CDrawRec&) = delete;

    int DoDrawRec();
    // 1 with the rectangle's id, which the caller owns from then on.
    int GetId(AcDbObjectId& id);

private:
    AcDbObjectId m_id;
    bool m_taken = false;
};
