/*
 * Opens activity chests in three ways, chosen by the chest's RollType, and throws before anything
 * is drawn or granted when the method does not fit the type. The fixed and the calculated opening
 * collect their rewards first, then hand them to DataMgrCore as one list of changes and save. The
 * weighted opening only picks an entry and leaves the player's data alone. Design data that yields
 * too little is logged and not thrown.
 */
#include "core/reward/CfgActivityChestExt.h"

#include "config/ConfigFormatError.h"
#include "core/data/DataMgrCore.h"
#include "core/reward/RewardLookup.h"
#include "core/reward/WeightedDraw.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <map>

namespace Ostrand::Game
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::RarityType;
using Cfg::RollType;
using Cfg::Global::CfgProps;
using Cfg::Output::CfgActivityChest;

namespace
{

bool IsItemKind(PropsType type)
{
    return type == PropsType::Weapon || type == PropsType::Armor || type == PropsType::Skill ||
           type == PropsType::Pet;
}

// Needs all four item kinds as keys, since at() throws on a missing one; the caller fills them
// before the first log line.
std::string RarityLine(const char* head, const std::map<PropsType, RarityType>& max)
{
    return Format::Composite(
        std::string(head) + " maxWeaponRarity={0} maxArmorRarity={1} maxPetRarity={2} maxSkillRarity={3}",
        Cfg::EnumToString(max.at(PropsType::Weapon)), Cfg::EnumToString(max.at(PropsType::Armor)),
        Cfg::EnumToString(max.at(PropsType::Pet)), Cfg::EnumToString(max.at(PropsType::Skill)));
}

}  // namespace

RewardList CfgActivityChestExt::OpenDropAndHandlerReward(const CfgActivityChest& chest,
                                                         PropsDeltaType deltaType)
{
    if (chest.RollType != RollType::Drop)
    {
        throw Cfg::ConfigFormatError(WrongOpenMethod);
    }
    RewardList result;
    PropsDeltaList changes;
    for (const Cfg::Drops& drop : chest.DropList)
    {
        // An entry without a props row is left out of both lists, so what is listed and what is
        // granted stay the same.
        if (const CfgProps* props =
                RewardLookup::Props(drop.DropsId, "Activity chest " + std::to_string(chest.Id)))
        {
            result.emplace_back(props, drop.Num);
            changes.emplace_back(drop.DropsId, drop.Num);
        }
    }
    DataMgrCore& data = *DataMgrCore::Instance();
    data.HandlePropsDeltaList(changes, deltaType);
    data.SaveData(false);
    return result;
}

std::pair<const Cfg::Drops*, int> CfgActivityChestExt::OpenDropRand(const CfgActivityChest& chest)
{
    if (chest.RollType != RollType::DropRand)
    {
        throw Cfg::ConfigFormatError(WrongOpenMethod);
    }
    // Summed in 64 bits so that large weights cannot overflow before the range check below.
    // Weights 10, 30 and 60 give 100, which is passed on as an int; a sum of zero or less, or one
    // not below the int maximum, counts as no draw.
    std::int64_t sum = 0;
    for (const Cfg::Drops& drop : chest.DropList)
    {
        sum += drop.Possibility;
    }
    const int i = sum > 0 && sum < std::numeric_limits<int>::max()
                      ? RandDropLists(chest.DropList, static_cast<int>(sum))
                      : -1;
    if (i < 0)
    {
        Log::Error("Activity chest " + std::to_string(chest.Id) + " has no drop weight to draw by");
        return {nullptr, 0};
    }
    // The entry and its ad configuration share one position in two parallel lists. The returned
    // pointer refers into the chest's own DropList, so it is valid only while that chest is.
    const auto at = static_cast<std::size_t>(i);
    // An ad list shorter than the drop list is bad data: no ad configuration for that entry.
    return {&chest.DropList[at], at < chest.DropAdList.size() ? chest.DropAdList[at] : 0};
}

int CfgActivityChestExt::RandDropLists(const std::vector<Cfg::Drops>& dropList, int sum)
{
    return WeightedDraw::Pick(
        dropList, [](const Cfg::Drops& d) { return d.Possibility; }, sum);
}

// Works in four steps: collect the candidate rows, cut them by rarity, draw from them by weight,
// then grant the result. Nothing is granted or saved when no candidate is left.
std::vector<const CfgProps*> CfgActivityChestExt::OpenCalAndHandlerReward(const CfgActivityChest& chest,
                                                                          PropsDeltaType deltaType)
{
    if (chest.RollType == RollType::Drop || chest.RollType == RollType::DropRand)
    {
        throw Cfg::ConfigFormatError(WrongOpenMethod);
    }
    DataMgrCore& data = *DataMgrCore::Instance();
    const AccountData& record = *data.Data();
    const auto& kinds = chest.PropsTypes;

    std::vector<const CfgProps*> candidates;
    for (const CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        // Rows with index 0 are never candidates, whatever their kind.
        if (row->Index == 0 || std::find(kinds.begin(), kinds.end(), row->Type) == kinds.end())
        {
            continue;
        }
        // Only the AlreadyGot type asks for ownership; the other calculated types draw from
        // unowned items as well.
        if (chest.RollType == RollType::AlreadyGot && !RewardLookup::IsOwnedIndex(record, row->Index))
        {
            continue;
        }
        candidates.push_back(row);
    }

    // The highest rarity of each item kind, capped by the chest: only candidates above the cap go.
    std::map<PropsType, RarityType> max;
    // Each item kind gets an entry here, so the lookups and log lines below find all four. The
    // chest's minimum is the starting value, which a kind without better candidates keeps.
    for (PropsType kind : {PropsType::Weapon, PropsType::Armor, PropsType::Skill, PropsType::Pet})
    {
        max[kind] = chest.MinRarityType;
    }
    for (const CfgProps* row : candidates)
    {
        if (IsItemKind(row->Type) && row->Rarity > max[row->Type])
        {
            max[row->Type] = row->Rarity;
        }
    }
    Log::Info(RarityLine("[Rarity]", max));
    // With a minimum of rarity 1, a best weapon of rarity 4 and a chest maximum of 3, the weapon
    // entry goes from 1 to 4 and then to 3, so weapons of rarity 4 are dropped and those up to 3
    // stay.
    for (auto& [kind, rarity] : max)
    {
        rarity = std::min(rarity, chest.MaxRarityType);
    }
    Log::Info(RarityLine("[Rarity] cfgMax", max));
    // The kind is tested first, so max is read only for the four kinds it holds; rows of other
    // kinds are removed here even if the chest lists them.
    std::erase_if(candidates, [&](const CfgProps* row)
                  { return !IsItemKind(row->Type) || row->Rarity > max[row->Type]; });

    std::vector<const CfgProps*> result;
    if (candidates.empty())
    {
        Log::Error("没有存在已有的道具，装备，宠物、技能");
        return result;
    }

    const int wanted = std::max(chest.Num, 0);
    std::map<RarityType, std::vector<const CfgProps*>> byRarity;
    // The weights may name rarities that no candidate has, so the number of tries is bounded, or
    // the loop might never end.
    const std::int64_t maxTries = static_cast<std::int64_t>(wanted) * WeightedDraw::TriesPerResult;
    std::int64_t tries = 0;
    while (static_cast<int>(result.size()) < wanted && tries < maxTries)
    {
        ++tries;
        const Cfg::SummonPossibility* pick = WeightedDraw::RandomByWeight(chest.SummonPossibilities);
        if (pick == nullptr)
        {
            continue;
        }
        // The rows of a rarity are gathered once, at its first draw, and reused. An empty group is
        // kept too, so a rarity without candidates costs a try and no new search.
        auto [it, made] = byRarity.try_emplace(pick->Rarity);
        if (made)
        {
            for (const CfgProps* row : candidates)
            {
                if (row->Rarity == pick->Rarity)
                {
                    it->second.push_back(row);
                }
            }
        }
        const auto& same = it->second;
        if (!same.empty())
        {
            // Rows are not removed once drawn, so one row can appear several times in the result.
            result.push_back(
                same[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int>(same.size())))]);
        }
    }
    if (static_cast<int>(result.size()) < wanted)
    {
        Log::Error(
            Format::Composite("Activity chest {0}: {1} of {2} props drawn; no weighted rarity gives more",
                              chest.Id, result.size(), wanted));
    }

    // A short result is still granted. A row drawn twice makes two changes of 1 each.
    PropsDeltaList changes;
    for (const CfgProps* row : result)
    {
        changes.emplace_back(row->Id, 1);
    }
    data.HandlePropsDeltaList(changes, deltaType);
    data.SaveData(false);
    return result;
}

}  // namespace Ostrand::Game
