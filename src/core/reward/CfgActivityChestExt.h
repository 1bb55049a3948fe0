#pragma once

#include "config/global/CfgProps.h"
#include "config/output/CfgActivityChest.h"
#include "core/data/PropsDeltaType.h"
#include "core/reward/RewardList.h"

#include <utility>
#include <vector>

namespace Ostrand::Game
{

// The openings of an activity chest. Opening a chest with the method of another kind is a design-data
// fault (ConfigFormatError "调用错误的打开方法").
class CfgActivityChestExt
{
public:
    static constexpr const char* WrongOpenMethod = "调用错误的打开方法";

    // A Drop chest: grants every entry of DropList once, weights unused, and lists them.
    static RewardList OpenDropAndHandlerReward(const Cfg::Output::CfgActivityChest& chest,
                                               PropsDeltaType deltaType);
    // A calculated chest: draws Num props rows of the candidate kinds by rarity weight, grants 1 of
    // each and returns them in draw order; empty when nothing qualifies.
    static std::vector<const Cfg::Global::CfgProps*> OpenCalAndHandlerReward(
        const Cfg::Output::CfgActivityChest& chest, PropsDeltaType deltaType);
    // A DropRand chest: one entry of DropList by weight and its ad configuration; grants nothing.
    // None (logged) when the weights pick nothing.
    static std::pair<const Cfg::Drops*, int> OpenDropRand(const Cfg::Output::CfgActivityChest& chest);
    // The position drawn by Possibility with the caller's sum, or -1.
    static int RandDropLists(const std::vector<Cfg::Drops>& dropList, int sum);
};

}  // namespace Ostrand::Game
