// A project database: the project's own SQLite file with its storeys, its
// components and their attributes, and the project settings (token values
// such as "$sjswdp", the current storey and the current component).
//
// The host opens one project and makes it current (SetCurrent); the host
// owns it. The suite's service classes (CZQComponentManager,
// CComponentsContainer, CAccessProject_FloorTable, ...) read the current
// project and fail cleanly when there is none.
//
// Every query uses bound parameters. Functions return 1 for success and 0
// for failure; the reason of the last failure is kept in LastError.
#pragma once

#include "ComponentRecord.h"
#include "SqliteConnection.h"
#include "StoreyRecord.h"

#include "mfc/CString.h"

#include <memory>
#include <utility>
#include <vector>

class CProjectDatabase {
public:
    // Version of the schema this build writes and reads. Files of a newer
    // version are refused.
    static constexpr int kSchemaVersion = 1;

    // Parameter sets of component attributes (values of
    // CComParmsSet_ParmName's enumeration).
    static constexpr int kDefaultParmSet = 1;

    // Setting keys kept by the database itself. Token keys begin with '$'.
    static constexpr const wchar_t* kKeySchemaVersion = L"schema_version";
    static constexpr const wchar_t* kKeyCurrentStorey = L"current_storey_id";
    static constexpr const wchar_t* kKeyCurrentComponent = L"current_component_id";
    // Elevation mode of the project: "0" elevations relative to the storey,
    // "1" project (absolute) elevations. "elevation_mode.<type>" sets it for
    // one component type; absent means 0.
    static constexpr const wchar_t* kKeyElevationMode = L"elevation_mode";

    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;
    // A project that is still current stops being current.
    ~CProjectDatabase();

    // Opens an existing project file for reading and writing. A missing
    // file, a file that is not SQLite, or an SQLite file without the project
    // tables gives null and a message naming the path. A file another
    // program holds locked is waited for busyTimeoutMs, then refused as
    // locked (not as damaged).
    static std::unique_ptr<CProjectDatabase> Open(const CString& path, CString& error,
                                                  int busyTimeoutMs = CSqliteConnection::kBusyTimeoutMs);

    // Builds a project file at dbPath from SQL text: the project tables are
    // created, the script runs, the result is checked and only then renamed
    // onto dbPath. On any failure dbPath is left as it was (absent or the
    // old file) and error names the failing line of the script. 1 / 0.
    static int CreateFromSqlScript(const CString& sqlText, const CString& dbPath, CString& error);
    // The same with the SQL read from the file sqlPath (UTF-8).
    static int CreateFromSqlFile(const CString& sqlPath, const CString& dbPath, CString& error);

    // The process-wide current project (not owned); null when none.
    static CProjectDatabase* Current();
    static void SetCurrent(CProjectDatabase* project);

    const CString& Path() const { return m_path; }
    const CString& LastError() const { return m_lastError; }

    // Storeys in list order (order column, then id).
    int GetStoreys(std::vector<CStoreyRecord>& storeys);
    int FindStorey(int storeyId, CStoreyRecord& storey);
    int SetStoreyShown(int storeyId, bool shown);

    // Components ordered by id; the filtered form keeps one type (any type
    // when comType is -1) on one storey or common to all storeys (any storey
    // when storeyId is -1).
    int GetComponents(std::vector<CComponentRecord>& components);
    int GetComponents(int comType, int storeyId, std::vector<CComponentRecord>& components);
    int FindComponent(int comId, CComponentRecord& component);

    // Raw attribute text of a component; 0 (text emptied) when the component
    // has no attribute of that key in that parameter set.
    int GetAttribute(int comId, int parmSet, const CString& key, CString& text);
    // All attributes (key, raw text) of a component in one set, by key.
    int GetAttributes(int comId, int parmSet, std::vector<std::pair<CString, CString>>& attributes);
    // The attribute with a project token resolved: a text that is a token
    // ("$" followed by a name, e.g. "$sjswdp") becomes the project setting
    // of that key. A text that is no token is returned as it stands (1). An
    // unknown token is returned unchanged with result 0.
    int GetTranslatedAttribute(int comId, int parmSet, const CString& key, CString& text);

    // Project settings (key -> text).
    int GetSetting(const CString& key, CString& value);
    int SetSetting(const CString& key, const CString& value);
    // The value of a token such as "$sjswdp"; 0 for an unknown token or a
    // text that is no token.
    int ResolveToken(const CString& token, CString& value);
    static bool IsToken(const CString& text);

    // Kernel parameter name of a component attribute (table
    // attribute_parameters): the row of the component type, else the row of
    // type 0 (every type). 0 (parmName unchanged) when neither exists, also
    // for a file made before the table existed.
    int GetParameterName(int comType, const CString& key, CString& parmName);
    // Attribute keys shown among a component type's display attributes, in
    // display order (then by key): per key the row of the type, else that of
    // type 0; a row without display order hides the key.
    int GetDisplayKeys(int comType, std::vector<CString>& keys);
    // Elevation mode of a component type (0 storey, 1 project elevations):
    // the setting "elevation_mode.<type>", else "elevation_mode", else 0.
    // 0 when the setting holds anything but 0 or 1.
    int GetElevationMode(int comType, int& absolute);

    // Current storey and component; -1 when none is set.
    int GetCurrentStoreyId();
    int GetCurrentComponentId();
    // Setting an id that does not exist is refused (0); -1 clears.
    int SetCurrentStoreyId(int storeyId);
    int SetCurrentComponentId(int comId);

private:
    CProjectDatabase(CSqliteConnection connection, CString path);

    // Checks the tables and the schema version of an open file.
    static int CheckProjectFile(CSqliteConnection& connection, const CString& path, CString& error);
    static int CreateSchema(CSqliteConnection& connection, CString& error);
    static int RunScript(CSqliteConnection& connection, const std::string& sql, CString& error);
    static int BuildFromSql(const std::string& sql, const CString& dbPath, CString& error);

    int GetIntSetting(const wchar_t* key, int fallback);
    int Fail(const CString& message);

    CSqliteConnection m_connection;
    CString m_path;
    CString m_lastError;
};
