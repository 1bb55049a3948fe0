#pragma once

#include <vector>

#include "battle/Skill.h"
#include "platform/BlockPool.h"

namespace Cfg::Battle
{
struct CfgBullet;
}

namespace Ostrand::Battle
{

// Strike skills act only when they fire: each fire launches a bullet at the first target, or at the
// spot ahead of the leader when there is none.
class SkillStrike : public Skill
{
protected:
    // The leader and the bullet row of EffectBullets[0], both needed to fire.
    struct Launch
    {
        Unit* Leader = nullptr;
        const Cfg::Battle::CfgBullet* Bullet = nullptr;
        explicit operator bool() const { return Leader != nullptr && Bullet != nullptr; }
    };
    // The damage roll for no target, and then the first target (the roll comes first in the draws).
    struct Aim
    {
        Damage Roll;
        Unit* Target = nullptr;
    };

    // The row is looked up, and a missing one logged, even when there is no leader.
    Launch FirstLaunch() const;
    Aim RollThenAim();
    // A roll for the target whose expected HP it cuts at once, so later searches pass a doomed one over.
    Damage RollAndDeduct(Unit* target);
    // The spot the skill's range reaches ahead of the leader.
    float AheadX(const Unit& leader) const;
    // The bullet row of EffectBullets[i]; none (logged) for a missing entry or row.
    const Cfg::Battle::CfgBullet* BulletRow(std::size_t i) const;
    // ExtraParams[i], 0 when the row has fewer.
    int Param(std::size_t i) const;
    // The first target still worth aiming at, or none.
    Unit* FirstTarget();
};

// Falls from a height onto the first target (or the spot ahead) and strikes every enemy around it.
class SkillAreaStrike : public SkillStrike
{
public:
    void OnFire() override;

protected:
    virtual bool HeightFromParam() const = 0;
};

class SkillBigPress final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return true; }
};
class SkillLightningStrikes final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return false; }
};
class SkillPyrokinesis final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return false; }
};
class SkillTerrify final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return true; }
};
class SkillLordOfHell final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return true; }
};
class SkillMeteorShower final : public SkillAreaStrike
{
    bool HeightFromParam() const override { return true; }
};

// A bullet that appears on the first target and follows it.
class SkillReaper final : public SkillStrike
{
public:
    void OnFire() override;
};

// Slides in from P0 behind the first target along the middle line and bursts on it.
class SkillDetonativeSlime final : public SkillStrike
{
public:
    void OnFire() override;
};

// Thrown from the leader at the first target, whose expected HP is cut at once.
class SkillEggThrow final : public SkillStrike
{
public:
    void OnFire() override;
};

// Dives from P0 behind a target drawn at random among those in range.
class SkillBirdStrike final : public SkillStrike
{
public:
    void OnFire() override;
};

// Meteors from a cycle of bullet rows fall on random spots ahead of the leader; no target search.
class SkillMeteorSwarm final : public SkillStrike
{
public:
    void OnFire() override;
    int BulletIndex() const { return bulletIndex; }

private:
    int bulletIndex = 0;
};

// Goblins run in from the screen's left edge on a random lane at the first target, whose expected HP
// is cut at once; with none, a harmless run across two screen widths.
class SkillTroops final : public SkillStrike
{
public:
    void OnFire() override;
};

// Damage from the pets' summed attack, doubled on a boss.
class SkillPetStrike : public SkillStrike
{
public:
    Damage GetDamage(Unit* target) override;
};

// Burns every enemy in range once per fire, each with its own damage roll.
class SkillDragonBreath final : public SkillPetStrike
{
public:
    void OnFire() override;

private:
    Platform::PooledVector<Unit*> m_Targets;
};

// Four soldiers at the row's offsets from the leader; each searches anew after the previous one's
// damage was deducted, so a target already doomed is passed over.
class SkillHellSoldier final : public SkillPetStrike
{
public:
    void OnFire() override;
};

}  // namespace Ostrand::Battle
