/*
 * Runs a skill through delay, effect, fade and cool-down until it is ready again. Invoke starts
 * the cycle and Update advances one clock at a time: DurationTimer through the first three phases,
 * then CDTimer, with -1 marking a clock that is not running. Each phase end updates the state
 * first, then calls the subclass hook, then the view. Init must come first, because the timing
 * reads Cfg unchecked.
 */
#include "battle/Skill.h"

#include "battle/BattleInput.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgSkill.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;

const std::vector<Unit*> Skill::s_NoTargets;

void SkillView::Init(Battle::Skill& skill)
{
    Skill = &skill;
    OnInit();
}

void Skill::SetIsStarted(bool value)
{
    // Only the step from started to not started runs the end hooks, and they still see isStarted
    // as true. The default OnCdOver comes through here, so a normal cast ends with its cool-down,
    // not with its effect.
    if (isStarted && !value)
    {
        OnOver();
        if (View)
        {
            View->OnOver();
        }
    }
    isStarted = value;
}

void Skill::Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd)
{
    Helper = helper;
    Cfg = cfg;
    Level = level;
    // With newCd the skill begins in its cool-down and counts as started, so CdOver later ends it
    // like a cast. Otherwise it is ready at once.
    CDTimer = newCd ? 0.0f : -1.0f;
    isStarted = newCd;
    EffectType = cfg->EffectType;
}

Unit* Skill::Leader() const
{
    return Helper != nullptr ? Helper->GetLeader() : nullptr;
}

const std::vector<Unit*>& Skill::GetTargets(SearchTargetType searchTargetType)
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return s_NoTargets;
    }
    return Helper->SearchEnemies(SearchType::RangeAll, leader->Pos(), searchTargetType, Cfg->EffectRange, 0);
}

Skill::Damage Skill::GetDamage(Unit* target)
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return {};
    }
    // Damage is a negative change. Attack 1000, effect value 15000 and SD 12000 give -1000 * 1.5 *
    // 1.2 = -1800 before the helper's roll. Without Player the value is 0.
    BigInteger value = -leader->GetStats(StatsType::ATK);
    value *= BigInteger(EffectValue());
    value /= 10000;
    value *= Player != nullptr ? Player->GetFinalStatsValue(StatsType::SD) : BigInteger(0);
    value /= 10000;
    IBattleHelper::DamageRoll roll = Helper->GetDamage(leader, target, value);
    return {std::move(roll.Delta), roll.IsCrit};
}

bool Skill::CanAutoInvoke()
{
    // The target search stands last, so it is skipped while either clock runs.
    return DurationTimer == -1.0f && CDTimer == -1.0f && !GetTargets(SearchTargetType::NoPreDeadEnemy).empty();
}

float Skill::EffectDuration() const
{
    // -1 marks an endless effect. Extra seconds must not be added to it: 3 more would turn it into
    // a timed effect of 2.
    return Cfg->Duration == -1.0f ? -1.0f : Cfg->Duration + ExtraEffectDuration;
}

float Skill::Duration() const
{
    return Cfg->EffectDelay + EffectDuration() + Cfg->EffectFade;
}

float Skill::Cd() const
{
    const int skillTime = Player != nullptr ? Player->GetFinalStatsValue(StatsType::SkillTime).ToInt32() : 0;
    // SkillTime counts in parts of 10000: a 20 s cool-down at 8000 lasts 16 s.
    return Cfg->CoolDown * static_cast<float>(skillTime) / 10000.0f;
}

std::int64_t Skill::EffectValue() const
{
    return Cfg->EffectValue.GetValue(Level) + ExtraEffectValue;
}

void Skill::Invoke()
{
    SetIsStarted(true);
    DurationTimer = 0.0f;
    durationType = 0;
    fireCounter = 0;
    OnStart();
    if (View)
    {
        View->OnStart();
    }
}

void Skill::Update(float deltaTime)
{
    if (DurationTimer != -1.0f)
    {
        const float e = Cfg->EffectDelay;
        const float f = Cfg->EffectFade;
        const float d = EffectDuration();
        switch (durationType)
        {
            case 0:
                if (DurationTimer <= e)
                {
                    DurationTimer += deltaTime;
                    if (DurationTimer > e)
                    {
                        // The overshoot is dropped, so the effect gets its full length whatever
                        // the step size. It starts counting at the next Update.
                        DurationTimer = e;
                        EffectDelayOver();
                    }
                }
                break;
            case 1:
                // An endless effect only counts up here, with no timed fires and no end of its
                // own.
                if (d < 0.0f)
                {
                    DurationTimer += deltaTime;
                }
                else if (DurationTimer <= e + d)
                {
                    DurationTimer += deltaTime;
                    const float speed = Cfg->EffectSpeed;
                    if (speed > 0.0f)
                    {
                        // At most one fire per step. At speed 2 the fires fall due 0.5, 1.0 and
                        // 1.5 s after the delay. Being checked before the end, a fire due exactly
                        // at the end still happens in the closing step.
                        if (DurationTimer > e + static_cast<float>(fireCounter + 1) / speed)
                        {
                            ++fireCounter;
                            Fire();
                        }
                    }
                    else if (fireCounter <= 0)
                    {
                        ++fireCounter;
                        Fire();
                    }
                    if (DurationTimer > e + d)
                    {
                        DurationTimer = e + d;
                        DurationOver();
                    }
                }
                break;
            case 2:
            {
                const float dEnd = Cfg->Duration == -1.0f ? -1.0f : d;
                if (DurationTimer <= e + dEnd + f)
                {
                    DurationTimer += deltaTime;
                    if (DurationTimer > e + dEnd + f)
                    {
                        EffectFadeOver();
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    else if (CDTimer != -1.0f)
    {
        CDTimer += deltaTime;
        if (CDTimer >= Cd())
        {
            CdOver();
        }
    }
    OnUpdate(deltaTime);
    if (View)
    {
        View->OnUpdate(deltaTime);
    }
}

void Skill::Fire()
{
    if (CanFire())
    {
        OnFire();
        if (View)
        {
            View->OnFire();
        }
    }
}

void Skill::FireEffectOver(void* fireItem)
{
    OnFireEffectOver(fireItem);
    if (View)
    {
        View->OnFireEffectOver(fireItem);
    }
}

void Skill::EffectDelayOver()
{
    durationType = 1;
    OnEffectDelayOver();
    if (View)
    {
        View->OnEffectDelayOver();
    }
}

void Skill::DurationOver()
{
    durationType = 2;
    OnDurationOver();
    if (View)
    {
        View->OnDurationOver();
    }
    // Sent last, after the skill's own hook and its view. RelicRuby takes back its pet bonus on
    // this event.
    BattleSkillDurationOver::SendEventMessage(this);
}

void Skill::EffectFadeOver()
{
    durationType = -1;
    DurationTimer = -1.0f;
    CDTimer = 0.0f;
    OnEffectFadeOver();
    if (View)
    {
        View->OnEffectFadeOver();
    }
}

void Skill::CdOver()
{
    CDTimer = -1.0f;
    OnCdOver();
    if (onCdOver)
    {
        // Moved out and cleared before the call, so the action runs once and may set a successor
        // without losing it.
        std::function<void()> action = std::move(onCdOver);
        onCdOver = nullptr;
        action();
    }
    if (View)
    {
        View->OnCdOver();
    }
}

void Skill::Over()
{
    // Runs the end hooks alone; the timers and isStarted stay as they are.
    OnOver();
    if (View)
    {
        View->OnOver();
    }
}

void Skill::DeInit()
{
    OnDeInit();
    if (View)
    {
        View->OnDeInit();
        View.reset();
    }
}

void Skill::CutCd(float cutTime)
{
    // A ready skill must keep its -1 mark. With 4 of 10 s passed, a cut of 7 gives 11, and the
    // next Update ends the cool-down.
    if (CDTimer != -1.0f)
    {
        CDTimer += cutTime;
    }
}

}  // namespace Ostrand::Battle
