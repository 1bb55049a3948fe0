#pragma once

// What the research windows read alike: the research rules, the ore and tickets held, the VIP card
// and the prop row of a kind.

#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/record/AccountData.h"
#include "liveops/DataMgrShop.h"
#include "platform/BigInteger.h"
#include "progression/DataMgrReSearch.h"

namespace Ostrand::UI
{

inline Game::DataMgrReSearch* ReSearch()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrReSearch*>(core) : nullptr;
}

inline Game::AccountData* ReSearchRecord()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->Data() : nullptr;
}

inline Platform::BigInteger HeldOf(Cfg::PropsType type)
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(type, 0) : Platform::BigInteger();
}

inline Platform::BigInteger OreHeld() { return HeldOf(Cfg::PropsType::OreCube); }
inline Platform::BigInteger TicketsHeld() { return HeldOf(Cfg::PropsType::ResearchScroll); }

inline bool HasVipCard()
{
    const auto* shop = dynamic_cast<const Game::DataMgrShop*>(Game::DataMgrCore::Instance());
    return shop != nullptr && shop->IsBuyVipCard();
}

// The first prop row of a kind, as the info bubbles show it.
inline const Cfg::Global::CfgProps* FirstPropsOf(Cfg::PropsType type)
{
    auto* table = Cfg::Global::TbProps::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : table->DataList())
    {
        if (row->Type == type)
        {
            return row;
        }
    }
    return nullptr;
}

}  // namespace Ostrand::UI
