// The suite's component UI (VXComponentsService): the component window that
// a dialog opens so that the user can define components while the dialog
// waits (Open_GJXX).
//
// Headless there is no window: Open_GJXX runs the handler set with
// SetOpenGJXXHandler (a test or a host script adding components to the
// project, as a user would in the window), else it does nothing. The
// handler is not owned beyond the std::function.
#pragma once

#include <functional>

class CVXUI_Context {
public:
    // The component window for a storey (-1: the current one) on a page of
    // the window (105: the finishes page).
    static void Open_GJXX(int floorId, int page);

    using OpenGJXXHandler = std::function<void(int floorId, int page)>;
    static void SetOpenGJXXHandler(OpenGJXXHandler handler);
};
