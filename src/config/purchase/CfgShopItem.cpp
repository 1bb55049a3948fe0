/*
 * Builds the yuan price label of a shop offer and instantiates the shared record and table code
 * for offers.
 */
#include "config/purchase/CfgShopItem.h"

#include "config/TableCode.h"
#include "platform/Format.h"

namespace Cfg::Purchase
{

std::string CfgShopItem::GetSdkPrice() const
{
    return Ostrand::Platform::Format::Composite("{0}元", Price);
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_RECORD_CODE(Cfg::Purchase::CfgShopItem)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Purchase, TbShopItem)
