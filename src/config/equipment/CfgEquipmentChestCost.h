#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Equipment
{

// The chest price of one type at one chest level; a board piece of that level sells for half of it.
struct CfgEquipmentChestCost : ConfigRecord<CfgEquipmentChestCost, "Equipment.CfgEquipmentChestCost">
{
    std::int32_t Id = 0;
    EquipmentType Type{};
    std::int32_t Level = 0;
    BigInteger Cost;  // gold

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Level", Level);
        v("Cost", Cost);
    }
};

struct TbEquipmentChestCost final
    : TwoKeyTable<TbEquipmentChestCost, CfgEquipmentChestCost, &CfgEquipmentChestCost::Type,
                  &CfgEquipmentChestCost::Level, "Equipment.TbEquipmentChestCost">
{
    using TwoKeyTable::TwoKeyTable;

    // A price for every type at every chest level, and for every piece (its sale price).
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Equipment::CfgEquipmentChestCost)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Equipment::TbEquipmentChestCost)
