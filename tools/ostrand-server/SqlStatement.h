/*
 * Wraps one SQLite query so that it is compiled on construction and finalized when the object
 * goes. Callers check Ok, chain the binds, call Step and read the row's columns; Reset comes
 * before binding for another run.
 */
#pragma once

// The store's prepared statements, shared by its parts (accounts and orders, mails, rankings and codes).

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace Ostrand::Server
{

// Owns one prepared statement; binds by position from 1.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_Stmt != nullptr; }
    Statement& Bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be passed.
        sqlite3_bind_blob(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindText(int index, const std::string& text)
    {
        // SQLite finds no blob equal to a text, so a value must be bound here in the kind its
        // column stores.
        sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value)
    {
        sqlite3_bind_int64(m_Stmt, index, value);
        return *this;
    }
    int Step() { return m_Stmt != nullptr ? sqlite3_step(m_Stmt) : SQLITE_ERROR; }
    void Reset()
    {
        sqlite3_reset(m_Stmt);
        sqlite3_clear_bindings(m_Stmt);
    }
    // Columns count from 0, unlike the bind positions.
    std::int64_t Int(int column) { return sqlite3_column_int64(m_Stmt, column); }
    std::string Text(int column)
    {
        // Null for SQL NULL and for an empty blob; both read as an empty string.
        const void* data = sqlite3_column_blob(m_Stmt, column);
        const int size = sqlite3_column_bytes(m_Stmt, column);
        return data != nullptr ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                               : std::string();
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
};

}  // namespace Ostrand::Server
