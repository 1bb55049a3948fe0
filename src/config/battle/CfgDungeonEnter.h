/*
 * Describes what is needed to enter a dungeon and the table that finds it by stage type. Visit
 * passes the fields to a reader or other visitor in file order, and Check tests the rows against
 * other tables.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/AdType.h"
#include "config/enums/StageType.h"
#include "config/enums/SystemUnLockType.h"

#include <string>

namespace Cfg::Battle
{

// The entry data of one dungeon, keyed by its stage type.
struct CfgDungeonEnter : ConfigRecord<CfgDungeonEnter, "Battle.CfgDungeonEnter">
{
    StageType Type{};
    std::int32_t Name = 0;  // text id
    std::int32_t Desc = 0;  // text id of the rules
    SystemUnLockType UnLockType{};
    // Check requires a TbProps row with this id.
    std::int32_t KeyPropsId = 0;
    // Qualified because the member has the same name as its type and would otherwise hide it
    // within the struct.
    Cfg::AdType AdType{};
    // Check looks this id up in Output.TbAdConfig, which it names by registry key rather than by
    // class.
    std::int32_t DoubleRewardsAdId = 0;
    std::string CoverPath;
    std::string FlagPath;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Name", Name);
        v("Desc", Desc);
        v("UnLockType", UnLockType);
        v("KeyPropsId", KeyPropsId);
        v("AdType", AdType);
        v("DoubleRewardsAdId", DoubleRewardsAdId);
        v("CoverPath", CoverPath);
        v("FlagPath", FlagPath);
    }
};

// The key is an enum value, not a number of its own.
struct TbDungeonEnter final
    : MapTable<TbDungeonEnter, CfgDungeonEnter, &CfgDungeonEnter::Type, "Battle.TbDungeonEnter">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgDungeonEnter)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbDungeonEnter)
