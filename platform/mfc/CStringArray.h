// MFC's array of strings.
#pragma once

#include "CArray.h"
#include "CString.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    using CArray<CString, const CString&>::CArray;
};
