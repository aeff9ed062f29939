/*
 * Forwards requests to open the component window to one replaceable handler, and drops them while
 * none is set.
 */
#include "CVXUI_Context.h"

namespace {
CVXUI_Context::OpenGJXXHandler& Handler()
{
    static CVXUI_Context::OpenGJXXHandler handler;
    return handler;
}
} // namespace

void CVXUI_Context::Open_GJXX(int floorId, int page)
{
    if (Handler())
        Handler()(floorId, page);
}

void CVXUI_Context::SetOpenGJXXHandler(OpenGJXXHandler handler) { Handler() = std::move(handler); }
