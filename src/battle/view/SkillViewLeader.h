#pragma once

#include "battle/view/SkillViewBase.h"
#include "platform/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"

namespace Ostrand::Battle
{

// The block: the leader steps off the road (no shooting, no AI) while "skill" plays, from each fire
// until the animation completes; without the animation the block completes at once.
class SkillViewBlockCounter final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewBlockCounter)
public:
    Platform::ObjectRef<Platform::SkeletonView> Anim;

    SkillViewBlockCounter() = default;
    SkillViewBlockCounter(const SkillViewBlockCounter& other) : SkillViewBehaviour(other), Anim(other.Anim) {}

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnFire() override;
    void OnComplete();
    void OnDeInit() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Counts plays: the completion of a play that was replaced does nothing.
    unsigned m_Play = 0;
};

// The breath: the leader's picture gives way and its shooting stops from the start until the fade
// ends or the leader dies; its AI goes on.
class SkillViewDragonBreath final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewDragonBreath)
public:
    Platform::ObjectRef<Platform::SkeletonView> Anim;
    Platform::ObjectRef<Platform::GameObject> AtkEff;

    SkillViewDragonBreath() = default;
    SkillViewDragonBreath(const SkillViewDragonBreath& other)
        : SkillViewBehaviour(other), Anim(other.Anim), AtkEff(other.AtkEff)
    {
    }

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnEffectFadeOver() override;
    void OnDeInit() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

// The rage: its first child shows and the leader is tinted for the effect time.
class SkillViewRage final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewRage)
public:
    void OnStart() override;
    void OnDurationOver() override;
    void OnUpdate(float deltaTime) override;
    void OnDeInit() override;

    bool Tinted() const { return m_Tinted; }

protected:
    void OnRelease() override { m_Tinted = false; }

private:
    void SetTint(bool tinted);
    bool m_Tinted = false;
};

// The shield in front of the leader, its sprites by the equipped armor.
class SkillViewShield final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewShield)
public:
    Platform::ObjectRef<Platform::GameObject> Effect;
    Platform::ObjectRef<Platform::SpriteRenderer> Shield;
    Platform::ObjectRef<Platform::SpriteRenderer> ShieldEdge;
    Platform::ObjectRef<Platform::Animator> animator;

    SkillViewShield() = default;
    SkillViewShield(const SkillViewShield& other)
        : SkillViewBehaviour(other), Effect(other.Effect), Shield(other.Shield), ShieldEdge(other.ShieldEdge)
    {
    }

    // The sprite paths of an armor id: the id modulo 10 names them.
    static std::string ShieldPath(int shieldId);
    static std::string ShieldEdgePath(int shieldId);

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnDurationOver() override;
    void EffectOver() override;
    void OnOver() override;
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnRelease() override;

private:
    Platform::Vector3 ShieldPos() const;
};

// The weapon's strike at the leader, its sprites by the equipped weapon and its size by its rarity.
class SkillViewWeapon final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewWeapon)
public:
    Platform::ObjectRef<Platform::GameObject> Effect;
    Platform::ObjectRef<Platform::SpriteRenderer> Weapon;
    Platform::ObjectRef<Platform::SpriteRenderer> WeaponEdge;

    SkillViewWeapon() = default;
    SkillViewWeapon(const SkillViewWeapon& other)
        : SkillViewBehaviour(other), Effect(other.Effect), Weapon(other.Weapon), WeaponEdge(other.WeaponEdge)
    {
    }

    static std::string WeaponPath(int weaponId);
    static std::string WeaponEdgePath(int weaponId);
    // The strike's scale for a weapon of this rarity number.
    float ScaleFor(int rarity) const;

    void OnInit() override;
    void OnStart() override;
    void OnFire() override;
    void OnCdOver() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Ostrand::Battle
