#pragma once

#include "config/TableChecks.h"
#include "config/global/CfgProps.h"
#include "config/shared/Item.h"

#include <string>
#include <vector>

namespace Cfg
{

// Every item of a list names a props row; a field path like "Rewards[2]" marks each item.
template <class T>
void CheckItemProps(TableChecks& checks, std::size_t row, const std::string& field,
                    const std::vector<Item>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        checks.RowExists<Global::TbProps, T>(row, field + "[" + std::to_string(i) + "].Id", items[i].Id);
}

}  // namespace Cfg
