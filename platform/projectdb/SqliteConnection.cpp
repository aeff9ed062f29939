/*
 * Opens, closes and queries one SQLite handle. m_db is null while closed, and the members test it
 * before use. LastError and LastFailedOnLock read state that SQLite keeps on the handle, so ask
 * them before another call on it replaces that state.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

CSqliteConnection::CSqliteConnection(CSqliteConnection&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
{
}

CSqliteConnection& CSqliteConnection::operator=(CSqliteConnection&& other) noexcept
{
    if (this != &other) {
        Close();
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

CSqliteConnection::~CSqliteConnection()
{
    Close();
}

int CSqliteConnection::Open(const std::string& utf8Path, int flags, CString& error, int busyTimeoutMs)
{
    // Closing first means a failed Open also drops a connection that was open before.
    Close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(utf8Path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 hands out a handle even on failure; it must be closed.
        error = CString(std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        return 0;
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    return 1;
}

void CSqliteConnection::Close()
{
    if (m_db) {
        // Every statement is finalised by its owner before this point, so
        // sqlite3_close succeeds; close_v2 also copes with a forgotten one.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

CString CSqliteConnection::LastError() const
{
    if (!m_db)
        return CString(L"no connection");
    return CString(std::string(sqlite3_errmsg(m_db)));
}

bool CSqliteConnection::LastFailedOnLock() const
{
    if (!m_db)
        return false;
    // Open turns extended result codes on, so the low byte is kept to get the primary code:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    const int code = sqlite3_errcode(m_db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

int CSqliteConnection::ExecConstant(const char* sql, CString& error)
{
    if (!m_db) {
        error = L"no connection";
        return 0;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = CString(std::string(message ? message : sqlite3_errstr(rc)));
        // The message is allocated by SQLite and already copied into error; sqlite3_free accepts
        // null.
        sqlite3_free(message);
        return 0;
    }
    return 1;
}
