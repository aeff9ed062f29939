#include "ComponentsContainer.h"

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
