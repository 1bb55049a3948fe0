#include "TestAdminStore.h"

#include <memory>

#include "ServerStore.h"
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"

namespace Ostrand::Server
{

bool StoreTestRecord(const std::filesystem::path& dataDir, std::int32_t uid, const std::string& record,
                     std::size_t maxRecordBytes, std::string* error)
{
    auto fail = [error](std::string text)
    {
        if (error != nullptr)
        {
            *error = std::move(text);
        }
        return false;
    };
    // Opening would make an empty database: a mistyped directory must not pass for a store.
    std::error_code code;
    if (!std::filesystem::is_regular_file(dataDir / ServerStore::FileName, code))
    {
        return fail("no server database in " + dataDir.string());
    }
    if (record.size() > maxRecordBytes)
    {
        return fail("the record has " + std::to_string(record.size()) + " bytes, more than " +
                    std::to_string(maxRecordBytes));
    }
    // The client would refuse a record that does not read, and with it the account.
    auto data = std::make_unique<Game::AccountData>();
    std::string reason;
    if (!Game::RecordJson::TryFromJson(record, *data, &reason))
    {
        return fail("the record does not read: " + reason);
    }
    ServerStore store;
    std::string opened;
    if (!store.Open(dataDir, &opened))
    {
        return fail(opened);
    }
    if (!store.FindByUid(uid))
    {
        return fail("no account " + std::to_string(uid));
    }
    if (!store.StoreRecord(uid, record, std::string(), std::string()))
    {
        return fail("the record of account " + std::to_string(uid) + " was not stored: " + store.LastError());
    }
    return true;
}

}  // namespace Ostrand::Server
