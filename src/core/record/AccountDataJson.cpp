// The saved form of the player record, compiled here only (see RecordJson.h).
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"

namespace Ostrand::Game
{

template void RecordJson::Write(Platform::JsonWriter& writer, const AccountData& value);
template std::string RecordJson::ToJson(const AccountData& value);
template AccountData RecordJson::FromJson(std::string_view text);
template bool RecordJson::TryFromJson(std::string_view text, AccountData& value, std::string* error);

}  // namespace Ostrand::Game
