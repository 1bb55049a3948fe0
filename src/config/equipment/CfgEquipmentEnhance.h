#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/StatsType.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Equipment
{

// One enhancement level of one stat. The index lists StatsType before Level, the record the other
// way round.
struct CfgEquipmentEnhance : ConfigRecord<CfgEquipmentEnhance, "Equipment.CfgEquipmentEnhance">
{
    std::int32_t Level = 0;
    Cfg::StatsType StatsType{};
    std::int32_t Value = 0;  // the flat amount of the stat at this level
    BigInteger Cost;         // gold from Level to Level + 1
    Cfg::EquipmentType EquipmentType{};

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("StatsType", StatsType);
        v("Value", Value);
        v("Cost", Cost);
        v("EquipmentType", EquipmentType);
    }
};

struct TbEquipmentEnhance final
    : TwoKeyTable<TbEquipmentEnhance, CfgEquipmentEnhance, &CfgEquipmentEnhance::StatsType,
                  &CfgEquipmentEnhance::Level, "Equipment.TbEquipmentEnhance">
{
    using TwoKeyTable::TwoKeyTable;
    // Every enhanceable stat can rise: a top of 2 or more, and a row for each level up to it.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Equipment::CfgEquipmentEnhance)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Equipment::TbEquipmentEnhance)
