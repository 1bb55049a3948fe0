#pragma once

// Reads of design-data fields whose records are not defined in full yet: each gives the field once
// the record has it, and the neutral value until then.

#include <string>

#include "config/enums/SoundGroupType.h"

namespace Ostrand::Game
{

template <class Row>
std::string ShopItemSku(const Row& row)
{
    if constexpr (requires { row.Sku; })
        return row.Sku;
    else
        return {};
}

template <class Row>
bool IsBattleSoundGroup(const Row& row)
{
    if constexpr (requires { row.Group; })
        return row.Group == Cfg::SoundGroupType::BattleNormal ||
               row.Group == Cfg::SoundGroupType::BattleStress;
    else
        return false;
}

template <class Common>
bool OpenShowEnable(const Common& common)
{
    if constexpr (requires { common.OpenShowEnable; })
        return common.OpenShowEnable;
    else
        return false;
}

template <class Common>
std::string OfficialAddress(const Common& common)
{
    if constexpr (requires { common.OfficialAddress; })
        return common.OfficialAddress;
    else
        return {};
}

template <class Point>
std::string AdjustPointKey(const Point& point)
{
    if constexpr (requires { point.Key; })
        return point.Key;
    else
        return {};
}

template <class Stage>
int MainStageSceneId(const Stage& stage)
{
    if constexpr (requires { stage.SceneId; })
        return stage.SceneId;
    else
        return 0;
}

}  // namespace Ostrand::Game
