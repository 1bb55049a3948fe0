#pragma once

#include <string>

#include <google/protobuf/message.h>

namespace Ostrand::Game
{

// The text written for "***" in place of a secret.
inline constexpr const char* RedactedText = "***";

// The protobuf JSON mapping of a message for log lines (field names as in the schema, defaults left
// out, enums by schema name, bytes in Base64, 64-bit numbers as strings), with the login token, the
// account credential and the token-masked record copies shown as "***" wherever they are set.
std::string ToLogJson(const google::protobuf::Message& message);

}  // namespace Ostrand::Game
