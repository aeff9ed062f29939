// MFC's CObject with run-time class information.
//
// The suite keeps its elevation records as MFC run-time classes and asks
// IsKindOf(X::GetThisClass()). CRuntimeClass here is a name and a base link;
// DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC build one per class; DECLARE_DYNCREATE /
// IMPLEMENT_DYNCREATE also let the record make new objects.
#pragma once

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)() = nullptr; // set by IMPLEMENT_DYNCREATE

    // A new object of the class (the caller owns it), or null when the class
    // is not dynamically creatable.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

    bool IsDerivedFrom(const CRuntimeClass* base) const
    {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base)
                return true;
        return false;
    }
};

class CObject {
public:
    virtual ~CObject() = default;
    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    bool IsKindOf(const CRuntimeClass* cls) const { return cls && GetRuntimeClass()->IsDerivedFrom(cls); }
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

#define DECLARE_DYNAMIC(cls)                                                   \
public:                                                                        \
    static CRuntimeClass* GetThisClass();                                      \
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#define IMPLEMENT_DYNAMIC(cls, base)                                           \
    CRuntimeClass* cls::GetThisClass()                                         \
    {                                                                          \
        static CRuntimeClass rc{#cls, base::GetThisClass()};                   \
        return &rc;                                                            \
    }

#define DECLARE_DYNCREATE(cls)                                                 \
    DECLARE_DYNAMIC(cls)                                                       \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(cls, base)                                         \
    CObject* cls::CreateObject() { return new cls; }                           \
    CRuntimeClass* cls::GetThisClass()                                         \
    {                                                                          \
        static CRuntimeClass rc{#cls, base::GetThisClass(), &cls::CreateObject}; \
        return &rc;                                                            \
    }
