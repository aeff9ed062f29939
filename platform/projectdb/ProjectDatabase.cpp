/*
 * Stores a project in one SQLite file: it builds new files from an SQL script, checks existing
 * ones when opened, and answers reads and writes on storeys, components, attributes and settings.
 * Opening and building share one check of structure, cell kinds and schema version, so a finished
 * build has passed the tests that opening applies. After that, a query prepares a statement, binds
 * its values, steps it and copies the columns into plain records. Failing queries leave their
 * reason in m_lastError and return 0. A process-wide pointer names the current project without
 * owning it.
 */
#include "ProjectDatabase.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process-wide current project; the host owns the object.
CProjectDatabase* g_current = nullptr;

// Runs before the script of a new file, so the script can insert rows at once and its data meets
// the CHECK and REFERENCES rules. Storey ids start at 0 and component ids at 1, which leaves -1
// free to mean "none" in the code below. In attribute_parameters, com_type 0 is the row for every
// type, and a NULL display_order hides the key from the display list.
const char* const kSchemaSql = R"SQL(
CREATE TABLE IF NOT EXISTS settings (
    key   TEXT PRIMARY KEY NOT NULL,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS storeys (
    id               INTEGER PRIMARY KEY CHECK (id >= 0),
    name             TEXT NOT NULL,
    bottom_elevation REAL NOT NULL DEFAULT 0,
    height           INTEGER NOT NULL CHECK (height >= 0),
    shown            INTEGER NOT NULL DEFAULT 1 CHECK (shown IN (0, 1)),
    sort_order       INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS components (
    id           INTEGER PRIMARY KEY CHECK (id > 0),
    name         TEXT NOT NULL,
    type         INTEGER NOT NULL,
    storey_id    INTEGER REFERENCES storeys(id),
    layer_name   TEXT NOT NULL DEFAULT '',
    colour_index INTEGER NOT NULL DEFAULT 7,
    linetype     TEXT NOT NULL DEFAULT 'CONTINUOUS',
    height       REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS components_by_type ON components(type, storey_id);
CREATE TABLE IF NOT EXISTS component_attributes (
    component_id INTEGER NOT NULL REFERENCES components(id) ON DELETE CASCADE,
    parm_set     INTEGER NOT NULL DEFAULT 1,
    key          TEXT NOT NULL,
    value        TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (component_id, parm_set, key)
);
CREATE TABLE IF NOT EXISTS attribute_parameters (
    com_type      INTEGER NOT NULL DEFAULT 0 CHECK (com_type >= 0),
    key           TEXT NOT NULL,
    parm_name     TEXT NOT NULL CHECK (parm_name <> ''),
    display_order INTEGER,
    PRIMARY KEY (com_type, key)
);
)SQL";

// Each project table with the columns this build reads; a file that lacks
// one of them is not a project of ours.
struct TableCheck {
    const wchar_t* table;
    const char* probe;
};
// attribute_parameters is not listed, so a file without that table still opens; GetParameterName
// and GetDisplayKeys then return 0 because their statements cannot be prepared.
const TableCheck kTables[] = {
    {L"settings", "SELECT key, value FROM settings LIMIT 0"},
    {L"storeys", "SELECT id, name, bottom_elevation, height, shown, sort_order FROM storeys LIMIT 0"},
    {L"components",
     "SELECT id, name, type, storey_id, layer_name, colour_index, linetype, height FROM components LIMIT 0"},
    {L"component_attributes", "SELECT component_id, parm_set, key, value FROM component_attributes LIMIT 0"},
};

// The number columns of each project table, with the query that finds the
// first row holding something else there (text such as 'wall' would read as
// 0 later, silently). SQLite keeps any value in any column, so the kinds are
// checked when the file is opened.
struct KindCheck {
    const wchar_t* table;
    const char* firstBadRow;
};
// typeof gives 'null' for NULL, so a NULL in a tested column is refused too, except in storey_id,
// where it marks a component common to all storeys.
const KindCheck kKinds[] = {
    {L"storeys", "SELECT id FROM storeys WHERE typeof(bottom_elevation) NOT IN ('integer', 'real') "
                 "OR typeof(height) <> 'integer' OR typeof(shown) <> 'integer' "
                 "OR typeof(sort_order) <> 'integer' LIMIT 1"},
    {L"components", "SELECT id FROM components WHERE typeof(type) <> 'integer' "
                    "OR (storey_id IS NOT NULL AND typeof(storey_id) <> 'integer') "
                    "OR typeof(colour_index) <> 'integer' OR typeof(height) NOT IN ('integer', 'real') LIMIT 1"},
    {L"component_attributes", "SELECT component_id FROM component_attributes WHERE typeof(component_id) <> 'integer' "
                              "OR typeof(parm_set) <> 'integer' LIMIT 1"},
};

// The column numbers follow the SELECT lists of GetStoreys and FindStorey; a column added or moved
// in one of them must change in all three places.
CStoreyRecord ReadStorey(const CSqliteStatement& st)
{
    CStoreyRecord r;
    r.id = st.GetInt(0);
    r.name = st.GetText(1);
    r.bottomElevation = st.GetDouble(2);
    r.height = st.GetInt(3);
    r.shown = st.GetInt(4) != 0;
    r.order = st.GetInt(5);
    return r;
}

// Reads by position, so the SELECT lists of GetComponents and FindComponent must keep this same
// column order.
CComponentRecord ReadComponent(const CSqliteStatement& st)
{
    CComponentRecord r;
    r.id = st.GetInt(0);
    r.name = st.GetText(1);
    r.type = st.GetInt(2);
    // NULL has to be tested before the read, since SQLite converts NULL to the integer 0, and 0 is
    // a valid storey id.
    r.storeyId = st.IsNull(3) ? -1 : st.GetInt(3);
    r.layerName = st.GetText(4);
    r.colourIndex = st.GetInt(5);
    r.linetype = st.GetText(6);
    r.height = st.GetDouble(7);
    return r;
}

// Whole-text integer: optional blanks and sign, digits, optional blanks.
bool ParseInt(const CString& text, int& value)
{
    const wchar_t* s = text.GetString();
    wchar_t* end = nullptr;
    // wcstol reports overflow through errno and does not reset it on success, so an old value
    // would make a good number look bad.
    errno = 0;
    const long v = std::wcstol(s, &end, 10);
    // No digits leaves end at s, which refuses empty text. The explicit range test matters where
    // long is 64 bits: 3000000000 parses without an error there but does not fit an int.
    if (end == s || errno != 0 || v < INT32_MIN || v > INT32_MAX)
        return false;
    while (*end && std::iswspace(static_cast<wint_t>(*end)))
        ++end;
    // Anything left after the blanks refuses the whole text: "12 " gives 12, while "12a" and "1.0"
    // fail and leave value untouched.
    if (*end)
        return false;
    value = static_cast<int>(v);
    return true;
}

CString IntText(int v)
{
    CString s;
    s.Format(L"%d", v);
    return s;
}

// Line (from 1) on which the next statement of the script begins: blanks and
// comments before it are skipped the way SQLite skips them.
int LineOfNextStatement(const std::string& sql, const char* at)
{
    const char* p = at;
    const char* end = sql.data() + sql.size();
    for (;;) {
        // The cast keeps bytes of UTF-8 text from reaching isspace as negative values, which is
        // undefined behaviour.
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n')
                ++p;
            continue;
        }
        if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
            const char* close = p + 2;
            while (end - close >= 2 && !(close[0] == '*' && close[1] == '/'))
                ++close;
            // A block comment that is not closed runs to the end of the script, as it does in
            // SQLite.
            p = end - close >= 2 ? close + 2 : end;
            continue;
        }
        break;
    }
    int line = 1;
    for (const char* q = sql.data(); q < p; ++q)
        line += *q == '\n' ? 1 : 0;
    return line;
}

// Removes a file and the rollback journal SQLite may have left beside it.
void RemoveDbFile(const fs::path& file)
{
    // The error code is dropped on purpose of the call form: the overload with ec does not throw,
    // and a file that is already absent is an ordinary case here.
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(fs::path(file.string() + "-journal"), ec);
}

} // namespace

CProjectDatabase::CProjectDatabase(CSqliteConnection connection, CString path)
    : m_connection(std::move(connection))
    , m_path(std::move(path))
{
}

CProjectDatabase::~CProjectDatabase()
{
    // The test matters when several projects are open: destroying one that is not current must
    // leave the current one in place.
    if (g_current == this)
        g_current = nullptr;
}

CProjectDatabase* CProjectDatabase::Current()
{
    return g_current;
}

void CProjectDatabase::SetCurrent(CProjectDatabase* project)
{
    g_current = project;
}

// The path is tested before SQLite sees it, so that an empty path, a missing file and a directory
// each get their own message. The project object is made last, after the checks, so a caller
// receives either a checked project or null.
std::unique_ptr<CProjectDatabase> CProjectDatabase::Open(const CString& path, CString& error, int busyTimeoutMs)
{
    if (path.IsEmpty()) {
        error = L"未指定工程文件";
        return nullptr;
    }
    const fs::path file(path.ToUtf8());
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        error.Format(L"工程文件不存在: %s", path.GetString());
        return nullptr;
    }
    if (!fs::is_regular_file(file, ec)) {
        error.Format(L"不是工程数据库文件(不是普通文件): %s", path.GetString());
        return nullptr;
    }
    CSqliteConnection connection;
    CString reason;
    // Without SQLITE_OPEN_CREATE SQLite does not make a new file, even if the file disappears
    // after the test above.
    if (!connection.Open(file.string(), SQLITE_OPEN_READWRITE, reason, busyTimeoutMs)) {
        error.Format(L"无法打开工程文件: %s (%s)", path.GetString(), reason.GetString());
        return nullptr;
    }
    // SQLite keeps foreign key enforcement per connection and not in the file, so it has to be
    // switched on at each open; ON DELETE CASCADE depends on it as well.
    if (!connection.ExecConstant("PRAGMA foreign_keys = ON", reason) || !CheckProjectFile(connection, path, error)) {
        // CheckProjectFile fills error on each of its failures, and this general text must not
        // replace that more exact one.
        if (error.IsEmpty())
            error.Format(L"不是工程数据库文件(已损坏或不是 SQLite 数据库): %s (%s)", path.GetString(), reason.GetString());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CProjectDatabase>(new CProjectDatabase(std::move(connection), path));
}

// Runs from the general to the particular: readable database, sound pages, tables and columns,
// kinds of values, schema version. Later steps rely on earlier ones; the kind queries, for
// example, name columns that the probes have just confirmed. It writes nothing to the database.
int CProjectDatabase::CheckProjectFile(CSqliteConnection& connection, const CString& path, CString& error)
{
    error.Empty();
    {
        // The first read of the file: a text file or a damaged header fails here.
        CSqliteStatement probe(connection.Get(), "SELECT count(*) FROM sqlite_master");
        // count(*) yields one row even for an empty schema, so any other result means that the
        // file could not be read.
        if (probe.Step() != 1) {
            // A lock says nothing about the file's condition, so it gets a message that asks for a
            // retry instead of one about damage.
            if (connection.LastFailedOnLock())
                error.Format(L"工程文件正被其他程序锁定, 等待后仍无法读取(请关闭占用它的程序后重试): %s",
                    path.GetString());
            else
                error.Format(L"不是工程数据库文件(已损坏或不是 SQLite 数据库): %s (%s)", path.GetString(),
                    connection.LastError().GetString());
            return 0;
        }
    }
    {
        // A damaged page past the schema would only show when some later
        // query reaches it; the quick check reads every page now.
        CSqliteStatement check(connection.Get(), "PRAGMA quick_check(1)");
        const int row = check.Step();
        // A sound database answers with the single row "ok"; otherwise the row describes a
        // problem, and the argument 1 stops the check at the first one. With no row at all, the
        // text comes from the connection.
        if (row != 1 || check.GetText(0) != L"ok") {
            error.Format(L"不是工程数据库文件(已损坏或不是 SQLite 数据库): %s (%s)", path.GetString(),
                row == 1 ? check.GetText(0).GetString() : connection.LastError().GetString());
            return 0;
        }
    }
    for (const TableCheck& t : kTables) {
        CSqliteStatement probe(connection.Get(), t.probe);
        // Preparing is enough, because SQLite resolves table and column names at that point; the
        // probe is not stepped.
        if (!probe.IsValid()) {
            error.Format(L"不是工程数据库文件(缺少数据表或数据列 %s): %s (%s)", t.table, path.GetString(),
                connection.LastError().GetString());
            return 0;
        }
    }
    for (const KindCheck& k : kKinds) {
        CSqliteStatement bad(connection.Get(), k.firstBadRow);
        if (bad.Step() == 1) {
            error.Format(L"工程数据库文件的数据不合法(数据表 %s 中 id 为 %s 的行有一列不是数值): %s", k.table,
                bad.GetText(0).GetString(), path.GetString());
            return 0;
        }
    }
    CSqliteStatement st(connection.Get(), "SELECT value FROM settings WHERE key = ?1");
    st.Bind(1, CString(kKeySchemaVersion));
    const int row = st.Step();
    if (row != 1) {
        error.Format(L"不是工程数据库文件(缺少 %s): %s", kKeySchemaVersion, path.GetString());
        return 0;
    }
    int version = 0;
    // With kSchemaVersion at 1 the text "1" passes, while "0", "2" and "1.0" are refused.
    if (!ParseInt(st.GetText(0), version) || version < 1 || version > kSchemaVersion) {
        error.Format(L"工程文件的版本 \"%s\" 不受支持(本程序支持 1 至 %d): %s", st.GetText(0).GetString(),
            kSchemaVersion, path.GetString());
        return 0;
    }
    return 1;
}

int CProjectDatabase::CreateSchema(CSqliteConnection& connection, CString& error)
{
    if (!connection.ExecConstant(kSchemaSql, error))
        return 0;
    // The version row exists before the script runs, so a plain INSERT of the same key in a script
    // meets the primary key and fails the build. OR IGNORE leaves an existing row as it is.
    CSqliteStatement st(connection.Get(), "INSERT OR IGNORE INTO settings(key, value) VALUES (?1, ?2)");
    st.Bind(1, CString(kKeySchemaVersion));
    st.Bind(2, IntText(kSchemaVersion));
    if (!st.Run()) {
        error = connection.LastError();
        return 0;
    }
    return 1;
}

// Compiles and runs one statement at a time, since a statement may use tables that an earlier one
// has created. SQLite returns through tail where the next statement begins.
int CProjectDatabase::RunScript(CSqliteConnection& connection, const std::string& sql, CString& error)
{
    const char* next = sql.c_str();
    // An empty script runs nothing and succeeds, which gives a project with its tables and version
    // row but no storeys or components.
    while (*next) {
        const int line = LineOfNextStatement(sql, next);
        const char* tail = nullptr;
        CSqliteStatement st(connection.Get(), next, &tail);
        // A stretch of blanks or comments compiles to no statement; that is not an error, and the
        // loop moves on past it.
        if (!st.IsValid() && !st.IsEmptyText()) {
            error.Format(L"SQL 脚本第 %d 行出错: %s", line, connection.LastError().GetString());
            return 0;
        }
        int rc = 0;
        while ((rc = st.Step()) == 1) {
        }
        if (st.IsValid() && rc != 0) {
            error.Format(L"SQL 脚本第 %d 行出错: %s", line, connection.LastError().GetString());
            return 0;
        }
        // Stops when SQLite has consumed nothing, which would otherwise repeat the same text
        // without end.
        if (!tail || tail == next)
            break;
        next = tail;
    }
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT. A transaction still open
    // here would be rolled back when the connection closes, and the script's rows would be lost
    // from the file.
    if (!sqlite3_get_autocommit(connection.Get())) {
        error = L"SQL 脚本结束时仍有未提交的事务";
        return 0;
    }
    return 1;
}

// Both public build functions end here. The order is fixed: schema, script, reference check,
// project check, closing the connection, rename; a failure at any step skips the rest and removes
// the temporary file.
int CProjectDatabase::BuildFromSql(const std::string& sql, const CString& dbPath, CString& error)
{
    const CString prefix = CString(L"无法生成工程文件 ") + dbPath + L": ";
    if (dbPath.IsEmpty()) {
        error = L"未指定要生成的工程文件";
        return 0;
    }
    const fs::path target(dbPath.ToUtf8());
    std::error_code ec;
    // A bare name such as "a.db" has no parent path, so the working directory is tested instead.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(dir, ec)) {
        error = prefix + L"目录不存在";
        return 0;
    }
    if (fs::is_directory(target, ec)) {
        error = prefix + L"目标是一个目录";
        return 0;
    }
    // The file is built aside and renamed only when complete, so a failed
    // build never leaves a half-written project behind.
    const fs::path temp(target.string() + ".building-" + std::to_string(::getpid()));
    // Process ids are reused, so a stopped build may have left a file of this name. Opening it
    // would mix its rows into the new project, because the schema uses IF NOT EXISTS.
    RemoveDbFile(temp);

    CString reason;
    int ok = 0;
    {
        // The inner block ends the connection's life before the file is renamed or removed.
        CSqliteConnection connection;
        ok = connection.Open(temp.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason)
            && connection.ExecConstant("PRAGMA foreign_keys = ON", reason) && CreateSchema(connection, reason)
            && RunScript(connection, sql, reason);
        if (ok) {
            CSqliteStatement check(connection.Get(), "PRAGMA foreign_key_check");
            if (check.Step() == 1) {
                reason.Format(L"数据表 %s 的第 %d 行引用了不存在的 %s 记录", check.GetText(0).GetString(),
                    check.GetInt(1), check.GetText(2).GetString());
                ok = 0;
            }
        }
        if (ok) {
            CString checkError;
            // Given dbPath and not the temporary path, so that messages name the file the caller
            // asked for.
            if (!CheckProjectFile(connection, dbPath, checkError)) {
                reason = checkError;
                ok = 0;
            }
        }
    }
    if (ok) {
        // The temporary file lies in the target's own directory, so the rename stays on one file
        // system and replaces an old project in one step.
        fs::rename(temp, target, ec);
        if (ec) {
            reason = CString(ec.message());
            ok = 0;
        }
    }
    if (!ok) {
        RemoveDbFile(temp);
        error = prefix + reason;
        return 0;
    }
    return 1;
}

int CProjectDatabase::CreateFromSqlScript(const CString& sqlText, const CString& dbPath, CString& error)
{
    return BuildFromSql(sqlText.ToUtf8(), dbPath, error);
}

int CProjectDatabase::CreateFromSqlFile(const CString& sqlPath, const CString& dbPath, CString& error)
{
    std::ifstream in(sqlPath.ToUtf8(), std::ios::binary);
    if (!in) {
        error.Format(L"无法读取 SQL 文件: %s", sqlPath.GetString());
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error.Format(L"无法读取 SQL 文件: %s", sqlPath.GetString());
        return 0;
    }
    CString buildError;
    if (!BuildFromSql(text.str(), dbPath, buildError)) {
        error = buildError + L" (" + sqlPath + L")";
        return 0;
    }
    return 1;
}

// Returns 0 so that callers can write "return Fail(...)". Success does not clear the message, so
// LastError is meaningful only right after a call that returned 0.
int CProjectDatabase::Fail(const CString& message)
{
    m_lastError = message;
    return 0;
}

int CProjectDatabase::GetStoreys(std::vector<CStoreyRecord>& storeys)
{
    storeys.clear();
    CSqliteStatement st(m_connection.Get(),
        "SELECT id, name, bottom_elevation, height, shown, sort_order FROM storeys ORDER BY sort_order, id");
    int rc = 0;
    while ((rc = st.Step()) == 1)
        storeys.push_back(ReadStorey(st));
    // Step gives 1 for a row and 0 at the end; anything else is a database error. In that case the
    // list still holds the rows read before it, so callers must go by the result and not by the
    // size.
    return rc == 0 ? 1 : Fail(m_connection.LastError());
}

int CProjectDatabase::FindStorey(int storeyId, CStoreyRecord& storey)
{
    CSqliteStatement st(m_connection.Get(),
        "SELECT id, name, bottom_elevation, height, shown, sort_order FROM storeys WHERE id = ?1");
    st.Bind(1, storeyId);
    const int rc = st.Step();
    if (rc == 1) {
        storey = ReadStorey(st);
        return 1;
    }
    CString message;
    message.Format(L"楼层 %d 不存在", storeyId);
    // The same choice recurs in the other lookups: 0 means that the query worked and found no row,
    // while any other value takes SQLite's own reason. The output record is unchanged in both
    // cases.
    return Fail(rc == 0 ? message : m_connection.LastError());
}

int CProjectDatabase::SetStoreyShown(int storeyId, bool shown)
{
    CSqliteStatement st(m_connection.Get(), "UPDATE storeys SET shown = ?2 WHERE id = ?1");
    st.Bind(1, storeyId);
    st.Bind(2, shown ? 1 : 0);
    if (!st.Run())
        return Fail(m_connection.LastError());
    // An UPDATE that matches no row still succeeds, so the missing storey shows only here. SQLite
    // counts matched rows, so setting a storey to the state it already has is still a success.
    if (sqlite3_changes(m_connection.Get()) == 0) {
        CString message;
        message.Format(L"楼层 %d 不存在", storeyId);
        return Fail(message);
    }
    return 1;
}

int CProjectDatabase::GetComponents(std::vector<CComponentRecord>& components)
{
    return GetComponents(-1, -1, components);
}

// A filter of -1 switches its condition off. With comType 3 and storeyId 2 the result holds type 3
// components on storey 2 and those whose storey_id is NULL; a plain equality test would drop the
// latter, since NULL equals nothing in SQL.
int CProjectDatabase::GetComponents(int comType, int storeyId, std::vector<CComponentRecord>& components)
{
    components.clear();
    CSqliteStatement st(m_connection.Get(),
        "SELECT id, name, type, storey_id, layer_name, colour_index, linetype, height FROM components"
        " WHERE (?1 = -1 OR type = ?1) AND (?2 = -1 OR storey_id = ?2 OR storey_id IS NULL) ORDER BY id");
    st.Bind(1, comType);
    st.Bind(2, storeyId);
    int rc = 0;
    while ((rc = st.Step()) == 1)
        components.push_back(ReadComponent(st));
    return rc == 0 ? 1 : Fail(m_connection.LastError());
}

int CProjectDatabase::FindComponent(int comId, CComponentRecord& component)
{
    CSqliteStatement st(m_connection.Get(),
        "SELECT id, name, type, storey_id, layer_name, colour_index, linetype, height FROM components WHERE id = ?1");
    st.Bind(1, comId);
    const int rc = st.Step();
    if (rc == 1) {
        component = ReadComponent(st);
        return 1;
    }
    CString message;
    message.Format(L"构件 %d 不存在", comId);
    return Fail(rc == 0 ? message : m_connection.LastError());
}

// The three bound values form the table's primary key, so at most one row matches. An attribute
// stored with empty text returns 1, and only the result tells it apart from a missing one.
int CProjectDatabase::GetAttribute(int comId, int parmSet, const CString& key, CString& text)
{
    text.Empty();
    CSqliteStatement st(m_connection.Get(),
        "SELECT value FROM component_attributes WHERE component_id = ?1 AND parm_set = ?2 AND key = ?3");
    st.Bind(1, comId);
    st.Bind(2, parmSet);
    st.Bind(3, key);
    const int rc = st.Step();
    if (rc == 1) {
        text = st.GetText(0);
        return 1;
    }
    CString message;
    message.Format(L"构件 %d 没有属性 \"%s\"", comId, key.GetString());
    return Fail(rc == 0 ? message : m_connection.LastError());
}

int CProjectDatabase::GetAttributes(int comId, int parmSet, std::vector<std::pair<CString, CString>>& attributes)
{
    attributes.clear();
    CSqliteStatement st(m_connection.Get(),
        "SELECT key, value FROM component_attributes WHERE component_id = ?1 AND parm_set = ?2 ORDER BY key");
    st.Bind(1, comId);
    st.Bind(2, parmSet);
    int rc = 0;
    while ((rc = st.Step()) == 1)
        attributes.emplace_back(st.GetText(0), st.GetText(1));
    return rc == 0 ? 1 : Fail(m_connection.LastError());
}

// Resolves one level: if "$sjswdp" is set to "-0.300" the text becomes "-0.300", but a setting
// whose value is itself a token is returned as that token.
int CProjectDatabase::GetTranslatedAttribute(int comId, int parmSet, const CString& key, CString& text)
{
    CString raw;
    if (!GetAttribute(comId, parmSet, key, raw)) {
        text.Empty();
        return 0;
    }
    text = raw;
    if (!IsToken(raw))
        return 1;
    CString value;
    if (!ResolveToken(raw, value))
        return 0; // the token stays in text, unresolved
    text = value;
    return 1;
}

bool CProjectDatabase::IsToken(const CString& text)
{
    const std::wstring& s = text.str();
    // A lone "$" is ordinary text, since a token needs at least one character after it.
    if (s.size() < 2 || s[0] != L'$')
        return false;
    for (size_t i = 1; i < s.size(); ++i) {
        const wchar_t c = s[i];
        // Spelled out in ASCII ranges so that the answer does not depend on the locale: "$a_1" is
        // a token, "$a-1" and "$a 1" are not.
        const bool ascii = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
        if (!ascii)
            return false;
    }
    return true;
}

int CProjectDatabase::ResolveToken(const CString& token, CString& value)
{
    if (!IsToken(token)) {
        CString message;
        message.Format(L"\"%s\" 不是工程变量", token.GetString());
        return Fail(message);
    }
    CString found;
    // The settings key includes the "$", so the token is looked up as it stands. The message below
    // replaces the one GetSetting has just stored.
    if (!GetSetting(token, found)) {
        CString message;
        message.Format(L"未知的工程变量 \"%s\"", token.GetString());
        return Fail(message);
    }
    value = found;
    return 1;
}

int CProjectDatabase::GetSetting(const CString& key, CString& value)
{
    CSqliteStatement st(m_connection.Get(), "SELECT value FROM settings WHERE key = ?1");
    st.Bind(1, key);
    const int rc = st.Step();
    if (rc == 1) {
        value = st.GetText(0);
        return 1;
    }
    CString message;
    message.Format(L"工程设置 \"%s\" 不存在", key.GetString());
    return Fail(rc == 0 ? message : m_connection.LastError());
}

int CProjectDatabase::SetSetting(const CString& key, const CString& value)
{
    // Open accepts a limited range of versions, so a changed value could make the file impossible
    // to open again.
    if (key == kKeySchemaVersion)
        return Fail(CString(L"schema_version 不能修改"));
    CSqliteStatement st(m_connection.Get(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    st.Bind(1, key);
    st.Bind(2, value);
    return st.Run() ? 1 : Fail(m_connection.LastError());
}

// A missing row, a failed query and text that is not an int all give the fallback, and m_lastError
// is left alone.
int CProjectDatabase::GetIntSetting(const wchar_t* key, int fallback)
{
    CSqliteStatement st(m_connection.Get(), "SELECT value FROM settings WHERE key = ?1");
    st.Bind(1, CString(key));
    if (st.Step() != 1)
        return fallback;
    int v = fallback;
    return ParseInt(st.GetText(0), v) ? v : fallback;
}

int CProjectDatabase::GetCurrentStoreyId()
{
    const int id = GetIntSetting(kKeyCurrentStorey, -1);
    // 0 is a valid storey id, hence the test for id >= 0 below. A stale id makes FindStorey store
    // a message even though this function reports it just as -1.
    CStoreyRecord storey;
    // A setting that names a storey no longer in the file counts as none.
    return id >= 0 && FindStorey(id, storey) ? id : -1;
}

int CProjectDatabase::GetCurrentComponentId()
{
    const int id = GetIntSetting(kKeyCurrentComponent, -1);
    CComponentRecord component;
    // Component ids begin at 1, so 0 counts as none here, unlike for storeys.
    return id > 0 && FindComponent(id, component) ? id : -1;
}

int CProjectDatabase::SetCurrentStoreyId(int storeyId)
{
    CStoreyRecord storey;
    // -1 skips the lookup and is stored as the text "-1", which GetCurrentStoreyId reads back as
    // none. Other negative ids go through FindStorey, which supplies the message when they are
    // refused.
    if (storeyId != -1 && !FindStorey(storeyId, storey))
        return 0;
    CSqliteStatement st(m_connection.Get(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    st.Bind(1, CString(kKeyCurrentStorey));
    st.Bind(2, IntText(storeyId));
    return st.Run() ? 1 : Fail(m_connection.LastError());
}

int CProjectDatabase::SetCurrentComponentId(int comId)
{
    CComponentRecord component;
    // Follows the same rule as SetCurrentStoreyId: -1 is stored without a lookup, and any other id
    // must belong to a component in the file.
    if (comId != -1 && !FindComponent(comId, component))
        return 0;
    CSqliteStatement st(m_connection.Get(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    st.Bind(1, CString(kKeyCurrentComponent));
    st.Bind(2, IntText(comId));
    return st.Run() ? 1 : Fail(m_connection.LastError());
}

int CProjectDatabase::GetParameterName(int comType, const CString& key, CString& parmName)
{
    // A row of the component's own type wins over the row for every type.
    CSqliteStatement st(m_connection.Get(),
        "SELECT parm_name FROM attribute_parameters WHERE key = ?2 AND (com_type = ?1 OR com_type = 0)"
        " ORDER BY com_type DESC LIMIT 1");
    // A negative type has no rows of its own and is treated as 0. Own types are above 0, so the
    // descending order puts their row first, and LIMIT 1 drops the general one.
    st.Bind(1, comType < 0 ? 0 : comType);
    st.Bind(2, key);
    const int rc = st.Step();
    if (rc == 1) {
        parmName = st.GetText(0);
        return 1;
    }
    CString message;
    message.Format(L"属性 \"%s\" 没有参数名(构件类型 %d)", key.GetString(), comType);
    return Fail(rc == 0 ? message : m_connection.LastError());
}

int CProjectDatabase::GetDisplayKeys(int comType, std::vector<CString>& keys)
{
    keys.clear();
    // Per key the row of the type itself, else the row for every type; keys
    // whose chosen row has no display order are not shown.
    CSqliteStatement st(m_connection.Get(),
        "SELECT p.key FROM attribute_parameters p"
        " WHERE (p.com_type = ?1 OR (p.com_type = 0 AND NOT EXISTS ("
        "   SELECT 1 FROM attribute_parameters q WHERE q.com_type = ?1 AND q.key = p.key)))"
        " AND p.display_order IS NOT NULL"
        " ORDER BY p.display_order, p.key");
    // If type 5 has a row for a key without a display order, NOT EXISTS drops the type 0 row and
    // the NULL test drops its own, so the key stays hidden. For type 0 both halves select the same
    // rows, and none appears twice.
    st.Bind(1, comType < 0 ? 0 : comType);
    int rc = 0;
    while ((rc = st.Step()) == 1)
        keys.push_back(st.GetText(0));
    return rc == 0 ? 1 : Fail(m_connection.LastError());
}

int CProjectDatabase::GetElevationMode(int comType, int& absolute)
{
    CString text;
    CString key;
    key.Format(L"%s.%d", kKeyElevationMode, comType);
    // For type 3 this tries "elevation_mode.3" first and reads the general key only if that fails.
    // With neither present the result is mode 0 and success, although LastError then holds the
    // message of the second lookup.
    if (!GetSetting(key, text) && !GetSetting(CString(kKeyElevationMode), text)) {
        absolute = 0;
        return 1;
    }
    int mode = -1;
    // A setting of the type that holds an invalid value is reported and not replaced by the
    // general one; absolute keeps its old value then.
    if (!ParseInt(text, mode) || (mode != 0 && mode != 1)) {
        CString message;
        message.Format(L"标高模式 \"%s\" 无效(应为 0 楼层标高或 1 工程标高)", text.GetString());
        return Fail(message);
    }
    absolute = mode;
    return 1;
}
