/*
 * Draws the contents of a chest without granting them: first a pool by weight, then the props of
 * that pool. A pool with rarity weights goes on to GetProp, which filters the item tables by
 * validity, unlock state and ownership and then draws by rarity. A pool without them gives a fixed
 * amount of a single prop. The player's record is only read here, so the caller has to grant the
 * returned counts.
 */
#include "core/reward/CfgChestExt.h"

#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/data/DataMgrCore.h"
#include "core/reward/WeightedDraw.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <map>

namespace Ostrand::Game
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::RarityType;
using Cfg::Global::CfgProps;

namespace
{

// Pairs the props id, which the result is counted by, with the rarity from the item's own table,
// which the draw goes by.
struct Candidate
{
    int PropsId = 0;
    RarityType Rarity{};
};

// What an item table row tells the draw: none when the item is missing, invalid or still locked.
template <class Table>
const auto* DrawableItem(int index)
{
    Table* table = Table::Instance();
    const auto* item = table ? table->GetOrDefault(index) : nullptr;
    if (item == nullptr || !item->Valid)
    {
        // The cast gives this return the same type as the last one, which the deduced return type
        // requires.
        return static_cast<decltype(item)>(nullptr);
    }
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    // Without the unlock rules running nothing counts as locked.
    if (unlocks != nullptr && !unlocks->CheckItemIsUnlocked(item->LockCfg))
    {
        return static_cast<decltype(item)>(nullptr);
    }
    return item;
}

// Builds the draw list for one kind by joining its props rows to the item table through the row's
// Index. The owned map is keyed by that same index and is read only when isNew is false; a null
// map then means that nothing is owned and no row passes.
template <class Table>
std::vector<Candidate> CandidatesOf(PropsType type, const OrderedMap<int, int>* owned, bool isNew)
{
    std::vector<Candidate> candidates;
    for (const CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        if (row->Type != type || (!isNew && (owned == nullptr || !owned->contains(row->Index))))
        {
            continue;
        }
        if (const auto* item = DrawableItem<Table>(row->Index))
        {
            candidates.push_back({row->Id, item->Rarity});
        }
    }
    return candidates;
}

}  // namespace

// The result points into the chest's PropProbability, so the chest must outlive its use.
const Cfg::RollPool* CfgChestExt::RandomByWeight(const Cfg::Output::CfgChest& chest)
{
    const int i =
        WeightedDraw::Pick(chest.PropProbability, [](const Cfg::RollPool& p) { return p.Possibility; });
    return i < 0 ? nullptr : &chest.PropProbability[static_cast<std::size_t>(i)];
}

PropCounts CfgChestExt::OpenChest(const Cfg::Output::CfgChest& chest)
{
    const Cfg::RollPool* pool = RandomByWeight(chest);
    if (pool == nullptr)
    {
        Log::Error("Chest " + std::to_string(chest.Id) + " has no pool weight to draw by");
        return {};
    }
    if (!pool->SummonPossibilitys.empty())
    {
        // A pool whose RollType is None draws from all valid, unlocked items; any other type
        // limits the draw to items the player owns.
        return GetProp(pool->PropsType, pool->SummonPossibilitys, pool->Num, chest.PropIdLimit,
                       pool->RollType == Cfg::RollType::None);
    }
    // Without rarity weights the pool stands for a plain prop, so the first row of the kind in
    // table order takes the whole amount.
    for (const CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        if (row->Type == pool->PropsType)
        {
            return {{row->Id, pool->Num}};
        }
    }
    Log::Error("Chest " + std::to_string(chest.Id) + ": no props row of kind " +
               Cfg::EnumToString(pool->PropsType));
    return {};
}

// Each try draws a rarity by weight, then one candidate of that rarity with no further weighting.
// A rarity without candidates uses up the try and gives nothing.
PropCounts CfgChestExt::GetProp(PropsType propsType,
                                const std::vector<Cfg::SummonPossibility>& summonPossibilities, int num,
                                int limit, bool isNew)
{
    const AccountData& record = *DataMgrCore::Instance()->Data();
    // Any section of the record may be absent; its level map is then passed as null, which
    // CandidatesOf reads as nothing owned.
    const auto* equip = record.EquipData ? &*record.EquipData : nullptr;
    std::vector<Candidate> candidates;
    switch (propsType)
    {
        case PropsType::Weapon:
            candidates =
                CandidatesOf<Cfg::Gear::TbWeapon>(propsType, equip ? &equip->WeaponsLevel : nullptr, isNew);
            break;
        case PropsType::Armor:
            candidates =
                CandidatesOf<Cfg::Gear::TbArmor>(propsType, equip ? &equip->ArmorsLevel : nullptr, isNew);
            break;
        case PropsType::Skill:
            candidates = CandidatesOf<Cfg::Battle::TbSkill>(
                propsType, record.SkillData ? &record.SkillData->SkillsLevel : nullptr, isNew);
            break;
        case PropsType::Pet:
            candidates = CandidatesOf<Cfg::Pet::TbPet>(
                propsType, record.PetData ? &record.PetData->PetsLevel : nullptr, isNew);
            break;
        default:
            Log::Error(Format::Composite("未处理类型={0}", Cfg::EnumToString(propsType)));
            return {};
    }

    PropCounts result;
    std::map<RarityType, std::vector<int>> byRarity;
    // The product is taken in 64 bits so that a large num cannot overflow it.
    const std::int64_t maxTries = static_cast<std::int64_t>(std::max(num, 1)) * WeightedDraw::TriesPerResult;
    std::int64_t tries = 0;
    // The size counts distinct ids and not the total amount. With num 2 and limit 5, drawing ids
    // 7, 7 and 9 gives 7 twice and 9 once: the second 7 leaves the size at 1, so a third draw
    // follows and the total is 3.
    while (static_cast<int>(result.size()) < num && tries < maxTries)
    {
        ++tries;
        const Cfg::SummonPossibility* pick = WeightedDraw::RandomByWeight(summonPossibilities);
        if (pick == nullptr)
        {
            continue;
        }
        // Groups the candidate ids by rarity on first use; later draws of the same rarity reuse
        // the group.
        auto [it, made] = byRarity.try_emplace(pick->Rarity);
        if (made)
        {
            for (const Candidate& c : candidates)
            {
                if (c.Rarity == pick->Rarity)
                {
                    it->second.push_back(c.PropsId);
                }
            }
        }
        const auto& same = it->second;
        if (same.empty())
        {
            continue;
        }
        const int id =
            same[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int>(same.size())))];
        // The first successful draw settles it: with num 5 the result is one id with a count of 5,
        // and no shortage is logged although only one distinct id is held.
        if (limit == 1)
        {
            return {{id, num}};
        }
        // The repeat is looked up before the limit is tested, so ids already held keep rising
        // whatever the limit.
        if (auto found = result.find(id); found != result.end())
        {
            found.value() += 1;
        }
        else if (static_cast<int>(result.size()) <= limit)
        {
            result.emplace(id, 1);
        }
    }
    // What was drawn so far is still returned, so the caller may get fewer ids than it asked for.
    if (static_cast<int>(result.size()) < num)
    {
        Log::Error(
            Format::Composite("GetProp {0}: {1} of {2} distinct props drawn within the tries; the candidates "
                              "or the limit {3} allow no more",
                              Cfg::EnumToString(propsType), result.size(), num, limit));
    }
    return result;
}

}  // namespace Ostrand::Game
