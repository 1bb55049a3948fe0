#pragma once

// Reading the stores the game and the server leave on disk, as a test looks at them after a run.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/Patience.h"

namespace Ostrand::EndToEnd
{

// The first column of every row of `sql` on a database opened read-only; nothing when it does not open.
inline std::vector<std::string> ReadOnly(const std::filesystem::path& file, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, static_cast<int>(Game::Testing::PatientSeconds * 1000));
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(statement) == SQLITE_ROW)
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                rows.emplace_back(text ? text : "",
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

inline std::string One(const std::vector<std::string>& rows)
{
    return rows.size() == 1 ? rows[0] : std::string();
}

inline std::filesystem::path ServerDb(const std::filesystem::path& serverDir)
{
    return serverDir / "server.db";
}

inline std::filesystem::path DeviceDb(const std::filesystem::path& clientDir)
{
    return clientDir / "device.db";
}

inline std::string ServerRecord(const std::filesystem::path& serverDir, const std::string& uid)
{
    return One(ReadOnly(ServerDb(serverDir), "SELECT CAST(record AS TEXT) FROM accounts WHERE uid = " + uid));
}

// The device copy of the player's record as saved, from the global scope's text; empty when there is none.
inline std::string DeviceRecordText(const std::filesystem::path& clientDir, const std::string& uid)
{
    const auto scope = nlohmann::json::parse(
        One(ReadOnly(DeviceDb(clientDir), "SELECT value FROM kv WHERE key = 'GlobalData'")), nullptr, false);
    if (scope.is_discarded() || !scope.contains("StringDatas") || !scope["StringDatas"].contains(uid) ||
        !scope["StringDatas"][uid].is_string())
    {
        return {};
    }
    return scope["StringDatas"][uid].get<std::string>();
}

// The device copy of the player's record; null when there is none.
inline nlohmann::json DeviceRecord(const std::filesystem::path& clientDir, const std::string& uid)
{
    const std::string text = DeviceRecordText(clientDir, uid);
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(text, nullptr, false);
}

inline std::string DeviceCredential(const std::filesystem::path& clientDir)
{
    return One(ReadOnly(DeviceDb(clientDir), "SELECT value FROM credential WHERE name = 'AuthKey'"));
}

// A device store holding nothing but `credential`, as a device whose data was wiped and given it
// back: its next login takes the server's copy of the record.
inline void StoreWithOnlyCredential(const std::filesystem::path& clientDir, const std::string& credential)
{
    std::filesystem::remove_all(clientDir);
    std::filesystem::create_directories(clientDir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DeviceDb(clientDir).c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
        "CREATE TABLE credential(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO credential VALUES('AuthKey', '" +
        credential + "');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A fixture account past the tutorial: every guide of the default data done, none under way.
inline void MarkGuidesDone(nlohmann::ordered_json& record)
{
    record["DoingGuides"] = nlohmann::ordered_json::array();
    record["DoneGuides"] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

}  // namespace Ostrand::EndToEnd
