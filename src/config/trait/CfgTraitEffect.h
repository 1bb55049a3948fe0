#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/TraitEffectLevel.h"

#include <string>
#include <vector>

namespace Cfg::Trait
{

// A trait effect: a set bonus whose level is the highest one that the number of slots showing it
// reaches.
struct CfgTraitEffect : ConfigRecord<CfgTraitEffect, "Trait.CfgTraitEffect">
{
    std::int32_t Id = 0;
    std::int32_t Name = 0;  // text id
    std::int32_t Dsc = 0;   // text id of a format for a level's slot count and value
    bool IsRatio = false;
    std::vector<TraitEffectLevel> TraitEffectLevels;  // ascending Level
    std::string IconPath;
    std::string BgPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Name", Name);
        v("Dsc", Dsc);
        v("IsRatio", IsRatio);
        v("TraitEffectLevels", TraitEffectLevels);
        v("IconPath", IconPath);
        v("BgPath", BgPath);
    }
};

struct TbTraitEffect final
    : MapTable<TbTraitEffect, CfgTraitEffect, &CfgTraitEffect::Id, "Trait.TbTraitEffect">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Trait

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Trait::CfgTraitEffect)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Trait::TbTraitEffect)
