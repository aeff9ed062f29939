// MFC's CObject with run-time class information.
//
// The suite keeps its elevation records as MFC run-time classes and asks
// IsKindOf(X::GetThisClass()). CRuntimeClass here is a name and a base link;
// DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC build one per class.
#pragma once

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;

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
