/*
 * Resolves an item's Id to its props row, looking it up on each call.
 */
#include "config/shared/Item.h"

#include "config/TableCode.h"

namespace Cfg
{

const Global::CfgProps& Item::CfgProps() const
{
    return LoadedTable<Global::TbProps>().Get(Id);
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::Item)
