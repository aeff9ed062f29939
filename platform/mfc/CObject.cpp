#include "CObject.h"

CRuntimeClass* CObject::GetThisClass()
{
    static CRuntimeClass rc{"CObject", nullptr};
    return &rc;
}
