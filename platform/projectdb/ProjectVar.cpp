/*
 * Holds the one shared switch object, built on first use.
 */
#include "ProjectVar.h"

CProjectVar* CProjectVar::Instance()
{
    static CProjectVar instance;
    return &instance;
}
