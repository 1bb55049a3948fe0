#pragma once

// The relics that act through the skills: casts by id on timers, casts and shots; pet bullets on a
// cast; cool-down resets and advances; and the changes written into the slot skills of one id.

#include <optional>

#include "battle/Relic.h"
#include "platform/Timer.h"

namespace Ostrand::Battle
{

class Skill;

// A cast by id on a repeat timer while enabled.
class RelicTimedCast : public Relic
{
public:
    void Disable() override;
    void Update(float deltaTime) override;
    void SwitchEnable(bool newEnable);
    bool IsOn() const { return enable; }

protected:
    virtual float IntervalSeconds() const = 0;
    // The skill a firing casts; -1 for none.
    virtual int SkillToCast() = 0;

    bool enable = false;
    std::optional<Platform::Timer> timer;
};

class RelicAncientCoins final : public RelicTimedCast
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    float IntervalSeconds() const override;
    int SkillToCast() override { return Param(0); }
};

class RelicArtOfWar final : public RelicTimedCast
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    // An owned skill of the rarity drawn from the battle's logic stream; -1 without one.
    int RandomSkillId(int rarity);

protected:
    float IntervalSeconds() const override;
    int SkillToCast() override { return RandomSkillId(Param(0)); }
};

// Casts while the pet-tag condition holds; the interval counts from the moment it became true.
class RelicPottery final : public RelicTimedCast
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    float IntervalSeconds() const override;
    int SkillToCast() override { return Param(2); }
};

class RelicTopaz final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
};

class RelicFriendshipNecklace final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
};

class RelicSparrowFigurine final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    int ShootCounter() const { return shootCounter; }

private:
    int shootCounter = 0;
};

// Tagged pets fire a zero-damage bullet at every player-skill cast.
class RelicCatFigurine final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Invoke();
};

// Ends the cool-downs of the six player slots at the first hit on a low leader, once per stage
// start or wave clear.
class RelicOnyx final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

private:
    bool invoked = false;
};

// Every shot of any unit advances every running cool-down of the slots.
class RelicRegalPillow final : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Invoke();
};

// A change written into every slot skill of one id, from enable to disable.
class RelicSkillChange : public Relic
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Disable() override;
    void SetCurrentSkills(bool on);

protected:
    virtual void Change(Skill& skill, bool on) = 0;
    // Extra fires as seconds of the skill's effect; none for a skill that does not fire.
    static float FiresToSeconds(const Skill& skill, double fires);
};

class RelicMsgInBottle final : public RelicSkillChange
{
protected:
    void Change(Skill& skill, bool on) override;
};

class RelicOpal final : public RelicSkillChange
{
protected:
    void Change(Skill& skill, bool on) override;
};

class RelicPileOfCoins final : public RelicSkillChange
{
protected:
    void Change(Skill& skill, bool on) override;
};

class RelicRubyNecklace final : public RelicSkillChange
{
protected:
    void Change(Skill& skill, bool on) override;
};

class RelicPearlNecklace final : public RelicSkillChange
{
protected:
    void Change(Skill& skill, bool on) override;
};

}  // namespace Ostrand::Battle
