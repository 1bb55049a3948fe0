// A broken or hostile saved record: reading it either fills the record or reports a RecordJsonError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/LocalData.h"
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Ostrand::Platform::Log::SetFilter(Ostrand::Platform::LogType::Error), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Ostrand::Game::AccountData record;
    if (Ostrand::Game::RecordJson::TryFromJson(text, record))
    {
        // What was read writes back and reads again.
        const std::string again = Ostrand::Game::RecordJson::ToJson(record);
        Ostrand::Game::AccountData second;
        if (!Ostrand::Game::RecordJson::TryFromJson(again, second))
        {
            __builtin_trap();
        }
    }
    Ostrand::Game::LocalData scope;
    Ostrand::Game::RecordJson::TryFromJson(text, scope);
    return 0;
}
