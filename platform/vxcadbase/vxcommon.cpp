/*
 * Compares and rounds numbers, checks and formats decimal text, splits strings, and tests vectors,
 * points and ranges against tolerances. The functions keep no state between calls, so their order
 * does not matter. IsParallel and IsSameDirc share AngleBetween, whose -1 for an unusable vector
 * has to be rejected before the angle is compared.
 */
#include "vxcommon.h"

#include <cmath>
#include <cstdio>
#include <cwctype>

namespace vxcommon {

int CompareDbl(double a, double b, double tol)
{
    const double d = a - b;
    // Equality within tol is not transitive: with tol 1, 0 matches 1 and 1 matches 2, yet 0
    // against 2 gives -1. The result is therefore no strict order for sorting.
    if (std::fabs(d) <= tol)
        return 0;
    return d < 0 ? -1 : 1;
}

long long GetNear(double x)
{
    return static_cast<long long>(std::llround(x));
}

bool IsNumeric(const CString& text)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && std::iswspace(s[i]))
        ++i;
    if (i < n && (s[i] == L'+' || s[i] == L'-'))
        ++i;
    // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "+"
    // fail.
    size_t digits = 0;
    while (i < n && std::iswdigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == L'.') {
        ++i;
        while (i < n && std::iswdigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == L'e' || s[i] == L'E')) {
        ++i;
        if (i < n && (s[i] == L'+' || s[i] == L'-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && std::iswdigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    while (i < n && std::iswspace(s[i]))
        ++i;
    return i == n;
}

CString SimpleStr(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    if (!std::isfinite(value))
        return CString(L"0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s(buf);
    // Without a point the zeros are significant: 100 at 0 decimals must stay "100".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    // A small negative such as -0.0004 at 3 decimals prints as "-0.000" and is stripped to "-0"
    // above.
    if (s == "-0")
        s = "0";
    return CString(s);
}

CString CStr(long long value)
{
    return CString(std::to_wstring(value));
}

int Split(const CString& text, const CString& separators, CStringArray& tokens)
{
    tokens.RemoveAll();
    const std::wstring& s = text.str();
    const std::wstring& sep = separators.str();
    std::wstring cur;
    for (wchar_t ch : s) {
        if (sep.find(ch) != std::wstring::npos) {
            tokens.Add(CString(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The text after the last separator is a token even when empty, so "a|" gives two tokens and
    // empty text gives one.
    tokens.Add(CString(cur));
    return static_cast<int>(tokens.GetSize());
}

namespace {
// Angle between two vectors in [0, pi]; -1 when either is zero.
double AngleBetween(const AcGeVector3d& a, const AcGeVector3d& b)
{
    const double la = a.length(), lb = b.length();
    if (la <= 0.0 || lb <= 0.0 || !std::isfinite(la) || !std::isfinite(lb))
        return -1.0;
    // atan2 of |a x b| and a.b is accurate also for nearly parallel vectors.
    return std::atan2(a.crossProduct(b).length(), a.dotProduct(b));
}
} // namespace

bool IsParallel(const AcGeVector3d& v1, const AcGeVector3d& v2, double ang)
{
    const double a = AngleBetween(v1, v2);
    if (a < 0)
        return false;
    // The second test catches opposed vectors: at 3.135 rad, pi minus the angle is about 0.007,
    // within an ang of 0.01.
    return a <= ang || (M_PI - a) <= ang;
}

bool IsSameDirc(const AcGeVector3d& v1, const AcGeVector3d& v2, double ang)
{
    const double a = AngleBetween(v1, v2);
    // The comparison is strict, so an ang of 0 matches nothing, unlike in IsParallel.
    return a >= 0 && a < ang;
}

bool IsSamePt(const AcGePoint3d& p1, const AcGePoint3d& p2, double tol)
{
    return p1.distanceTo(p2) <= tol;
}

int IsRangeInsect(double a1, double a2, double b1, double b2, int /*mode*/, double minOverlap)
{
    const double aLo = std::min(a1, a2), aHi = std::max(a1, a2);
    const double bLo = std::min(b1, b2), bHi = std::max(b1, b2);
    // Negative when the ranges are apart: 0..10 and 8..20 give 2, 0..5 and 8..9 give -3.
    const double overlap = std::min(aHi, bHi) - std::max(aLo, bLo);
    return overlap > minOverlap ? 1 : 0;
}

void Change2DptsTo3D(const AcArray<AcGePoint2d>& in, AcArray<AcGePoint3d>& out)
{
    for (const AcGePoint2d& p : in)
        out.append(AcGePoint3d(p.x, p.y, 0.0));
}

} // namespace vxcommon
