#include "AcDbDatabase.h"

#include "AcDbJsonFiler.h"
#include "AcDbOpen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>


namespace {
std::set<const AcDbDatabase*>& liveDatabases()
{
    static std::set<const AcDbDatabase*> s;
    return s;
}

// The database isLive last found: every open asks about its object's
// database, and a run of opens asks about the same one. Cleared when that
// database goes.
const AcDbDatabase* lastLive = nullptr;
} // namespace

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const
{
    return m_value != 0 && AcDbDatabase::isLive(m_db) && m_db->hasObject(m_value);
}

bool AcDbObjectId::isErased() const { return isValid() && m_db->isErased(m_value); }

const wchar_t* acadErrorStatusText(Acad::ErrorStatus es)
{
    switch (es) {
    case Acad::eOk: return L"eOk";
    case Acad::eNotImplementedYet: return L"eNotImplementedYet";
    case Acad::eNotApplicable: return L"eNotApplicable";
    case Acad::eInvalidInput: return L"eInvalidInput";
    case Acad::eOutOfRange: return L"eOutOfRange";
    case Acad::eInvalidOpenState: return L"eInvalidOpenState";
    case Acad::eKeyNotFound: return L"eKeyNotFound";
    case Acad::eDuplicateKey: return L"eDuplicateKey";
    case Acad::eNullObjectId: return L"eNullObjectId";
    case Acad::eNullObjectPointer: return L"eNullObjectPointer";
    case Acad::eFileAccessErr: return L"eFileAccessErr";
    case Acad::eFileNotFound: return L"eFileNotFound";
    case Acad::eBadDwgFile: return L"eBadDwgFile";
    case Acad::eWrongDatabase: return L"eWrongDatabase";
    case Acad::eNotInDatabase: return L"eNotInDatabase";
    case Acad::eAlreadyInDb: return L"eAlreadyInDb";
    case Acad::eWrongObjectType: return L"eWrongObjectType";
    case Acad::eUnknownHandle: return L"eUnknownHandle";
    case Acad::eRegappIdNotFound: return L"eRegappIdNotFound";
    case Acad::eWasErased: return L"eWasErased";
    case Acad::eWasOpenedForWrite: return L"eWasOpenedForWrite";
    case Acad::eWasOpenedForRead: return L"eWasOpenedForRead";
    case Acad::eWasNotOpenedForWrite: return L"eWasNotOpenedForWrite";
    case Acad::eNotOpenForWrite: return L"eNotOpenForWrite";
    case Acad::eWasOpenedForNotify: return L"eWasOpenedForNotify";
    case Acad::eUpgradeRefused: return L"eUpgradeRefused";
    }
    return L"unknown status";
}

// ---------------------------------------------------------------- database

AcDbDatabase::AcDbDatabase()
{
    liveDatabases().insert(this);
    AcDbLayerTableRecord zero;
    zero.name = L"0";
    addLayer(zero);
}

AcDbDatabase::~AcDbDatabase()
{
    liveDatabases().erase(this);
    if (lastLive == this)
        lastLive = nullptr;
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

AcDbDatabase::Slot& AcDbDatabase::ObjectTable::insert(std::uint64_t h)
{
    ++m_count;
    if (h < m_dense.size())
        return m_dense[h];
    // Dense enough to index: grow the vector (amortised doubling) and take
    // over the overflow handles it now reaches.
    const std::uint64_t reach = 2 * static_cast<std::uint64_t>(m_count) + 1024;
    if (h > reach)
        return m_sparse[h];
    const size_t size = static_cast<size_t>(h) + 1;
    if (size > m_dense.capacity())
        m_dense.reserve(std::max(size, 2 * m_dense.capacity()));
    m_dense.resize(size);
    while (!m_sparse.empty() && m_sparse.begin()->first < m_dense.size()) {
        auto node = m_sparse.extract(m_sparse.begin());
        m_dense[static_cast<size_t>(node.key())] = std::move(node.mapped());
    }
    return m_dense[h];
}

AcDbObject* AcDbDatabase::objectAt(std::uint64_t h) const
{
    const Slot* slot = m_objects.find(h);
    if (!slot)
        throw std::out_of_range("no object with handle " + std::to_string(h));
    return slot->object.get();
}

AcDbDatabase::Slot* AcDbDatabase::ObjectTable::findSparse(std::uint64_t h)
{
    const auto it = m_sparse.find(h);
    return it == m_sparse.end() ? nullptr : &it->second;
}

bool AcDbDatabase::isLive(const AcDbDatabase* db)
{
    if (db && db == lastLive)
        return true;
    if (!db || liveDatabases().count(db) == 0)
        return false;
    lastLive = db;
    return true;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj)
{
    if (!obj)
        return Acad::eNullObjectPointer;
    if (obj->m_db)
        return Acad::eAlreadyInDb;
    // A new object may have been given a layer or extended data before it
    // had a database; the database takes it only when they fit its tables,
    // so every drawing it saves can be read again.
    if (const AcDbEntity* ent = AcDbEntity::cast(obj); ent && !hasLayer(ent->layer()))
        return Acad::eKeyNotFound;
    for (const CString& app : obj->xDataApps())
        if (!isAppRegistered(app))
            return Acad::eRegappIdNotFound;
    const std::uint64_t h = m_nextHandle++;
    obj->m_db = this;
    obj->m_id = AcDbObjectId(this, h);
    obj->m_writer = true;
    noteOpened();
    m_objects.insert(h).object.reset(obj);
    id = obj->m_id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::appendToModelSpace(AcDbEntity* entity, AcDbObjectId& id)
{
    const Acad::ErrorStatus es = addAcDbObject(id, entity);
    if (es != Acad::eOk)
        return es;
    m_modelSpace.push_back(id.asOldId());
    m_modelSpaceSet.insert(id.asOldId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insertLoaded(std::uint64_t handle, std::unique_ptr<AcDbObject> obj,
                                             bool inModelSpace)
{
    if (handle == 0 || m_objects.contains(handle))
        return Acad::eDuplicateKey;
    obj->m_db = this;
    obj->m_id = AcDbObjectId(this, handle);
    m_objects.insert(handle).object = std::move(obj);
    if (inModelSpace) {
        m_modelSpace.push_back(handle);
        m_modelSpaceSet.insert(handle);
    }
    if (handle >= m_nextHandle)
        m_nextHandle = handle + 1;
    return Acad::eOk;
}

AcDbObjectIdArray AcDbDatabase::modelSpace(bool includeErased) const
{
    AcDbObjectIdArray ids;
    for (std::uint64_t h : m_modelSpace) {
        const Slot* slot = m_objects.find(h);
        if (!slot)
            continue;
        if (!includeErased && slot->object->m_erased)
            continue;
        ids.append(AcDbObjectId(const_cast<AcDbDatabase*>(this), h));
    }
    return ids;
}

AcDbObjectIdArray AcDbDatabase::allObjects(bool includeErased) const
{
    AcDbObjectIdArray ids;
    m_objects.forEach([&](std::uint64_t h, const Slot& slot) {
        if (includeErased || !slot.object->m_erased)
            ids.append(AcDbObjectId(const_cast<AcDbDatabase*>(this), h));
    });
    return ids;
}

bool AcDbDatabase::isInModelSpace(const AcDbObjectId& id) const
{
    return id.database() == this && m_modelSpaceSet.count(id.asOldId()) != 0;
}

bool AcDbDatabase::isErased(std::uint64_t h) const
{
    const Slot* slot = m_objects.find(h);
    return slot && slot->object->m_erased;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool /*createIfNotFound*/,
                                                const AcDbHandle& handle) const
{
    if (handle.isNull() || !m_objects.contains(handle.value()))
        return Acad::eUnknownHandle;
    id = AcDbObjectId(const_cast<AcDbDatabase*>(this), handle.value());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::openObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                           bool openErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (id.database() != this)
        return Acad::eWrongDatabase;
    Slot* slot = m_objects.find(id.asOldId());
    if (!slot)
        return Acad::eUnknownHandle;
    AcDbObject* o = slot->object.get();
    if (o->m_erased && !openErased)
        return Acad::eWasErased;
    if (o->m_writer)
        return Acad::eWasOpenedForWrite;
    if (mode == AcDb::kForWrite) {
        if (o->m_readers > 0)
            return Acad::eWasOpenedForRead;
        o->m_writer = true;
    } else {
        ++o->m_readers;
    }
    noteOpened();
    obj = o;
    return Acad::eOk;
}

AcDbObjectIdArray AcDbDatabase::openObjectIds() const
{
    AcDbObjectIdArray ids;
    m_objects.forEach([&](std::uint64_t h, const Slot& slot) {
        if (slot.object->m_writer || slot.object->m_readers > 0)
            ids.append(AcDbObjectId(const_cast<AcDbDatabase*>(this), h));
    });
    return ids;
}

void AcDbDatabase::setUpgradeOpenRefused(const AcDbObjectId& id, bool refused)
{
    Slot* slot = m_objects.find(id.asOldId());
    if (id.database() == this && slot)
        slot->refuseUpgrade = refused;
}

bool AcDbDatabase::consumeUpgradeRefusal(const AcDbObject* obj)
{
    const Slot* slot = m_objects.find(obj->m_id.asOldId());
    if (slot && slot->refuseUpgrade)
        return true;
    if (m_refuseUpgrades > 0) {
        --m_refuseUpgrades;
        return true;
    }
    return false;
}

bool AcDbDatabase::hasLayer(const CString& name) const { return m_layers.count(name) != 0; }

Acad::ErrorStatus AcDbDatabase::getLayer(const CString& name, AcDbLayerTableRecord& rec) const
{
    auto it = m_layers.find(name);
    if (it == m_layers.end())
        return Acad::eKeyNotFound;
    rec = it->second;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addLayer(const AcDbLayerTableRecord& rec)
{
    if (rec.name.IsEmpty())
        return Acad::eInvalidInput;
    if (m_layers.count(rec.name))
        return Acad::eDuplicateKey;
    m_layers[rec.name] = rec;
    m_layerOrder.push_back(rec.name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setLayer(const AcDbLayerTableRecord& rec)
{
    auto it = m_layers.find(rec.name);
    if (it == m_layers.end())
        return Acad::eKeyNotFound;
    it->second = rec;
    return Acad::eOk;
}

std::vector<AcDbLayerTableRecord> AcDbDatabase::layers() const
{
    std::vector<AcDbLayerTableRecord> v;
    for (const auto& n : m_layerOrder)
        v.push_back(m_layers.at(n));
    return v;
}

Acad::ErrorStatus AcDbDatabase::registerApp(const CString& appName)
{
    if (appName.IsEmpty())
        return Acad::eInvalidInput;
    m_regApps.insert(appName);
    return Acad::eOk;
}

// ---------------------------------------------------------------- open API

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!AcDbDatabase::isLive(id.database()))
        return Acad::eUnknownHandle;
    return id.database()->openObject(obj, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(obj, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject<AcDbEntity>(ent, id, mode, openErased);
}

int acdbOpenObjectCount()
{
    int n = 0;
    for (const AcDbDatabase* db : liveDatabases())
        n += db->numOpenObjects();
    return n;
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}
