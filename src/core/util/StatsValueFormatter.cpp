/*
 * Picks the text form of a stat value by the stat's type, leaving big numbers and percentages to
 * BigIntegerFormatter and dividing the other special cases here.
 */
#include "core/util/StatsValueFormatter.h"

#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"

namespace Ostrand::Game
{

std::string StatsValueFormatter::Format(Cfg::StatsType statsType, const Platform::BigInteger& value)
{
    switch (statsType)
    {
        case Cfg::StatsType::CHC:
        case Cfg::StatsType::CHD:
        case Cfg::StatsType::DS:
        case Cfg::StatsType::TS:
            return BigIntegerFormatter::AAFormatPercent(value) + "%";
        case Cfg::StatsType::ASPD:
        case Cfg::StatsType::ASPDPet:
            // The value counts ten-thousandths: 12500 reads 1.25.
            return Platform::Format::Number(static_cast<float>(value.ToInt32()) / 10000.0f, "0.00");
        case Cfg::StatsType::BattleTimeLimit:
            // Same scale, without decimals: 300000 reads 30.
            return Platform::Format::Number(static_cast<float>(value.ToInt32()) / 10000.0f, "0");
        default:
            return BigIntegerFormatter::AAFormat(value);
    }
}

}  // namespace Ostrand::Game
