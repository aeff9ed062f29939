// Beam of its own class: coupling beam (连梁). Behaves as CVxAcLiang.
#pragma once

#include "CVxAcLiang.h"

class CVxAcLianLiang : public CVxAcLiang {
    ACRX_DECLARE_MEMBERS(CVxAcLianLiang)
public:
    CVxAcLianLiang() = default;
};
