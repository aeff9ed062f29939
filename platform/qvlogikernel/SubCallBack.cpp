#include "SubCallBack.h"

namespace SubCallBack {

PFN_GetDingbgFromAttachEnt g_pGetDingbgFromAttachEnt = nullptr;

} // namespace SubCallBack
