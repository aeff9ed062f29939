// Beam of its own class: ring beam (圈梁). Behaves as CVxAcLiang.
#pragma once

#include "CVxAcLiang.h"

class CVxAcQuanLiang : public CVxAcLiang {
    ACRX_DECLARE_MEMBERS(CVxAcQuanLiang)
public:
    CVxAcQuanLiang() = default;
};
