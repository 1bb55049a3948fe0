/*
 * Looks up a rarity's name by text id, so Epic (4) reads text 90004.
 */
#include "config/enums/RarityTypeExt.h"

#include "config/ConfigTexts.h"

namespace Cfg
{

std::string RarityTypeExt::GetLanguage(RarityType rarity)
{
    return ConfigTexts::GetLanguage(90000 + static_cast<int>(rarity));
}

}  // namespace Cfg
