#pragma once

#include "config/TableChecks.h"
#include "config/enums/StageType.h"
#include "config/global/CfgCommon.h"

namespace Cfg::Battle
{

// For the builder's checks: the top level of a dungeon in TbCommon.DungeonMaxLevel; 0 when the
// settings are not there or name none (TbDungeonEnter's check reports that).
inline std::int32_t DungeonTopLevel(const TableChecks& checks, StageType type)
{
    const auto& common = checks.Rows<Global::TbCommon>();
    if (common.size() != 1)
        return 0;
    auto it = common[0].DungeonMaxLevel.find(type);
    return it == common[0].DungeonMaxLevel.end() ? 0 : it->second;
}

}  // namespace Cfg::Battle
