/*
 * Keeps a process-wide registry of modules, each with its own dialog templates keyed by id, and
 * builds the control lists that the templates hold. A module gets a handle from
 * AfxNewModuleHandle, registers templates under it, and a dialog lookup then asks the current
 * module before the rest. The builder methods here end in add(), so the order of calls is the
 * order of controls.
 */
#include "AfxDialogTemplate.h"

#include <map>
#include <memory>

namespace {

struct ResourceModule {
    // The address of this object is the module's handle. Holding it by pointer keeps that address
    // fixed when the modules vector grows and moves its elements.
    std::unique_ptr<HINSTANCE__> handle;
    CString name;
    std::map<UINT, CDialogTemplate> templates;
};

struct ResourceRegistry {
    ResourceRegistry()
    {
        // The host must be the first element, because AfxGetInstanceHandle() returns the front
        // one.
        modules.push_back({std::make_unique<HINSTANCE__>(), CString(L"host"), {}});
        current = modules.front().handle.get();
    }
    // The result points into the vector, so don't keep it across AfxNewModuleHandle(), which may
    // reallocate. Null for an unknown handle or a null one, since stored handles are non-null.
    ResourceModule* find(HINSTANCE h)
    {
        for (auto& m : modules)
            if (m.handle.get() == h)
                return &m;
        return nullptr;
    }
    // Never shrinks, so handles stay distinct for the life of the process.
    std::vector<ResourceModule> modules;
    HINSTANCE current = nullptr;
};

ResourceRegistry& registry()
{
    static ResourceRegistry r;
    return r;
}

// A control of the builders, the rest of its style at the defaults.
AfxControlTemplate controlOf(UINT id, AfxCtlKind kind, const CString& caption = CString())
{
    AfxControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.caption = caption;
    return c;
}

AfxControlTemplate comboOf(UINT id, bool sorted, bool dropDownList)
{
    AfxControlTemplate c = controlOf(id, AfxCtlKind::ComboBox);
    c.sorted = sorted;
    c.dropDownList = dropDownList;
    return c;
}

} // namespace

const AfxControlTemplate* CDialogTemplate::control(UINT id) const
{
    for (const auto& c : m_controls)
        if (c.id == id && id != 0)
            return &c;
    return nullptr;
}

CDialogTemplate& CDialogTemplate::button(UINT id, const CString& caption, bool isDefault)
{
    AfxControlTemplate c = controlOf(id, AfxCtlKind::PushButton, caption);
    c.defaultButton = isDefault;
    return add(c);
}

CDialogTemplate& CDialogTemplate::checkBox(UINT id, const CString& caption)
{
    return add(controlOf(id, AfxCtlKind::CheckBox, caption));
}

CDialogTemplate& CDialogTemplate::radio(UINT id, const CString& caption, bool groupStart)
{
    AfxControlTemplate c = controlOf(id, AfxCtlKind::RadioButton, caption);
    c.groupStart = groupStart;
    return add(c);
}

CDialogTemplate& CDialogTemplate::groupBox(UINT id, const CString& caption)
{
    return add(controlOf(id, AfxCtlKind::GroupBox, caption));
}

CDialogTemplate& CDialogTemplate::label(UINT id, const CString& caption)
{
    return add(controlOf(id, AfxCtlKind::Static, caption));
}

CDialogTemplate& CDialogTemplate::edit(UINT id) { return add(controlOf(id, AfxCtlKind::Edit)); }

CDialogTemplate& CDialogTemplate::comboList(UINT id, bool sorted) { return add(comboOf(id, sorted, true)); }

CDialogTemplate& CDialogTemplate::comboEdit(UINT id, bool sorted) { return add(comboOf(id, sorted, false)); }

CDialogTemplate& CDialogTemplate::custom(UINT id, const CString& className, const CString& caption)
{
    AfxControlTemplate c = controlOf(id, AfxCtlKind::Custom, caption);
    c.className = className;
    return add(c);
}

HINSTANCE AfxNewModuleHandle(const CString& name)
{
    auto& r = registry();
    r.modules.push_back({std::make_unique<HINSTANCE__>(), name, {}});
    return r.modules.back().handle.get();
}

CString AfxModuleName(HINSTANCE module)
{
    const ResourceModule* m = registry().find(module);
    return m ? m->name : CString();
}

HINSTANCE AfxGetInstanceHandle() { return registry().modules.front().handle.get(); }

HINSTANCE AfxGetResourceHandle() { return registry().current; }

void AfxSetResourceHandle(HINSTANCE module) { registry().current = module; }

bool AfxRegisterDialogTemplate(HINSTANCE module, const CDialogTemplate& tmpl)
{
    ResourceModule* m = registry().find(module);
    if (!m)
        return false;
    // Re-registering an id assigns to the existing map entry, so pointers from earlier lookups
    // then show the new template.
    m->templates[tmpl.idd()] = tmpl;
    return true;
}

void AfxUnregisterDialogTemplates(HINSTANCE module)
{
    // Only the templates go; the module and its handle remain, so it can register again.
    if (ResourceModule* m = registry().find(module))
        m->templates.clear();
}

HINSTANCE AfxFindResourceHandle(UINT idd)
{
    auto& r = registry();
    if (ResourceModule* cur = r.find(r.current); cur && cur->templates.count(idd))
        return cur->handle.get();
    // Example: the host and A both have template 101. With A current, A's is used; with B current,
    // which lacks it, the host's is, as the host comes first.
    for (auto& m : r.modules)
        if (m.templates.count(idd))
            return m.handle.get();
    return nullptr;
}

const CDialogTemplate* AfxFindDialogTemplate(UINT idd)
{
    ResourceModule* m = registry().find(AfxFindResourceHandle(idd));
    if (!m)
        return nullptr;
    // at() can't throw here, since the module was chosen for having this id.
    return &m->templates.at(idd);
}
