// Attribute reads of the suite's project database, on the current project.
//
// GetComAttribute translates: an attribute whose text is a project token
// ("$" and a name, e.g. "$sjswdp", the design exterior ground level) gives
// the project's value of that token. GetComAttribute_NotTrans gives the text
// as it is stored. The forms without a parameter set read
// CComParmsSet_ParmName::ZQ_ParmType.
//
// Results: 1 when the attribute was read (and, translated, resolved). 0 with
// text empty when there is no current project or the component has no such
// attribute; 0 with the token itself in text when a translated read meets a
// token that the project does not define.
#pragma once

#include "ComParmsSet_ParmName.h"

#include "mfc/CString.h"

class CComponentsContainer {
public:
    static int GetComAttribute(int comId, CComParmsSet_ParmName::ParmType_T parmType, const CString& key, CString& text);
    static int GetComAttribute(int comId, const CString& key, CString& text);
    static int GetComAttribute_NotTrans(
        int comId, CComParmsSet_ParmName::ParmType_T parmType, const CString& key, CString& text);
    static int GetComAttribute_NotTrans(int comId, const CString& key, CString& text);

    // The id of the component's section drawing: its attribute "VectorID"
    // of the section set (CComParmsSet_ParmName::Vector_ParmType) when that
    // is a positive whole number, else 0 (no section drawing).
    static int GetComParms_VectorID(int comId);
};
