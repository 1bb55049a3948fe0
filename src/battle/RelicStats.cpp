/*
 * Puts stat changes on the leader, the pets or the enemies, and takes them back by applying the
 * same amount with its sign turned. Enable registers event listeners or switches the effect on at
 * once, and the events then drive the switches. Leader and pet relics store the amount and hold
 * shared pointers to the units they changed, so switching off needs no second measurement. Enemy
 * relics store only the stat and the amount and walk the manager's wave lists in both directions.
 * The order matters wherever an effect is refreshed: off first, then on.
 */
#include "battle/RelicStats.h"

#include "battle/BattleUnitMgr.h"
#include "battle/Skill.h"
#include "battle/Unit.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/relic/CfgRelic.h"
#include "core/events/BattleEvents.h"
#include "core/events/StatsEvents.h"
#include "platform/Log.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

// Turns a stats row id from the relic's parameters into the stat it names. A missing table or row
// yields ATK instead of a null access.
StatsType StatOfRow(int statsId)
{
    // The manager refuses a relic whose stats row is missing.
    auto* table = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* row = table != nullptr ? table->GetById(statsId) : nullptr;
    return row != nullptr ? row->StatsType : StatsType::ATK;
}

// The result shares ownership, so a relic that keeps it can still reach the unit after the manager
// has moved to another leader.
std::shared_ptr<Unit> CurrentLeader(BattleUnitMgr* units)
{
    return units != nullptr ? std::static_pointer_cast<Unit>(units->Leader) : nullptr;
}

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

}  // namespace

// Leader relics.

template <class Value>
void RelicLeaderChange<Value>::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
}

template <class Value>
void RelicLeaderChange<Value>::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

// A call with the value already held returns early, so a change is not given twice or taken back
// twice. With no leader the flag still turns on, but nothing is given and the off branch finds
// nothing to take back.
template <class Value>
void RelicLeaderChange<Value>::SwitchEffect(bool newEnable)
{
    if (newEnable == enable)
    {
        return;
    }
    enable = newEnable;
    if (newEnable)
    {
        affectedLeader = CurrentLeader(Units());
        // Kept for the off branch, which must not measure again: the stat behind the amount may
        // have moved in between. If 300 was given, 300 is taken back even when a new measurement
        // would say 450.
        m_Applied = Measure(affectedLeader.get());
        if (affectedLeader)
        {
            Give(*affectedLeader, m_Applied, true);
        }
    }
    else
    {
        if (affectedLeader)
        {
            Give(*affectedLeader, -m_Applied, false);
        }
        affectedLeader.reset();
        m_Applied = 0;
    }
}

// The off switch has to come first. A lone SwitchEffect(true) would stop at the equality check and
// leave the old amount in place. The pair also moves the change to the present leader if that was
// replaced.
template <class Value>
void RelicLeaderChange<Value>::ListenToFightPower()
{
    m_Listeners->Add<Game::FightPowerChangeEvent>(
        [this](Game::FightPowerChangeEvent&)
        {
            SwitchEffect(false);
            SwitchEffect(true);
        });
}

// The template bodies are in this source file and the header declares these two instances extern,
// so a relic with another value type needs its own line here to link.
template class RelicLeaderChange<std::int64_t>;
template class RelicLeaderChange<BigInteger>;

std::int64_t RelicLeaderPercent::Measure(Unit* leader)
{
    (void)leader;
    // SwitchEffect calls Measure before Give, so the stat is recorded in time for the giving and
    // stays the same for the taking back.
    m_AppliedStat = Stat();
    return Amount();
}

void RelicLeaderPercent::Give(Unit& leader, const std::int64_t& amount, bool on)
{
    OnSwitched(leader, on);
    leader.ChangeStatsDeltaPercent(m_AppliedStat, amount);
}

StatsType RelicSlimeMask::Stat() const
{
    return StatOfRow(Param(0));
}

void RelicBirdyMask::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    // Calls the root Enable and not the leader one, which would switch on without asking the
    // condition. The direct OnHandleMessage call below judges the pets already placed, without
    // waiting for the next placement event.
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSetPetOverEvent>([this](BattleSetPetOverEvent&) { OnHandleMessage(); });
    OnHandleMessage();
}

StatsType RelicBirdyMask::Stat() const
{
    return StatOfRow(Param(2));
}

void RelicBirdyMask::OnHandleMessage()
{
    // Params 0 and 1 feed the pet-tag condition, while Param 2 names the stats row. Placements
    // that leave the result unchanged do nothing, thanks to the equality check in SwitchEffect.
    SwitchEffect(CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)}));
}

void RelicSacredNecklace::OnSwitched(Unit& leader, bool on)
{
    // The parameter counts in parts of 10000: 12000 gives a factor of 1.2, multiplied in at switch
    // on and divided out at switch off.
    const float factor = static_cast<float>(Param(0)) / 10000.0f;
    if (on)
    {
        leader.MultiplyViewScale(factor);
    }
    else
    {
        leader.DivideViewScale(factor);
    }
}

void RelicRelicHotSeat::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    // Not on at enable: only once the timer is over.
    Relic::Enable(helper, cfg, level);
    timer = Platform::Timer::Duration(static_cast<float>(Param(0)));
    m_Listeners->Add<StageStartEvent>([this](StageStartEvent&) { OnHandleMessage(); });
}

void RelicRelicHotSeat::Update(float deltaTime)
{
    // The outer check keeps a finished timer from switching on again at every step; only the step
    // that crosses the end does it. OnHandleMessage rearms the timer at the next stage start.
    if (timer && !timer->IsOver())
    {
        timer->Update(deltaTime);
        if (timer->IsOver())
        {
            SwitchEffect(true);
        }
    }
}

void RelicRelicHotSeat::OnHandleMessage()
{
    if (timer)
    {
        timer->Reset();
    }
    SwitchEffect(false);
}

BigInteger RelicRelicHotSeat::Measure(Unit* leader)
{
    (void)leader;
    return BigInteger(GradeParam(0));
}

void RelicRelicHotSeat::Give(Unit& leader, const BigInteger& amount, bool on)
{
    (void)on;
    leader.ChangeStatsDeltaValue(StatsType::ASPD, amount);
}

void RelicBasicSensesOfScripture::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    RelicLeaderChange::Enable(helper, cfg, level);
    ListenToFightPower();
}

std::int64_t RelicBasicSensesOfScripture::Measure(Unit* leader)
{
    if (leader == nullptr)
    {
        return 0;
    }
    // 10000 stands for 100 %. A chance of 12500 gives 2500, while 9000 would give -1000 and is
    // raised to 0, so a low chance does not cost attack.
    const std::int64_t beyond = leader->GetStats(StatsType::CHC).ToInt64() - 10000;
    return beyond > 0 ? beyond : 0;
}

void RelicBasicSensesOfScripture::Give(Unit& leader, const std::int64_t& amount, bool on)
{
    (void)on;
    leader.ChangeStatsDeltaPercent(StatsType::ATK, amount);
}

void RelicTrainingManual::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    RelicLeaderChange::Enable(helper, cfg, level);
    ListenToFightPower();
}

BigInteger RelicTrainingManual::Measure(Unit* leader)
{
    return leader != nullptr ? leader->GetStats(StatsType::HP) : BigInteger(0);
}

void RelicTrainingManual::Give(Unit& leader, const BigInteger& amount, bool on)
{
    (void)on;
    leader.ChangeStatsDeltaValue(StatsType::ATK, amount);
}

// Pet relics.

void RelicPetChange::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    ListenToPets();
}

bool RelicPetChange::Takes(const Pet& pet) const
{
    (void)pet;
    return true;
}

void RelicPetChange::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

// Relics that keep the flag ignore a switch to the value they hold. The others run the chosen
// branch every time, so two switches on give the change twice.
void RelicPetChange::SwitchEffect(bool newEnable)
{
    if (KeepsFlag())
    {
        if (newEnable == enable)
        {
            return;
        }
        Log::Info(std::string(BoolText(enable)) + "==" + BoolText(newEnable));
    }
    enable = newEnable;
    if (newEnable)
    {
        m_Applied = GradeParam(0);
        if (BattleUnitMgr* units = Units())
        {
            for (const auto& pet : units->Pets)
            {
                if (pet && Takes(*pet))
                {
                    Apply(*pet, 1);
                    // The list records who received the change. Its shared pointers keep a pet
                    // reachable for the taking back even after it has left its slot.
                    enablePets.push_back(pet);
                }
            }
        }
        return;
    }
    if (KeepsFlag())
    {
        Log::Info(std::to_string(enablePets.size()));
    }
    // One entry per change given, so a second switch on without an off is taken back in full too.
    for (const auto& pet : enablePets)
    {
        Apply(*pet, -1);
    }
    enablePets.clear();
}

// Off takes the change from the pets that had it, including those just removed, and on then walks
// the new slots. Without the off, a relic without the flag would give pets that stayed a second
// helping, and one with it would skip the new pets.
void RelicPetChange::ListenToPets()
{
    m_Listeners->Add<BattleSetPetOverEvent>(
        [this](BattleSetPetOverEvent&)
        {
            SwitchEffect(false);
            SwitchEffect(true);
        });
}

void RelicSlimeFigurine::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaPercent(StatsType::ATK, sign * m_Applied);
}

bool RelicSnailFigurine::Takes(const Pet& pet) const
{
    return PetHasTag(pet.CfgId, Param(0));
}

void RelicSnailFigurine::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaValue(StatsType::ASPD, BigInteger(sign * m_Applied));
}

bool RelicChickenCushion::Takes(const Pet& pet) const
{
    return PetHasTag(pet.CfgId, Param(0));
}

void RelicChickenCushion::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaValue(StatsType::ASPD, BigInteger(sign * m_Applied));
    // Works in parts of 10000, so 15000 scales by 1.5. The scale follows the same sign as the
    // attack speed, which keeps both changes paired.
    const float factor = static_cast<float>(Param(1)) / 10000.0f;
    if (sign > 0)
    {
        pet.MultiplyViewScale(factor);
    }
    else
    {
        pet.DivideViewScale(factor);
    }
}

void RelicRuby::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    // Nothing is switched on here, since the effect follows the skill with the id in Param 0. Pet
    // placements are not listened to either, so a pet placed during the effect waits for the next
    // cast.
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSkillInvoked>(
        [this](BattleSkillInvoked& e)
        {
            if (e.Skill != nullptr && e.Skill->Cfg != nullptr && e.Skill->Cfg->Id == Param(0))
            {
                SwitchEffect(true);
            }
        });
    // Skill::DurationOver sends this event when the effect ends, before the fade and the
    // cool-down.
    m_Listeners->Add<BattleSkillDurationOver>(
        [this](BattleSkillDurationOver& e)
        {
            if (e.Skill != nullptr && e.Skill->Cfg != nullptr && e.Skill->Cfg->Id == Param(0))
            {
                SwitchEffect(false);
            }
        });
}

void RelicRuby::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaPercent(StatsType::ASPD, sign * m_Applied);
}

// Enemy relics.

void RelicEnemyPercent::Disable()
{
    Relic::Disable();
    // Only an active effect is taken back; otherwise the enemies would lose an amount they were
    // not given.
    if (enable)
    {
        enable = false;
        RefreshCurrent(false);
    }
}

// No record of changed enemies is kept. Taking back walks whatever the two lists hold at that
// time, so the sums balance only if each enemy there got the change at switch on or at its
// creation.
void RelicEnemyPercent::RefreshCurrent(bool on)
{
    BattleUnitMgr* units = Units();
    if (units == nullptr)
    {
        return;
    }
    for (const auto& enemy : units->CurEnemies)
    {
        RefreshEnemyStats(*enemy, on);
    }
    for (const auto& enemy : units->PreEnemies)
    {
        RefreshEnemyStats(*enemy, on);
    }
}

void RelicEnemyPercent::RefreshEnemyStats(Enemy& enemy, bool on)
{
    if (!m_Read)
    {
        // Level and row are fixed for the instance, so one read gives every switch the same amount.
        m_Stat = Stat();
        m_Amount = Amount();
        m_Read = true;
    }
    enemy.ChangeStatsDeltaPercent(m_Stat, on ? m_Amount : -m_Amount);
}

void RelicEnemyPercent::ListenToSpawns()
{
    m_Listeners->Add<BattleEnemyCreated>(
        [this](BattleEnemyCreated& e)
        {
            // The flag is read when the enemy appears, not when the listener is added, so a relic
            // may register first and switch on later.
            if (enable && e.Enemy != nullptr)
            {
                RefreshEnemyStats(*e.Enemy, true);
            }
        });
}

void RelicMucus::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSetPetOverEvent>(
        [this](BattleSetPetOverEvent&)
        {
            const bool holds = CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)});
            // RefreshCurrent has no guard of its own, so only a change of the condition may reach
            // it. A second placement with the condition still true would otherwise add the percent
            // again.
            if (holds != enable)
            {
                enable = holds;
                RefreshCurrent(holds);
            }
        });
    ListenToSpawns();
    enable = CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)});
    if (enable)
    {
        RefreshCurrent(true);
    }
}

StatsType RelicMucus::Stat() const
{
    return StatOfRow(Param(2));
}

void RelicFolksyMask::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    enable = true;
    // Covers the enemies already in the lists; those created later get the change through the
    // spawn listener.
    RefreshCurrent(true);
    ListenToSpawns();
}

StatsType RelicFolksyMask::Stat() const
{
    return StatOfRow(Param(0));
}

}  // namespace Ostrand::Battle
