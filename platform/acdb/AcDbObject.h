// Base of every object kept in a drawing database.
//
// Ownership: an object made with new belongs to its creator until it is
// added to a database (AcDbDatabase::addAcDbObject or appendToModelSpace);
// from then on the database owns it and deletes it with itself. Callers reach
// a database-resident object only while they hold it open (see
// AcDbDatabase::openObject) and must close() it exactly once per open.
//
// Open rules: any number of readers, or one writer; an open for write fails
// while the object is open for read, and every open fails while it is open
// for write. upgradeOpen turns the single reader into the writer; it fails
// while other readers hold the object, and tests can make it fail on demand.
//
// Every object carries extended data (typed lists under registered
// application names) and named records (typed lists under a record name),
// both written into the drawing file with the object.
#pragma once

#include "AcDbObjectId.h"
#include "AcDbTypedValue.h"
#include "AcRxClass.h"
#include "AcadStatus.h"
#include "mfc/CString.h"

#include <map>
#include <stdexcept>
#include <vector>

class AcDbDatabase;
class AcDbJsonInFiler;
class AcDbJsonOutFiler;

// Thrown when a database-resident object is read or changed without being
// open for it: a programming error, never a user's.
class AcDbOpenStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AcDbObject : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbObject)
public:
    AcDbObject() = default;
    ~AcDbObject() override = default;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const { return m_id; }
    AcDbHandle getHandle() const { return m_id.handle(); }
    AcDbDatabase* database() const { return m_db; }
    bool isNewObject() const { return m_db == nullptr; }

    // Open state.
    bool isReadEnabled() const { return isNewObject() || m_readers > 0 || m_writer; }
    bool isWriteEnabled() const { return isNewObject() || m_writer; }
    // Inline: every read of an entity's data asks it; the throw is out of
    // line.
    void assertReadEnabled() const
    {
        if (!isReadEnabled())
            throwOpenStateError(false);
    }
    void assertWriteEnabled() const
    {
        if (!isWriteEnabled())
            throwOpenStateError(true);
    }
    Acad::ErrorStatus close();
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();

    // Erasing marks the object; it stays in the database until the database
    // goes and can be unerased (erase(false)) when opened with openErased.
    bool isErased() const { return m_erased; }
    Acad::ErrorStatus erase(bool erasing = true);

    // Extended data under a registered application name. An empty list
    // removes the application's data.
    AcDbTypedValueList xData(const CString& appName) const;
    Acad::ErrorStatus setXData(const CString& appName, const AcDbTypedValueList& data);
    std::vector<CString> xDataApps() const;

    // Named records on the object.
    bool hasNamedRecord(const CString& name) const;
    Acad::ErrorStatus getNamedRecord(const CString& name, AcDbTypedValueList& data) const;
    Acad::ErrorStatus setNamedRecord(const CString& name, const AcDbTypedValueList& data);
    Acad::ErrorStatus removeNamedRecord(const CString& name);
    std::vector<CString> namedRecordNames() const;

    // Filing. Each class writes its own section and calls its parent first.
    virtual void dwgOutFields(AcDbJsonOutFiler& filer) const;
    virtual void dwgInFields(const AcDbJsonInFiler& filer);

    // A new, non-resident copy of this object with all its data (xdata and
    // records included), made through the object's own filing. The caller
    // owns it.
    AcDbObject* clone() const;

private:
    friend class AcDbDatabase;

    // Throws AcDbOpenStateError for a read (write false) or a change while
    // not open for it.
    [[noreturn]] void throwOpenStateError(bool write) const;

    AcDbDatabase* m_db = nullptr;
    AcDbObjectId m_id;
    bool m_erased = false;
    int m_readers = 0;
    bool m_writer = false;
    std::map<CString, AcDbTypedValueList> m_xdata;
    std::map<CString, AcDbTypedValueList> m_records;
};
