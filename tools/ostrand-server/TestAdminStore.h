#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Ostrand::Server
{

// Test-only (`--test-admin --record-file`): replaces the stored record of an existing account in the
// server's database under `dataDir`, so an end-to-end run can start from a fixture account. The
// record must read as a player record and fit the upload limit; nothing is stored otherwise. Runs
// without the server listening. False with `error` set on refusal or failure.
bool StoreTestRecord(const std::filesystem::path& dataDir, std::int32_t uid, const std::string& record,
                     std::size_t maxRecordBytes, std::string* error);

}  // namespace Ostrand::Server
