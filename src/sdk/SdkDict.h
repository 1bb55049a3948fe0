#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Ostrand::Game
{

// Parameters of an analytics event: text keys in the order written, values int, long or text.
using SdkDict = nlohmann::ordered_json;

// Compact JSON of a parameter map, in the project's one JSON form (pure ASCII; bytes that are
// not UTF-8, as in a log line, become U+FFFD rather than failing the event).
std::string SdkDictToJson(const SdkDict& dict);

}  // namespace Ostrand::Game
