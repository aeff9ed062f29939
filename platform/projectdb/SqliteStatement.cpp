/*
 * Carries one statement from preparation through binding and stepping to reading columns. If
 * preparation fails the handle stays null, and the members then give their failure value: binds 0,
 * Step -1, columns null, zero or empty. Read columns only after Step has returned 1.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <string>

CSqliteStatement::CSqliteStatement(sqlite3* db, const char* sql)
    : CSqliteStatement(db, sql, nullptr)
{
}

CSqliteStatement::CSqliteStatement(sqlite3* db, const char* sql, const char** tail)
{
    if (!db || !sql)
        return;
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, tail) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return;
    }
    m_prepared = true;
}

CSqliteStatement::~CSqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

int CSqliteStatement::Bind(int index, int value)
{
    return m_stmt && sqlite3_bind_int(m_stmt, index, value) == SQLITE_OK ? 1 : 0;
}

int CSqliteStatement::Bind(int index, double value)
{
    return m_stmt && sqlite3_bind_double(m_stmt, index, value) == SQLITE_OK ? 1 : 0;
}

int CSqliteStatement::Bind(int index, const CString& text)
{
    if (!m_stmt)
        return 0;
    const std::string utf8 = text.ToUtf8();
    // The length is in bytes, not characters. SQLITE_TRANSIENT makes SQLite copy the text, which
    // it must, because utf8 is destroyed on return.
    return sqlite3_bind_text(m_stmt, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK
        ? 1
        : 0;
}

int CSqliteStatement::BindNull(int index)
{
    return m_stmt && sqlite3_bind_null(m_stmt, index) == SQLITE_OK ? 1 : 0;
}

int CSqliteStatement::Step()
{
    if (!m_stmt)
        return -1;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return 1;
    if (rc == SQLITE_DONE)
        return 0;
    return -1;
}

bool CSqliteStatement::IsNull(int column) const
{
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int CSqliteStatement::GetInt(int column) const
{
    // An SQL NULL also reads as 0; call IsNull to tell the two apart.
    return m_stmt ? sqlite3_column_int(m_stmt, column) : 0;
}

double CSqliteStatement::GetDouble(int column) const
{
    return m_stmt ? sqlite3_column_double(m_stmt, column) : 0.0;
}

CString CSqliteStatement::GetText(int column) const
{
    if (!m_stmt)
        return CString();
    // Fetch the text before its byte count, so that the count refers to the UTF-8 form. The
    // pointer lasts only until the next step or conversion, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return CString();
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    return CString(std::string(text, static_cast<size_t>(bytes)));
}
