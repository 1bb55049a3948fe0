#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/Quality.h"
#include "config/enums/StatsType.h"

#include <vector>

namespace Cfg::Trait
{

// A trait entry: a stat bonus whose size depends on its quality. The first row, of Id 0, is the
// quality draw: its Quality lists what a draw can yield and its Addition the weight of each.
struct CfgTraitEntry : ConfigRecord<CfgTraitEntry, "Trait.CfgTraitEntry">
{
    std::int32_t Id = 0;
    std::int32_t Name = 0;  // text id
    std::int32_t Dsc = 0;   // text id of a format for the slot's value
    Cfg::StatsType StatsType{};
    bool IsRatio = false;
    std::vector<Cfg::Quality> Quality;
    std::vector<BigInteger> Addition;  // parallel to Quality

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Name", Name);
        v("Dsc", Dsc);
        v("StatsType", StatsType);
        v("IsRatio", IsRatio);
        v("Quality", Quality);
        v("Addition", Addition);
    }
};

struct TbTraitEntry final : MapTable<TbTraitEntry, CfgTraitEntry, &CfgTraitEntry::Id, "Trait.TbTraitEntry">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Trait

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Trait::CfgTraitEntry)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Trait::TbTraitEntry)
