#include "CTransportProp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTransportProp, CObject)

CVxEntParm* CTransportProp::CreateCalParm(int, const AcDbObjectId&) { return nullptr; }

int CTransportProp::UpgradeByWall(AcDbDatabase*, const CMapA2BArray<AcDbHandle, AcDbHandle>&) { return 1; }

void CTransportProp::RegistComtype(int comType)
{
    if (!IsComtypeRegisted(comType))
        m_comTypes.push_back(comType);
}

bool CTransportProp::IsComtypeRegisted(int comType) const
{
    return std::find(m_comTypes.begin(), m_comTypes.end(), comType) != m_comTypes.end();
}
