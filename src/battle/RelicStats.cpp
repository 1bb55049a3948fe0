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

StatsType StatOfRow(int statsId)
{
    // The manager refuses a relic whose stats row is missing.
    auto* table = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* row = table != nullptr ? table->GetById(statsId) : nullptr;
    return row != nullptr ? row->StatsType : StatsType::ATK;
}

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

void RelicLeaderPercent::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

void RelicLeaderPercent::SwitchEffect(bool newEnable)
{
    if (newEnable == enable)
    {
        return;
    }
    if (newEnable)
    {
        affectedLeader = CurrentLeader(Units());
        m_AppliedStat = Stat();
        m_Applied = Amount();
        if (affectedLeader)
        {
            OnSwitched(*affectedLeader, true);
            affectedLeader->ChangeStatsDeltaPercent(m_AppliedStat, m_Applied);
        }
    }
    else
    {
        if (affectedLeader)
        {
            OnSwitched(*affectedLeader, false);
            affectedLeader->ChangeStatsDeltaPercent(m_AppliedStat, -m_Applied);
        }
        affectedLeader.reset();
        m_Applied = 0;
    }
    enable = newEnable;
}

void RelicSlimeMask::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
}

StatsType RelicSlimeMask::Stat() const
{
    return StatOfRow(Param(0));
}

void RelicTomeOfDisorder::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
}

void RelicBirdyMask::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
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
    SwitchEffect(CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)}));
}

void RelicSacredNecklace::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
}

void RelicSacredNecklace::OnSwitched(Unit& leader, bool on)
{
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
    Relic::Enable(helper, cfg, level);
    timer = Platform::Timer::Duration(static_cast<float>(Param(0)));
    m_Listeners->Add<StageStartEvent>([this](StageStartEvent&) { OnHandleMessage(); });
}

void RelicRelicHotSeat::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

void RelicRelicHotSeat::Update(float deltaTime)
{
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

void RelicRelicHotSeat::SwitchEffect(bool newEnable)
{
    if (newEnable == enable)
    {
        return;
    }
    if (newEnable)
    {
        affectedLeader = CurrentLeader(Units());
        m_Applied = BigInteger(GradeParam(0));
        if (affectedLeader)
        {
            affectedLeader->ChangeStatsDeltaValue(StatsType::ASPD, m_Applied);
        }
    }
    else
    {
        if (affectedLeader)
        {
            affectedLeader->ChangeStatsDeltaValue(StatsType::ASPD, -m_Applied);
        }
        affectedLeader.reset();
        m_Applied = 0;
    }
    enable = newEnable;
}

void RelicBasicSensesOfScripture::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    m_Listeners->Add<Game::FightPowerChangeEvent>(
        [this](Game::FightPowerChangeEvent&)
        {
            SwitchEffect(false);
            SwitchEffect(true);
        });
}

void RelicBasicSensesOfScripture::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

void RelicBasicSensesOfScripture::SwitchEffect(bool newEnable)
{
    if (newEnable == enable)
    {
        return;
    }
    enable = newEnable;
    if (newEnable)
    {
        affectedLeader = CurrentLeader(Units());
        addValue = 0;
        if (affectedLeader)
        {
            const std::int64_t beyond = affectedLeader->GetStats(StatsType::CHC).ToInt64() - 10000;
            addValue = beyond > 0 ? beyond : 0;
            affectedLeader->ChangeStatsDeltaPercent(StatsType::ATK, addValue);
        }
    }
    else
    {
        if (affectedLeader)
        {
            affectedLeader->ChangeStatsDeltaPercent(StatsType::ATK, -addValue);
        }
        affectedLeader.reset();
        addValue = 0;
    }
}

void RelicTrainingManual::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    m_Listeners->Add<Game::FightPowerChangeEvent>(
        [this](Game::FightPowerChangeEvent&)
        {
            SwitchEffect(false);
            SwitchEffect(true);
        });
}

void RelicTrainingManual::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

void RelicTrainingManual::SwitchEffect(bool newEnable)
{
    if (newEnable == enable)
    {
        return;
    }
    enable = newEnable;
    if (newEnable)
    {
        affectedLeader = CurrentLeader(Units());
        addValue = 0;
        if (affectedLeader)
        {
            addValue = affectedLeader->GetStats(StatsType::HP);
            affectedLeader->ChangeStatsDeltaValue(StatsType::ATK, addValue);
        }
    }
    else
    {
        if (affectedLeader)
        {
            affectedLeader->ChangeStatsDeltaValue(StatsType::ATK, -addValue);
        }
        affectedLeader.reset();
        addValue = 0;
    }
}

// Pet relics.

void RelicPetChange::Disable()
{
    Relic::Disable();
    SwitchEffect(false);
}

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

void RelicPetChange::ListenToPets()
{
    m_Listeners->Add<BattleSetPetOverEvent>(
        [this](BattleSetPetOverEvent&)
        {
            SwitchEffect(false);
            SwitchEffect(true);
        });
}

void RelicSlimeFigurine::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    ListenToPets();
}

bool RelicSlimeFigurine::Takes(const Pet& pet) const
{
    (void)pet;
    return true;
}

void RelicSlimeFigurine::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaPercent(StatsType::ATK, sign * m_Applied);
}

void RelicSnailFigurine::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    ListenToPets();
}

bool RelicSnailFigurine::Takes(const Pet& pet) const
{
    return PetHasTag(pet.CfgId, Param(0));
}

void RelicSnailFigurine::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaValue(StatsType::ASPD, BigInteger(sign * m_Applied));
}

void RelicChickenCushion::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEffect(true);
    ListenToPets();
}

bool RelicChickenCushion::Takes(const Pet& pet) const
{
    return PetHasTag(pet.CfgId, Param(0));
}

void RelicChickenCushion::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaValue(StatsType::ASPD, BigInteger(sign * m_Applied));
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
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSkillInvoked>(
        [this](BattleSkillInvoked& e)
        {
            if (e.Skill != nullptr && e.Skill->Cfg != nullptr && e.Skill->Cfg->Id == Param(0))
            {
                SwitchEffect(true);
            }
        });
    m_Listeners->Add<BattleSkillDurationOver>(
        [this](BattleSkillDurationOver& e)
        {
            if (e.Skill != nullptr && e.Skill->Cfg != nullptr && e.Skill->Cfg->Id == Param(0))
            {
                SwitchEffect(false);
            }
        });
}

bool RelicRuby::Takes(const Pet& pet) const
{
    (void)pet;
    return true;
}

void RelicRuby::Apply(Pet& pet, int sign)
{
    pet.ChangeStatsDeltaPercent(StatsType::ASPD, sign * m_Applied);
}

// Enemy relics.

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

void RelicMucus::Disable()
{
    Relic::Disable();
    if (enable)
    {
        enable = false;
        RefreshCurrent(false);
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
    RefreshCurrent(true);
    ListenToSpawns();
}

void RelicFolksyMask::Disable()
{
    Relic::Disable();
    if (enable)
    {
        enable = false;
        RefreshCurrent(false);
    }
}

StatsType RelicFolksyMask::Stat() const
{
    return StatOfRow(Param(0));
}

}  // namespace Ostrand::Battle
