#include "config/shared/Item.h"

namespace Cfg
{

const Global::CfgProps& Item::CfgProps() const
{
    return LoadedTable<Global::TbProps>().Get(Id);
}

}  // namespace Cfg
