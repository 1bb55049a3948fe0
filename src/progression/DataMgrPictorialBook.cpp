/*
 * Keeps a level for each book entry in the account record, sums the stats those levels give into
 * two caches, and drives one red dot per category. UpgradePictorialBookLevel stores a level,
 * announces it and rebuilds the caches. The handlers added by InitPictorialBook answer that event,
 * and the unlock, props and growth events, by recomputing the dots alone. An entry is ready for
 * its next level when each listed item is owned and has itself reached that level.
 */
#include "progression/DataMgrPictorialBook.h"

#include <array>

#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgProps.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrSkill.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Cfg::Illustrated::CfgPictorialBook;

namespace
{

// The book's categories in the order its tabs and walks take them.
constexpr std::array<PropsType, 3> Categories{PropsType::Skill, PropsType::Pet, PropsType::Gear};

// Ties a category to its red dot node. Nodes and Categories are ordered differently, so a mark has
// to be matched by type and not by position.
struct CategoryNode
{
    PropsType type;
    const char* node;
};
// The order the nodes are shown in.
constexpr std::array<CategoryNode, 3> Nodes{{{PropsType::Gear, RedDotMgr::PictorialBookGear},
                                             {PropsType::Skill, RedDotMgr::PictorialBookSkill},
                                             {PropsType::Pet, RedDotMgr::PictorialBookPet}}};

Cfg::Illustrated::TbPictorialBook* Table()
{
    return Cfg::Illustrated::TbPictorialBook::Instance();
}

// Without an unlock manager the feature counts as locked, so no dot is computed or changed.
bool FeatureLocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Atlas);
}

// Asks the manager about the row's lock; without a manager the answer is false. The dot code tests
// for LockType::None before calling this, so entries with no lock do not depend on the manager
// there.
bool Unlocked(const CfgPictorialBook& row)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(row.LockCfg);
}

}  // namespace

// Although const, this can write to the record: it makes the map on first use. The reference is to
// the record's own map, so a change made through it is a change to the saved data.
AccountData::Map<int, int>& DataMgrPictorialBook::Levels() const
{
    auto& levels = Core().Data()->PictorialBookLevels;
    if (!levels)
    {
        levels.emplace();
    }
    return *levels;
}

int DataMgrPictorialBook::GetPictorialBookLevel(int id) const
{
    const auto& levels = Levels();
    // A lookup with find leaves the map as it is; operator[] would add a zero entry for each id
    // merely asked about.
    auto it = levels.find(id);
    return it == levels.end() ? 0 : it->second;
}

bool DataMgrPictorialBook::IsPictorialBookUnlocked(int id) const
{
    auto* table = Table();
    const CfgPictorialBook* row = table ? table->GetOrDefault(id) : nullptr;
    return row != nullptr && Unlocked(*row);
}

// The level is stored before the event goes out because the handler reads it back to work out the
// dots. The value is taken as given, so a smaller lv lowers the entry.
void DataMgrPictorialBook::UpgradePictorialBookLevel(int id, int lv)
{
    Levels()[id] = lv;
    PictorialBookUpgradeEvent::SendEventMessage();
    RefPictorialBookAddition();
    Core().SaveData(false);
}

const Platform::BigInteger& DataMgrPictorialBook::GetPictorialBookStatsEnhance(bool isRatio,
                                                                               Cfg::StatsType type) const
{
    return StatsOf(isRatio ? PictorialBookRatioStats : PictorialBookValueStats, type);
}

bool DataMgrPictorialBook::IsShowPictorialBookAdRedPoint(PropsType propsType) const
{
    auto* table = Table();
    if (table == nullptr)
    {
        return false;
    }
    for (const CfgPictorialBook* row : table->DataList())
    {
        // Rows without a lock are skipped, so a category whose entries are all free of locks never
        // asks for this dot.
        if (row->PropsType == propsType && row->LockCfg.LockType != Cfg::LockType::None && !Unlocked(*row))
        {
            return true;
        }
    }
    return false;
}

bool DataMgrPictorialBook::IsShowPictorialBookAdRedPoint() const
{
    if (FeatureLocked())
    {
        return false;
    }
    for (PropsType category : Categories)
    {
        if (IsShowPictorialBookAdRedPoint(category))
        {
            return true;
        }
    }
    return false;
}

// The props row leads from the listed id to the item's kind and to its index within that kind; the
// family in charge is asked with the index, not with the props id.
std::optional<int> DataMgrPictorialBook::GetPictorialBookItemLevel(int propsId) const
{
    auto* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* cfg = props ? props->GetOrDefault(propsId) : nullptr;
    const int index = cfg ? cfg->Index : 0;
    // A props id without a row falls to the unhandled kind.
    switch (cfg ? cfg->Type : PropsType::Gold)
    {
        case PropsType::Weapon:
        {
            const auto& equip = Family<DataMgrEquip>();
            return equip.IsWeaponOwned(index) ? std::optional<int>(equip.GetEquipWeaponLvAndNum(index).first)
                                              : std::nullopt;
        }
        case PropsType::Armor:
        {
            const auto& equip = Family<DataMgrEquip>();
            return equip.IsArmorOwned(index) ? std::optional<int>(equip.GetEquipArmorLvAndNum(index).first)
                                             : std::nullopt;
        }
        case PropsType::Skill:
        {
            const auto& skills = Family<DataMgrSkill>();
            return skills.CheckSkillIsOwned(index) ? std::optional<int>(skills.GetSkillLevel(index))
                                                   : std::nullopt;
        }
        case PropsType::Pet:
        {
            const auto& pets = Family<DataMgrPet>();
            // Ownership is asked first because GetPetLevel answers 1 for a pet not owned. Without
            // the test, an entry still at level 0, which needs items at level 1, would look ready
            // with pets the player lacks.
            return pets.CheckPetIsOwned(index) ? std::optional<int>(pets.GetPetLevel(index)) : std::nullopt;
        }
        default:
            // The empty result counts as not owned, so an entry listing such an id cannot become
            // ready, and the error is logged each time the id is looked up.
            Platform::Log::Error(Platform::Format::Composite("未处理ID={0}", propsId));
            return std::nullopt;
    }
}

// Works in two passes: first it finds which categories have an entry ready to level, then it
// resets the nodes and shows the new state. A ready entry takes precedence over the Ad dot.
void DataMgrPictorialBook::RefPictorialBookRedPoint()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* table = Table();
    if (FeatureLocked() || dots == nullptr || table == nullptr)
    {
        return;
    }
    std::array<bool, Categories.size()> marked{};
    for (std::size_t c = 0; c < Categories.size(); ++c)
    {
        for (const CfgPictorialBook* row : table->DataList())
        {
            if (row->PropsType != Categories[c])
            {
                continue;
            }
            // With the entry at level 2, next is 3: items at 3, 5 and 3 make it ready, while 3, 2
            // and 3 give two of three and no mark.
            const int next = GetPictorialBookLevel(row->Id) + 1;
            std::size_t ready = 0;
            for (int propsId : row->Ids)
            {
                const std::optional<int> level = GetPictorialBookItemLevel(propsId);
                // The optional is tested before it is read, since reading an empty one is
                // undefined.
                ready += level && *level >= next ? 1 : 0;
            }
            if (ready == row->Ids.size() && (row->LockCfg.LockType == Cfg::LockType::None || Unlocked(*row)))
            {
                marked[c] = true;
                // One ready entry settles the category, so the remaining rows are not examined.
                break;
            }
        }
    }
    for (const CategoryNode& n : Nodes)
    {
        // The loop below only shows dots, so a category that no longer qualifies loses its dot
        // here.
        dots->ResetRedDotNode(n.node);
    }
    for (const CategoryNode& n : Nodes)
    {
        std::size_t c = 0;
        // The search has no end test: it stops because each type in Nodes also stands in
        // Categories. A type added to Nodes must be added there too, or the index runs past the
        // array.
        while (Categories[c] != n.type)
        {
            ++c;
        }
        if (marked[c])
        {
            dots->ShowRedDotNode(n.node, RedDotType::RedDot);
        }
        else if (IsShowPictorialBookAdRedPoint(n.type))
        {
            dots->ShowRedDotNode(n.node, RedDotType::Ad);
        }
    }
}

void DataMgrPictorialBook::RefPictorialBookAddition()
{
    // The sums are built anew from the stored levels; without the clearing, a second call would
    // count each entry twice.
    PictorialBookRatioStats.clear();
    PictorialBookValueStats.clear();
    if (auto* table = Table())
    {
        for (PropsType category : Categories)
        {
            for (const CfgPictorialBook* row : table->DataList())
            {
                // Rows of another category get level 0 and are skipped, so a row is counted in one
                // pass at most, and a row of a type outside Categories adds nothing.
                const int level = row->PropsType == category ? GetPictorialBookLevel(row->Id) : 0;
                if (level <= 0)
                {
                    continue;
                }
                StatsMap& stats = row->IsRatio ? PictorialBookRatioStats : PictorialBookValueStats;
                // The value for the current level is added once per entry, so it stands for the
                // entry's whole contribution and not for one step. Two entries giving 300 and 200
                // to the same stat add up to 500.
                stats[row->StatsType] += Platform::BigInteger(row->UpgradeValue.GetValue(level));
            }
        }
    }
    BookStatsUpdateEvent::SendEventMessage();
}

void DataMgrPictorialBook::OnPictorialBookChangeEvent()
{
    RefPictorialBookRedPoint();
}

void DataMgrPictorialBook::InitPictorialBook()
{
    Levels();
    RefPictorialBookRedPoint();
    RefPictorialBookAddition();
    // The item events matter because item levels decide readiness. They leave the caches alone,
    // which depend on entry levels and change through UpgradePictorialBookLevel.
    auto& group = Core().eventGroup;
    group.Add<SystemUnLockChange>([this](SystemUnLockChange&) { OnPictorialBookChangeEvent(); });
    group.Add<PictorialBookUpgradeEvent>([this](PictorialBookUpgradeEvent&)
                                         { OnPictorialBookChangeEvent(); });
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent&) { OnPictorialBookChangeEvent(); });
    group.Add<EquipUpgradeEvent>([this](EquipUpgradeEvent&) { OnPictorialBookChangeEvent(); });
    group.Add<SkillUpgradeEvent>([this](SkillUpgradeEvent&) { OnPictorialBookChangeEvent(); });
    group.Add<PetUpgrade>([this](PetUpgrade&) { OnPictorialBookChangeEvent(); });
}

// Unlike Levels(), this does not test for an existing map: it starts an empty one, dropping levels
// already held, so it suits a new record only.
void DataMgrPictorialBook::SetPictorialBookInitialData()
{
    Core().Data()->PictorialBookLevels.emplace();
}

}  // namespace Ostrand::Game
