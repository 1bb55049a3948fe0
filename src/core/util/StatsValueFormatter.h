#pragma once

#include <string>

#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// The text of a stat value in the form that suits the stat: ratios as percentages, attack speeds
// with two decimals, the battle time limit in whole seconds, every other stat letter-suffixed.
class StatsValueFormatter
{
public:
    StatsValueFormatter() = delete;

    static std::string Format(Cfg::StatsType statsType, const Platform::BigInteger& value);
};

}  // namespace Ostrand::Game
