#pragma once

#include <cstdint>

namespace Ostrand::Game
{

// A language in the platform's system-language numbering; these numbers are kept on the device.
// The game speaks the three named here; any other number stands for a language it does not speak.
enum class SystemLanguage : std::int32_t
{
    English = 10,
    Korean = 23,
    ChineseSimplified = 40,
};

}  // namespace Ostrand::Game
