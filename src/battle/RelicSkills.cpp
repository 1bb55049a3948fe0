/*
 * Puts relic effects to work by three routes: timers that ask for a skill cast, listeners that
 * answer battle events, and lasting changes to the skills in the slots. Each Enable calls the base
 * first, because that creates the listener group and stores the row the parameters are read from.
 * Casts are requested by sending an event with a skill id, while bullets are created through the
 * unit manager and skill fields are written in place.
 */
#include "battle/RelicSkills.h"

#include <cstdint>
#include <vector>

#include "battle/BattleInput.h"
#include "battle/BattleSkillMgr.h"
#include "battle/BattleUnitMgr.h"
#include "battle/Skill.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/relic/CfgRelic.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;

namespace
{

float TenThousandths(std::int64_t value)
{
    // Such parameters hold fractions as whole numbers: 25000 gives 2.5.
    return static_cast<float>(value) / 10000.0f;
}

bool IsSkill(const Skill* skill, int id)
{
    // False for a null skill or one without a row, so callers may dereference the skill after a
    // match.
    return skill != nullptr && skill->Cfg != nullptr && skill->Cfg->Id == id;
}

}  // namespace

// Timed casts.

void RelicTimedCast::Disable()
{
    Relic::Disable();
    timer.reset();
}

void RelicTimedCast::Update(float deltaTime)
{
    if (!enable || !timer)
    {
        return;
    }
    if (timer->Update(deltaTime))
    {
        const int id = SkillToCast();
        if (id != -1)
        {
            SkillInvokeEvent::SendEventMessageById(id);
        }
    }
}

void RelicTimedCast::SwitchEnable(bool newEnable)
{
    // Asking for the current state leaves a running timer alone, so repeated checks do not restart
    // the wait.
    if (newEnable == enable)
    {
        return;
    }
    if (newEnable)
    {
        timer = Platform::Timer::Repeating(0.0f, IntervalSeconds());
    }
    else
    {
        timer.reset();
    }
    enable = newEnable;
}

void RelicAncientCoins::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEnable(true);
}

float RelicAncientCoins::IntervalSeconds() const
{
    return TenThousandths(Param(1));
}

void RelicArtOfWar::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    SwitchEnable(true);
}

float RelicArtOfWar::IntervalSeconds() const
{
    return TenThousandths(GradeParam(0));
}

int RelicArtOfWar::RandomSkillId(int rarity)
{
    auto* skills = ::Cfg::Battle::TbSkill::Instance();
    BattleInput* input = Helper != nullptr ? Helper->Input() : nullptr;
    Platform::Random* random = Helper != nullptr ? Helper->LogicRandom() : nullptr;
    if (skills == nullptr || input == nullptr || random == nullptr)
    {
        return -1;
    }
    // Built anew at each firing, so skills gained in the battle join.
    std::vector<int> owned;
    for (const ::Cfg::Battle::CfgSkill* row : skills->DataList())
    {
        if (static_cast<int>(row->Rarity) == rarity && input->CheckSkillIsOwned(row->Id))
        {
            owned.push_back(row->Id);
        }
    }
    // Returning before the draw leaves the logic random stream untouched when no owned skill has
    // the rarity.
    if (owned.empty())
    {
        return -1;
    }
    return owned[static_cast<std::size_t>(random->Range(0, static_cast<int>(owned.size())))];
}

void RelicPottery::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    // Each such event checks the condition again, so the timer stops when too few tagged pets
    // remain and starts afresh when enough return.
    m_Listeners->Add<BattleSetPetOverEvent>(
        [this](BattleSetPetOverEvent&)
        { SwitchEnable(CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)})); });
    // Pets already in their slots are counted here rather than at the next event.
    if (CheckCondition(RelicConditionType::PetTagNum, {Param(0), Param(1)}))
    {
        SwitchEnable(true);
    }
}

float RelicPottery::IntervalSeconds() const
{
    return TenThousandths(GradeParam(0));
}

// Casts on events.

void RelicTopaz::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSkillInvoked>(
        [this](BattleSkillInvoked& e)
        {
            // The relic's own skill is left out: if its cast came back here, it would call for
            // itself again without end.
            if (e.Skill != nullptr && !IsSkill(e.Skill, Param(0)))
            {
                SkillInvokeEvent::SendEventMessageById(Param(0));
            }
        });
}

void RelicFriendshipNecklace::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<StageStartEvent>([this](StageStartEvent&) { SkillInvokeEvent::SendEventMessageById(Param(0)); });
}

void RelicSparrowFigurine::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleUnitShootEvent>(
        [this](BattleUnitShootEvent& e)
        {
            const auto* pet = dynamic_cast<const Pet*>(e.Unit);
            if (pet == nullptr || !PetHasTag(pet->CfgId, Param(0)))
            {
                return;
            }
            // One counter serves all tagged pets together: with Param(1) at 3, two shots by one
            // pet and one by another make the cast. It is cleared before sending, so a shot set
            // off by the cast counts toward the next round.
            if (++shootCounter >= Param(1))
            {
                shootCounter = 0;
                SkillInvokeEvent::SendEventMessageById(Param(2));
            }
        });
}

void RelicCatFigurine::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleSkillInvoked>([this](BattleSkillInvoked&) { Invoke(); });
}

void RelicCatFigurine::Invoke()
{
    BattleUnitMgr* units = Units();
    auto* bullets = ::Cfg::Battle::TbBullet::Instance();
    const ::Cfg::Battle::CfgBullet* bullet = bullets != nullptr ? bullets->GetOrDefault(Param(1)) : nullptr;
    if (units == nullptr || bullet == nullptr)
    {
        return;
    }
    // A copy: a bullet may land at once and change the slots.
    const auto pets = units->Pets;
    for (const auto& pet : pets)
    {
        if (!pet || !PetHasTag(pet->CfgId, Param(0)))
        {
            continue;
        }
        const ::Cfg::Battle::CfgUnitStyle* style = pet->CfgUnitStyle;
        const float scale = style != nullptr ? style->Scale : 1.0f;
        const float shootX = style != nullptr ? style->ShootPos.x : 0.0f;
        const float shootY = style != nullptr ? style->ShootPos.y : 0.0f;
        const int ms = pet->GetStats32(StatsType::MS);
        // The sign of MS, as -1, 0 or 1, mirrors the shooting offset. With ShootPos.x 40, scale
        // 1.5 and a pet at 300, a negative MS starts the bullet at 240 and zero at 300.
        const float facing = static_cast<float>((ms > 0) - (ms < 0));
        const Platform::Vector2 start{shootX * scale * facing + pet->PosX(), static_cast<float>(pet->PosY)};
        const int startHeight = static_cast<int>(shootY * scale);
        const Platform::Vector2 end{start.x + static_cast<float>(pet->GetStats32(StatsType::AR)), start.y};
        units->CreateBullet(pet.get(), bullet, start, startHeight, end, BigInteger(0), false,
                            SearchTargetType::AllEnemy, scale);
    }
}

void RelicOnyx::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    invoked = false;
    m_Listeners->Add<BattleUnitCutHpEvent>(
        [this](BattleUnitCutHpEvent& e)
        {
            if (invoked || dynamic_cast<Leader*>(e.Sufferer) == nullptr)
            {
                return;
            }
            // Multiplying first keeps the fraction in whole numbers: HP 1000 with Param(0) 3000
            // gives 300, where dividing 1000 by 10000 first would give 0. Being exactly at the
            // threshold counts.
            const BigInteger threshold = e.Sufferer->GetStats(StatsType::HP) * BigInteger(Param(0)) / BigInteger(10000);
            if (e.Sufferer->CurHp <= threshold)
            {
                // Set before the events go out, so another HP cut raised while they are handled
                // does not fire again.
                invoked = true;
                for (int index = 0; index < BattleSkillMgr::NormalSlotCount; ++index)
                {
                    Game::ResetSkillCdEvent::SendEventMessage(index);
                }
            }
        });
    m_Listeners->Add<StageStartEvent>([this](StageStartEvent&) { invoked = false; });
    m_Listeners->Add<StageWaveClearEvent>([this](StageWaveClearEvent&) { invoked = false; });
}

void RelicRegalPillow::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    m_Listeners->Add<BattleUnitShootEvent>([this](BattleUnitShootEvent&) { Invoke(); });
}

void RelicRegalPillow::Invoke()
{
    BattleSkillMgr* skills = Skills();
    if (skills == nullptr)
    {
        return;
    }
    const float advance = TenThousandths(Param(0));
    for (const auto& skill : skills->UsingSkills)
    {
        // Here -1 is a marker, not a running time: adding 0.5 would make it -0.5 and it would no
        // longer be recognised.
        if (skill && skill->CDTimer != -1.0f)
        {
            skill->CDTimer += advance;
        }
    }
}

// Changes of the slot skills of one id.

void RelicSkillChange::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Relic::Enable(helper, cfg, level);
    // The listener catches skills set later; the call at the end changes those already in the
    // slots.
    m_Listeners->Add<BattleSetSkillOver>(
        [this](BattleSetSkillOver& e)
        {
            if (IsSkill(e.Skill, Param(0)))
            {
                Change(*e.Skill, true);
            }
        });
    SetCurrentSkills(true);
}

void RelicSkillChange::Disable()
{
    // Listening ends first, so no skill set meanwhile is changed after the slots were put back.
    Relic::Disable();
    SetCurrentSkills(false);
}

void RelicSkillChange::SetCurrentSkills(bool on)
{
    BattleSkillMgr* skills = Skills();
    if (skills == nullptr)
    {
        return;
    }
    for (const auto& skill : skills->UsingSkills)
    {
        if (skill && IsSkill(skill.get(), Param(0)))
        {
            Change(*skill, on);
        }
    }
}

float RelicSkillChange::FiresToSeconds(const Skill& skill, double fires)
{
    // A skill that does not fire gains no time: dividing by its speed would make the effect endless.
    const float speed = skill.Cfg != nullptr ? skill.Cfg->EffectSpeed : 0.0f;
    // Written as a negation so that a NaN speed also ends here.
    if (!(speed > 0.0f))
    {
        return 0.0f;
    }
    // At a speed of 2, 3 fires last 1.5 seconds.
    return static_cast<float>(fires) / speed;
}

void RelicMsgInBottle::Change(Skill& skill, bool on)
{
    // Computed anew for on and off alike, so the level and row must stay the same in between for
    // the two to cancel: 15000 adds 1.5 and later takes 1.5 away.
    const float extra = TenThousandths(GradeParam(0));
    if (on)
    {
        skill.EffectType = Param(1);
        skill.ExtraEffectDuration += extra;
    }
    else
    {
        // The type goes back to the row's, not to whatever stood before the change.
        skill.EffectType = skill.Cfg != nullptr ? skill.Cfg->EffectType : 0;
        skill.ExtraEffectDuration -= extra;
    }
}

void RelicOpal::Change(Skill& skill, bool on)
{
    // The division is in whole numbers, so 25000 counts as 2 fires, not 2.5.
    const float extra = FiresToSeconds(skill, static_cast<double>(GradeParam(0) / 10000));
    skill.ExtraEffectDuration += on ? extra : -extra;
}

void RelicPileOfCoins::Change(Skill& skill, bool on)
{
    const std::int64_t value = GradeParam(0);
    // Here the graded value is the number of fires itself, without the ten-thousandths scale.
    const float extra = FiresToSeconds(skill, static_cast<double>(GradeParam(1)));
    skill.ExtraEffectValue += on ? value : -value;
    skill.ExtraEffectDuration += on ? extra : -extra;
}

void RelicRubyNecklace::Change(Skill& skill, bool on)
{
    const float extra = FiresToSeconds(skill, static_cast<double>(Param(1)));
    skill.ExtraEffectDuration += on ? extra : -extra;
}

void RelicPearlNecklace::Change(Skill& skill, bool on)
{
    // The value is added as it stands, while the duration is scaled: 20000 adds 2 seconds.
    const std::int64_t value = Param(1);
    const float extra = TenThousandths(GradeParam(0));
    skill.ExtraEffectValue += on ? value : -value;
    skill.ExtraEffectDuration += on ? extra : -extra;
}

}  // namespace Ostrand::Battle
