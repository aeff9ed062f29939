// Beam of its own class: hidden beam (暗梁). Behaves as CVxAcLiang.
#pragma once

#include "CVxAcLiang.h"

class CVxAcAnLiang : public CVxAcLiang {
    ACRX_DECLARE_MEMBERS(CVxAcAnLiang)
public:
    CVxAcAnLiang() = default;
};
