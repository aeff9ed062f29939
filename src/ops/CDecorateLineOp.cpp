#include "CDecorateLineOp.h"

CDecorateLineOp::~CDecorateLineOp() = default;
