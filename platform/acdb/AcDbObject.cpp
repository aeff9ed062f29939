#include "AcDbObject.h"

#include "AcDbDatabase.h"
#include "AcDbJsonFiler.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)

void AcDbObject::throwOpenStateError(bool write) const
{
    if (write)
        throw AcDbOpenStateError(std::string("object ") + isA()->name() + " changed while not open for write");
    throw AcDbOpenStateError(std::string("object ") + isA()->name() + " read while not open");
}

Acad::ErrorStatus AcDbObject::close()
{
    if (isNewObject())
        return Acad::eOk;
    if (m_writer) {
        m_writer = false;
    } else if (m_readers > 0) {
        --m_readers;
    } else {
        return Acad::eInvalidOpenState;
    }
    m_db->noteClosed();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (isNewObject() || m_writer)
        return Acad::eOk;
    if (m_readers == 0)
        return Acad::eInvalidOpenState;
    if (m_readers > 1)
        return Acad::eWasOpenedForRead;
    if (m_db->consumeUpgradeRefusal(this))
        return Acad::eUpgradeRefused;
    m_readers = 0;
    m_writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (isNewObject() || !m_writer)
        return isNewObject() ? Acad::eOk : Acad::eWasNotOpenedForWrite;
    m_writer = false;
    m_readers = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (isNewObject())
        return Acad::eNotInDatabase;
    if (!m_writer)
        return Acad::eNotOpenForWrite;
    m_erased = erasing;
    return Acad::eOk;
}

AcDbTypedValueList AcDbObject::xData(const CString& appName) const
{
    assertReadEnabled();
    auto it = m_xdata.find(appName);
    return it == m_xdata.end() ? AcDbTypedValueList() : it->second;
}

Acad::ErrorStatus AcDbObject::setXData(const CString& appName, const AcDbTypedValueList& data)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (m_db && !m_db->isAppRegistered(appName))
        return Acad::eRegappIdNotFound;
    if (data.empty())
        m_xdata.erase(appName);
    else
        m_xdata[appName] = data;
    return Acad::eOk;
}

std::vector<CString> AcDbObject::xDataApps() const
{
    std::vector<CString> v;
    for (const auto& [k, d] : m_xdata)
        v.push_back(k);
    return v;
}

bool AcDbObject::hasNamedRecord(const CString& name) const
{
    assertReadEnabled();
    return m_records.count(name) != 0;
}

Acad::ErrorStatus AcDbObject::getNamedRecord(const CString& name, AcDbTypedValueList& data) const
{
    assertReadEnabled();
    auto it = m_records.find(name);
    if (it == m_records.end())
        return Acad::eKeyNotFound;
    data = it->second;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::setNamedRecord(const CString& name, const AcDbTypedValueList& data)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (name.IsEmpty())
        return Acad::eInvalidInput;
    m_records[name] = data;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::removeNamedRecord(const CString& name)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    return m_records.erase(name) ? Acad::eOk : Acad::eKeyNotFound;
}

std::vector<CString> AcDbObject::namedRecordNames() const
{
    std::vector<CString> v;
    for (const auto& [k, d] : m_records)
        v.push_back(k);
    return v;
}

namespace {
nlohmann::json typedListToJson(const AcDbTypedValueList& list)
{
    nlohmann::json arr = nlohmann::json::array();
    for (const AcDbTypedValue& v : list) {
        nlohmann::json item = nlohmann::json::array();
        item.push_back(v.code());
        switch (v.code()) {
        case AcDbTypedValue::kText:
            item.push_back(v.asText().ToUtf8());
            break;
        case AcDbTypedValue::kHandle:
            item.push_back(v.asHandle().value());
            break;
        case AcDbTypedValue::kPoint: {
            const AcGePoint3d p = v.asPoint();
            item.push_back(nlohmann::json::array({p.x, p.y, p.z}));
            break;
        }
        case AcDbTypedValue::kReal:
            item.push_back(v.asReal());
            break;
        default:
            item.push_back(v.asInt());
        }
        arr.push_back(item);
    }
    return arr;
}

AcDbTypedValueList typedListFromJson(const nlohmann::json& arr, const std::string& place)
{
    if (!arr.is_array())
        throw AcDbFileError(place, "expected a list of [code, value] items");
    AcDbTypedValueList list;
    for (size_t i = 0; i < arr.size(); ++i) {
        const std::string at = place + "/" + std::to_string(i);
        const auto& item = arr[i];
        if (!item.is_array() || item.size() != 2 || !item[0].is_number_integer())
            throw AcDbFileError(at, "expected [code, value]");
        // A code beyond 32 bits would be cut to another, known code.
        const std::int64_t code = item[0].is_number_unsigned() && item[0].get<std::uint64_t>() > INT64_MAX
                                      ? INT64_MAX
                                      : item[0].get<std::int64_t>();
        const auto& v = item[1];
        switch (code) {
        case AcDbTypedValue::kText:
            list.push_back(AcDbTypedValue::text(AcDbJsonInFiler::toString(v, at + "/1")));
            break;
        case AcDbTypedValue::kHandle:
            if (!v.is_number_unsigned())
                throw AcDbFileError(at + "/1", "expected a handle (non-negative integer)");
            list.push_back(AcDbTypedValue::handle(AcDbHandle(v.get<std::uint64_t>())));
            break;
        case AcDbTypedValue::kPoint:
            list.push_back(AcDbTypedValue::point(AcDbJsonInFiler::toPoint3d(v, at + "/1")));
            break;
        case AcDbTypedValue::kReal:
            if (!v.is_number())
                throw AcDbFileError(at + "/1", "expected a number");
            list.push_back(AcDbTypedValue::real(v.get<double>()));
            break;
        case AcDbTypedValue::kInt16:
        case AcDbTypedValue::kInt32: {
            // Out of range would be cut to 16 or 32 bits: another value.
            const bool is16 = code == AcDbTypedValue::kInt16;
            const std::int64_t lo = is16 ? INT16_MIN : INT32_MIN, hi = is16 ? INT16_MAX : INT32_MAX;
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(hi)) ||
                v.get<std::int64_t>() < lo || v.get<std::int64_t>() > hi)
                throw AcDbFileError(at + "/1", std::string("expected an integer of ") + (is16 ? "16" : "32") +
                                                   " bits for item code " + std::to_string(code));
            list.push_back(is16 ? AcDbTypedValue::int16(static_cast<int>(v.get<std::int64_t>()))
                                : AcDbTypedValue::int32(v.get<std::int64_t>()));
            break;
        }
        default:
            throw AcDbFileError(at + "/0", "unknown item code " + std::to_string(code));
        }
    }
    return list;
}

nlohmann::json namedListsToJson(const std::map<CString, AcDbTypedValueList>& m)
{
    nlohmann::json o = nlohmann::json::object();
    for (const auto& [k, v] : m)
        o[k.ToUtf8()] = typedListToJson(v);
    return o;
}

std::map<CString, AcDbTypedValueList> namedListsFromJson(const nlohmann::json& o, const std::string& place)
{
    if (!o.is_object())
        throw AcDbFileError(place, "expected an object of named lists");
    std::map<CString, AcDbTypedValueList> m;
    for (auto it = o.begin(); it != o.end(); ++it)
        m[CString(it.key())] = typedListFromJson(it.value(), place + "/" + it.key());
    return m;
}
} // namespace

void AcDbObject::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbJsonOutFiler f = filer.section("AcDbObject");
    if (m_erased)
        f.writeBool("erased", true);
    if (!m_xdata.empty())
        f.writeJson("xdata", namedListsToJson(m_xdata));
    if (!m_records.empty())
        f.writeJson("records", namedListsToJson(m_records));
}

void AcDbObject::dwgInFields(const AcDbJsonInFiler& filer)
{
    if (!filer.hasSection("AcDbObject"))
        return;
    const AcDbJsonInFiler f = filer.section("AcDbObject");
    m_erased = f.readBool("erased", false);
    m_xdata = f.has("xdata") ? namedListsFromJson(f.readJson("xdata"), f.placeOf("xdata"))
                             : std::map<CString, AcDbTypedValueList>();
    m_records = f.has("records") ? namedListsFromJson(f.readJson("records"), f.placeOf("records"))
                                 : std::map<CString, AcDbTypedValueList>();
    // Handles inside the lists are references to other objects of the file.
    auto noteHandles = [&f](const std::map<CString, AcDbTypedValueList>& lists, const char* key) {
        for (const auto& [name, list] : lists)
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].isHandle())
                    f.noteReference(list[i].asHandle().value(),
                                    f.placeOf(key) + "/" + name.ToUtf8() + "/" + std::to_string(i) + "/1");
    };
    noteHandles(m_xdata, "xdata");
    noteHandles(m_records, "records");
}

AcDbObject* AcDbObject::clone() const
{
    std::unique_ptr<AcRxObject> made(isA()->create());
    auto* copy = AcDbObject::cast(made.get());
    if (!copy)
        return nullptr;
    nlohmann::json data = nlohmann::json::object();
    AcDbJsonOutFiler out(data);
    dwgOutFields(out);
    AcDbJsonInFiler in(data, m_db, "clone");
    copy->dwgInFields(in);
    copy->m_erased = false;
    made.release();
    return copy;
}
