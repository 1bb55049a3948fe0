#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/battle/CfgMainStage.h"
#include "config/enums/SystemUnLockType.h"
#include "config/purchase/CfgShopItem.h"
#include "config/shared/Drops.h"

namespace Cfg::Output
{

// One chapter gift, a reward for reaching a main stage. Rows form chapters by ChapterName in table
// order; the chapter's gift pack (ShopId, ShopIdUnlockSystem) is read from its first row.
struct CfgDogAdvGuide : ConfigRecord<CfgDogAdvGuide, "Output.CfgDogAdvGuide">
{
    std::int32_t StageId = 0;
    const Battle::CfgMainStage* StageId_Ref = nullptr;
    std::int32_t Title = 0;  // text id, shown when above 0
    Drops Reward;
    std::int32_t ChapterName = 0;  // text id
    std::int32_t ShopId = 0;
    const Purchase::CfgShopItem* ShopId_Ref = nullptr;
    SystemUnLockType ShopIdUnlockSystem{};

    template <class V>
    void Visit(V& v)
    {
        v("StageId", StageId, Ref<Battle::TbMainStage>(StageId_Ref));
        v("Title", Title);
        v("Reward", Reward);
        v("ChapterName", ChapterName);
        v("ShopId", ShopId, Ref<Purchase::TbShopItem>(ShopId_Ref));
        v("ShopIdUnlockSystem", ShopIdUnlockSystem);
    }
};

struct TbDogAdvGuide final
    : MapTable<TbDogAdvGuide, CfgDogAdvGuide, &CfgDogAdvGuide::StageId, "Output.TbDogAdvGuide">
{
    using MapTable::MapTable;

    // The chapter-gift window has six chapter colour sets: at most six chapters.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgDogAdvGuide)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbDogAdvGuide)
