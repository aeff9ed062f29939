#include "AcRxClass.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
std::map<std::string, AcRxClass*>& registry()
{
    static std::map<std::string, AcRxClass*> r;
    return r;
}

// The host's own concrete classes (defined with the curves) are known by
// name from the start, not only once an object of theirs was made.
void ensureHostClasses()
{
    static const bool registered = (acdbRegisterHostClasses(), true);
    (void)registered;
}

std::string upper(std::string s)
{
    for (auto& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

AcRxClass::AcRxClass(const char* name, const char* dxfName, AcRxClass* parent, Constructor ctor)
    : m_name(name), m_dxfName(dxfName ? dxfName : name), m_parent(parent), m_ctor(ctor)
{
    registry()[m_name] = this;
}

AcRxObject* AcRxClass::addX(const AcRxClass* protocol, AcRxObject* ext)
{
    for (auto& [cls, obj] : m_x)
        if (cls == protocol) {
            AcRxObject* old = obj;
            obj = ext;
            return old;
        }
    m_x.emplace_back(protocol, ext);
    return nullptr;
}

AcRxObject* AcRxClass::delX(const AcRxClass* protocol)
{
    for (auto it = m_x.begin(); it != m_x.end(); ++it)
        if (it->first == protocol) {
            AcRxObject* old = it->second;
            m_x.erase(it);
            return old;
        }
    return nullptr;
}

AcRxObject* AcRxClass::getX(const AcRxClass* protocol) const
{
    for (const auto& [cls, obj] : m_x)
        if (cls == protocol)
            return obj;
    return nullptr;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocol) const
{
    for (const AcRxClass* c = this; c; c = c->m_parent)
        if (AcRxObject* x = c->getX(protocol))
            return x;
    return nullptr;
}

AcRxClass* AcRxClass::find(const std::string& name)
{
    ensureHostClasses();
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

AcRxClass* AcRxClass::findByDxfName(const std::string& dxfName)
{
    ensureHostClasses();
    const std::string key = upper(dxfName);
    for (auto& [n, c] : registry())
        if (upper(c->dxfName()) == key)
            return c;
    return nullptr;
}

std::vector<AcRxClass*> AcRxClass::all()
{
    ensureHostClasses();
    std::vector<AcRxClass*> v;
    for (auto& [n, c] : registry())
        v.push_back(c);
    return v;
}

AcRxClass* AcRxObject::desc()
{
    static AcRxClass cls("AcRxObject", "AcRxObject", nullptr, nullptr);
    return &cls;
}
