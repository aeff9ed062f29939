/*
 * Turns a whole database into JSON text and back. Saving lists the objects in file order and emits
 * the text in parts to a string or a file writer. Loading feeds a string or an open stream to a
 * parser that hands each element of "objects" to an ObjectLoader, which puts it straight into a
 * fresh database, while the other keys are examined once the parse is over. Objects can therefore
 * arrive before the layers, applications and objects they name, so those checks wait until the
 * tables are filled. Faults found on the way are AcDbFileError exceptions, which reading turns
 * into an error text and a null result.
 */
#include "AcDbDrawingFile.h"

#include "AcDbFileWriter.h"
#include "AcDbInputFile.h"
#include "AcDbJsonFiler.h"
#include "AcDbJsonStreamReader.h"
#include "vxcadbase/GePrecision.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <set>

using nlohmann::json;

namespace {
json layersToJson(const AcDbDatabase& db)
{
    json a = json::array();
    for (const auto& l : db.layers()) {
        json o = {{"name", l.name.ToUtf8()}, {"color", l.colorIndex}, {"linetype", l.linetype.ToUtf8()}};
        // Written only when set; the reader takes a missing "off" or "frozen" as false, so the
        // states survive a round trip.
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
    // The cast gives null for an object that is no entity; such an object has no layer to check,
    // only extended data.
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
    // Integers, strings and the like fall through to the empty result. With place "/objects/3", an
    // infinity in {"a": [1, inf]} is reported as "/objects/3/a/1".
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

// Returns a reference into o, so the result lasts only as long as o does.
const json& member(const json& o, const char* key, const std::string& place)
{
    auto it = o.find(key);
    if (it == o.end())
        throw AcDbFileError(place + "/" + key, "missing value");
    return *it;
}

// Lines of a value dumped alone, indented for the depth it has in the file.
std::string indented(const std::string& dumped, int depth)
{
    // The first line gets no indent because the caller has already written what stands before it.
    // Newlines inside string values are escaped by dump, so each '\n' met here is a line break of
    // the layout. At depth 2 a line starting with one space ends up with three.
    std::string out;
    out.reserve(dumped.size() + dumped.size() / 8);
    for (char c : dumped) {
        out += c;
        if (c == '\n')
            out.append(static_cast<size_t>(depth), ' ');
    }
    return out;
}

// The drawing written part by part, one object at a time, so a large
// drawing is never held whole as a document or as text. The text is the
// same as one dump of the whole document (keys in order, indent 1) gives.
// Throws AcDbFileError for a number JSON cannot hold.
void writeDrawing(const AcDbDatabase& db, const std::vector<std::pair<const AcDbObject*, bool>>& objects,
                  const std::function<void(std::string_view)>& emit)
{
    // Inside this function the lambda hides the lookup function of the same name. Only the last
    // key goes without a comma.
    auto member = [&](const char* key, const json& value, bool last) {
        emit(std::string(" \"") + key + "\": " + indented(value.dump(1), 1) + (last ? "\n" : ",\n"));
    };
    emit("{\n");
    // The calls follow the alphabetical order of the keys, which is the order nlohmann's json
    // keeps. A new key must be added at its sorted place, or the text no longer equals a dump of
    // the whole document.
    member("format", AcDbDrawingFile::kFormat, false);
    member("handseed", db.handseed(), false);
    member("layers", layersToJson(db), false);
    const std::size_t total = objects.size();
    // An empty list is closed here, as the loop then never runs; otherwise the last object closes
    // it with "\n ]". Either way the comma after the list comes from the emit that follows the
    // loop.
    emit(total == 0 ? " \"objects\": []" : " \"objects\": [\n");
    for (std::size_t index = 0; index < total; ++index) {
        const auto& [obj, inModelSpace] = objects[index];
        json o;
        o["handle"] = obj->objectId().asOldId();
        o["class"] = obj->isA()->name();
        o["modelSpace"] = inModelSpace;
        AcDbJsonOutFiler f(o);
        obj->dwgOutFields(f);
        // JSON has no NaN or infinity; written as null they would make the
        // whole drawing unreadable, so such a drawing is not written at all.
        const std::string place = "/objects/" + std::to_string(index);
        // Checked before this object is emitted, but the earlier parts have already gone out. A
        // caller that catches the exception has to discard what it received, as write does with
        // abandon.
        if (const std::string at = findNonFinite(o, place); !at.empty())
            throw AcDbFileError(at, "number is not finite");
        emit("  " + indented(o.dump(1), 2) + (index + 1 == total ? "\n ]" : ",\n"));
    }
    emit(",\n");
    json apps = json::array();
    for (const auto& a : db.registeredApps())
        apps.push_back(a.ToUtf8());
    member("regapps", apps, false);
    json storeys = json::array();
    for (const auto& s : db.storeys())
        storeys.push_back({{"id", s.id}, {"name", s.name.ToUtf8()}});
    member("storeys", storeys, false);
    member("version", AcDbDrawingFile::kVersion, true);
    emit("}");
}

// Reads the objects of a drawing as the stream reader hands them over.
// The first fault is kept, with its place; later objects are skipped so
// the rest of the file can still say whether it is a drawing at all.
// What the reader may do to the database it fills beyond what everyone may.
struct LoadAccess {
    // The database keeps these operations private and befriends only AcDbDrawingFile, so the
    // helpers of this namespace cannot call them. readDrawing, a member of that class, wraps them
    // in lambdas and passes them in.
    std::function<Acad::ErrorStatus(std::uint64_t, std::unique_ptr<AcDbObject>, bool)> insert;
    std::function<const AcDbObject*(std::uint64_t)> objectOf;
    std::function<void(std::uint64_t)> setHandseed;
};

// Holds references to the database and the LoadAccess, so both must outlive it. Besides filling
// the database it gathers the references, handles and first fault that checkDrawing looks at after
// the parse.
class ObjectLoader {
public:
    ObjectLoader(AcDbDatabase& db, const LoadAccess& access) : m_db(db), m_access(access) {}

    void operator()(std::size_t index, json& value)
    {
        if (m_fault)
            return;
        const std::string place = "/objects/" + std::to_string(index);
        try {
            load(place, value);
        } catch (const AcDbFileError& e) {
            // Kept instead of passed on through the parser, which goes on to the end of the file.
            m_fault = e;
        } catch (const json::exception& e) {
            m_fault = AcDbFileError(place, e.what());
        }
    }

    const std::optional<AcDbFileError>& fault() const { return m_fault; }
    const std::vector<AcDbJsonInFiler::Reference>& references() const { return m_references; }
    // Handles in file order, for the checks made once the tables are read.
    const std::vector<std::uint64_t>& handles() const { return m_handles; }

private:
    void load(const std::string& place, const json& value)
    {
        AcDbJsonInFiler f(value, &m_db, place);
        // A reference may name an object further on in the file, so references are only collected
        // here and resolved in checkDrawing once every object is in.
        f.collectReferences(&m_references);
        const AcDbHandle h = f.readHandle("handle");
        if (h.isNull())
            f.fail("handle", "handle 0 is not allowed");
        // The handle seed must pass every handle, so new objects never take one in use.
        if (h.value() == std::numeric_limits<std::uint64_t>::max())
            f.fail("handle", "handle " + std::to_string(h.value()) + " leaves no handle for new objects");
        const std::string cls = f.readString("class").ToUtf8();
        AcRxClass* rx = AcRxClass::find(cls);
        // The code relies on fail not returning: rx is used right after this test.
        if (!rx || !rx->isDerivedFrom(AcDbObject::desc()))
            f.fail("class", "unknown object class \"" + cls + "\"");
        std::unique_ptr<AcRxObject> made(rx->create());
        if (!made)
            f.fail("class", "class \"" + cls + "\" cannot be created (abstract)");
        // The cast down is valid because the class was found above to derive from AcDbObject.
        // Ownership moves from one pointer to the other in the same statement.
        std::unique_ptr<AcDbObject> obj(static_cast<AcDbObject*>(made.release()));
        // A missing value counts as true, so an object that is no entity must say false itself;
        // the writer states the value for every object.
        const bool inModelSpace = f.readBool("modelSpace", true);
        if (inModelSpace && !AcDbEntity::cast(obj.get()))
            f.fail("modelSpace", "only entities can be in model space");
        obj->dwgInFields(f);
        // Needs the geometry that dwgInFields has just read, and comes before the insert, so an
        // entity out of range never enters the database.
        checkServedRange(place, cls, h.value(), *obj);
        if (m_access.insert(h.value(), std::move(obj), inModelSpace) != Acad::eOk)
            f.fail("handle", "handle " + std::to_string(h.value()) + " is used twice");
        // Reached only when the object is in the database. As loading stops at the first fault,
        // entry i belongs to object i of the file, and checkDrawing builds its "/objects/i" places
        // on that.
        m_handles.push_back(h.value());
    }

    // An entity reaching beyond the coordinates the geometry serves is
    // refused, by its class, handle and the first coordinate out of range.
    static void checkServedRange(const std::string& place, const std::string& cls, std::uint64_t handle,
                                 const AcDbObject& obj)
    {
        const AcDbEntity* ent = AcDbEntity::cast(&obj);
        AcDbExtents e;
        // Objects without extents pass: those that are no entities, and entities whose
        // getGeomExtents reports anything but eOk.
        if (!ent || ent->getGeomExtents(e) != Acad::eOk)
            return;
        const std::pair<const char*, double> coords[] = {
            {"x", e.minPoint().x}, {"y", e.minPoint().y}, {"x", e.maxPoint().x}, {"y", e.maxPoint().y}};
        for (const auto& [axis, v] : coords) {
            // Asked this way round, the test also refuses a NaN, for which every comparison is
            // false.
            if (std::fabs(v) <= GePrecision::kMaxCoord)
                continue;
            char text[64];
            // Seventeen digits tell any two doubles apart, so a value just past the limit does not
            // print as the limit itself. The longest result, about 28 characters, fits the buffer.
            std::snprintf(text, sizeof text, "%s = %.17g", axis, v);
            throw AcDbFileError(place, "entity " + cls + " (handle " + std::to_string(handle) + ") reaches " + text +
                                           ", beyond the range the geometry serves (" +
                                           std::to_string(static_cast<long long>(GePrecision::kMaxCoord)) +
                                           " mm from the origin)");
        }
    }

    AcDbDatabase& m_db;
    const LoadAccess& m_access;
    std::vector<AcDbJsonInFiler::Reference> m_references;
    std::vector<std::uint64_t> m_handles;
    std::optional<AcDbFileError> m_fault;
};

} // namespace

namespace {

std::string faultText(const AcDbJsonStreamReader::Fault& fault)
{
    switch (fault.kind) {
    case AcDbJsonStreamReader::Fault::Syntax:
        return "not a readable drawing (JSON error at byte " + std::to_string(fault.byte) + ")";
    case AcDbJsonStreamReader::Fault::NumberRange:
        return "not a readable drawing (number out of range at byte " + std::to_string(fault.byte) + ")";
    default:
        return fault.place + ": " + fault.message;
    }
}

// The checks of a drawing once it is parsed: what it is, its tables, then
// everything its objects assume of them.
void checkDrawing(AcDbDatabase& db, const json& doc, const ObjectLoader& objectsRead, const LoadAccess& access)
{
    if (!doc.is_object())
        throw AcDbFileError("", "expected a drawing object");
    const json& fmt = member(doc, "format", "");
    if (!fmt.is_string() || fmt.get<std::string>() != AcDbDrawingFile::kFormat)
        throw AcDbFileError("/format", std::string("not a drawing file (format must be \"") +
                                           AcDbDrawingFile::kFormat + "\")");
    const json& ver = member(doc, "version", "");
    if (!ver.is_number_integer())
        throw AcDbFileError("/version", "expected an integer");
    // Compared whole: cut to an int, 4294967297 would read as version 1.
    constexpr int kVersion = AcDbDrawingFile::kVersion;
    // With kVersion at 1, version 2 fails as too large and 0 or -1 as below 1, so 1 alone passes.
    // The unsigned test comes first because a value above the signed 64-bit range would change
    // when read as int64.
    const bool tooLarge = ver.is_number_unsigned() && ver.get<std::uint64_t>() > std::uint64_t(kVersion);
    if (tooLarge || ver.get<std::int64_t>() > kVersion || ver.get<std::int64_t>() < 1)
        throw AcDbFileError("/version", "version " + ver.dump() + " is not supported (this host reads up to " +
                                            std::to_string(kVersion) + ")");
    // Only the kind of the value matters here; the loader has already dealt with the elements.
    const json& objects = member(doc, "objects", "");
    if (!objects.is_array())
        throw AcDbFileError("/objects", "expected a list");
    // Raised only after format and version have been judged, so a file of another kind or a later
    // version is reported as that and not as a fault in one of its objects.
    if (objectsRead.fault())
        throw *objectsRead.fault();

    const json& layers = member(doc, "layers", "");
    if (!layers.is_array())
        throw AcDbFileError("/layers", "expected a list");
    for (size_t i = 0; i < layers.size(); ++i) {
        const AcDbJsonInFiler f(layers[i], &db, "/layers/" + std::to_string(i));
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
        // Layer "0" can be in the database before the file's layers are read, so the file's record
        // replaces it. Any other name already present is taken for a repeat.
        if (db.hasLayer(rec.name)) {
            if (rec.name != L"0")
                f.fail("name", "layer \"" + rec.name.ToUtf8() + "\" listed twice");
            db.setLayer(rec);
        } else {
            db.addLayer(rec);
        }
    }

    // The keys "regapps", "storeys" and "handseed" may be absent; the database then keeps what it
    // has.
    if (doc.contains("regapps")) {
        const json& apps = doc["regapps"];
        if (!apps.is_array())
            throw AcDbFileError("/regapps", "expected a list");
        for (size_t i = 0; i < apps.size(); ++i)
            db.registerApp(AcDbJsonInFiler::toString(apps[i], "/regapps/" + std::to_string(i)));
    }

    if (doc.contains("storeys")) {
        const json& st = doc["storeys"];
        if (!st.is_array())
            throw AcDbFileError("/storeys", "expected a list");
        std::vector<AcDbStorey> storeys;
        std::set<int> ids;
        for (size_t i = 0; i < st.size(); ++i) {
            const AcDbJsonInFiler f(st[i], &db, "/storeys/" + std::to_string(i));
            storeys.push_back({f.readInt32("id"), f.readString("name", L"")});
            // The insert reports whether the id is new: with ids 1, 2, 1 the third entry fails.
            if (!ids.insert(storeys.back().id).second)
                f.fail("id", "storey " + std::to_string(storeys.back().id) + " is listed twice");
        }
        db.setStoreys(std::move(storeys));
    }

    const std::vector<std::uint64_t>& handles = objectsRead.handles();
    for (size_t i = 0; i < handles.size(); ++i)
        checkAgainstTables(db, *access.objectOf(handles[i]), "/objects/" + std::to_string(i));
    // Every reference must name an object of the file (erased ones
    // included: they are kept), of the kind the reference asks for.
    for (const auto& ref : objectsRead.references()) {
        // Has to come before objectOf, which throws std::out_of_range for an unknown handle, an
        // exception readDrawing does not catch.
        if (!db.hasObject(ref.handle))
            throw AcDbFileError(ref.place, "no object has handle " + std::to_string(ref.handle));
        const AcDbObject* target = access.objectOf(ref.handle);
        // A reference without a kind accepts an object of any class.
        if (ref.kind && !target->isKindOf(ref.kind))
            throw AcDbFileError(ref.place, "handle " + std::to_string(ref.handle) + " names a " +
                                               target->isA()->name() + ", not a " + ref.kind->name());
    }
    if (doc.contains("handseed")) {
        const json& hs = doc["handseed"];
        if (!hs.is_number_unsigned())
            throw AcDbFileError("/handseed", "expected a non-negative integer");
        // The seed is only ever raised. With the database at 10, a file value of 7 is ignored and
        // 15 is taken, so the seed cannot fall back onto handles in use.
        if (hs.get<std::uint64_t>() > db.handseed())
            access.setHandseed(hs.get<std::uint64_t>());
    }
}

} // namespace

// Instantiated in this file for a string and for a C file stream.
template <class Input>
std::unique_ptr<AcDbDatabase> AcDbDrawingFile::readDrawing(Input&& input, const CString& sourceName, CString& error)
{
    const std::string src = sourceName.ToUtf8();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbDatabase& d = *db;
    const LoadAccess access{
        [&d](std::uint64_t h, std::unique_ptr<AcDbObject> obj, bool inModelSpace) {
            return d.insertLoaded(h, std::move(obj), inModelSpace);
        },
        [&d](std::uint64_t h) -> const AcDbObject* { return d.objectAt(h); },
        [&d](std::uint64_t next) { d.setHandseed(next); }};
    ObjectLoader loader(*db, access);
    // Passed by std::ref so that the reader fills this very loader; a copy would keep the handles,
    // references and fault to itself.
    AcDbJsonStreamReader reader("objects", std::ref(loader));
    json doc;
    try {
        if (!reader.parse(input, doc)) {
            error = CString(src + ": " + faultText(reader.fault()));
            return nullptr;
        }
        checkDrawing(*db, doc, loader, access);
    } catch (const AcDbFileError& e) {
        error = CString(src + ": " + e.what());
        // Returning null destroys the database together with the objects loaded so far.
        return nullptr;
    } catch (const json::exception& e) {
        error = CString(src + ": " + e.what());
        return nullptr;
    }
    db->setFileName(sourceName);
    return db;
}

// The pointers are borrowed from the database and hold only while it keeps its objects. Erased
// objects are not filtered out, so they are saved too.
std::vector<std::pair<const AcDbObject*, bool>> AcDbDrawingFile::objectsInFileOrder(const AcDbDatabase& db)
{
    std::vector<std::pair<const AcDbObject*, bool>> objects;
    objects.reserve(db.m_objects.size());
    for (std::uint64_t h : db.m_modelSpace)
        objects.emplace_back(db.objectAt(h), true);
    // Objects of model space were listed above and are skipped here, so each object appears once.
    db.m_objects.forEach([&](std::uint64_t h, const AcDbDatabase::Slot& slot) {
        if (!db.m_modelSpaceSet.count(h))
            objects.emplace_back(slot.object.get(), false);
    });
    return objects;
}

std::string AcDbDrawingFile::writeToText(const AcDbDatabase& db)
{
    std::string text;
    writeDrawing(db, objectsInFileOrder(db), [&](std::string_view part) { text += part; });
    return text;
}

std::unique_ptr<AcDbDatabase> AcDbDrawingFile::readFromText(const std::string& text, const CString& sourceName,
                                                            CString& error)
{
    return readDrawing(text, sourceName, error);
}

std::unique_ptr<AcDbDatabase> AcDbDrawingFile::read(const CString& path, CString& error)
{
    AcDbInputFile in;
    if (!in.open(path, "drawing", error))
        return nullptr;
    auto db = readDrawing(in.stream(), path, error);
    // A failed read can look to the parser like a file that ends early, so this check comes after
    // the parse and its message replaces any other.
    if (std::ferror(in.stream())) {
        error = CString(path.ToUtf8() + ": cannot read the drawing (" + std::strerror(errno) + ")");
        return nullptr;
    }
    return db;
}

Acad::ErrorStatus AcDbDrawingFile::write(const AcDbDatabase& db, const CString& path, CString& error)
{
    AcDbFileWriter out;
    if (!out.open(path, "drawing", error))
        return Acad::eFileAccessErr;
    try {
        writeDrawing(db, objectsInFileOrder(db), [&](std::string_view part) { out.write(part); });
    } catch (const AcDbFileError& e) {
        out.abandon();
        error = CString(path.ToUtf8() + ": the drawing cannot be saved: " + e.what());
        return Acad::eInvalidInput;
    }
    // writeDrawing ends at the closing brace; the final newline belongs to the file only, not to
    // the result of writeToText.
    out.write("\n");
    if (!out.commit(error))
        return Acad::eFileAccessErr;
    // The database is const for the caller, yet its file name follows the save. It changes only
    // after a successful commit, so a failed save leaves the old path.
    const_cast<AcDbDatabase&>(db).setFileName(path);
    return Acad::eOk;
}
