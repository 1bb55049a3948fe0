#pragma once

#include "config/enums/RarityType.h"

#include <string>

namespace Cfg
{

struct RarityTypeExt
{
    // The shown name of a rarity: text id 90000 + its number.
    static std::string GetLanguage(RarityType rarity);
};

}  // namespace Cfg
