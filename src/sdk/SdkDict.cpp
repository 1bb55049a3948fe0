#include "sdk/SdkDict.h"

#include "platform/Json.h"

namespace Ostrand::Game
{

std::string SdkDictToJson(const SdkDict& dict)
{
    if (dict.is_null())
    {
        return "{}";  // an absent map is an empty one
    }
    return Platform::Json::ToText(dict);
}

}  // namespace Ostrand::Game
