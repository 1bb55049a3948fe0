#pragma once

#include <array>
#include <optional>

#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"

namespace Cfg::Output
{

// What each task list can count. The task rules read these lists, and the builder refuses rows that
// no listener would ever move, so a chain cannot get stuck on its data.
struct TaskKinds
{
    using T = TaskActionType;

    // The second type the shared progress rule is asked with for a main-chain or diary row; none
    // when the rule is not asked and the row reads (false, 0).
    static constexpr std::optional<int> SecondType(T type, EquipmentType equipmentType, StatsType statsType,
                                                   PropsType propsType, StageType stageType)
    {
        switch (type)
        {
            case T::Adverture:
            case T::Enemy:
            case T::MineTile:
            case T::ReSearch:
            case T::UngradeSlime:
                return 0;
            case T::ShopGet:
                return static_cast<int>(propsType);
            case T::Dungeon:
                return static_cast<int>(stageType);
            case T::EquipmentLevel:
            case T::CombineEquipment:
                return static_cast<int>(equipmentType);
            case T::EquipmentEnhance:
                return static_cast<int>(statsType);
            default:
                return std::nullopt;
        }
    }

    // The kinds a current main-chain row may have; the others are refused by GetAssignment.
    static constexpr bool IsMainChainType(T type)
    {
        const int n = static_cast<int>(type);
        return (n >= 0 && n <= static_cast<int>(T::UngradeSlime)) || type == T::EquipmentLevel ||
               type == T::EquipmentEnhance || type == T::CombineEquipment;
    }

    // The summon kinds the main listener and the diary count summon experience under.
    static constexpr bool IsSummonProps(PropsType propsType)
    {
        return propsType == PropsType::Gear || propsType == PropsType::Skill || propsType == PropsType::Pet;
    }

    // Whether a row asked with this second type can be completed by what the main listener
    // stores: summon experience only under the three summon kinds, dungeon passes only for dungeons.
    static constexpr bool IsJudged(T type, int secondType)
    {
        switch (type)
        {
            case T::Adverture:
            case T::Enemy:
            case T::MineTile:
            case T::ReSearch:
            case T::UngradeSlime:
            case T::EquipmentLevel:
            case T::EquipmentEnhance:
            case T::CombineEquipment:
                return true;
            case T::ShopGet:
                return IsSummonProps(static_cast<PropsType>(secondType));
            case T::Dungeon:
                // Main-stage passes count as Adverture, never under Dungeon.
                return secondType != static_cast<int>(StageType::Main);
            default:
                return false;
        }
    }

    // The kinds the daily listener counts.
    static constexpr bool IsDailyCounted(T type)
    {
        return type == T::SeeAd || type == T::DayTask || type == T::Dungeon || type == T::Enemy ||
               type == T::ShopGet || type == T::EnemyWave;
    }

    // The kinds the mine daily listener counts.
    static constexpr bool IsMineDailyCounted(T type)
    {
        return type == T::MineTaskStart || type == T::UseBombStart || type == T::UseDrillStart ||
               type == T::UsePickaxeStart || type == T::GetCrystalStart || type == T::MineDepthStart;
    }

    // The kinds the diary counts itself, in the diary manager's order.
    static constexpr std::array<T, 13> DiaryOwnKinds = {
        T::WeeklyLogins,      T::ShopGetStart,     T::SeeAdStart,      T::UseProps,    T::ObtainIdleRewards,
        T::OpenFlyingChests,  T::ReceiveBlessings, T::DungeonStart,    T::ObtainRelic, T::EnhanceRelic,
        T::MineTileStart,     T::Enemy,            T::EnemyWave};

    static constexpr bool IsDiaryOwnKind(T type)
    {
        for (T own : DiaryOwnKinds)
        {
            if (own == type)
            {
                return true;
            }
        }
        return false;
    }

    // The diary's own kinds that some event moves (WeeklyLogins moves with the calendar).
    static constexpr bool IsDiaryCounted(T type)
    {
        return IsDiaryOwnKind(type) && type != T::OpenFlyingChests && type != T::ObtainRelic &&
               type != T::EnhanceRelic;
    }
};

}  // namespace Cfg::Output
