#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "config/enums/RollType.h"
#include "config/shared/Drops.h"
#include "config/shared/SummonPossibility.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One activity chest. A prop of kind ActivityChest names its chest by the prop's Index; the flying
// chest of the main screen always opens row 5.
struct CfgActivityChest : ConfigRecord<CfgActivityChest, "Output.CfgActivityChest">
{
    std::int32_t Id = 0;
    std::int32_t Num = 0;  // props a drawn chest gives
    Cfg::RollType RollType{};
    std::vector<Drops> DropList;           // Possibility is the weight of an entry
    std::vector<std::int32_t> DropAdList;  // per DropList entry, the ad configuration handed out with it
    std::vector<PropsType> PropsTypes;
    RarityType MinRarityType{};
    RarityType MaxRarityType{};
    std::vector<SummonPossibility> SummonPossibilities;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Num", Num);
        v("RollType", RollType);
        v("DropList", DropList);
        v("DropAdList", DropAdList);
        v("PropsTypes", PropsTypes);
        v("MinRarityType", MinRarityType);
        v("MaxRarityType", MaxRarityType);
        v("SummonPossibilities", SummonPossibilities);
    }
};

struct TbActivityChest final
    : MapTable<TbActivityChest, CfgActivityChest, &CfgActivityChest::Id, "Output.TbActivityChest">
{
    using MapTable::MapTable;

    // The chest the flying chest of the main screen opens.
    static constexpr std::int32_t FlyingChestId = 5;

    // The flying chest's row exists.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgActivityChest)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbActivityChest)
