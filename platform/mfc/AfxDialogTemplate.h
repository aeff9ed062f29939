// Dialog templates, the stand-in for a module's dialog resources.
//
// On Windows a dialog's controls come from a template in the module's
// resources. Here a module registers each template in code under its module
// handle (usually from its load function), with the controls' ids, kinds and
// captions. A dialog's Create or DoModal looks its template up like MFC's
// AfxFindResourceHandle: first in the current resource module
// (AfxGetResourceHandle, which the document manager's pushResourceHandle
// changes), then in every registered module in registration order. So a
// module that does not make its resources current may get another module's
// template of the same id, as on the real host.
//
// The registry owns copies of the templates; lookups return pointers that
// stay valid until the module is unregistered.
#pragma once

#include "CString.h"
#include "WinDef.h"

#include <vector>

enum class AfxCtlKind {
    PushButton,
    CheckBox,    // an automatic check box: a click toggles it
    RadioButton, // an automatic radio button: a click checks it, unchecks its group
    GroupBox,
    Static,
    Edit,
    ComboBox, // drop-down list (no typing) or drop-down combo (typing allowed)
    Custom,   // a control of a registered window class, e.g. a preview
};

struct AfxControlTemplate {
    UINT id = 0; // 0 or -1 for labels without id
    AfxCtlKind kind = AfxCtlKind::Static;
    CString caption;
    CString className;        // Custom controls only
    bool sorted = false;      // combo box: CBS_SORT
    bool dropDownList = true; // combo box: CBS_DROPDOWNLIST (false: CBS_DROPDOWN)
    bool groupStart = false;  // radio button: WS_GROUP, first of a group
    bool defaultButton = false;
    bool visible = true;
    bool enabled = true;
};

class CDialogTemplate {
public:
    CDialogTemplate() = default;
    CDialogTemplate(UINT idd, const CString& caption) : m_idd(idd), m_caption(caption) {}

    UINT idd() const { return m_idd; }
    const CString& caption() const { return m_caption; }
    // WS_VISIBLE: the dialog shows itself when created modelessly.
    bool visibleOnCreate() const { return m_visible; }
    const std::vector<AfxControlTemplate>& controls() const { return m_controls; }
    const AfxControlTemplate* control(UINT id) const;

    // Builders, in the template's tab order.
    CDialogTemplate& setVisibleOnCreate(bool visible) { m_visible = visible; return *this; }
    CDialogTemplate& add(const AfxControlTemplate& control) { m_controls.push_back(control); return *this; }
    CDialogTemplate& button(UINT id, const CString& caption, bool isDefault = false);
    CDialogTemplate& checkBox(UINT id, const CString& caption);
    CDialogTemplate& radio(UINT id, const CString& caption, bool groupStart = false);
    CDialogTemplate& groupBox(UINT id, const CString& caption);
    CDialogTemplate& label(UINT id, const CString& caption);
    CDialogTemplate& edit(UINT id);
    CDialogTemplate& comboList(UINT id, bool sorted = false);  // drop-down list
    CDialogTemplate& comboEdit(UINT id, bool sorted = false);  // drop-down combo
    CDialogTemplate& custom(UINT id, const CString& className, const CString& caption = CString());

private:
    UINT m_idd = 0;
    CString m_caption;
    bool m_visible = false;
    std::vector<AfxControlTemplate> m_controls;
};

// A fresh module handle for a module's resources (named for diagnostics).
HINSTANCE AfxNewModuleHandle(const CString& name);
CString AfxModuleName(HINSTANCE module);
// The host's own module: current until something else is made current.
HINSTANCE AfxGetInstanceHandle();

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Registers (or replaces) a template of a module. False for a null module.
bool AfxRegisterDialogTemplate(HINSTANCE module, const CDialogTemplate& tmpl);
// Forgets all templates of a module (module unload).
void AfxUnregisterDialogTemplates(HINSTANCE module);
// The template a dialog of this id gets now, or null.
const CDialogTemplate* AfxFindDialogTemplate(UINT idd);
// The module that template lookups would take it from, or null.
HINSTANCE AfxFindResourceHandle(UINT idd);
