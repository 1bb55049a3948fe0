#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RarityType.h"
#include "config/shared/SummonPossibility.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One level of a summon machine. The gear, skill and pet machines share the levels, each with its
// own summon experience.
struct CfgShopSummon : ConfigRecord<CfgShopSummon, "Output.CfgShopSummon">
{
    std::int32_t Level = 0;
    std::int32_t Exp = 0;  // the experience that completes the level; 0 marks the top level
    std::vector<SummonPossibility> SummonPossibilities;
    RarityType ShowRarity{};  // items of this rarity or higher get the special reveal

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("Exp", Exp);
        v("SummonPossibilities", SummonPossibilities);
        v("ShowRarity", ShowRarity);
    }
};

struct TbShopSummon final
    : MapTable<TbShopSummon, CfgShopSummon, &CfgShopSummon::Level, "Output.TbShopSummon">
{
    using MapTable::MapTable;

    // The machine level of a summon experience, walking the rows in index order: lv, the experience
    // within it and the Exp that completes it. True at the top level (currExp and maxExp 0). An
    // experience beyond every level of a table without a top row leaves lv and maxExp at the first
    // row's and currExp at what is left. An empty table raises std::out_of_range.
    bool GetExpAndLv(std::int32_t exp, std::int32_t& lv, std::int32_t& currExp, std::int32_t& maxExp);

    // The summon rules need a level for every experience: the last row is the top level.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgShopSummon)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbShopSummon)
