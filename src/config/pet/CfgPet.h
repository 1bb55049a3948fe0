#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/PetTag.h"
#include "config/enums/RarityType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"
#include "config/shared/StatsValue.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Pet
{

// One pet; Id is also the Index of its props entry.
struct CfgPet : ConfigRecord<CfgPet, "Pet.CfgPet">
{
    std::int32_t Id = 0;
    bool Valid = false;  // only valid pets are listed and drawn
    RarityType Rarity{};
    Cfg::LockCfg LockCfg;
    std::vector<PetTag> Tags;
    GradeValue OwnedEffect;  // by pet level
    GradeValue AttackValue;  // by pet level, in basis points of the hero's final ATK
    std::vector<StatsValue> Stats;
    std::int32_t UnitStyleId = 0;
    std::int32_t Name = 0;  // text id
    std::string IconPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Valid", Valid);
        v("Rarity", Rarity);
        v("LockCfg", LockCfg);
        v("Tags", Tags);
        v("OwnedEffect", OwnedEffect);
        v("AttackValue", AttackValue);
        v("Stats", Stats);
        v("UnitStyleId", UnitStyleId);
        v("Name", Name);
        v("IconPath", IconPath);
    }
};

struct TbPet final : MapTable<TbPet, CfgPet, &CfgPet::Id, "Pet.TbPet">
{
    using MapTable::MapTable;

    // Every pet props entry names a pet.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Pet

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Pet::CfgPet)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Pet::TbPet)
