/*
 * Supplies skills with their views and the views with pooled objects, both through the asset
 * manager. CreateSkillView takes an object for the skill's resource path, hangs it under the skill
 * parent and binds it to the skill; when it returns null, WhenCached can tell the caller when to
 * try again. ReturnGameObject hands objects back under the path they were taken with.
 * RegisterLayoutKinds ties the kind names used in view assets to component classes and to the
 * fields that their JSON keys fill.
 */
#include "battle/view/SkillViewSource.h"

#include <string>
#include <vector>

#include "battle/BattleMgr.h"
#include "battle/view/SkillPressItem.h"
#include "battle/view/SkillViewArea.h"
#include "battle/view/SkillViewCoin.h"
#include "battle/view/SkillViewLeader.h"
#include "battle/view/SkillViewPlain.h"
#include "config/battle/CfgSkill.h"
#include "core/assets/AssetCacheOperationHandle.h"
#include "core/assets/AssetMgr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::LayoutJson;
using Platform::LinkPart;
using Platform::LinkParts;
using Platform::ObjectRef;
using Platform::RegisterLayoutKind;
using Platform::Transform;
using Json = LayoutJson::Json;
using Links = std::vector<LayoutJson::Link>;

SkillViewSource::SkillViewSource(Transform* skillParent) : m_SkillParent(skillParent) {}

void SkillViewSource::Install(BattleMgr& battle)
{
    // One source for the whole run: views made for an earlier battle keep a valid one.
    static SkillViewSource installed(nullptr);
    // The shared source is pointed at the new battle's parent before the skills get it, so views
    // created from then on hang there. Views made earlier are not moved.
    installed.m_SkillParent = battle.SkillParent();
    battle.Skills().SetViewSource(&installed);
}

// Null means there is no view for now: the skill has no config row, or the pool has no object to
// give, for example because the template is still loading.
std::unique_ptr<SkillView> SkillViewSource::CreateSkillView(Skill& skill)
{
    if (skill.Cfg == nullptr)
    {
        return nullptr;
    }
    GameObject* object = GetGameObject(skill.Cfg->ResPath, SkillViewPoolLimit);
    if (object == nullptr)
    {
        return nullptr;
    }
    // The false keeps the local position, rotation and scale the object has, now read relative to
    // the skill parent.
    object->GetTransform().SetParent(m_SkillParent.Get(), false);
    // The source passes itself along so that the view can later return its object, with the
    // address of the path inside the config row and not of a local copy.
    return SkillViewLink::Bind(skill, *object, this, &skill.Cfg->ResPath);
}

// Waits in two stages: for the skill's batch of assets, then, if the view's own path is still
// being cached, until that load has ended too. The callback means that the waiting is over, not
// that the template exists, so the caller must still expect null from CreateSkillView. Without an
// asset manager or a config row the callback is not called.
void SkillViewSource::WhenCached(Skill& skill, std::function<void()> onCached)
{
    auto* assets = Game::AssetMgr::Instance();
    if (assets == nullptr || skill.Cfg == nullptr)
    {
        return;
    }
    // The view's own template is usually on its way already (asking the pool started it), and a
    // batch skips a path in flight and ends at once: that load is waited for until it has landed.
    assets->PreCacheSkill(skill.Cfg->Id)
        ->AddCompleted(
            [done = std::move(onCached), path = skill.Cfg->ResPath](Platform::AsyncOperationBase&) mutable
            {
                // The batch may end much later, so the asset manager and the engine are looked up
                // afresh. The path was captured by value, which spares the callback from touching
                // a skill that may be gone by then.
                const Game::AssetMgr* cache = Game::AssetMgr::Instance();
                Platform::Engine* engine = Platform::Engine::Current();
                // With no manager, no engine to wait on, or a path that has landed, there is
                // nothing to wait for and the callback runs here.
                if (cache == nullptr || engine == nullptr || !cache->IsCaching(path))
                {
                    done();
                    return;
                }
                engine->GetScheduler().ResumeWhen(
                    [path]
                    {
                        const Game::AssetMgr* waited = Game::AssetMgr::Instance();
                        // A manager that has gone away ends the wait as well; otherwise the
                        // condition could stay false for good.
                        return waited == nullptr || !waited->IsCaching(path);
                    },
                    std::move(done));
            });
}

GameObject* SkillViewSource::GetGameObject(const std::string& path, int max)
{
    auto* assets = Game::AssetMgr::Instance();
    // The limit goes to the pool with each request, so callers that share a path should pass the
    // same one.
    return assets != nullptr ? assets->GetSceneObject(path, max) : nullptr;
}

void SkillViewSource::ReturnGameObject(const std::string& path, GameObject* object)
{
    if (auto* assets = Game::AssetMgr::Instance())
    {
        // The path picks the pool, so it must be the one the object was taken with.
        assets->ReturnSceneObject(path, object);
    }
    else if (object != nullptr)
    {
        // No pool left to keep it: it goes.
        object->SetActive(false);
        GameObject::Destroy(object);
    }
}

namespace
{

// Registers a component kind with a single linked part. The lambda keeps the bare key pointer and
// runs whenever such a node is read, so the key must live as long as the registration; the string
// literals passed below do.
template <class C, class T>
void OnePart(const char* name, const char* key, ObjectRef<T> C::*field)
{
    RegisterLayoutKind<C>(
        name, [key, field](C& c, GameObject& node, const Json& json, Links& links, std::string& error)
        { return LinkPart(json, key, node, c, field, links, error); });
}

}  // namespace

// The strings are matched against view assets: the first names the component kind, the others its
// JSON keys. Renaming a class or field here needs no asset change as long as its string stays the
// same. Registration has to come before the first view layout is read.
void SkillViewSource::RegisterLayoutKinds()
{
    // The parts the views show, as plain components of their templates.
    LayoutJson::Register<Platform::SkeletonView>("SkillView.Skeleton");
    LayoutJson::Register<Platform::Animator>("SkillView.Animator");
    LayoutJson::Register<Platform::SpriteRenderer>("SkillView.Sprite");
    LayoutJson::Register<Platform::TrailRenderer>("SkillView.Trail");
    RegisterLayoutKind<SkillViewBattleSphere>(
        "SkillViewBattleSphere",
        [](SkillViewBattleSphere& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // The key is spelled like the field, and assets must use the same spelling. The &&
            // stops at the first part that fails, so the error tells of that one and the later
            // fields are not read.
            return LinkParts(json, "Animtors", node, c, &SkillViewBattleSphere::Animtors, links, error) &&
                   Platform::LayoutNumber(json, "FadeTime", c.FadeTime, error);
        });
    OnePart("SkillViewBlizzard", "Blizzard", &SkillViewBlizzard::Blizzard);
    OnePart("SkillViewLordOfHell", "Eff", &SkillViewLordOfHell::Eff);
    OnePart("SkillViewBlockCounter", "Anim", &SkillViewBlockCounter::Anim);
    OnePart("SkillViewBombardier", "View", &SkillViewBombardier::View);
    OnePart("SkillViewDarkClouds", "DarkCloud", &SkillViewDarkClouds::DarkCloud);
    OnePart("SkillViewDetonativeSlime", "DragonAnim", &SkillViewDetonativeSlime::DragonAnim);
    RegisterLayoutKind<SkillViewDragonBreath>(
        "SkillViewDragonBreath",
        [](SkillViewDragonBreath& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            return LinkPart(json, "Anim", node, c, &SkillViewDragonBreath::Anim, links, error) &&
                   LinkPart(json, "AtkEff", node, c, &SkillViewDragonBreath::AtkEff, links, error);
        });
    LayoutJson::Register<SkillViewExplosion>("SkillViewExplosion");
    OnePart("SkillViewHellSoldier", "ShowEff", &SkillViewHellSoldier::ShowEff);
    OnePart("SkillViewMeteorShower", "ShowEff", &SkillViewMeteorShower::ShowEff);
    RegisterLayoutKind<SkillViewShield>(
        "SkillViewShield",
        [](SkillViewShield& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // The view's animator has no key here, because the view takes it from the Effect
            // object at init.
            return LinkPart(json, "Effect", node, c, &SkillViewShield::Effect, links, error) &&
                   LinkPart(json, "Shield", node, c, &SkillViewShield::Shield, links, error) &&
                   LinkPart(json, "ShieldEdge", node, c, &SkillViewShield::ShieldEdge, links, error);
        });
    OnePart("SkillViewSummonHydra", "Anim", &SkillViewSummonHydra::Anim);
    RegisterLayoutKind<SkillViewThunderstormClouds>(
        "SkillViewThunderstormClouds",
        [](SkillViewThunderstormClouds& c, GameObject& node, const Json& json, Links& links,
           std::string& error)
        {
            return LinkPart(json, "Anim", node, c, &SkillViewThunderstormClouds::Anim, links, error) &&
                   LinkPart(json, "HitEff", node, c, &SkillViewThunderstormClouds::HitEff, links, error);
        });
    RegisterLayoutKind<SkillViewWeapon>(
        "SkillViewWeapon",
        [](SkillViewWeapon& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            return LinkPart(json, "Effect", node, c, &SkillViewWeapon::Effect, links, error) &&
                   LinkPart(json, "Weapon", node, c, &SkillViewWeapon::Weapon, links, error) &&
                   LinkPart(json, "WeaponEdge", node, c, &SkillViewWeapon::WeaponEdge, links, error);
        });
    // Has no parts to link: its coin pictures come from a pool while the skill runs. The evil
    // spirit below builds on the same class and adds its animator.
    LayoutJson::Register<SkillViewMagicCoin>("SkillViewMagicCoin");
    OnePart("SkillViewSummonEvilSpirit", "Anim", &SkillViewSummonEvilSpirit::Anim);
    // Nothing is linked by name here. The rage shows the first child of its own node, so the order
    // of the children in the asset matters.
    LayoutJson::Register<SkillViewRage>("SkillViewRage");
    // This kind and the eight after it add nothing to the base view, but each needs its own name
    // so that an asset can ask for it.
    LayoutJson::Register<SkillViewBigPress>("SkillViewBigPress");
    LayoutJson::Register<SkillViewLightningStrikes>("SkillViewLightningStrikes");
    LayoutJson::Register<SkillViewReaper>("SkillViewReaper");
    LayoutJson::Register<SkillViewBirdStrike>("SkillViewBirdStrike");
    LayoutJson::Register<SkillViewEggThrow>("SkillViewEggThrow");
    LayoutJson::Register<SkillViewMeteorSwarm>("SkillViewMeteorSwarm");
    LayoutJson::Register<SkillViewPyrokinesis>("SkillViewPyrokinesis");
    LayoutJson::Register<SkillViewTerrify>("SkillViewTerrify");
    LayoutJson::Register<SkillViewTroops>("SkillViewTroops");
    // Not a view but a separate component with its own layout: four linked parts, then two plain
    // numbers.
    RegisterLayoutKind<SkillPressItem>(
        "SkillPressItem",
        [](SkillPressItem& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            return LinkPart(json, "Item", node, c, &SkillPressItem::Item, links, error) &&
                   LinkPart(json, "Trail", node, c, &SkillPressItem::Trail, links, error) &&
                   LinkPart(json, "Shadow", node, c, &SkillPressItem::Shadow, links, error) &&
                   LinkPart(json, "Blast", node, c, &SkillPressItem::Blast, links, error) &&
                   Platform::LayoutNumber(json, "Height", c.Height, error) &&
                   Platform::LayoutNumber(json, "BounceHeight", c.BounceHeight, error);
        });
}

}  // namespace Ostrand::Battle
