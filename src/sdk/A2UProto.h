#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Game
{

// One message from the Android host: {"OpMethod": name, "Param": [texts]}.
struct A2UProto
{
    std::string OpMethod;
    std::vector<std::string> Param;

    // Throws std::runtime_error on malformed input. The error text never quotes the message,
    // which may carry the player's login text.
    static A2UProto FromJson(std::string_view json);
};

}  // namespace Ostrand::Game
