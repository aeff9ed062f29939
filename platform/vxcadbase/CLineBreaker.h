// The border breaker of the room searches: a CBorderBreaker that starts
// with the default tolerance (CBorderBreaker::kDefaultTol, 1.0 drawing
// unit). Straight and arc borders alike.
#pragma once

#include "CBorderBreaker.h"

class CLineBreaker : public CBorderBreaker {
public:
    CLineBreaker() : CBorderBreaker(kDefaultTol) {}
    explicit CLineBreaker(double tol) : CBorderBreaker(tol) {}
};
