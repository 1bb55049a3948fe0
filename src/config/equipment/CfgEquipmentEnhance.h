#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/StatsType.h"

namespace Cfg::Equipment
{

// One enhancement level of one stat. Holds only its key fields yet: the rest of the record is defined with
// its schema.
struct CfgEquipmentEnhance : ConfigRecord<CfgEquipmentEnhance, "Equipment.CfgEquipmentEnhance">
{
    std::int32_t Level = 0;
    Cfg::StatsType StatsType{};

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("StatsType", StatsType);
    }
};

struct TbEquipmentEnhance final
    : TwoKeyTable<TbEquipmentEnhance, CfgEquipmentEnhance, &CfgEquipmentEnhance::StatsType,
                  &CfgEquipmentEnhance::Level, "Equipment.TbEquipmentEnhance">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Equipment
