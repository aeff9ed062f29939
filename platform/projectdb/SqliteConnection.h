// Owner of one SQLite connection.
//
// The connection is opened by Open and closed by the destructor (or Close);
// the object is movable and not copyable, so exactly one owner closes it.
#pragma once

#include "mfc/CString.h"

#include <string>

struct sqlite3;

class CSqliteConnection {
public:
    CSqliteConnection() = default;
    CSqliteConnection(const CSqliteConnection&) = delete;
    CSqliteConnection& operator=(const CSqliteConnection&) = delete;
    CSqliteConnection(CSqliteConnection&& other) noexcept;
    CSqliteConnection& operator=(CSqliteConnection&& other) noexcept;
    ~CSqliteConnection();

    // How long a statement waits for a lock another program holds on the
    // file before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    // Opens utf8Path with the sqlite3_open_v2 flags, waiting busyTimeoutMs
    // for locks. On failure the connection stays closed and error holds
    // SQLite's reason. 1 / 0.
    int Open(const std::string& utf8Path, int flags, CString& error, int busyTimeoutMs = kBusyTimeoutMs);
    void Close();

    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Get() const { return m_db; }

    // SQLite's message for the last failed call on this connection.
    CString LastError() const;
    // Whether the last failed call failed on a lock another connection or
    // program held past the busy timeout.
    bool LastFailedOnLock() const;

    // Runs constant SQL text without parameters (pragmas, schema). 1 / 0.
    int ExecConstant(const char* sql, CString& error);

private:
    sqlite3* m_db = nullptr; // owned
};
