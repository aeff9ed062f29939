#include "ComponentsContainer.h"

#include <cerrno>
#include <cwchar>

#include "ProjectDatabase.h"

int CComponentsContainer::GetComAttribute(
    int comId, CComParmsSet_ParmName::ParmType_T parmType, const CString& key, CString& text)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    if (!db) {
        text.Empty();
        return 0;
    }
    return db->GetTranslatedAttribute(comId, parmType, key, text);
}

int CComponentsContainer::GetComAttribute(int comId, const CString& key, CString& text)
{
    return GetComAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, key, text);
}

int CComponentsContainer::GetComAttribute_NotTrans(
    int comId, CComParmsSet_ParmName::ParmType_T parmType, const CString& key, CString& text)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    if (!db) {
        text.Empty();
        return 0;
    }
    return db->GetAttribute(comId, parmType, key, text);
}

int CComponentsContainer::GetComAttribute_NotTrans(int comId, const CString& key, CString& text)
{
    return GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType, key, text);
}

int CComponentsContainer::GetComParms_VectorID(int comId)
{
    CString text;
    if (!GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::Vector_ParmType, L"VectorID", text))
        return 0;
    text.Trim();
    wchar_t* end = nullptr;
    errno = 0;
    const long id = std::wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || *end != L'\0' || errno != 0 || id <= 0 || id > 2147483647L)
        return 0;
    return static_cast<int>(id);
}
