// The suite's vector view (QVVectorView): the section preview control of a
// dialog (window class "CVectorView"), as far as its parent hears from it.
//
// A click on a drawn line of the preview sends its parent the notification
// kVectorViewClickCode with a NMVECTORVIEWCLICK: what was hit (kHitSegment
// for a segment of a drawn line), the segment's index within its line, the
// segment's side name (what the drawn line's GetSLineInfo gives for it) and
// the segment's pen, which the parent may change (the view repaints it).
// Drawing, hit testing and zooming are not modelled headless.
#pragma once

#include "mfc/CString.h"
#include "mfc/WinDef.h"

using COLORREF = DWORD;
#ifndef RGB
#define RGB(r, g, b) (static_cast<COLORREF>((r) | ((g) << 8) | ((b) << 16)))
#endif

inline constexpr int kVectorViewClickCode = -161;

struct NMVECTORVIEWCLICK : NMHDR {
    enum EHit_T { kHitNone = 0, kHitPoint = 1, kHitText = 2, kHitLine = 3, kHitSegment = 4 };
    int hitKind = kHitNone;
    int segmentIndex = -1;
    CString sideName;
    COLORREF pen = RGB(255, 255, 255);
};

namespace CVectorViewParm_Parms {
// The pen of a side the user switched off (the red of the dialog's prompt).
inline constexpr COLORREF m_ModifColor = RGB(255, 0, 0);
} // namespace CVectorViewParm_Parms
