#include "MfcExceptions.h"

void AfxThrowInvalidArgException()
{
    static CInvalidArgException theException;
    throw &theException;
}
