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
    bool hasObject(std::uint64_t handleValue) const { return m_objects.contains(handleValue); }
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

    // The objects by handle, found in one step: handles are handed out in
    // increasing order, so they are dense, and a vector indexed by handle
    // holds them. A handle read from a file far beyond the others (more
    // than about twice the number of objects) waits in an ordered overflow
    // until the vector reaches it, so a drawing of sparse handles costs no
    // more than its objects. Objects are never taken out. Iteration runs in
    // handle order.
    class ObjectTable {
    public:
        Slot* find(std::uint64_t h)
        {
            if (h < m_dense.size())
                return m_dense[h].object ? &m_dense[h] : nullptr;
            return m_sparse.empty() ? nullptr : findSparse(h);
        }
        const Slot* find(std::uint64_t h) const { return const_cast<ObjectTable*>(this)->find(h); }
        bool contains(std::uint64_t h) const { return find(h) != nullptr; }
        // The slot of a new handle (not in the table yet); the caller sets
        // its object.
        Slot& insert(std::uint64_t h);
        size_t size() const { return m_count; }
        // f(handle, slot) for every object in handle order.
        template <class F>
        void forEach(F&& f) const
        {
            for (size_t h = 0; h < m_dense.size(); ++h)
                if (m_dense[h].object)
                    f(static_cast<std::uint64_t>(h), m_dense[h]);
            for (const auto& [h, slot] : m_sparse)
                f(h, slot);
        }

    private:
        Slot* findSparse(std::uint64_t h);

        std::vector<Slot> m_dense;               // index = handle; no object = no slot
        std::map<std::uint64_t, Slot> m_sparse;  // every handle here is >= m_dense.size()
        size_t m_count = 0;
    };

    // Places a loaded object under a given handle (drawing reader only).
    Acad::ErrorStatus insertLoaded(std::uint64_t handle, std::unique_ptr<AcDbObject> obj, bool inModelSpace);
    void setHandseed(std::uint64_t next) { m_nextHandle = next; }
    // The object of an existing handle; std::out_of_range when there is none.
    AcDbObject* objectAt(std::uint64_t h) const;
    bool consumeUpgradeRefusal(const AcDbObject* obj);
    void noteOpened() { ++m_openCount; }
    void noteClosed() { --m_openCount; }

    ObjectTable m_objects;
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
