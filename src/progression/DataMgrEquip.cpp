/*
 * Keeps the player's weapons and armors: which are owned, their levels, the equipped one, the ATK
 * and HP totals they give and their red dots. The public methods are thin calls into
 * DataMgrEquipSteps, whose templates run the same steps for both kinds, told apart by the Weapons
 * and Armors descriptors. The state lies in the record's EquipData; the steps that change it also
 * refresh the cached totals and send events. InitEquip belongs after the record is loaded, since
 * it computes the first totals and subscribes the handlers that keep totals and dots current.
 */
#include "progression/DataMgrEquip.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::BigInteger;

namespace
{

// What tells a weapon from an armor: its table, its levels, its slot, its prop kind and its badges.
template <class Table>
struct Gear
{
    // A pointer to member picks the map inside EquipData without holding a record, so one
    // descriptor works with whichever EquipData Read or Write returns.
    Platform::OrderedMap<int, int> EquipData::*Levels;
    int EquipData::*UsingId;
    Cfg::PropsType Kind;
    bool IsWeapon;
    const char* EnhanceNode;
    const char* LockNode;
    const char* MaxEffectNode;
};

// The initializers follow the field order of Gear. The three node names share a type, so swapping
// two of them would still compile and light the wrong badge.
const Gear<Cfg::Gear::TbWeapon> Weapons{&EquipData::WeaponsLevel, &EquipData::UsingWeaponId, Cfg::PropsType::Weapon,
                                        true, RedDotMgr::SlimeWeaponEnhance, RedDotMgr::SlimeWeaponUnlock,
                                        RedDotMgr::SlimeWeaponMaxEffect};
const Gear<Cfg::Gear::TbArmor> Armors{&EquipData::ArmorsLevel, &EquipData::UsingArmorId, Cfg::PropsType::Armor,
                                      false, RedDotMgr::SlimeArmorEnhance, RedDotMgr::SlimeArmorUnlock,
                                      RedDotMgr::SlimeArmorMaxEffect};

// The shard cost of reaching a level: the first row, in table order, whose band holds it.
const Cfg::Pet::CfgShardsUpgrade* ShardRow(int level)
{
    auto* table = Cfg::Pet::TbShardsUpgrade::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const auto* row : table->DataList())
    {
        // The band includes Min and excludes Max: with Min 2 and Max 5 it covers levels 2, 3 and
        // 4. Callers pass the level to be reached, so an item at level 4 asks for 5 and needs
        // another row.
        if (row->LevelRange.Min <= level && level < row->LevelRange.Max)
        {
            return row;
        }
    }
    // Callers take null as no further upgrade, so the end of the bands acts as the level cap.
    return nullptr;
}

// Kept empty when the record has none, so reads need no branch.
const EquipData& NoEquip()
{
    static const EquipData none;
    return none;
}

}  // namespace

// The twin steps, once, over the kind of gear.
struct DataMgrEquipSteps
{
    // Not const, because the upgrade and equip steps change the manager. The const getters cast
    // their constness away and must stay with steps that go through Read; Write is const too, so
    // the compiler will not catch a getter that changes the record.
    DataMgrEquip& self;

    const EquipData& Read() const
    {
        const AccountData* data = self.Core().Data();
        return data && data->EquipData ? *data->EquipData : NoEquip();
    }
    // Creates EquipData on the first write, so null means that there is no account record at all.
    // The steps that spend shards check for it before paying.
    EquipData* Write() const
    {
        AccountData* data = self.Core().Data();
        if (data == nullptr)
        {
            return nullptr;
        }
        if (!data->EquipData)
        {
            data->EquipData.emplace();
        }
        return &*data->EquipData;
    }

    template <class T>
    bool Owned(const Gear<T>& gear, int id) const
    {
        const auto& levels = Read().*gear.Levels;
        return levels.find(id) != levels.end();
    }
    template <class T>
    int Level(const Gear<T>& gear, int id) const
    {
        const auto& levels = Read().*gear.Levels;
        auto it = levels.find(id);
        return it == levels.end() ? 1 : it->second;
    }
    template <class T>
    int Num(const Gear<T>& gear, int id) const
    {
        std::optional<int> propsId = self.Core().FindPropsId(gear.Kind, id);
        if (!propsId)
        {
            return 0;
        }
        const BigInteger num = self.Core().GetPropsNum(*propsId);
        return num.FitsInt32() ? num.ToInt32() : 0;
    }
    template <class T>
    bool Upgrade(const Gear<T>& gear, int id, int& newLevel, int& newNum)
    {
        const int level = Level(gear, id);
        const int num = Num(gear, id);
        newLevel = level;
        newNum = num;
        // Costs are listed under the level to be reached: at level 3 with 12 shards, a row for
        // level 4 that costs 10 lets the upgrade through.
        const auto* row = ShardRow(level + 1);
        EquipData* equip = Write();
        if (row == nullptr || num < row->Cost || equip == nullptr)
        {
            return false;
        }
        (equip->*gear.Levels)[id] = level + 1;
        // The level is already stored at this point, so code that reacts to the shard change reads
        // the new one.
        self.Core().HandlePropsDelta(gear.Kind, -row->Cost, id, false, PropsDeltaType::Cost_UpgradeWeapon);
        newLevel = level + 1;
        newNum = Num(gear, id);
        // The totals are renewed before the event, so a listener that reads EquipAtkStats or
        // EquipHpStats gets the new values.
        self.RefreshEquipmentStats();
        EquipUpgradeEvent::SendEventMessage();
        return true;
    }
    // Stores the given level and pays the given cost as they are, with no row lookup and no shard
    // count, so the caller must have settled both.
    template <class T>
    void UpgradeAll(const Gear<T>& gear, int id, int newLevel, int cost)
    {
        EquipData* equip = Write();
        if (equip == nullptr)
        {
            return;
        }
        (equip->*gear.Levels)[id] = newLevel;
        self.Core().HandlePropsDelta(gear.Kind, -BigInteger(cost), id, false, PropsDeltaType::Cost_UpgradeWeapon);
        self.RefreshEquipmentStats();
        EquipUpgradeEvent::SendEventMessage();
    }
    // Refuses an id that has no table row or is not owned, leaving slot and totals alone.
    // Equipping the item already in use passes and sends both events again.
    template <class T>
    bool Equip(const Gear<T>& gear, int id)
    {
        auto* table = T::Instance();
        EquipData* equip = Write();
        if (table == nullptr || table->GetOrDefault(id) == nullptr || !Owned(gear, id) || equip == nullptr)
        {
            return false;
        }
        equip->*gear.UsingId = id;
        // The slot is set by now, but the cached totals are not yet renewed. Listeners that need
        // the totals should wait for EuipStatsValueChange, sent after the refresh.
        UsingEquipChangeEvent::SendEventMessage(gear.IsWeapon, id);
        self.RefreshEquipmentStats();
        EuipStatsValueChange::SendEventMessage();
        return true;
    }
    template <class T>
    BigInteger OwnedTotal(const Gear<T>& gear) const
    {
        BigInteger total;
        auto* table = T::Instance();
        if (table == nullptr)
        {
            return total;
        }
        for (const auto& [id, level] : Read().*gear.Levels)
        {
            if (const auto* row = table->GetOrDefault(id))
            {
                total += row->GetOwnedEffect(level);
            }
            else
            {
                // An id whose row is gone is logged and skipped, so the other items still count.
                Platform::Log::Error(Platform::Format::Composite("{0}: owned id {1} has no row; it adds nothing",
                                                                 T::TableKey, id));
            }
        }
        return total;
    }
    template <class T>
    BigInteger Using(const Gear<T>& gear) const
    {
        auto* table = T::Instance();
        const int id = Read().*gear.UsingId;
        // Slot id 0 means that nothing is equipped. It gives a zero amount, as does an id without
        // a row.
        const auto* row = id != 0 && table ? table->GetOrDefault(id) : nullptr;
        return row ? BigInteger(row->EquippedEffect.GetValue(Level(gear, id))) : BigInteger();
    }
    template <class T>
    std::pair<int, BigInteger> Best(const Gear<T>& gear) const
    {
        std::pair<int, BigInteger> best{0, 0};
        auto* table = T::Instance();
        if (table == nullptr)
        {
            return best;
        }
        for (const auto& [id, level] : Read().*gear.Levels)
        {
            const auto* row = table->GetOrDefault(id);
            if (row == nullptr)
            {
                continue;
            }
            const std::int64_t effect = row->EquippedEffect.GetValue(level);
            // Strictly less keeps the earlier item on a tie: effects of 50, 80 and 80 give the
            // second item. The search starts from 0, so an item whose effect is not positive
            // cannot win.
            if (best.second < effect)
            {
                best = {id, BigInteger(effect)};
            }
        }
        return best;
    }
    // Compares by equipped effect alone, since owned effects count whether or not an item is worn.
    // With an empty slot the current value is 0, so an owned item of positive effect is already an
    // improvement.
    template <class T>
    bool HasHigh(const Gear<T>& gear, int& cfgId) const
    {
        cfgId = 0;
        const BigInteger current = Using(gear);
        const auto best = Best(gear);
        if (best.first != 0 && current < best.second)
        {
            cfgId = best.first;
            return true;
        }
        return false;
    }
    // True while at least one row with this kind of lock is still locked. T cannot be deduced from
    // the arguments, so callers name the table.
    template <class T>
    bool ShowAdPoint(Cfg::LockType lockType) const
    {
        const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
        auto* table = T::Instance();
        if (unlocks == nullptr || table == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::GearSummon))
        {
            return false;
        }
        for (const auto* row : table->DataList())
        {
            if (row->LockCfg.LockType == lockType && !unlocks->CheckItemIsUnlocked(row->LockCfg))
            {
                return true;
            }
        }
        return false;
    }
    template <class T>
    void RedDots(const Gear<T>& gear, RedDotMgr& redDots, const SystemUnLockMgr& unlocks) const
    {
        const std::string enhanceNode = gear.EnhanceNode;
        const std::string lockNode = gear.LockNode;
        const std::string maxNode = gear.MaxEffectNode;
        // The loop below just adds dots, so both nodes are cleared first; otherwise a dot would
        // stay after its shards were spent or its item unlocked. The third node is shown or hidden
        // outright at the end.
        redDots.ResetRedDotNode(enhanceNode);
        redDots.ResetRedDotNode(lockNode);
        auto* table = T::Instance();
        if (table != nullptr)
        {
            for (const auto* row : table->DataList())
            {
                // The walk covers the whole table, so an item not owned is judged as level 1,
                // against the cost of level 2.
                const auto* shards = ShardRow(Level(gear, row->Id) + 1);
                if (shards != nullptr && Num(gear, row->Id) >= shards->Cost)
                {
                    redDots.ShowRedDotNode(enhanceNode, RedDotType::RedDot);
                }
                const Cfg::LockType lock = row->LockCfg.LockType;
                if (lock != Cfg::LockType::None && !unlocks.CheckItemIsUnlocked(row->LockCfg))
                {
                    // The lock's number is used directly as the dot's type, so renumbering either
                    // enum changes which dot appears.
                    redDots.ShowRedDotNode(lockNode, static_cast<RedDotType>(static_cast<int>(lock)));
                }
            }
        }
        int cfgId = 0;
        if (HasHigh(gear, cfgId))
        {
            redDots.ShowRedDotNode(maxNode);
        }
        else
        {
            redDots.HideRedDotNode(maxNode);
        }
    }
};

// Totals and dots are computed here because the handlers react just to later changes. The handlers
// capture this, so the manager must outlive its subscriptions.
void DataMgrEquip::InitEquip()
{
    RefreshEquipmentStats();
    RefEquipRedPoint();
    auto& group = Core().eventGroup;
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnEquipMgrHandleMessage(m); });
    group.Add<MultiPropsNumUpdateEvent>([this](MultiPropsNumUpdateEvent& m) { OnEquipMgrHandleMessage(m); });
    group.Add<EquipUpgradeEvent>([this](EquipUpgradeEvent& m) { OnEquipMgrHandleMessage(m); });
    group.Add<UsingEquipChangeEvent>([this](UsingEquipChangeEvent& m) { OnEquipMgrHandleMessage(m); });
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnEquipMgrHandleMessage(m); });
}

// Replaces any EquipData already there, so calling it on a record in use would wipe levels, slots
// and shop experience.
void DataMgrEquip::SetEquipInitialData()
{
    if (AccountData* data = Core().Data())
    {
        data->EquipData.emplace();
    }
}

// The first change in a weapon or armor prop's amount enters the item at level 1, which is what
// makes it owned. A known item keeps its level.
void DataMgrEquip::OnEquipMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    const Cfg::PropsType kind = message.Cfg->Type;
    if (kind != Cfg::PropsType::Weapon && kind != Cfg::PropsType::Armor)
    {
        return;
    }
    DataMgrEquipSteps steps{*this};
    if (EquipData* equip = steps.Write())
    {
        auto& levels = kind == Cfg::PropsType::Weapon ? equip->WeaponsLevel : equip->ArmorsLevel;
        if (levels.find(message.Cfg->Index) == levels.end())
        {
            levels[message.Cfg->Index] = 1;
        }
    }
    // For a change that is part of a batch, the recompute is left to the MultiPropsNumUpdateEvent
    // handler, so ten items need one pass instead of ten.
    if (!message.IsMultiple)
    {
        RefEquipRedPoint();
        RefreshEquipmentStats();
        EuipStatsValueChange::SendEventMessage();
    }
}

void DataMgrEquip::OnEquipMgrHandleMessage(const MultiPropsNumUpdateEvent&)
{
    RefEquipRedPoint();
    RefreshEquipmentStats();
    EuipStatsValueChange::SendEventMessage();
}

// The totals need no refresh here, since Upgrade and UpgradeAll renew them before sending this
// event.
void DataMgrEquip::OnEquipMgrHandleMessage(const EquipUpgradeEvent&)
{
    RefEquipRedPoint();
}

// The dots judge the equipped item through its slot, not the cached totals, so they come out right
// although Equip renews the totals after this event.
void DataMgrEquip::OnEquipMgrHandleMessage(const UsingEquipChangeEvent&)
{
    RefEquipRedPoint();
}

void DataMgrEquip::OnEquipMgrHandleMessage(const RankingInfosUpdateEvent& message)
{
    if (message.IsInit)
    {
        // Clamped at 0 before the cast, as a negative int would turn into a huge unsigned score:
        // -1 would become 18446744073709551615.
        RankingScoreHandleEvent::Final(Cfg::RankActivity::MagicGearScoreRank,
                                       static_cast<std::uint64_t>(std::max(0, GetEquipShopExp())));
    }
}

bool DataMgrEquip::IsWeaponOwned(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Owned(Weapons, id); }
bool DataMgrEquip::IsArmorOwned(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Owned(Armors, id); }
int DataMgrEquip::GetWeaponLevel(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Level(Weapons, id); }
int DataMgrEquip::GetArmorLevel(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Level(Armors, id); }
int DataMgrEquip::GetWeaponNum(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Num(Weapons, id); }
int DataMgrEquip::GetArmorNum(int id) const { return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Num(Armors, id); }

std::pair<int, int> DataMgrEquip::GetEquipWeaponLvAndNum(int id) const
{
    return {GetWeaponLevel(id), GetWeaponNum(id)};
}

std::pair<int, int> DataMgrEquip::GetEquipArmorLvAndNum(int id) const
{
    return {GetArmorLevel(id), GetArmorNum(id)};
}

bool DataMgrEquip::UpgradeWeapon(int id, int& newLevel, int& newNum)
{
    return DataMgrEquipSteps{*this}.Upgrade(Weapons, id, newLevel, newNum);
}

bool DataMgrEquip::UpgradeArmor(int id, int& newLevel, int& newNum)
{
    return DataMgrEquipSteps{*this}.Upgrade(Armors, id, newLevel, newNum);
}

void DataMgrEquip::UpgradeWeaponAll(int id, int newLevel, int cost)
{
    DataMgrEquipSteps{*this}.UpgradeAll(Weapons, id, newLevel, cost);
}

void DataMgrEquip::UpgradeArmorAll(int id, int newLevel, int cost)
{
    DataMgrEquipSteps{*this}.UpgradeAll(Armors, id, newLevel, cost);
}

bool DataMgrEquip::EquipWeapon(int id) { return DataMgrEquipSteps{*this}.Equip(Weapons, id); }
bool DataMgrEquip::EquipArmor(int id) { return DataMgrEquipSteps{*this}.Equip(Armors, id); }

BigInteger DataMgrEquip::GetOwnedWeaponTotalStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.OwnedTotal(Weapons);
}

BigInteger DataMgrEquip::GetOwnedArmorTotalStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.OwnedTotal(Armors);
}

BigInteger DataMgrEquip::GetUsingWeaponStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Using(Weapons);
}

BigInteger DataMgrEquip::GetUsingArmorStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Using(Armors);
}

// Rebuilds both caches from the record, so new code that changes levels or slots has to call it.
// The equipped item counts twice, for being owned and for being worn: owned effects of 100 and 250
// plus an equipped effect of 400 give 750.
void DataMgrEquip::RefreshEquipmentStats()
{
    EquipAtkStats = GetOwnedWeaponTotalStats() + GetUsingWeaponStats();
    EquipHpStats = GetOwnedArmorTotalStats() + GetUsingArmorStats();
}

std::pair<int, BigInteger> DataMgrEquip::GetOwnedBestWeaponIdAdnStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Best(Weapons);
}

std::pair<int, BigInteger> DataMgrEquip::GetOwnedBestArmorIdAdnStats() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Best(Armors);
}

bool DataMgrEquip::HasHighStatsWeapon(int& cfgId) const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.HasHigh(Weapons, cfgId);
}

bool DataMgrEquip::HasHighStatsArmor(int& cfgId) const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.HasHigh(Armors, cfgId);
}

bool DataMgrEquip::IsShowWeaponAdPoint(Cfg::LockType lockType) const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.ShowAdPoint<Cfg::Gear::TbWeapon>(lockType);
}

bool DataMgrEquip::IsShowArmorAdPoint(Cfg::LockType lockType) const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.ShowAdPoint<Cfg::Gear::TbArmor>(lockType);
}

// The shop event carries the old value, the new value and the step, the ranking just the new
// total: adding 30 to 120 sends 120, 150 and 30, then a score of 150.
void DataMgrEquip::AddEquipShopExp(int cnt)
{
    EquipData* equip = DataMgrEquipSteps{*this}.Write();
    if (equip == nullptr)
    {
        return;
    }
    const int oldExp = equip->EquipShopExp;
    equip->EquipShopExp += cnt;
    ShopExpUpdateEvent::SendEventMessage(ShopExpUpdateEvent::ShopSummonType::Equipment, oldExp, equip->EquipShopExp,
                                         cnt);
    RankingScoreHandleEvent::Final(Cfg::RankActivity::MagicGearScoreRank,
                                   static_cast<std::uint64_t>(std::max(0, equip->EquipShopExp)));
}

int DataMgrEquip::GetEquipShopExp() const
{
    return DataMgrEquipSteps{const_cast<DataMgrEquip&>(*this)}.Read().EquipShopExp;
}

// While GearSummon is locked, or either manager is absent, the nodes are left as they are.
void DataMgrEquip::RefEquipRedPoint()
{
    RedDotMgr* redDots = RedDotMgr::Instance();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    if (redDots == nullptr || unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::GearSummon))
    {
        return;
    }
    DataMgrEquipSteps steps{*this};
    steps.RedDots(Weapons, *redDots, *unlocks);
    steps.RedDots(Armors, *redDots, *unlocks);
}

}  // namespace Ostrand::Game
