#include "AcDbDrawingFile.h"

#include "AcDbJsonFiler.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

using nlohmann::json;

namespace {
json layersToJson(const AcDbDatabase& db)
{
    json a = json::array();
    for (const auto& l : db.layers()) {
        json o = {{"name", l.name.ToUtf8()}, {"color", l.colorIndex}, {"linetype", l.linetype.ToUtf8()}};
        if (l.isOff)
            o["off"] = true;
        if (l.isFrozen)
            o["frozen"] = true;
        a.push_back(o);
    }
    return a;
}

// A loaded object must fit the drawing's tables as the database demands of
// every object it takes: its layer exists and its extended data belongs to
// registered applications.
void checkAgainstTables(const AcDbDatabase& db, const AcDbObject& obj, const std::string& place)
{
    if (const AcDbEntity* ent = AcDbEntity::cast(&obj); ent && !db.hasLayer(ent->layer()))
        throw AcDbFileError(place + "/AcDbEntity/layer",
                            "layer \"" + ent->layer().ToUtf8() + "\" is not in the layer table");
    for (const CString& app : obj.xDataApps())
        if (!db.isAppRegistered(app))
            throw AcDbFileError(place + "/AcDbObject/xdata/" + app.ToUtf8(), "application not registered");
}

// The first number JSON cannot hold (NaN, infinity), by its place; "" when
// there is none.
std::string findNonFinite(const json& v, const std::string& place)
{
    if (v.is_number_float())
        return std::isfinite(v.get<double>()) ? std::string() : (place.empty() ? "/" : place);
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            if (auto at = findNonFinite(v[i], place + "/" + std::to_string(i)); !at.empty())
                return at;
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (auto at = findNonFinite(it.value(), place + "/" + it.key()); !at.empty())
                return at;
    }
    return std::string();
}

// Byte offset at which the parser gives up on text (0 when it does not):
// a SAX pass that builds nothing and keeps the position of the error.
std::size_t parseErrorByte(const std::string& text)
{
    struct Locator : json::json_sax_t {
        std::size_t byte = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t position, const std::string&, const json::exception&) override
        {
            byte = position;
            return false;
        }
    } locator;
    json::sax_parse(text, &locator);
    return locator.byte;
}

const json& member(const json& o, const char* key, const std::string& place)
{
    auto it = o.find(key);
    if (it == o.end())
        throw AcDbFileError(place + "/" + key, "missing value");
    return *it;
}
} // namespace

std::string AcDbDrawingFile::writeToText(const AcDbDatabase& db)
{
    json doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["handseed"] = db.handseed();
    doc["layers"] = layersToJson(db);
    json apps = json::array();
    for (const auto& a : db.registeredApps())
        apps.push_back(a.ToUtf8());
    doc["regapps"] = apps;
    json storeys = json::array();
    for (const auto& s : db.storeys())
        storeys.push_back({{"id", s.id}, {"name", s.name.ToUtf8()}});
    doc["storeys"] = storeys;

    json objects = json::array();
    auto writeObject = [&](std::uint64_t h, const AcDbObject* obj, bool inModelSpace) {
        json o;
        o["handle"] = h;
        o["class"] = obj->isA()->name();
        o["modelSpace"] = inModelSpace;
        AcDbJsonOutFiler f(o);
        obj->dwgOutFields(f);
        objects.push_back(std::move(o));
    };
    for (std::uint64_t h : db.m_modelSpace)
        writeObject(h, db.m_objects.at(h).object.get(), true);
    for (const auto& [h, slot] : db.m_objects)
        if (!db.m_modelSpaceSet.count(h))
            writeObject(h, slot.object.get(), false);
    doc["objects"] = objects;
    // JSON has no NaN or infinity; written as null they would make the
    // whole drawing unreadable, so such a drawing is not written at all.
    if (const std::string at = findNonFinite(doc, ""); !at.empty())
        throw AcDbFileError(at, "number is not finite");
    return doc.dump(1);
}

std::unique_ptr<AcDbDatabase> AcDbDrawingFile::readFromText(const std::string& text, const CString& sourceName,
                                                            CString& error)
{
    const std::string src = sourceName.ToUtf8();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        error = CString(src + ": not a readable drawing (JSON error at byte " + std::to_string(e.byte) + ")");
        return nullptr;
    } catch (const json::exception& e) {
        // A number too large for a double ("1e999") is valid JSON syntax
        // that the parser refuses without a position; find the place again.
        error = CString(src + ": not a readable drawing (number out of range at byte " +
                        std::to_string(parseErrorByte(text)) + ")");
        return nullptr;
    }
    auto db = std::make_unique<AcDbDatabase>();
    try {
        if (!doc.is_object())
            throw AcDbFileError("", "expected a drawing object");
        const json& fmt = member(doc, "format", "");
        if (!fmt.is_string() || fmt.get<std::string>() != kFormat)
            throw AcDbFileError("/format", std::string("not a drawing file (format must be \"") + kFormat + "\")");
        const json& ver = member(doc, "version", "");
        if (!ver.is_number_integer())
            throw AcDbFileError("/version", "expected an integer");
        // Compared whole: cut to an int, 4294967297 would read as version 1.
        const bool tooLarge = ver.is_number_unsigned() && ver.get<std::uint64_t>() > std::uint64_t(kVersion);
        if (tooLarge || ver.get<std::int64_t>() > kVersion || ver.get<std::int64_t>() < 1)
            throw AcDbFileError("/version", "version " + ver.dump() +
                                                " is not supported (this host reads up to " +
                                                std::to_string(kVersion) + ")");

        const json& layers = member(doc, "layers", "");
        if (!layers.is_array())
            throw AcDbFileError("/layers", "expected a list");
        for (size_t i = 0; i < layers.size(); ++i) {
            const AcDbJsonInFiler f(layers[i], db.get(), "/layers/" + std::to_string(i));
            AcDbLayerTableRecord rec;
            rec.name = f.readString("name");
            rec.colorIndex = f.readInt32("color", 7);
            if (rec.colorIndex < 0 || rec.colorIndex > 257)
                f.fail("color", "colour index out of range 0..257");
            rec.linetype = f.readString("linetype", L"CONTINUOUS");
            rec.isOff = f.readBool("off", false);
            rec.isFrozen = f.readBool("frozen", false);
            if (rec.name.IsEmpty())
                f.fail("name", "empty layer name");
            if (db->hasLayer(rec.name)) {
                if (rec.name != L"0")
                    f.fail("name", "layer \"" + rec.name.ToUtf8() + "\" listed twice");
                db->setLayer(rec);
            } else {
                db->addLayer(rec);
            }
        }

        if (doc.contains("regapps")) {
            const json& apps = doc["regapps"];
            if (!apps.is_array())
                throw AcDbFileError("/regapps", "expected a list");
            for (size_t i = 0; i < apps.size(); ++i)
                db->registerApp(AcDbJsonInFiler::toString(apps[i], "/regapps/" + std::to_string(i)));
        }

        if (doc.contains("storeys")) {
            const json& st = doc["storeys"];
            if (!st.is_array())
                throw AcDbFileError("/storeys", "expected a list");
            std::vector<AcDbStorey> storeys;
            for (size_t i = 0; i < st.size(); ++i) {
                const AcDbJsonInFiler f(st[i], db.get(), "/storeys/" + std::to_string(i));
                storeys.push_back({f.readInt32("id"), f.readString("name", L"")});
            }
            db->setStoreys(std::move(storeys));
        }

        const json& objects = member(doc, "objects", "");
        if (!objects.is_array())
            throw AcDbFileError("/objects", "expected a list");
        std::vector<AcDbJsonInFiler::Reference> references;
        for (size_t i = 0; i < objects.size(); ++i) {
            const std::string place = "/objects/" + std::to_string(i);
            AcDbJsonInFiler f(objects[i], db.get(), place);
            f.collectReferences(&references);
            const AcDbHandle h = f.readHandle("handle");
            if (h.isNull())
                f.fail("handle", "handle 0 is not allowed");
            const std::string cls = f.readString("class").ToUtf8();
            AcRxClass* rx = AcRxClass::find(cls);
            if (!rx || !rx->isDerivedFrom(AcDbObject::desc()))
                f.fail("class", "unknown object class \"" + cls + "\"");
            std::unique_ptr<AcRxObject> made(rx->create());
            if (!made)
                f.fail("class", "class \"" + cls + "\" cannot be created (abstract)");
            std::unique_ptr<AcDbObject> obj(static_cast<AcDbObject*>(made.release()));
            const bool inModelSpace = f.readBool("modelSpace", true);
            if (inModelSpace && !AcDbEntity::cast(obj.get()))
                f.fail("modelSpace", "only entities can be in model space");
            obj->dwgInFields(f);
            checkAgainstTables(*db, *obj, place);
            if (db->insertLoaded(h.value(), std::move(obj), inModelSpace) != Acad::eOk)
                f.fail("handle", "handle " + std::to_string(h.value()) + " is used twice");
        }
        // Every reference must name an object of the file (erased ones
        // included: they are kept).
        for (const auto& ref : references)
            if (!db->hasObject(ref.handle))
                throw AcDbFileError(ref.place, "no object has handle " + std::to_string(ref.handle));
        if (doc.contains("handseed")) {
            const json& hs = doc["handseed"];
            if (!hs.is_number_unsigned())
                throw AcDbFileError("/handseed", "expected a non-negative integer");
            if (hs.get<std::uint64_t>() > db->handseed())
                db->setHandseed(hs.get<std::uint64_t>());
        }
    } catch (const AcDbFileError& e) {
        error = CString(src + ": " + e.what());
        return nullptr;
    } catch (const json::exception& e) {
        error = CString(src + ": " + e.what());
        return nullptr;
    }
    db->setFileName(sourceName);
    return db;
}

std::unique_ptr<AcDbDatabase> AcDbDrawingFile::read(const CString& path, CString& error)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in) {
        error = CString(path.ToUtf8() + ": cannot open the drawing (" + std::strerror(errno) + ")");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return readFromText(ss.str(), path, error);
}

Acad::ErrorStatus AcDbDrawingFile::write(const AcDbDatabase& db, const CString& path, CString& error)
{
    const std::string target = path.ToUtf8();
    std::string text;
    try {
        text = writeToText(db) + "\n";
    } catch (const AcDbFileError& e) {
        error = CString(target + ": the drawing cannot be saved: " + e.what());
        return Acad::eInvalidInput;
    }
    const std::string tmp = target + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        error = CString(target + ": cannot write the drawing (" + std::strerror(errno) + ")");
        return Acad::eFileAccessErr;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                    ::fsync(fileno(f)) == 0;
    const int saved = errno;
    if (std::fclose(f) != 0 || !ok) {
        std::remove(tmp.c_str());
        error = CString(target + ": writing the drawing failed (" + std::strerror(ok ? errno : saved) + ")");
        return Acad::eFileAccessErr;
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        error = CString(target + ": cannot replace the drawing (" + std::strerror(errno) + ")");
        std::remove(tmp.c_str());
        return Acad::eFileAccessErr;
    }
    const_cast<AcDbDatabase&>(db).setFileName(path);
    return Acad::eOk;
}
