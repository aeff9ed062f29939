// Filers through which objects write and read their fields in the drawing
// file.
//
// The drawing is JSON. Each class of an object writes its own fields into a
// section named after the class (like the subclass markers of DXF), so a
// derived class never collides with its base. Object references are written
// as handle values and read back as ids of the database being loaded.
//
// Readers throw AcDbFileError with the JSON path of the offending value, so a
// broken file is reported at its place and the load is abandoned.
#pragma once

#include "AcArray.h"
#include "AcDbHandle.h"
#include "AcDbObjectId.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "mfc/CString.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class AcDbDatabase;
class AcRxClass;

class AcDbFileError : public std::runtime_error {
public:
    AcDbFileError(const std::string& place, const std::string& what)
        : std::runtime_error(place.empty() ? what : place + ": " + what), m_place(place)
    {
    }
    const std::string& place() const { return m_place; }

private:
    std::string m_place;
};

class AcDbJsonOutFiler {
public:
    // Writes into obj, which must be a JSON object (or null, made an object).
    explicit AcDbJsonOutFiler(nlohmann::json& obj);

    // The section of one class: a nested object under the class name.
    AcDbJsonOutFiler section(const char* className);

    void writeBool(const char* key, bool v);
    void writeInt(const char* key, std::int64_t v);
    void writeDouble(const char* key, double v);
    void writeString(const char* key, const CString& v);
    void writePoint2d(const char* key, const AcGePoint2d& p);
    void writePoint3d(const char* key, const AcGePoint3d& p);
    void writeVector3d(const char* key, const AcGeVector3d& v);
    void writeHandle(const char* key, const AcDbHandle& h);
    void writeId(const char* key, const AcDbObjectId& id);
    void writeIds(const char* key, const AcArray<AcDbObjectId>& ids);
    void writeInts(const char* key, const AcArray<int>& v);
    void writeDoubles(const char* key, const AcArray<double>& v);
    void writePoints3d(const char* key, const AcArray<AcGePoint3d>& v);
    void writeJson(const char* key, const nlohmann::json& v);

private:
    nlohmann::json* m_obj;
};

class AcDbJsonInFiler {
public:
    // Reads from obj; db is the database ids are resolved in; place is the
    // JSON path of obj for messages ("/objects/3").
    AcDbJsonInFiler(const nlohmann::json& obj, AcDbDatabase* db, std::string place);

    // The section of one class; throws when it is missing or not an object.
    AcDbJsonInFiler section(const char* className) const;
    // Whether an optional section is there; throws when it is there but not
    // an object (a section of another kind is a broken file, not an absent
    // section).
    bool hasSection(const char* className) const;
    bool has(const char* key) const;

    // Required values: throw when missing or of the wrong kind.
    bool readBool(const char* key) const;
    std::int64_t readInt(const char* key) const;
    // An integer that must fit 32 bits (a value cut to 32 bits would be
    // another value).
    int readInt32(const char* key) const;
    double readDouble(const char* key) const;
    CString readString(const char* key) const;
    AcGePoint2d readPoint2d(const char* key) const;
    AcGePoint3d readPoint3d(const char* key) const;
    AcGeVector3d readVector3d(const char* key) const;
    AcDbHandle readHandle(const char* key) const;
    AcDbObjectId readId(const char* key) const;
    // A reference to an object of a class (or derived from it): the reader
    // refuses the file when the handle names an object of another class.
    AcDbObjectId readId(const char* key, const AcRxClass* kind) const;
    AcArray<AcDbObjectId> readIds(const char* key) const;
    AcArray<int> readInts(const char* key) const;
    AcArray<double> readDoubles(const char* key) const;
    AcArray<AcGePoint3d> readPoints3d(const char* key) const;
    const nlohmann::json& readJson(const char* key) const;

    // Optional values: the default when the key is absent, an error when it
    // is present with the wrong kind.
    bool readBool(const char* key, bool def) const;
    std::int64_t readInt(const char* key, std::int64_t def) const;
    int readInt32(const char* key, int def) const;
    double readDouble(const char* key, double def) const;
    CString readString(const char* key, const CString& def) const;

    AcDbDatabase* database() const { return m_db; }
    // The drawing reader collects every handle read as an object reference,
    // with its place, to report references to objects the file lacks. A
    // section shares the list of the filer it was taken from.
    struct Reference {
        std::uint64_t handle;
        std::string place;
        const AcRxClass* kind = nullptr; // the class the object must be of; null: any
    };
    void collectReferences(std::vector<Reference>* refs) { m_refs = refs; }
    // Records a reference read by other means than readId (handles inside
    // typed lists); null handles are no reference.
    void noteReference(std::uint64_t handle, const std::string& place, const AcRxClass* kind = nullptr) const;
    const std::string& place() const { return m_place; }
    std::string placeOf(const char* key) const { return m_place + "/" + key; }
    [[noreturn]] void fail(const char* key, const std::string& what) const;

    // Conversions shared with the drawing reader.
    static AcGePoint3d toPoint3d(const nlohmann::json& v, const std::string& place);
    static CString toString(const nlohmann::json& v, const std::string& place);

private:
    const nlohmann::json& get(const char* key) const;

    const nlohmann::json* m_obj;
    AcDbDatabase* m_db;
    std::string m_place;
    std::vector<Reference>* m_refs = nullptr; // not owned
};
