// MFC's static control (labels, group boxes): text and visibility only.
#pragma once

#include "CWnd.h"

class CStatic : public CWnd {};
