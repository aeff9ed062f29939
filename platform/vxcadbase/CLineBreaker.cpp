// CLineBreaker has no behaviour of its own beyond its starting tolerance;
// the work is CBorderBreaker's.
#include "CLineBreaker.h"
