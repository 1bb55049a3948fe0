#pragma once

#include <string>
#include <string_view>

namespace Ostrand::Game
{

// Masks or unmasks a player record in place, as client and server both do: byte i XOR the low
// 8 bits of UTF-16 code unit (i mod n) of the token, whose n units are read from its UTF-8 text
// (a malformed sequence counts as U+FFFD). The same call unmasks. An empty token leaves the bytes
// as they are and returns false.
bool MaskWithToken(std::string& bytes, std::string_view token);

}  // namespace Ostrand::Game
