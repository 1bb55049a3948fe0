/*
 * Works out the reward for a trait stage by the wave reached, appends it to the caller's list,
 * then grants that list and saves once. Coins and items are independent: when the data for one is
 * missing, it is logged and the other is still given. Items come only from those the player
 * already owns, with the number of rows and the amount of each set per rarity.
 */
#include "core/reward/TbTraitStageExt.h"

#include "config/battle/CfgTraitStage.h"
#include "core/data/DataMgrCore.h"
#include "core/reward/RewardLookup.h"
#include "core/util/ExtensionsClass.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>

namespace Ostrand::Game
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::Global::CfgProps;

namespace
{

// The entry for the wave reached: the first before wave 1, the last past the end; none for an empty list.
template <class T>
const T* AtWave(const std::vector<T>& list, int passedId)
{
    if (list.empty())
    {
        return nullptr;
    }
    const auto last = static_cast<std::int64_t>(list.size()) - 1;
    // Waves count from 1 and positions from 0. For a list of three, waves 0 and 1 give position 0,
    // wave 3 gives 2 and wave 9 also gives 2. The subtraction is done in 64 bits so that it cannot
    // overflow at the smallest int.
    const std::int64_t at = std::clamp<std::int64_t>(static_cast<std::int64_t>(passedId) - 1, 0, last);
    return &list[static_cast<std::size_t>(at)];
}

bool IsItemKind(PropsType type)
{
    return type == PropsType::Pet || type == PropsType::Skill || type == PropsType::Weapon ||
           type == PropsType::Armor;
}

}  // namespace

void TbTraitStageExt::GetRewardAndHandler(int passedId, RewardList& drops)
{
    Log::Info(Format::Composite("GetRewardAndHandler={0}", passedId));
    const Cfg::Battle::CfgTraitStage& stage = Cfg::Battle::TbTraitStage::Instance()->Data();
    const std::vector<std::int32_t>* counts = AtWave(stage.DropTypeCount, passedId);
    const std::vector<Cfg::Interval>* ranges = AtWave(stage.DropNumRange, passedId);
    const BigInteger* coins = AtWave(stage.DropCoins, passedId);
    // Declared outside the block below because counts may point to it until the end of the method.
    const std::vector<std::int32_t> noCounts;
    if (counts == nullptr)
    {
        Log::Error("TbTraitStage has no DropTypeCount: no item reward");
        counts = &noCounts;
    }
    // A rarity past the counts has no count: it gives nothing.
    auto countOf = [&](int position)
    { return position >= 0 && position < static_cast<int>(counts->size()) ? (*counts)[position] : 0; };

    DataMgrCore& data = *DataMgrCore::Instance();
    const AccountData& record = *data.Data();
    std::vector<const CfgProps*> candidates;
    for (const CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        // Rarity 1 is at position 0 of the counts. Rows of a rarity with count 0 are left out
        // here, so an empty candidate list means either nothing suitable owned or all counts zero.
        if (IsItemKind(row->Type) && countOf(static_cast<int>(row->Rarity) - 1) != 0 &&
            RewardLookup::IsOwnedIndex(record, row->Index))
        {
            candidates.push_back(row);
        }
    }

    if (coins == nullptr)
    {
        Log::Error("TbTraitStage has no DropCoins: no coin reward");
    }
    else if (const CfgProps* coin = RewardLookup::Props(stage.DropPropsId, "TbTraitStage.DropPropsId"))
    {
        // Coins are added before the items, so they come first among the entries added here.
        drops.emplace_back(coin, *coins);
    }

    if (candidates.empty())
    {
        Log::Warning("拥有的道具数量为0 或者 配置为0");
    }
    else
    {
        // Position p stands for rarity p + 1. Counts of 2, 0 and 1 ask for two rows of rarity 1,
        // none of rarity 2 and one of rarity 3.
        for (int p = 0; p < static_cast<int>(counts->size()); ++p)
        {
            const int c = (*counts)[static_cast<std::size_t>(p)];
            if (c == 0)
            {
                continue;
            }
            std::vector<const CfgProps*> same;
            for (const CfgProps* row : candidates)
            {
                if (static_cast<int>(row->Rarity) == p + 1)
                {
                    same.push_back(row);
                }
            }
            if (same.empty())
            {
                continue;
            }
            // The ranges are a separate list that may be shorter than the counts; a rarity without
            // a range is skipped and the rest go on.
            if (ranges == nullptr || p >= static_cast<int>(ranges->size()))
            {
                Log::Error(Format::Composite("TbTraitStage has no DropNumRange for rarity {0}", p + 1));
                continue;
            }
            const Cfg::Interval& range = (*ranges)[static_cast<std::size_t>(p)];
            // Shuffling and then taking from the front gives random rows without repeats. With a
            // count of 3 and only 2 owned rows, both are taken and nothing makes up for the third.
            ExtensionsClass::Shuffle(same);
            const int take = std::min<int>(c, static_cast<int>(same.size()));
            for (int i = 0; i < take; ++i)
            {
                drops.emplace_back(same[static_cast<std::size_t>(i)],
                                   Random::Global().Range(range.Min, range.Max));
            }
        }
    }

    PropsDeltaList changes;
    // Goes over the whole list, so entries the caller had already put into drops are granted as
    // well.
    for (const auto& [props, amount] : drops)
    {
        changes.emplace_back(props->Id, amount);
    }
    data.HandlePropsDeltaList(changes, PropsDeltaType::Drop_DungeonTraitPass);
    data.SaveData(false);
}

}  // namespace Ostrand::Game
