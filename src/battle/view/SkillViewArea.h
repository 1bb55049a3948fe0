/*
 * Declares the view components of several skills, among them the battle spheres, the blizzard and
 * the hydra. SkillViewLink forwards the skill's steps to the bound component, and each class here
 * overrides the hooks its kind reacts to. Where a class defines a copy constructor, it copies the
 * references to scene parts as they stand, and OnCloned then replaces them through the clone map,
 * so both must be kept in step with the fields. Running state such as tween handles is left out of
 * the copies. On the way back to a pool, Release calls OnRelease before it restores the parts.
 */
#pragma once

#include <vector>

#include "battle/view/SkillViewBase.h"
#include "platform/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/Tween.h"

namespace Ostrand::Battle
{

// The spheres beside the leader (one, or two from effect type 1), fading in and out.
class SkillViewBattleSphere final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewBattleSphere)
public:
    // Right after a copy these still name the source view's spheres; they belong to the clone only
    // once OnCloned has run.
    std::vector<Platform::ObjectRef<Platform::Animator>> Animtors;
    float FadeTime = 0.2f;

    SkillViewBattleSphere() = default;
    // m_Shown and m_Fades are left out on purpose of the copied members: a clone starts with both
    // lists empty, so it holds no pointers to the source's spheres and no handles to the source's
    // running fades.
    SkillViewBattleSphere(const SkillViewBattleSphere& other)
        : SkillViewBehaviour(other), Animtors(other.Animtors), FadeTime(other.FadeTime)
    {
    }

    void OnInit() override;
    void OnStart() override;
    void OnDurationOver() override;
    void OnUpdate(float deltaTime) override;
    void OnShoot() override;
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnRelease() override;

private:
    // The spheres the skill's level shows, in a list kept between calls (every shot asks).
    const std::vector<Platform::Animator*>& ShownSpheres() const;
    void Fade(Platform::GameObject& sphere, float from, float to, bool hideAtEnd);
    // Mutable so that the const ShownSpheres can refill it. The pointers are raw and own nothing,
    // so the list is good only while the animators live.
    mutable std::vector<Platform::Animator*> m_Shown;
    // The fades running, ended when the view goes back to its pool.
    std::vector<Platform::TweenHandle> m_Fades;
};

// A part that stays on screen while the skill casts (the blizzard, the lord of hell).
class SkillViewScreenArea : public SkillViewBehaviour
{
public:
    SkillViewScreenArea() = default;
    // The base has no fields of its own to copy; the part reference lives in each subclass, which
    // copies and remaps it itself.
    SkillViewScreenArea(const SkillViewScreenArea& other) : SkillViewBehaviour(other) {}

    void OnInit() override;
    void OnStart() override;
    void OnDurationOver() override;
    void OnUpdate(float deltaTime) override;

protected:
    // Lets the shared steps work on the part without knowing which field holds it. The result is
    // null when the reference is empty, and Show accepts that.
    virtual Platform::Transform* Part() const = 0;
};

// Takes its init, update and duration-over steps from SkillViewScreenArea and has its own start
// step.
class SkillViewBlizzard final : public SkillViewScreenArea
{
    OSTRAND_COMPONENT(SkillViewBlizzard)
public:
    Platform::ObjectRef<Platform::Transform> Blizzard;

    SkillViewBlizzard() = default;
    SkillViewBlizzard(const SkillViewBlizzard& other) : SkillViewScreenArea(other), Blizzard(other.Blizzard)
    {
    }

    // Replaces the shared start step for this kind, so the base version runs only if this override
    // calls it by name.
    void OnStart() override;
    // The copied reference still points at the source's part. Without the remap, the clone's steps
    // would move and hide the part of another view.
    void OnCloned(const Platform::CloneMap& map) override { Blizzard = map.Remap(Blizzard); }

protected:
    Platform::Transform* Part() const override { return Blizzard.Get(); }
};

// Overrides no step at all: the field and Part are what set it apart, so a change to a
// SkillViewScreenArea step applies here in full.
class SkillViewLordOfHell final : public SkillViewScreenArea
{
    OSTRAND_COMPONENT(SkillViewLordOfHell)
public:
    Platform::ObjectRef<Platform::Transform> Eff;

    SkillViewLordOfHell() = default;
    SkillViewLordOfHell(const SkillViewLordOfHell& other) : SkillViewScreenArea(other), Eff(other.Eff) {}

    void OnCloned(const Platform::CloneMap& map) override { Eff = map.Remap(Eff); }

protected:
    // Read afresh from the reference on each call, so a part that has gone comes back as null and
    // not as a stale pointer.
    Platform::Transform* Part() const override { return Eff.Get(); }
};

class SkillViewBombardier final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewBombardier)
public:
    Platform::ObjectRef<Platform::Transform> View;

    SkillViewBombardier() = default;
    // Copies the reference unchanged; OnCloned turns it into the clone's own part afterwards.
    SkillViewBombardier(const SkillViewBombardier& other) : SkillViewBehaviour(other), View(other.View) {}

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnDurationOver() override;
    void OnCloned(const Platform::CloneMap& map) override { View = map.Remap(View); }

private:
    void Place();
};

class SkillViewDarkClouds final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewDarkClouds)
public:
    // Typed as an Animator, so hiding the part goes through its game object: Show takes a
    // GameObject or a Transform.
    Platform::ObjectRef<Platform::Animator> DarkCloud;

    SkillViewDarkClouds() = default;
    SkillViewDarkClouds(const SkillViewDarkClouds& other)
        : SkillViewBehaviour(other), DarkCloud(other.DarkCloud)
    {
    }

    void OnStart() override;
    void OnFire() override;
    void OnOver() override;
    void OnUpdate(float deltaTime) override;
    void OnCloned(const Platform::CloneMap& map) override { DarkCloud = map.Remap(DarkCloud); }

protected:
    // Runs while Skill and Objects are still set and before the parts are restored, so it finds
    // the view as the cast left it.
    void OnRelease() override;
};

class SkillViewDetonativeSlime final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewDetonativeSlime)
public:
    Platform::ObjectRef<Platform::GameObject> DragonAnim;

    SkillViewDetonativeSlime() = default;
    SkillViewDetonativeSlime(const SkillViewDetonativeSlime& other)
        : SkillViewBehaviour(other), DragonAnim(other.DragonAnim)
    {
    }

    void OnInit() override;
    void OnStart() override;
    void OnDurationOver() override;
    // A new part reference in this class needs the same treatment here and in the copy
    // constructor.
    void OnCloned(const Platform::CloneMap& map) override { DragonAnim = map.Remap(DragonAnim); }
};

class SkillViewExplosion final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewExplosion)
public:
    Platform::ObjectRef<Platform::GameObject> effect;

    void OnInit() override;
    void OnStart() override;
    void OnFire() override;
    void OnUpdate(float deltaTime) override;
    void OnCdOver() override;

protected:
    // Drops the reference, so a view coming back from the pool reaches its next Init with no
    // effect held from the last cast.
    void OnRelease() override { effect = nullptr; }

private:
    Platform::GameObject* FirstChild() const;
};

class SkillViewHellSoldier final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewHellSoldier)
public:
    Platform::ObjectRef<Platform::GameObject> ShowEff;

    SkillViewHellSoldier() = default;
    SkillViewHellSoldier(const SkillViewHellSoldier& other)
        : SkillViewBehaviour(other), ShowEff(other.ShowEff)
    {
    }

    void OnInit() override;
    void OnFire() override;
    void OnUpdate(float deltaTime) override;
    void OnOver() override;
    // Keeps the clone's steps on its own effect object and off the source's.
    void OnCloned(const Platform::CloneMap& map) override { ShowEff = map.Remap(ShowEff); }
};

class SkillViewMeteorShower final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewMeteorShower)
public:
    Platform::ObjectRef<Platform::GameObject> ShowEff;

    SkillViewMeteorShower() = default;
    SkillViewMeteorShower(const SkillViewMeteorShower& other)
        : SkillViewBehaviour(other), ShowEff(other.ShowEff)
    {
    }

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnDurationOver() override;
    void OnCloned(const Platform::CloneMap& map) override { ShowEff = map.Remap(ShowEff); }
};

// The hydra grows in, bites when the skill has targets and idles between bites, then shrinks away.
class SkillViewSummonHydra final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewSummonHydra)
public:
    // A constant of the class, so it is neither copied nor set per template.
    static constexpr float GrowTime = 0.3f;

    Platform::ObjectRef<Platform::SkeletonView> Anim;

    SkillViewSummonHydra() = default;
    // m_IdleAfterBites and m_Scale are not copied: a clone starts with the flag false and an empty
    // handle, whatever the source is doing.
    SkillViewSummonHydra(const SkillViewSummonHydra& other) : SkillViewBehaviour(other), Anim(other.Anim) {}

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFire() override;
    void OnDurationOver() override;
    void OnCloned(const Platform::CloneMap& map) override { Anim = map.Remap(Anim); }

protected:
    // The template record covers the parts alone. The flag and the tween handle below are outside
    // it, so this hook is the place to set them back.
    void OnRelease() override;

private:
    void SyncPos();
    void ScaleTo(float scale, bool hideAtEnd);
    bool m_IdleAfterBites = false;
    Platform::TweenHandle m_Scale;
};

class SkillViewThunderstormClouds final : public SkillViewBehaviour
{
    OSTRAND_COMPONENT(SkillViewThunderstormClouds)
public:
    Platform::ObjectRef<Platform::SkeletonView> Anim;
    Platform::ObjectRef<Platform::GameObject> HitEff;

    SkillViewThunderstormClouds() = default;
    // Both references are copied here and both are remapped in OnCloned; one missed there would
    // leave the clone split between its own parts and the source's.
    SkillViewThunderstormClouds(const SkillViewThunderstormClouds& other)
        : SkillViewBehaviour(other), Anim(other.Anim), HitEff(other.HitEff)
    {
    }

    void OnStart() override;
    void OnFire() override;
    void OnUpdate(float deltaTime) override;
    void OnDurationOver() override;
    void OnCloned(const Platform::CloneMap& map) override
    {
        Anim = map.Remap(Anim);
        HitEff = map.Remap(HitEff);
    }
};

}  // namespace Ostrand::Battle
