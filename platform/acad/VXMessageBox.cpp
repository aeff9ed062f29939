#include "VXMessageBox.h"

#include "AcEdInputService.h"
#include "mfc/AfxUiAnswers.h"

namespace UIFunction {

int VXMessageBox(const CString& text, const CString& caption, UINT flags)
{
    AcEdInputService::instance(); // installs the answer provider
    return AfxShowMessageBox(text, caption, flags);
}

} // namespace UIFunction
