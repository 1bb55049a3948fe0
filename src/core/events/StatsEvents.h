#pragma once

#include <utility>

#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of stats and fight power: each field-less event tells the progression rules that one source of
// stats changed.

// The fight power changed by DeltaValue.
struct FightPowerChangeEvent : EventMessage<FightPowerChangeEvent>
{
    Platform::BigInteger NewValue;
    Platform::BigInteger DeltaValue;
};

// A base stat level rose.
struct BaseStatsLevelUpdateEvent : EventMessage<BaseStatsLevelUpdateEvent>
{
    ::Cfg::StatsType Type{};
    int Level = 0;
};

// The stats from the merge board changed.
struct CombineStatsUpdateEvent : EventMessage<CombineStatsUpdateEvent>
{
};

// The stats from the equipment changed.
struct EuipStatsValueChange : EventMessage<EuipStatsValueChange>
{
};

// The stats from the ad bonuses changed.
struct AdStatsUpdateEvent : EventMessage<AdStatsUpdateEvent>
{
};

// The stats from the collection book changed.
struct BookStatsUpdateEvent : EventMessage<BookStatsUpdateEvent>
{
};

// The stats from the mastery trees changed.
struct MasteryStatsUpdateEvent : EventMessage<MasteryStatsUpdateEvent>
{
};

// The stats from the pets changed.
struct PetStatsUpdateEvent : EventMessage<PetStatsUpdateEvent>
{
};

// The stats from the relics changed.
struct RelicStatsUpdateEvent : EventMessage<RelicStatsUpdateEvent>
{
};

// The stats from the skills changed.
struct SkillStatsEnhanceUpdateEvent : EventMessage<SkillStatsEnhanceUpdateEvent>
{
};

// The stats from the traits changed.
struct TraitStatsUpdateEvent : EventMessage<TraitStatsUpdateEvent>
{
};

// The stats from the leaders changed.
struct LeaderStatsEnhanceUpgrade : EventMessage<LeaderStatsEnhanceUpgrade>
{
};

}  // namespace Ostrand::Game
