#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/BattleTypes.h"
#include "platform/BigInteger.h"

namespace Cfg::Battle
{
struct CfgSkill;
}

namespace Ostrand::Platform
{
class Transform;
}

namespace Ostrand::Battle
{

class BattleInput;
class IBattleHelper;
class Skill;
class Unit;

// The steps of a skill its pictures hear; every hook does nothing here. Both the skill's view and
// the scene component behind it take them.
class SkillViewHooks
{
public:
    virtual ~SkillViewHooks() = default;

    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnStart() {}
    virtual void OnEffectDelayOver() {}
    virtual void OnFire() {}
    virtual void OnFireEffectOver(void* fireItem) { (void)fireItem; }
    virtual void OnDurationOver() {}
    virtual void OnEffectFadeOver() {}
    virtual void OnCdOver() {}
    virtual void OnOver() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    // Told by some skills beyond the common steps: a battle sphere's shot, a shield's break, a coin's
    // change of state.
    virtual void OnShoot() {}
    virtual void EffectOver() {}
    virtual void OnSwitState(void* fireItem) { (void)fireItem; }
};

// What a skill shows on screen; headless skills have none.
class SkillView : public SkillViewHooks
{
public:
    Battle::Skill* Skill = nullptr;

    void Init(Battle::Skill& skill);

    // Where the skill's own effects stand: the view's object; none (the unit layer) without one.
    virtual Platform::Transform* EffectParent() const { return nullptr; }
};

// One skill of the running battle: its timers (delay, effect with timed fires, fade, cool-down),
// the damage formula and the default target search. Subclasses say what a start, a fire, an end and
// a step do. Timers are single precision, as the fire and end checks compare float sums.
class Skill
{
public:
    struct Damage
    {
        Platform::BigInteger Value;
        bool IsCrit = false;
    };

    virtual ~Skill() = default;
    Skill() = default;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    int Index = 0;
    const Cfg::Battle::CfgSkill* Cfg = nullptr;
    int Level = 1;
    IBattleHelper* Helper = nullptr;
    std::unique_ptr<SkillView> View;
    float DurationTimer = -1.0f;
    float CDTimer = -1.0f;
    int EffectType = 0;
    float ExtraEffectDuration = 0.0f;
    std::int64_t ExtraEffectValue = 0;

    // The player's final stats the timers and the damage read; set by the manager before Init.
    BattleInput* Player = nullptr;

    virtual bool IsStarted() const { return isStarted; }
    virtual void SetIsStarted(bool value);
    virtual void Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd);
    virtual const std::vector<Unit*>& GetTargets(SearchTargetType searchTargetType);
    virtual Damage GetDamage(Unit* target);
    virtual void OnDeInit() {}
    virtual void OnStart() {}
    virtual bool CanFire() { return true; }
    virtual void OnFire() {}
    virtual void OnFireEffectOver(void* fireItem) { (void)fireItem; }
    virtual void OnEffectDelayOver() {}
    virtual void OnDurationOver() {}
    virtual void OnEffectFadeOver() {}
    virtual void OnCdOver() { SetIsStarted(false); }
    virtual void OnOver() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    // The road moved back by deltaPosX position units: a skill that keeps a road x moves it along.
    virtual void RebaseRoad(int deltaPosX) { (void)deltaPosX; }

    bool IsRunning() const { return DurationTimer >= 0.0f; }
    bool CanInvoke() const { return DurationTimer == -1.0f && CDTimer == -1.0f; }
    bool CanAutoInvoke();
    float EffectDuration() const;
    float Duration() const;
    float Cd() const;
    std::int64_t EffectValue() const;
    int DurationType() const { return durationType; }
    int FireCounter() const { return fireCounter; }

    void Invoke();
    void Update(float deltaTime);
    void Fire();
    void FireEffectOver(void* fireItem);
    void EffectDelayOver();
    void DurationOver();
    void EffectFadeOver();
    void CdOver();
    void Over();
    void DeInit();
    void SetView(std::unique_ptr<SkillView> view) { View = std::move(view); }
    void SetCdOverAction(std::function<void()> action) { onCdOver = std::move(action); }
    void CutCd(float cutTime);

protected:
    // The leader, or none once it has died and been dropped.
    Unit* Leader() const;

    bool isStarted = false;
    int durationType = 0;
    int fireCounter = 0;
    std::function<void()> onCdOver;

private:
    static const std::vector<Unit*> s_NoTargets;
};

}  // namespace Ostrand::Battle
