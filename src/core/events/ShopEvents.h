#pragma once

#include <cstdint>

#include "config/enums/AdType.h"
#include "config/enums/RankActivity.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of ads, the shop, idle rewards and rankings.

// A rewarded ad was watched to its end.
struct AdRewardEvent
{
    ::Cfg::AdType AdType{};

    static void SendEventMessage(::Cfg::AdType adType)
    {
        AdRewardEvent message;
        message.AdType = adType;
        Platform::EventBus::Current().Send(message);
    }
};

// The ad timers are due for a check.
struct AdResetEvent
{
    static void SendEventMessage()
    {
        AdResetEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// An ad bonus of the battle started.
struct BattleBufferEvent
{
    ::Cfg::AdType AdType{};
    int Addition = 0;

    static void SendEventMessage(::Cfg::AdType adType, int addition)
    {
        BattleBufferEvent message;
        message.AdType = adType;
        message.Addition = addition;
        Platform::EventBus::Current().Send(message);
    }
};

// The idle reward was taken, with an ad (IsAd) or without.
struct OfflineReceiveEvent
{
    bool IsAd = false;

    static void SendEventMessage(bool isAd)
    {
        OfflineReceiveEvent message;
        message.IsAd = isAd;
        Platform::EventBus::Current().Send(message);
    }
};

// A shop tab was chosen.
struct UIShopTabClickEvent
{
    int TabIndex = 0;

    static void SendEventMessage(int tabIndex)
    {
        UIShopTabClickEvent message;
        message.TabIndex = tabIndex;
        Platform::EventBus::Current().Send(message);
    }
};

// A summon machine gained experience.
struct ShopExpUpdateEvent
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

    static void SendEventMessage(ShopSummonType type, int oldExp, int newExp, int deltaExp)
    {
        ShopExpUpdateEvent message;
        message.Type = type;
        message.OldExp = oldExp;
        message.NewExp = newExp;
        message.DeltaExp = deltaExp;
        Platform::EventBus::Current().Send(message);
    }
};

// A shop item was bought and granted.
struct ShopItemBuySuccessEvent
{
    int CfgId = 0;

    static void SendEventMessage(int cfgId)
    {
        ShopItemBuySuccessEvent message;
        message.CfgId = cfgId;
        Platform::EventBus::Current().Send(message);
    }
};

// The first-purchase reward was taken.
struct ShopFirstBuyRecEvent
{
    static void SendEventMessage()
    {
        ShopFirstBuyRecEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The summon result window closed.
struct UIShopGetCloseEvent
{
    // Kept as a property.
    int Type() const { return type; }
    void SetType(int value) { type = value; }

    static void SendEventMessage(int type)
    {
        UIShopGetCloseEvent message;
        message.SetType(type);
        Platform::EventBus::Current().Send(message);
    }

private:
    int type = 0;
};

// The ranking infos were refreshed (IsInit: the first time).
struct RankingInfosUpdateEvent
{
    bool IsInit = false;

    static void SendEventMessage(bool isInit)
    {
        RankingInfosUpdateEvent message;
        message.IsInit = isInit;
        Platform::EventBus::Current().Send(message);
    }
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
