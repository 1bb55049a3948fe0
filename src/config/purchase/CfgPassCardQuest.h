#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/PassCardType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"
#include "config/enums/TaskLimitType.h"
#include "config/shared/Drops.h"
#include "config/shared/LockCfg.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Purchase
{

// One quest of the pass-card pool. PropsType narrows a ShopGetStart quest to one summon machine,
// StageType a DungeonStart quest to one stage type.
struct CfgPassCardQuest : ConfigRecord<CfgPassCardQuest, "Purchase.CfgPassCardQuest">
{
    std::int32_t Id = 0;
    Cfg::LockCfg LockCfg;
    Cfg::TaskLimitType TaskLimitType{};  // Day or Week
    PassCardType ReceiveType{};          // None: every player; High, Plus: a player who bought the pass
    std::int32_t NumRequire = 0;
    Cfg::TaskActionType TaskActionType{};
    Cfg::EquipmentType EquipmentType{};
    Cfg::StatsType StatsType{};
    Cfg::PropsType PropsType{};
    Cfg::StageType StageType{};
    Drops Reward;  // pass experience

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("LockCfg", LockCfg);
        v("TaskLimitType", TaskLimitType);
        v("ReceiveType", ReceiveType);
        v("NumRequire", NumRequire);
        v("TaskActionType", TaskActionType);
        v("EquipmentType", EquipmentType);
        v("StatsType", StatsType);
        v("PropsType", PropsType);
        v("StageType", StageType);
        v("Reward", Reward);
    }
};

struct TbPassCardQuest final
    : MapTable<TbPassCardQuest, CfgPassCardQuest, &CfgPassCardQuest::Id, "Purchase.TbPassCardQuest">
{
    using MapTable::MapTable;

    // Quests of the actions the pass counts, with a requirement and a granted prop; a full set holds
    // the three day and two week quests a season draws, and the season's and quests' lengths.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgPassCardQuest)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbPassCardQuest)
