/*
 * Numbers the actions from 0 to 30; TaskActionTypeExt builds the ids of the progress counters from
 * these numbers.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The action a task counts.
#define CFG_TASK_ACTION_TYPE_MEMBERS(X) \
    X(Adverture, 0)                     \
    X(AttributePoint, 1)                \
    X(Enemy, 2)                         \
    X(ShopGet, 3)                       \
    X(Dungeon, 4)                       \
    X(MineTile, 5)                      \
    X(ReSearch, 6)                      \
    X(UngradeSlime, 7)                  \
    X(DayTask, 8)                       \
    X(SeeAd, 9)                         \
    X(EnemyWave, 10)                    \
    X(EquipmentLevel, 11)               \
    X(EquipmentEnhance, 12)             \
    X(WeeklyLogins, 13)                 \
    X(ShopGetStart, 14)                 \
    X(SeeAdStart, 15)                   \
    X(UseProps, 16)                     \
    X(ObtainIdleRewards, 17)            \
    X(OpenFlyingChests, 18)             \
    X(ReceiveBlessings, 19)             \
    X(DungeonStart, 20)                 \
    X(ObtainRelic, 21)                  \
    X(EnhanceRelic, 22)                 \
    X(MineTileStart, 23)                \
    X(CombineEquipment, 24)             \
    X(MineDepthStart, 25)               \
    X(UsePickaxeStart, 26)              \
    X(UseDrillStart, 27)                \
    X(UseBombStart, 28)                 \
    X(GetCrystalStart, 29)              \
    X(MineTaskStart, 30)
// Keep the numbers below 100: the plain counter id is the number itself, and the ids with a stage
// type start at 100 (Adverture with Main), so a member numbered 100 would share that counter. A
// name with and without Start is two members with two counters, such as SeeAd (9) and SeeAdStart
// (15).
CFG_ENUM(TaskActionType, CFG_TASK_ACTION_TYPE_MEMBERS)
#undef CFG_TASK_ACTION_TYPE_MEMBERS

}  // namespace Cfg
