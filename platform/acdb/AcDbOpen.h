// Open functions of the host database and the working database.
#pragma once

#include "AcDbDatabase.h"

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                 bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased = false);
// Opens and checks that the object is an entity (eNotThatKindOfClass is
// reported as eWrongObjectType, and the object is closed again).
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, const AcDbObjectId& id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Class-checked open: T or a class derived from it, else eWrongObjectType
// with nothing left open and obj unchanged.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false)
{
    AcDbObject* raw = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(raw, id, mode, openErased);
    if (es != Acad::eOk)
        return es;
    T* typed = T::cast(raw);
    if (!typed) {
        raw->close();
        return Acad::eWrongObjectType;
    }
    obj = typed;
    return Acad::eOk;
}

// Objects open in all live databases; tests use it to prove that every open
// is closed again.
int acdbOpenObjectCount();

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return m_working; }
    void setWorkingDatabase(AcDbDatabase* db) { m_working = db; }

private:
    AcDbDatabase* m_working = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();

// Makes a database the working one for a scope and restores the previous one
// on every way out. Owns neither.
class AcDbWorkingDatabaseScope {
public:
    explicit AcDbWorkingDatabaseScope(AcDbDatabase* db)
        : m_previous(acdbHostApplicationServices()->workingDatabase())
    {
        acdbHostApplicationServices()->setWorkingDatabase(db);
    }
    ~AcDbWorkingDatabaseScope() { acdbHostApplicationServices()->setWorkingDatabase(m_previous); }
    AcDbWorkingDatabaseScope(const AcDbWorkingDatabaseScope&) = delete;
    AcDbWorkingDatabaseScope& operator=(const AcDbWorkingDatabaseScope&) = delete;

private:
    AcDbDatabase* m_previous; // not owned
};
