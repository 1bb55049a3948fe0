/*
 * Resolves a reward entry's DropsId to its props row, looking it up on each call.
 */
#include "config/shared/Drops.h"

#include "config/TableCode.h"

namespace Cfg
{

const Global::CfgProps& Drops::CfgProps() const
{
    return LoadedTable<Global::TbProps>().Get(DropsId);
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::Drops)
