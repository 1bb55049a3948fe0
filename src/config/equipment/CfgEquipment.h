#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/RarityType.h"
#include "config/shared/StatsValue.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Equipment
{

// One merge-board piece of one type and level.
struct CfgEquipment : ConfigRecord<CfgEquipment, "Equipment.CfgEquipment">
{
    std::int32_t Id = 0;
    EquipmentType Type{};
    std::int32_t Level = 0;
    std::vector<StatsValue> Stats;  // given while it is the equipped piece of its type
    RarityType Rarity{};
    std::int32_t Icon = 0;  // the picture number
    std::int32_t Name = 0;  // text id

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Level", Level);
        v("Stats", Stats);
        v("Rarity", Rarity);
        v("Icon", Icon);
        v("Name", Name);
    }

    // "Assets/Res/Textures/UI/icon_Main_Equipments_<type name>/<Icon>.png"; a type number that names
    // no member gives its digits.
    std::string GetIconPath() const;
};

struct TbEquipment final : TwoKeyTable<TbEquipment, CfgEquipment, &CfgEquipment::Type, &CfgEquipment::Level,
                                       "Equipment.TbEquipment">
{
    using TwoKeyTable::TwoKeyTable;

    // A chest at level L sells pieces of level L: every type has a piece for every chest level.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Equipment

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Equipment::CfgEquipment)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Equipment::TbEquipment)
