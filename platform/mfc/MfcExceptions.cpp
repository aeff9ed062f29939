#include "MfcExceptions.h"

void AfxThrowInvalidArgException()
{
    static CInvalidArgException theException;
    throw &theException;
}

void AfxThrowResourceException()
{
    static CResourceException theException;
    throw &theException;
}
