#include "CParms.h"

CParm* CParms::GetParm(const CString& name)
{
    for (CParm& p : m_parms) {
        if (p.GetParmName() == name)
            return &p;
    }
    return nullptr;
}

const CParm* CParms::GetParm(const CString& name) const
{
    return const_cast<CParms*>(this)->GetParm(name);
}

CParm* CParms::GetParmAt(int i)
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return &m_parms[static_cast<size_t>(i)];
}

const CParm* CParms::GetParmAt(int i) const
{
    return const_cast<CParms*>(this)->GetParmAt(i);
}

CParm* CParms::AddParm(const CString& name, const CString& value)
{
    if (name.IsEmpty())
        return nullptr;
    if (CParm* existing = GetParm(name)) {
        existing->SetParmValue(value);
        return existing;
    }
    m_parms.emplace_back(name, value);
    return &m_parms.back();
}

int CParms::RemoveParm(const CString& name)
{
    for (auto it = m_parms.begin(); it != m_parms.end(); ++it) {
        if (it->GetParmName() == name) {
            m_parms.erase(it);
            return 1;
        }
    }
    return 0;
}

CString CParms::GetParmsInfo(int kind) const
{
    const wchar_t* between = kind == kInfoCompact ? L"=" : L":";
    const wchar_t* separator = kind == kInfoCompact ? L";" : L"\n";
    CString text;
    for (size_t i = 0; i < m_parms.size(); ++i) {
        if (i > 0)
            text += separator;
        text += m_parms[i].GetParmName();
        text += between;
        text += m_parms[i].GetParmValue();
    }
    return text;
}
