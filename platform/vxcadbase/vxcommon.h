// Small numeric, text and vector helpers shared by the geometry library and
// its callers.
#pragma once

#include "GePrecision.h"
#include "acdb/AcArray.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "mfc/CString.h"
#include "mfc/CStringArray.h"

namespace vxcommon {

// Tolerance of CompareDbl when the caller passes none: 1e-6 drawing units.
inline constexpr double kDefaultDblTol = GePrecision::kExactTol;

// 0 when |a - b| <= tol, -1 when a < b, 1 when a > b.
int CompareDbl(double a, double b, double tol = kDefaultDblTol);
// The nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
long long GetNear(double x);
// A plain decimal number: optional sign, digits with at most one point,
// optional exponent; surrounding blanks allowed. Empty text is not numeric.
bool IsNumeric(const CString& text);
// value with the given number of decimals, trailing zeros and a trailing
// point removed ("1.000" -> "1", "2.500" -> "2.5", "-0.000" -> "0").
CString SimpleStr(double value, int decimals);
// Decimal text of an integer.
CString CStr(long long value);
// Splits text at every occurrence of any of the separator characters; empty
// tokens are kept ("a||b" -> "a", "", "b"). Returns the number of tokens.
int Split(const CString& text, const CString& separators, CStringArray& tokens);
// Vectors parallel or antiparallel within ang radians (XY and Z used).
// A zero vector is parallel to nothing.
bool IsParallel(const AcGeVector3d& v1, const AcGeVector3d& v2, double ang);
// Vectors pointing the same way: the angle between them is below ang.
bool IsSameDirc(const AcGeVector3d& v1, const AcGeVector3d& v2, double ang);
bool IsSamePt(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol);
// Do the ranges [a1, a2] and [b1, b2] (each normalised to min..max) overlap
// by more than minOverlap? Touching ranges give 0. Returns 1 or 0.
int IsRangeInsect(double a1, double a2, double b1, double b2, int mode = 0, double minOverlap = 0.0);
// 2D points raised to 3D at z = 0 (appended).
void Change2DptsTo3D(const AcArray<AcGePoint2d>& in, AcArray<AcGePoint3d>& out);

} // namespace vxcommon
