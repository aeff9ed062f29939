// Message maps: which member handles a control's command or notification.
//
// As in MFC a class declares DECLARE_MESSAGE_MAP() and lists its handlers
// between BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP(). CWnd's
// OnCommand and OnNotify search the maps from the object's class up to CWnd
// and call the first handler that fits. Only command and notify entries
// exist; window messages (paint, mouse) do not happen here.
#pragma once

#include "WinDef.h"

class CWnd;

using AFX_PMSG = void (CWnd::*)();
using AFX_PMSG_NOTIFY = void (CWnd::*)(NMHDR*, LRESULT*);

struct AFX_MSGMAP_ENTRY {
    UINT message; // WM_COMMAND, WM_NOTIFY, or 0 at the end
    UINT code;    // notification code
    UINT idFirst;
    UINT idLast;
    AFX_PMSG pfn;
    AFX_PMSG_NOTIFY pfnNotify;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();          \
    const AFX_MSGMAP* GetMessageMap() const override;      \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                              \
    {                                                                            \
        using ThisClass = theClass;                                              \
        using TheBaseClass = baseClass;                                          \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                        \
        {0, 0, 0, 0, nullptr, nullptr}};                                         \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
        return &map;                                                             \
    }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(memberFxn)), nullptr},
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(memberFxn)), nullptr},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn)                                                         \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
     static_cast<AFX_PMSG_NOTIFY>(static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(memberFxn))},
