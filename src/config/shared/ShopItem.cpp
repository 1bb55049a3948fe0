/*
 * Formats a shop line's amount for display and generates its record code.
 */
#include "config/shared/ShopItem.h"

#include "config/ConfigTexts.h"
#include "config/TableCode.h"
#include "config/global/CfgProps.h"

namespace Cfg
{

std::string ShopItem::GetNumStr() const
{
    // The row is looked up by Index whatever Type is.
    const auto& props = LoadedTable<Global::TbProps>().Get(Index);
    if (props.Type == PropsType::IdleGold)
        return std::to_string(Num) + ConfigTexts::GetLanguageHours();
    return "x" + std::to_string(Num);
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::ShopItem)
