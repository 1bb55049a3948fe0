#include "config/shared/Drops.h"

namespace Cfg
{

const Global::CfgProps& Drops::CfgProps() const
{
    return LoadedTable<Global::TbProps>().Get(DropsId);
}

}  // namespace Cfg
