#include "CDecorateLineOp.h"

CDecorateLineOp::~CDecorateLineOp() = default;

int CDecorateLineOp::CheckIntPairImp(int, int) { return 0; }
