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

// One cell of a type's merge board. Pos is the cell's index + 1; a new board reads positions 2 to 15.
struct CfgEquipmentCombineGridUnlock
    : ConfigRecord<CfgEquipmentCombineGridUnlock, "Equipment.CfgEquipmentCombineGridUnlock">
{
    std::int32_t Id = 0;
    EquipmentType Type{};
    std::int32_t Pos = 0;
    BigInteger Cost;  // gold that opens the cell; -1 for a cell open from the start

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Pos", Pos);
        v("Cost", Cost);
    }
};

struct TbEquipmentCombineGridUnlock final
    : TwoKeyTable<TbEquipmentCombineGridUnlock, CfgEquipmentCombineGridUnlock,
                  &CfgEquipmentCombineGridUnlock::Type, &CfgEquipmentCombineGridUnlock::Pos,
                  "Equipment.TbEquipmentCombineGridUnlock">
{
    using TwoKeyTable::TwoKeyTable;

    // A new player's boards read positions 2 to 15 of every type.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Equipment::CfgEquipmentCombineGridUnlock)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Equipment::TbEquipmentCombineGridUnlock)
