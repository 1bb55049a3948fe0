#pragma once

#include <cstdint>

#include "config/enums/AdType.h"
#include "config/enums/RankActivity.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of ads, the shop, idle rewards and rankings.

// A rewarded ad was watched to its end.
struct AdRewardEvent : EventMessage<AdRewardEvent>
{
    ::Cfg::AdType AdType{};
};

// The ad timers are due for a check.
struct AdResetEvent : EventMessage<AdResetEvent>
{
};

// An ad bonus of the battle started.
struct BattleBufferEvent : EventMessage<BattleBufferEvent>
{
    ::Cfg::AdType AdType{};
    int Addition = 0;
};

// The idle reward was taken, with an ad (IsAd) or without.
struct OfflineReceiveEvent : EventMessage<OfflineReceiveEvent>
{
    bool IsAd = false;
};

// A shop tab was chosen.
struct UIShopTabClickEvent : EventMessage<UIShopTabClickEvent>
{
    int TabIndex = 0;
};

// A summon machine gained experience.
struct ShopExpUpdateEvent : EventMessage<ShopExpUpdateEvent>
{
    enum class ShopSummonType : std::int32_t
    {
        Equipment = 0,
        Skill = 1,
        Pet = 2,
    };

    ShopSummonType Type{};
    int OldExp = 0;
    int NewExp = 0;
    int DeltaExp = 0;
};

// A shop item was bought and granted.
struct ShopItemBuySuccessEvent : EventMessage<ShopItemBuySuccessEvent>
{
    int CfgId = 0;
};

// The first-purchase reward was taken.
struct ShopFirstBuyRecEvent : EventMessage<ShopFirstBuyRecEvent>
{
};

// The summon result window closed.
struct UIShopGetCloseEvent
{
    // Kept as a property.
    int Type() const { return m_Type; }
    void SetType(int value) { m_Type = value; }

    static void SendEventMessage(int type)
    {
        UIShopGetCloseEvent message;
        message.SetType(type);
        Platform::EventBus::Current().Send(message);
    }

private:
    int m_Type = 0;
};

// The ranking infos were refreshed (IsInit: the first time).
struct RankingInfosUpdateEvent : EventMessage<RankingInfosUpdateEvent>
{
    bool IsInit = false;
};

// A ranking score to apply: DeltaScore is added, FinalScore raises the score when larger; a sender fills
// one of them.
struct RankingScoreHandleEvent
{
    ::Cfg::RankActivity Type{};
    std::uint64_t DeltaScore = 0;
    std::uint64_t FinalScore = 0;

    static void Delta(::Cfg::RankActivity type, std::uint64_t deltaScore)
    {
        RankingScoreHandleEvent message;
        message.Type = type;
        message.DeltaScore = deltaScore;
        Platform::EventBus::Current().Send(message);
    }
    static void Final(::Cfg::RankActivity type, std::uint64_t finalScore)
    {
        RankingScoreHandleEvent message;
        message.Type = type;
        message.FinalScore = finalScore;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
