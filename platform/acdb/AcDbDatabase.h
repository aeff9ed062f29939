// In-memory drawing database.
//
// Owns its objects (see AcDbObject for the ownership and open rules), keeps
// model space in insertion order, the layer table, the registered
// application names and the drawing's storeys. Handles are handed out in
// increasing order; an object's id within the database is its handle, so ids
// order by creation and are kept by save and load.
#pragma once

#include "AcArray.h"
#include "AcDbEntity.h"
#include "AcDbLayerTableRecord.h"
#include "AcDbObject.h"
#include "AcDbObjectId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

// One storey of the drawing: the project database's storey id and name.
struct AcDbStorey {
    int id = 0;
    CString name;
};

class AcDbDatabase {
public:
    AcDbDatabase();
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // ---- objects ----

    // Takes ownership of obj and gives it the next handle. The object is left
    // open for write; the caller closes it. On failure ownership stays with
    // the caller: eKeyNotFound for an entity whose layer the database lacks,
    // eRegappIdNotFound for extended data of an unregistered application.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
    // addAcDbObject, and the entity joins the end of model space.
    Acad::ErrorStatus appendToModelSpace(AcDbEntity* entity, AcDbObjectId& id);
    // Model-space entities in insertion order, erased ones only when asked.
    AcDbObjectIdArray modelSpace(bool includeErased = false) const;
    // Every object of the database in handle order.
    AcDbObjectIdArray allObjects(bool includeErased = false) const;
    bool isInModelSpace(const AcDbObjectId& id) const;

    // The id of the object with a handle; eUnknownHandle when there is none.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle) const;
    bool hasObject(std::uint64_t handleValue) const { return m_objects.count(handleValue) != 0; }
    bool isErased(std::uint64_t handleValue) const;

    // Opens by id under the open rules. eNullObjectId for a null id,
    // eWrongDatabase for an id of another database, eUnknownHandle when the
    // object does not exist, eWasErased for an erased object unless
    // openErased, eWasOpenedForWrite / eWasOpenedForRead when the open rules
    // refuse.
    Acad::ErrorStatus openObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                 bool openErased = false);

    // Number of objects currently open (each reader and the writer counted).
    int numOpenObjects() const { return m_openCount; }
    AcDbObjectIdArray openObjectIds() const;

    // Test hooks: make the next n upgradeOpen calls fail, or every upgrade
    // of one object.
    void refuseNextUpgradeOpens(int n) { m_refuseUpgrades = n; }
    void setUpgradeOpenRefused(const AcDbObjectId& id, bool refused);

    // ---- symbol tables ----

    bool hasLayer(const CString& name) const;
    Acad::ErrorStatus getLayer(const CString& name, AcDbLayerTableRecord& rec) const;
    // eDuplicateKey when the layer exists; eInvalidInput for an empty name.
    Acad::ErrorStatus addLayer(const AcDbLayerTableRecord& rec);
    // Replaces an existing layer's colour, linetype and states.
    Acad::ErrorStatus setLayer(const AcDbLayerTableRecord& rec);
    std::vector<AcDbLayerTableRecord> layers() const;

    Acad::ErrorStatus registerApp(const CString& appName);
    bool isAppRegistered(const CString& appName) const { return m_regApps.count(appName) != 0; }
    std::vector<CString> registeredApps() const { return {m_regApps.begin(), m_regApps.end()}; }

    const std::vector<AcDbStorey>& storeys() const { return m_storeys; }
    void setStoreys(std::vector<AcDbStorey> storeys) { m_storeys = std::move(storeys); }

    // ---- file ----

    // The path the drawing was read from or last saved to.
    const CString& fileName() const { return m_fileName; }
    void setFileName(const CString& path) { m_fileName = path; }
    // The next handle value to be given out.
    std::uint64_t handseed() const { return m_nextHandle; }

    // True while the database exists; ids of a destroyed database are invalid.
    static bool isLive(const AcDbDatabase* db);

private:
    friend class AcDbObject;
    friend class AcDbDrawingFile;

    struct Slot {
        std::unique_ptr<AcDbObject> object;
        bool refuseUpgrade = false;
    };

    // Places a loaded object under a given handle (drawing reader only).
    Acad::ErrorStatus insertLoaded(std::uint64_t handle, std::unique_ptr<AcDbObject> obj, bool inModelSpace);
    void setHandseed(std::uint64_t next) { m_nextHandle = next; }
    bool consumeUpgradeRefusal(const AcDbObject* obj);
    void noteOpened() { ++m_openCount; }
    void noteClosed() { --m_openCount; }

    std::map<std::uint64_t, Slot> m_objects;
    std::vector<std::uint64_t> m_modelSpace;
    std::set<std::uint64_t> m_modelSpaceSet;
    std::map<CString, AcDbLayerTableRecord> m_layers;
    std::vector<CString> m_layerOrder;
    std::set<CString> m_regApps;
    std::vector<AcDbStorey> m_storeys;
    CString m_fileName;
    std::uint64_t m_nextHandle = 1;
    int m_openCount = 0;
    int m_refuseUpgrades = 0;
};
