// Run-time class descriptors of the host's object model.
//
// Every database class has one AcRxClass: its C++ name, its DXF name, its
// parent and, for concrete classes, a constructor used by the drawing reader
// and by clone(). Classes register when their desc() is first called; a
// library of custom classes calls each desc() from its init function so that
// the reader can find them by name.
#pragma once

#include <string>
#include <vector>

class AcRxObject;

class AcRxClass {
public:
    using Constructor = AcRxObject* (*)();

    AcRxClass(const char* name, const char* dxfName, AcRxClass* parent, Constructor ctor);

    const std::string& name() const { return m_name; }
    const std::string& dxfName() const { return m_dxfName; }
    AcRxClass* myParent() const { return m_parent; }
    // Inline: every checked cast asks it.
    bool isDerivedFrom(const AcRxClass* other) const
    {
        for (const AcRxClass* c = this; c; c = c->m_parent)
            if (c == other)
                return true;
        return false;
    }
    // A new object of this class, or null for an abstract class.
    AcRxObject* create() const { return m_ctor ? m_ctor() : nullptr; }

    // Registered class by C++ name or by DXF name (case-insensitive), or null.
    static AcRxClass* find(const std::string& name);
    static AcRxClass* findByDxfName(const std::string& dxfName);
    static std::vector<AcRxClass*> all();

    // Protocol extensions: an object of protocol class attached to this
    // class (not owned; the attacher keeps it alive until it detaches it).
    // addX replaces and returns the previous one; delX detaches and returns
    // it; getX is this class's own; queryX also looks in the parents.
    AcRxObject* addX(const AcRxClass* protocol, AcRxObject* ext);
    AcRxObject* delX(const AcRxClass* protocol);
    AcRxObject* getX(const AcRxClass* protocol) const;
    AcRxObject* queryX(const AcRxClass* protocol) const;

private:
    std::string m_name;
    std::string m_dxfName;
    AcRxClass* m_parent;
    Constructor m_ctor;
    std::vector<std::pair<const AcRxClass*, AcRxObject*>> m_x;
};

// Registers the host's own concrete classes (line, arc, polyline); the
// lookups above call it, so those classes are always found.
void acdbRegisterHostClasses();

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const { return desc(); }
    bool isKindOf(const AcRxClass* cls) const { return cls && isA()->isDerivedFrom(cls); }
    static AcRxObject* cast(const AcRxObject* o) { return const_cast<AcRxObject*>(o); }
};

// In a class body: desc(), isA() and a checked cast().
#define ACRX_DECLARE_MEMBERS(CLS)                                                                     \
public:                                                                                               \
    static AcRxClass* desc();                                                                         \
    AcRxClass* isA() const override { return CLS::desc(); }                                           \
    static CLS* cast(const AcRxObject* o)                                                             \
    {                                                                                                 \
        return (o && o->isKindOf(CLS::desc())) ? static_cast<CLS*>(const_cast<AcRxObject*>(o)) : nullptr; \
    }

// In a source file: the descriptor of a concrete class.
#define ACRX_DXF_DEFINE_MEMBERS(CLS, PARENT, DXFNAME)                                                 \
    AcRxClass* CLS::desc()                                                                            \
    {                                                                                                 \
        static AcRxClass cls(#CLS, DXFNAME, PARENT::desc(), []() -> AcRxObject* { return new CLS(); }); \
        return &cls;                                                                                  \
    }

// In a source file: the descriptor of an abstract class.
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLS, PARENT)                                                      \
    AcRxClass* CLS::desc()                                                                            \
    {                                                                                                 \
        static AcRxClass cls(#CLS, #CLS, PARENT::desc(), nullptr);                                    \
        return &cls;                                                                                  \
    }
