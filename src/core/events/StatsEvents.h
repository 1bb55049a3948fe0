#pragma once

#include <utility>

#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of stats and fight power: each field-less event tells the progression rules that one source of
// stats changed.

// The fight power changed by DeltaValue.
struct FightPowerChangeEvent
{
    Platform::BigInteger NewValue;
    Platform::BigInteger DeltaValue;

    static void SendEventMessage(Platform::BigInteger newValue, Platform::BigInteger deltaValue)
    {
        FightPowerChangeEvent message;
        message.NewValue = std::move(newValue);
        message.DeltaValue = std::move(deltaValue);
        Platform::EventBus::Current().Send(message);
    }
};

// A base stat level rose.
struct BaseStatsLevelUpdateEvent
{
    ::Cfg::StatsType Type{};
    int Level = 0;

    static void SendEventMessage(::Cfg::StatsType type, int level)
    {
        BaseStatsLevelUpdateEvent message;
        message.Type = type;
        message.Level = level;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the merge board changed.
struct CombineStatsUpdateEvent
{
    static void SendEventMessage()
    {
        CombineStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the equipment changed.
struct EuipStatsValueChange
{
    static void SendEventMessage()
    {
        EuipStatsValueChange message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the ad bonuses changed.
struct AdStatsUpdateEvent
{
    static void SendEventMessage()
    {
        AdStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the collection book changed.
struct BookStatsUpdateEvent
{
    static void SendEventMessage()
    {
        BookStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the mastery trees changed.
struct MasteryStatsUpdateEvent
{
    static void SendEventMessage()
    {
        MasteryStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the pets changed.
struct PetStatsUpdateEvent
{
    static void SendEventMessage()
    {
        PetStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the relics changed.
struct RelicStatsUpdateEvent
{
    static void SendEventMessage()
    {
        RelicStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the skills changed.
struct SkillStatsEnhanceUpdateEvent
{
    static void SendEventMessage()
    {
        SkillStatsEnhanceUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the traits changed.
struct TraitStatsUpdateEvent
{
    static void SendEventMessage()
    {
        TraitStatsUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The stats from the leaders changed.
struct LeaderStatsEnhanceUpgrade
{
    static void SendEventMessage()
    {
        LeaderStatsEnhanceUpgrade message;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
