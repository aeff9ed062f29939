// Beam of its own class: lintel (过梁). Behaves as CVxAcLiang.
#pragma once

#include "CVxAcLiang.h"

class CVxAcGuoLiang : public CVxAcLiang {
    ACRX_DECLARE_MEMBERS(CVxAcGuoLiang)
public:
    CVxAcGuoLiang() = default;
};
