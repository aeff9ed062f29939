// The host's prompt functions (acedGet*, acedInitGet, acedEntSel).
//
// Each prints its prompt on the command line and takes its answer from the
// input service (AcEdInputService.h), with the host's statuses: RTNORM,
// RTNONE (Enter), RTCAN (Esc), RTKWORD (a keyword allowed by acedInitGet;
// acedGetInput gives it), RTERROR. acedInitGet's restrictions and keywords
// apply to the next prompt only. Results are written only on RTNORM.
//
// Text results go to a caller's buffer of bufLen characters (the array
// overloads take its size); a text that does not fit gives RTERROR with an
// empty buffer and a message, never a cut or an overrun.
#pragma once

#include "AdsResbuf.h"

#include <cstddef>

int acedInitGet(int val, const ACHAR* kwl);
int acedGetInput(ACHAR* str, size_t bufLen);

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// cronly 0: a space ends the text, as on the host.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen);
// RTERROR for Enter and for a pick that hits nothing (see
// AcEdInputService::entSel and lastErrno).
int acedEntSel(const ACHAR* prompt, ads_name entres, ads_point ptres);
// Prints a text on the command line.
int acedPrompt(const ACHAR* text);

template <size_t N>
int acedGetString(int cronly, const ACHAR* prompt, ACHAR (&result)[N])
{
    return acedGetString(cronly, prompt, result, N);
}
template <size_t N>
int acedGetKword(const ACHAR* prompt, ACHAR (&result)[N])
{
    return acedGetKword(prompt, result, N);
}
template <size_t N>
int acedGetInput(ACHAR (&str)[N])
{
    return acedGetInput(str, N);
}
