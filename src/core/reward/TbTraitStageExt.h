#pragma once

#include "core/reward/RewardList.h"

namespace Ostrand::Game
{

// The reward of a trait-dungeon run.
class TbTraitStageExt
{
public:
    // For the wave reached (`passedId`, clamped into the reward lists): the coins of DropPropsId, then
    // per rarity up to its count of distinct owned weapons, armors, pets or skills, each with an amount
    // from its rarity's range. Appends them to `drops`, then grants all of `drops` as one change list.
    static void GetRewardAndHandler(int passedId, RewardList& drops);
};

}  // namespace Ostrand::Game
