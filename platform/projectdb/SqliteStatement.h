// One prepared SQLite statement, finalised by the destructor.
//
// Every query of the project database goes through this class: the SQL text
// is a constant and every value is bound as a parameter, never spliced into
// the text.
#pragma once

#include "mfc/CString.h"

struct sqlite3;
struct sqlite3_stmt;

class CSqliteStatement {
public:
    // Prepares sql (sqlite3_prepare_v2). IsValid tells whether it worked.
    CSqliteStatement(sqlite3* db, const char* sql);
    // Prepares the first statement of sql; tail receives the rest of the
    // text. A text holding only blanks or comments gives an invalid
    // statement with IsEmptyText true.
    CSqliteStatement(sqlite3* db, const char* sql, const char** tail);
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;
    ~CSqliteStatement();

    bool IsValid() const { return m_stmt != nullptr; }
    // True when preparation succeeded but found no statement in the text.
    bool IsEmptyText() const { return m_prepared && !m_stmt; }

    // Parameters are numbered from 1. Each returns 1 when the value was bound.
    int Bind(int index, int value);
    int Bind(int index, double value);
    int Bind(int index, const CString& text);
    int BindNull(int index);

    // Steps once: 1 when a row is ready, 0 when done; -1 on an error (also
    // for a statement that did not prepare).
    int Step();
    // Runs a statement that returns no rows; 1 when it completed.
    int Run() { return Step() == 0 ? 1 : 0; }

    // Columns of the current row, numbered from 0.
    bool IsNull(int column) const;
    int GetInt(int column) const;
    double GetDouble(int column) const;
    CString GetText(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr; // owned
    bool m_prepared = false;
};
