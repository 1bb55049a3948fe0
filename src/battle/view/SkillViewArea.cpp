/*
 * Draws the area skills: each view shows, moves and hides its parts in answer to hooks for the
 * skill's start, shots, updates and end. Positions are read from the skill or its leader, and
 * logic coordinates are divided by 100 to give position units. Views that need data of one skill
 * type find it with dynamic_cast and leave their position alone when the type differs. Tweens run
 * at the logic time scale and are linked to their object; those kept in a member are killed in
 * OnRelease.
 */
#include "battle/view/SkillViewArea.h"

#include <algorithm>

#include "battle/IBattleHelper.h"
#include "battle/SkillEmitter.h"
#include "battle/Unit.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Vector3;

namespace
{

// Null passes through, so a lost reference can be handed straight to Show.
GameObject* ObjectOf(Platform::Component* part)
{
    return part != nullptr ? &part->GetGameObject() : nullptr;
}

// Every sprite under the object at this alpha, white.
void SetAlpha(GameObject& sphere, float alpha)
{
    sphere.ForEachComponentInChildren<Platform::SpriteRenderer>(
        true, [alpha](Platform::SpriteRenderer& renderer) { renderer.SetColor({1, 1, 1, alpha}); });
}

}  // namespace

// Battle sphere.

const std::vector<Platform::Animator*>& SkillViewBattleSphere::ShownSpheres() const
{
    // The list is a member used as scratch space: the next call overwrites it, so callers must not
    // keep the reference.
    std::vector<Platform::Animator*>& shown = m_Shown;
    shown.clear();
    // EffectType is the last index shown, not a count: 2 shows spheres 0, 1 and 2. Without a skill
    // just the first is shown.
    const int last = Skill != nullptr ? Skill->EffectType : 0;
    for (std::size_t i = 0; i < Animtors.size() && static_cast<int>(i) <= last; ++i)
    {
        if (Platform::Animator* sphere = Animtors[i].Get())
        {
            shown.push_back(sphere);
        }
    }
    return shown;
}

void SkillViewBattleSphere::OnInit()
{
    // Goes over all the spheres, not just the shown ones, so those above the current EffectType
    // are hidden too.
    for (const auto& sphere : Animtors)
    {
        Show(ObjectOf(sphere.Get()), false);
    }
}

void SkillViewBattleSphere::Fade(GameObject& sphere, float from, float to, bool hideAtEnd)
{
    // Finished fades make room first: the list stays within two per sphere and keeps its storage.
    std::erase_if(m_Fades, [](const Platform::TweenHandle& fade) { return !fade || !fade->IsActive(); });
    // Two per sphere leaves room for a fade-in and a fade-out.
    if (m_Fades.capacity() < 2 * Animtors.size())
    {
        m_Fades.reserve(2 * Animtors.size());
    }
    // The tween is linked to the sphere, so it never steps once the sphere is gone: the plain
    // pointer is safe, and keeps the handlers inside their function objects.
    GameObject* target = &sphere;
    auto fade = Platform::TweenEngine::Current().Value(from, to, FadeTime,
                                                       [target](float value) { SetAlpha(*target, value); });
    fade->SetTimeScale(LogicTimeScale()).SetLink(sphere);
    if (hideAtEnd)
    {
        // The object is switched off when the fade completes, not when it starts, or the fade-out
        // would not be seen.
        fade->OnComplete([target] { target->SetActive(false); });
    }
    m_Fades.push_back(fade);
}

void SkillViewBattleSphere::OnStart()
{
    for (Platform::Animator* sphere : ShownSpheres())
    {
        GameObject& object = sphere->GetGameObject();
        object.SetActive(true);
        Fade(object, 0.0f, 1.0f, false);
    }
}

void SkillViewBattleSphere::OnDurationOver()
{
    for (Platform::Animator* sphere : ShownSpheres())
    {
        Fade(sphere->GetGameObject(), 1.0f, 0.0f, true);
    }
}

void SkillViewBattleSphere::OnRelease()
{
    // A fade that ran on could still change the alpha of a sphere, or hide it, after the release.
    for (const Platform::TweenHandle& fade : m_Fades)
    {
        if (fade)
        {
            fade->Kill();
        }
    }
    m_Fades.clear();
    m_Shown.clear();
    for (const auto& sphere : Animtors)
    {
        if (Platform::Animator* animator = sphere.Get())
        {
            // Drops an "Attack" that was set but not yet taken up, so it does not play at the next
            // use.
            animator->ResetTrigger("Attack");
        }
    }
}

void SkillViewBattleSphere::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Leader() != nullptr)
    {
        SetPos(LeaderPos(static_cast<float>(Param(0)), static_cast<float>(Param(1))));
    }
}

void SkillViewBattleSphere::OnShoot()
{
    for (Platform::Animator* sphere : ShownSpheres())
    {
        sphere->SetTrigger("Attack");
    }
}

void SkillViewBattleSphere::OnCloned(const Platform::CloneMap& map)
{
    // The copied references still name the template's spheres; each is exchanged for its
    // counterpart in the copy.
    for (auto& sphere : Animtors)
    {
        sphere = map.Remap(sphere);
    }
}

// Screen areas.

void SkillViewScreenArea::OnInit()
{
    Show(Part(), false);
}

void SkillViewScreenArea::OnStart()
{
    Show(Part(), true);
}

void SkillViewScreenArea::OnDurationOver()
{
    Show(Part(), false);
}

void SkillViewScreenArea::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    Platform::Transform* part = Part();
    // Skill is read without a null test of its own, so the IsCasting test must stay in front of
    // it.
    if (part != nullptr && IsCasting() && Skill->Helper != nullptr)
    {
        // The part follows the screen along x only: a screen position of 250 puts it at 2.5.
        part->SetLocalPosition({static_cast<float>(Skill->Helper->GetScreenPos()) / 100.0f, 0, 0});
    }
}

void SkillViewBlizzard::OnStart()
{
    SkillViewScreenArea::OnStart();
    // The view itself sits at the origin; the base class moves the part inside it, not the view.
    SetPos({0, 0, 0});
}

// Bombardier.

void SkillViewBombardier::Place()
{
    const auto* bombardier = dynamic_cast<const SkillBombardier*>(Skill);
    if (bombardier != nullptr && View)
    {
        View->SetLocalPosition({bombardier->ViewPos.x / 100.0f, bombardier->ViewPos.y / 100.0f, 0});
    }
}

void SkillViewBombardier::OnInit()
{
    Show(View.Get(), false);
}

void SkillViewBombardier::OnStart()
{
    // Placed before it is shown, so it does not appear for a frame where the last cast left it.
    Place();
    Show(View.Get(), true);
}

void SkillViewBombardier::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (IsCasting())
    {
        Place();
    }
}

void SkillViewBombardier::OnDurationOver()
{
    Show(View.Get(), false);
}

// Dark clouds.

void SkillViewDarkClouds::OnStart()
{
    Show(ObjectOf(DarkCloud.Get()), true);
}

void SkillViewDarkClouds::OnFire()
{
    if (Platform::Animator* cloud = DarkCloud.Get())
    {
        cloud->SetTrigger("Attack");
    }
}

void SkillViewDarkClouds::OnOver()
{
    Show(ObjectOf(DarkCloud.Get()), false);
}

void SkillViewDarkClouds::OnRelease()
{
    if (Platform::Animator* cloud = DarkCloud.Get())
    {
        cloud->ResetTrigger("Attack");
    }
}

void SkillViewDarkClouds::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    Platform::Animator* cloud = DarkCloud.Get();
    const auto* clouds = dynamic_cast<const SkillDarkClouds*>(Skill);
    // A hidden cloud is left alone, so once it has passed the hide height it stays hidden until
    // OnStart shows it again.
    if (cloud == nullptr || clouds == nullptr || !cloud->GetGameObject().ActiveSelf())
    {
        return;
    }
    // Both heights are in logic units here; the division by 100 comes only when the cloud is
    // placed.
    if (clouds->ViewPos.y >= static_cast<float>(clouds->HideHeight))
    {
        cloud->GetGameObject().SetActive(false);
        return;
    }
    cloud->GetTransform().SetLocalPosition({clouds->ViewPos.x / 100.0f, clouds->ViewPos.y / 100.0f, 0});
}

// Detonative slime.

void SkillViewDetonativeSlime::OnInit()
{
    Show(DragonAnim.Get(), false);
}

void SkillViewDetonativeSlime::OnStart()
{
    SetPos(LeaderPos());
    Show(DragonAnim.Get(), true);
}

void SkillViewDetonativeSlime::OnDurationOver()
{
    Show(DragonAnim.Get(), false);
}

// Explosion.

GameObject* SkillViewExplosion::FirstChild() const
{
    return GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0).GetGameObject() : nullptr;
}

void SkillViewExplosion::OnInit()
{
    // The child is looked up here and again in OnStart, so a child exchanged in between is picked
    // up.
    effect = FirstChild();
    Show(effect.Get(), false);
}

void SkillViewExplosion::OnStart()
{
    effect = FirstChild();
}

void SkillViewExplosion::OnFire()
{
    // Moved to the leader first, so the blast starts at the leader's present place and not at that
    // of the last update.
    SetPos(LeaderPos());
    Show(effect.Get(), true);
}

void SkillViewExplosion::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    SetPos(LeaderPos());
}

void SkillViewExplosion::OnCdOver()
{
    Show(effect.Get(), false);
}

// Hell soldier.

void SkillViewHellSoldier::OnInit()
{
    Show(ShowEff.Get(), false);
}

void SkillViewHellSoldier::OnFire()
{
    // Off and on again, so its effects start over.
    Show(ShowEff.Get(), false);
    Show(ShowEff.Get(), true);
}

void SkillViewHellSoldier::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Leader() != nullptr && ShowEff)
    {
        // The effect object is moved, not the view.
        ShowEff->GetTransform().SetLocalPosition(LeaderPos());
    }
}

void SkillViewHellSoldier::OnOver()
{
    Show(ShowEff.Get(), false);
}

// Meteor shower.

void SkillViewMeteorShower::OnStart()
{
    Show(ShowEff.Get(), true);
}

void SkillViewMeteorShower::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    // After casting ends the shower stays at its last place until it is hidden.
    if (IsCasting() && ShowEff)
    {
        ShowEff->GetTransform().SetLocalPosition(LeaderPos());
    }
}

void SkillViewMeteorShower::OnDurationOver()
{
    Show(ShowEff.Get(), false);
}

// Hydra.

void SkillViewSummonHydra::SyncPos()
{
    if (const auto* hydra = dynamic_cast<const SkillSummonHydra*>(Skill))
    {
        // The casts come before the division, so a fraction is kept even for whole-number
        // positions: 150 gives 1.5.
        SetPos({static_cast<float>(hydra->PosX) / 100.0f, static_cast<float>(hydra->PosY) / 100.0f, 0});
    }
}

void SkillViewSummonHydra::ScaleTo(float scale, bool hideAtEnd)
{
    // The grow tween may still run when the shrink starts; two tweens on one scale would overwrite
    // each other.
    if (m_Scale)
    {
        m_Scale->Kill();
    }
    auto tween = Platform::Tweens::Scale(GetTransform(), scale, GrowTime);
    tween->SetTimeScale(LogicTimeScale()).SetLink(GetGameObject());
    m_Scale = tween;
    if (hideAtEnd)
    {
        // The call-back holds a checked reference to the skeleton rather than the view.
        ObjectRef<Platform::SkeletonView> anim = Anim;
        tween->OnComplete(
            [anim]
            {
                if (Platform::SkeletonView* shown = anim.Get())
                {
                    shown->GetGameObject().SetActive(false);
                }
            });
    }
}

void SkillViewSummonHydra::OnRelease()
{
    if (m_Scale)
    {
        m_Scale->Kill();
        m_Scale.reset();
    }
    // The skeleton's listeners went with the release.
    m_IdleAfterBites = false;
}

void SkillViewSummonHydra::OnInit()
{
    Show(ObjectOf(Anim.Get()), false);
}

void SkillViewSummonHydra::OnStart()
{
    if (Platform::SkeletonView* anim = Anim.Get())
    {
        // Initialised ahead of use, since OnFire plays animations on its tracks.
        anim->Initialize();
    }
    SyncPos();
    // Zero scale before showing, so the hydra grows from nothing instead of appearing at full size
    // for a frame.
    GetTransform().SetLocalScale({0, 0, 0});
    Show(ObjectOf(Anim.Get()), true);
    ScaleTo(1.0f, false);
}

void SkillViewSummonHydra::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (IsCasting())
    {
        SyncPos();
    }
}

void SkillViewSummonHydra::OnFire()
{
    Platform::SkeletonView* anim = Anim.Get();
    // With no enemy to bite the present animation goes on.
    if (anim == nullptr || Skill->GetTargets(SearchTargetType::NoPreDeadEnemy).empty())
    {
        return;
    }
    anim->Tracks().SetAnimation(0, "skill", false);
    // One handler is enough to idle after every completed animation from the first bite on.
    if (!m_IdleAfterBites)
    {
        // Without this flag each bite would add a listener, and after three bites every completion
        // would start "idle" three times.
        m_IdleAfterBites = true;
        ObjectRef<Platform::SkeletonView> ref(anim);
        anim->Tracks().AddCompleteListener(
            [ref](Platform::TrackEntry&)
            {
                if (Platform::SkeletonView* shown = ref.Get())
                {
                    // "idle" does not loop, but its own completion calls this listener again, so
                    // it repeats until the next bite replaces it.
                    shown->Tracks().SetAnimation(0, "idle", false);
                }
            });
    }
}

void SkillViewSummonHydra::OnDurationOver()
{
    ScaleTo(0.0f, true);
}

// Thunderstorm clouds.

void SkillViewThunderstormClouds::OnStart()
{
    if (Platform::SkeletonView* anim = Anim.Get())
    {
        anim->Initialize();
        anim->GetGameObject().SetActive(true);
        anim->Tracks().SetAnimation(0, "appear", false);
        // Queued behind "appear" on the same track, then looped.
        anim->Tracks().AddAnimation(0, "run", true, 0.0f);
    }
}

void SkillViewThunderstormClouds::OnFire()
{
    // Switching it off first restarts a hit effect still active from the previous strike.
    Show(HitEff.Get(), false);
    Show(HitEff.Get(), true);
}

void SkillViewThunderstormClouds::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    const auto* storm = dynamic_cast<const SkillThunderstormClouds*>(Skill);
    // Without a target the cloud stays where it last was.
    if (storm != nullptr && storm->Target)
    {
        SetPos({storm->Target->PosX() / 100.0f, static_cast<float>(storm->Target->PosY) / 100.0f, 0});
    }
}

void SkillViewThunderstormClouds::OnDurationOver()
{
    Show(ObjectOf(Anim.Get()), false);
    Show(HitEff.Get(), false);
}

}  // namespace Ostrand::Battle
