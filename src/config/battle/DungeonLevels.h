#pragma once

#include <string>

#include "config/TableChecks.h"
#include "config/enums/StageType.h"
#include "config/global/CfgCommon.h"

namespace Cfg::Battle
{

// For the builder's checks: the top level of a dungeon in TbCommon.DungeonMaxLevel; 0 when the
// settings are not there or name none (TbDungeonEnter's check reports that), and in a set that is
// not full, since what the levels need is a check of the whole set.
inline std::int32_t DungeonTopLevel(const TableChecks& checks, StageType type)
{
    if (!checks.FullSet())
        return 0;
    const auto& common = checks.Rows<Global::TbCommon>();
    if (common.size() != 1)
        return 0;
    auto it = common[0].DungeonMaxLevel.find(type);
    return it == common[0].DungeonMaxLevel.end() ? 0 : it->second;
}

// A pass of level n grants row n of the dungeon's table T: every level up to the top needs one.
template <class T>
void RequireRowPerDungeonLevel(TableChecks& checks, StageType type, const std::string& dungeon)
{
    const std::int32_t top = DungeonTopLevel(checks, type);
    for (std::int32_t level = 1; level <= top; ++level)
        if (!checks.HasRow<T>(level))
        {
            checks.Problem<T>("no row for the " + dungeon + " dungeon level " + std::to_string(level) +
                              " (TbCommon.DungeonMaxLevel " + std::to_string(top) + ")");
            return;
        }
}

}  // namespace Cfg::Battle
