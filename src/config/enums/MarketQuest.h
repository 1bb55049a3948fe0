#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// Goal kinds of market quests.
#define CFG_MARKET_QUEST_MEMBERS(X) \
    X(WorkbenchLevel, 0)            \
    X(WorkerNumOwned, 1)            \
    X(ItemsSaleNum, 2)              \
    X(AbilityCompleted, 3)
CFG_ENUM(MarketQuest, CFG_MARKET_QUEST_MEMBERS)
#undef CFG_MARKET_QUEST_MEMBERS

}  // namespace Cfg
