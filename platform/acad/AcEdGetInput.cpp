/*
 * Turns the C-style prompt calls into calls on the one input service and converts between ads
 * arrays, raw buffers and the service's own types. A null prompt or base point is translated here,
 * the service does the asking, and its status goes back unchanged unless a text result has no
 * room. The point and number calls work through local values, so a caller may pass null for a
 * result it does not want.
 */
#include "AcEdGetInput.h"

#include "AcEdCommandLine.h"
#include "AcEdInputService.h"

#include <cwchar>

namespace {

AcEdInputService& service() { return AcEdInputService::instance(); }

CString promptOf(const ACHAR* prompt) { return CString(prompt ? prompt : L""); }

// The terminating zero counts: a 4-character text needs a bufLen of 5. By the time a text turns
// out too long its answer has already been taken from the service, so the caller has to prompt
// again to get another.
int copyOut(const CString& text, ACHAR* out, size_t bufLen, int status)
{
    if (!out || bufLen == 0)
        return RTERROR;
    if (static_cast<size_t>(text.GetLength()) + 1 > bufLen) {
        out[0] = L'\0';
        CString msg;
        msg.Format(L"\n*Invalid* the answer is longer than %d characters", static_cast<int>(bufLen) - 1);
        AcEdCommandLineLog::instance().append(msg.str());
        return RTERROR;
    }
    std::wmemcpy(out, text.GetString(), static_cast<size_t>(text.GetLength()));
    out[text.GetLength()] = L'\0';
    return status;
}

int point(const ads_point pt, const ACHAR* prompt, ads_point result)
{
    AcGePoint3d base;
    if (pt)
        base.set(pt[0], pt[1], pt[2]);
    AcGePoint3d p;
    const int st = service().getPoint(promptOf(prompt), pt ? &base : nullptr, p);
    if (st == RTNORM && result) {
        result[0] = p.x;
        result[1] = p.y;
        result[2] = p.z;
    }
    return st;
}

} // namespace

int acedInitGet(int val, const ACHAR* kwl)
{
    service().initGet(val, kwl);
    return RTNORM;
}

int acedGetInput(ACHAR* str, size_t bufLen) { return copyOut(service().lastKeyword(), str, bufLen, RTNORM); }

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) { return point(pt, prompt, result); }

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result)
{
    // A corner needs its opposite one as base, so a null pt is refused before the service is asked
    // and no answer is used up.
    if (!pt)
        return RTERROR;
    return point(pt, prompt, result);
}

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result)
{
    AcGePoint3d base;
    if (pt)
        base.set(pt[0], pt[1], pt[2]);
    double d = 0.0;
    const int st = service().getDist(promptOf(prompt), pt ? &base : nullptr, d);
    if (st == RTNORM && result)
        *result = d;
    return st;
}

int acedGetInt(const ACHAR* prompt, int* result)
{
    int v = 0;
    const int st = service().getInt(promptOf(prompt), v);
    if (st == RTNORM && result)
        *result = v;
    return st;
}

int acedGetReal(const ACHAR* prompt, ads_real* result)
{
    double v = 0.0;
    const int st = service().getReal(promptOf(prompt), v);
    if (st == RTNORM && result)
        *result = v;
    return st;
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen)
{
    CString text;
    const int st = service().getString(promptOf(prompt), cronly != 0, text);
    if (st != RTNORM)
        return st;
    return copyOut(text, result, bufLen, RTNORM);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen)
{
    CString keyword;
    const int st = service().getKword(promptOf(prompt), keyword);
    if (st != RTNORM)
        return st;
    // getKword has also stored this word as the last keyword, so acedGetInput can still give it
    // when this buffer is too small.
    return copyOut(keyword, result, bufLen, RTNORM);
}

int acedEntSel(const ACHAR* prompt, ads_name entres, ads_point ptres)
{
    AcDbObjectId id;
    AcGePoint3d p;
    // Only a null prompt gets the default text; an empty one stays empty.
    const CString text = prompt ? CString(prompt) : CString(L"\nSelect object: ");
    const int st = service().entSel(text, id, p);
    if (st == RTNORM) {
        // entres must be given, while ptres may be null.
        acdbGetAdsName(entres, id);
        if (ptres) {
            ptres[0] = p.x;
            ptres[1] = p.y;
            ptres[2] = p.z;
        }
    }
    return st;
}

int acedPrompt(const ACHAR* text)
{
    AcEdCommandLineLog::instance().append(text ? text : L"");
    return RTNORM;
}
