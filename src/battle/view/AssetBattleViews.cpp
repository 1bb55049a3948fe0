/*
 * Supplies the battle with pooled bullet views, effect objects, damage numbers and scene items
 * from the asset cache, and tells the layout loader how to build the templates they come from.
 * RegisterLayoutKinds ties the kind names used in layout JSON to components; the Get methods for
 * bullets and scene items later look for those components on the pooled objects. Bind hands one
 * shared instance to the unit manager and the scene, which then take and return through it. What
 * is taken by path has to go back under the same path. Without a cache, a Get answers null and a
 * Return does nothing.
 */
#include "battle/view/AssetBattleViews.h"

#include "battle/BattleMgr.h"
#include "battle/BattleUnitMgr.h"
#include "battle/view/BulletViews.h"
#include "battle/view/EffectView.h"
#include "battle/view/SceneEffects.h"
#include "core/assets/AssetMgr.h"
#include "core/util/AnimationCallBack.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/AnimationEventClip.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::LayoutJson;

namespace
{

// Null while there is no cache, so callers test the result before using it.
Game::AssetMgr* Assets()
{
    return Game::AssetMgr::Instance();
}

// A pooled object with component T, or none; one without T goes straight back.
template <class T>
T* TakeWith(const std::string& path, int max)
{
    Game::AssetMgr* assets = Assets();
    GameObject* go = assets != nullptr ? assets->GetSceneObject(path, max) : nullptr;
    if (go == nullptr)
    {
        return nullptr;
    }
    // The caller gets the component, not the object; the way back to the pool is through the
    // component's GetGameObject.
    if (T* found = go->GetComponent<T>())
    {
        return found;
    }
    // Logged because this is a mistake in the template, unlike the silent null above. The object
    // is handed back under the path it was taken with; otherwise it would stay out of the pool
    // with nobody holding it.
    Platform::Log::Error("The battle template " + path + " lacks its view component");
    assets->ReturnSceneObject(path, go);
    return nullptr;
}


// A property naming a node by its path from the component's node, resolved once the tree exists.
template <class T, class Assign>
bool Reference(const LayoutJson::Json& json, const char* key, GameObject& node, std::vector<LayoutJson::Link>& links,
               Assign assign)
{
    // The property is optional: a missing key, or a value that is not a string, adds no link and
    // the field keeps its default. Since both exits return true, a wrong path is not reported here
    // but when the link runs.
    if (!json.contains(key) || !json[key].is_string())
    {
        return true;
    }
    const std::string path = json[key].get<std::string>();
    Platform::ObjectRef<GameObject> owner(&node);
    // The link runs after this call has returned, so it holds its own copies of the path, the key
    // and the setter, and refers to the node through an ObjectRef instead of the reference passed
    // in.
    links.push_back(
        [owner, path, assign, key = std::string(key)](std::string& error)
        {
            Platform::Transform* found = owner->GetTransform().Find(path);
            T* target = nullptr;
            if (found != nullptr)
            {
                // T decides what the path stands for: the node itself, its transform, or a
                // component sitting on that very node. Children of the named node are not
                // searched.
                if constexpr (std::is_same_v<T, GameObject>)
                    target = &found->GetGameObject();
                else if constexpr (std::is_same_v<T, Platform::Transform>)
                    target = found;
                else
                    target = found->GetGameObject().template GetComponent<T>();
            }
            // Two failures meet here: no node at that path, or a node without the wanted
            // component. For example, "anim" naming a node that has no SkeletonComponent fails
            // just like a misspelt path.
            if (target == nullptr)
            {
                error = "\"" + key + "\" names no fitting node: " + path;
                return false;
            }
            assign(target);
            return true;
        });
    return true;
}

// Shared reader for the effect kinds: it adds T, reads its duration and, for the meteor, queues
// two node references. Returning false with the error filled in reports the template as bad.
template <class T>
void RegisterEffect(const char* kind)
{
    LayoutJson::Register(kind,
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>& links,
                            std::string& error)
                         {
                             T& view = node.AddComponent<T>();
                             if (!Platform::LayoutNumber(json, "duration", view.Duration, error))
                             {
                                 return false;
                             }
                             // Zero passes, so a duration of 0 is a legal setting; -0.5 is
                             // refused.
                             if (view.Duration < 0.0f)
                             {
                                 error = "\"duration\" must be 0 or more";
                                 return false;
                             }
                             // Ball and Shadow are used just for this type, and the constexpr test
                             // drops the branch for the others, which therefore need no such
                             // members. The match is exact: a class derived from EffectMeteor
                             // would not get these links.
                             if constexpr (std::is_same_v<T, EffectMeteor>)
                             {
                                 Platform::ObjectRef<EffectMeteor> ref(&view);
                                 return Reference<Platform::Transform>(json, "ball", node, links,
                                                                       [ref](Platform::Transform* t) { ref->Ball = t; }) &&
                                        Reference<Platform::Transform>(json, "shadow", node, links,
                                                                       [ref](Platform::Transform* t) { ref->Shadow = t; });
                             }
                             return true;
                         });
}

}  // namespace

BulletView* AssetBattleViews::GetBulletView(const std::string& path, int max)
{
    SceneBulletView* view = TakeWith<SceneBulletView>(path, max);
    if (view == nullptr)
    {
        return nullptr;
    }
    // The parent is looked up at each take, so a reused view moves under the current manager's
    // bullet layer. With no manager it gets no parent.
    const BattleUnitMgr* units = BattleUnitMgr::Instance();
    view->GetTransform().SetParent(units != nullptr ? units->BulletsParent.Get() : nullptr, false);
    return view;
}

void AssetBattleViews::ReturnBulletView(const std::string& path, BulletView* view)
{
    // A null view, or one that is not a SceneBulletView, yields null here and is ignored.
    auto* scene = dynamic_cast<SceneBulletView*>(view);
    if (scene != nullptr && Assets() != nullptr)
    {
        // Cleared before the object is pooled, so that an idle view does not keep pointing at a
        // bullet whose flight is over. PlaceAtBullet and the OnUpdate methods test for this null.
        scene->Bullet = nullptr;
        Assets()->ReturnSceneObject(path, &scene->GetGameObject());
    }
}

// Hands out the bare object without looking for a component. The unit manager checks for an
// EffectView itself and returns the object if there is none.
GameObject* AssetBattleViews::GetEffectObject(const std::string& path, int max)
{
    return Assets() != nullptr ? Assets()->GetSceneObject(path, max) : nullptr;
}

void AssetBattleViews::ReturnEffectObject(const std::string& path, GameObject* go)
{
    if (Assets() != nullptr)
    {
        Assets()->ReturnSceneObject(path, go);
    }
}

// Damage numbers come from a store of their own in the cache, so they need neither a path nor a
// limit, and must go back through ReturnDamageObject rather than ReturnEffectObject.
GameObject* AssetBattleViews::GetDamageObject()
{
    return Assets() != nullptr ? Assets()->GetDamage() : nullptr;
}

void AssetBattleViews::ReturnDamageObject(GameObject* go)
{
    if (Assets() != nullptr)
    {
        Assets()->ReturnDamage(go);
    }
}

SceneObjInfo* AssetBattleViews::GetSceneItem(const std::string& path, int max)
{
    SceneObjInfoView* view = TakeWith<SceneObjInfoView>(path, max);
    if (view == nullptr)
    {
        return nullptr;
    }
    // Set at every take, because ReturnSceneItem finds the object to give back through this
    // transform.
    view->Info.Transform = &view->GetTransform();
    // Points into the view component, so the item lives as long as the view does and the caller
    // must not delete it.
    return &view->Info;
}

// Gets from the item to its pooled object by way of the transform that GetSceneItem stored. A null
// item, or one whose transform is empty, is skipped.
void AssetBattleViews::ReturnSceneItem(const std::string& path, SceneObjInfo* item)
{
    Platform::Transform* own = item != nullptr ? item->Transform.Get() : nullptr;
    if (own != nullptr && Assets() != nullptr)
    {
        Assets()->ReturnSceneObject(path, &own->GetGameObject());
    }
}

// Has to run before a layout using these kinds is read. The strings are what the JSON files refer
// to, so changing one here means changing the templates that use it.
void AssetBattleViews::RegisterLayoutKinds()
{
    LayoutJson::Register<SceneBulletView>("BulletView");
    LayoutJson::Register<NormalBulletView>("NormalBulletView");
    LayoutJson::Register<WeaponBulletView>("WeaponBulletView");
    LayoutJson::Register<BulletLighteningView>("BulletLighteningView");
    LayoutJson::Register<BulletViewTroops>("BulletViewTroops");
    RegisterEffect<EffectView>("EffectView");
    RegisterEffect<EffectMeteor>("EffectMeteor");
    RegisterEffect<EffectBulletLightening>("EffectBulletLightening");
    // The number is read at once, while the two node references wait as links. The chain stops at
    // the first failure, leaving that failure's message in error.
    LayoutJson::Register("ReaperEffect",
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>& links,
                            std::string& error)
                         {
                             ReaperEffect& reaper = node.AddComponent<ReaperEffect>();
                             Platform::ObjectRef<ReaperEffect> ref(&reaper);
                             return Platform::LayoutNumber(json, "fadeTime", reaper.FadeTime, error) &&
                                    Reference<Platform::SkeletonComponent>(
                                        json, "anim", node, links,
                                        [ref](Platform::SkeletonComponent* s) { ref->Anim = s; }) &&
                                    Reference<GameObject>(json, "showEff", node, links,
                                                          [ref](GameObject* g) { ref->ShowEff = g; });
                         });
    // Built like ReaperEffect: the times are read now and the target is linked later through an
    // ObjectRef to the new component.
    LayoutJson::Register("GapShow",
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>& links,
                            std::string& error)
                         {
                             GapShow& gap = node.AddComponent<GapShow>();
                             Platform::ObjectRef<GapShow> ref(&gap);
                             return Platform::LayoutNumber(json, "showTimeMin", gap.ShowTimeMin, error) &&
                                    Platform::LayoutNumber(json, "showTimeMax", gap.ShowTimeMax, error) &&
                                    Platform::LayoutNumber(json, "hideTime", gap.HideTime, error) &&
                                    Reference<GameObject>(json, "target", node, links,
                                                          [ref](GameObject* g) { ref->Target = g; });
                         });
    LayoutJson::Register("SceneObjInfo",
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&,
                            std::string& error)
                         {
                             SceneObjInfoView& info = node.AddComponent<SceneObjInfoView>();
                             // Read as a float and then cut to a whole number towards zero, so
                             // 120.9 becomes 120.
                             float width = 0.0f;
                             if (!Platform::LayoutNumber(json, "width", width, error))
                             {
                                 return false;
                             }
                             info.Info.Width = static_cast<int>(width);
                             return true;
                         });
    LayoutJson::Register("AnimationCallBack",
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&,
                            std::string& error)
                         {
                             auto& relay = node.AddComponent<Game::AnimationCallBack>();
                             // Left out, the setting keeps the component's default. A value of
                             // another type, such as 1 or "true", is refused instead of being
                             // converted.
                             if (json.contains("clearAfterInvoke"))
                             {
                                 if (!json["clearAfterInvoke"].is_boolean())
                                 {
                                     error = "\"clearAfterInvoke\" must be true or false";
                                     return false;
                                 }
                                 relay.ClearAfterInvoke = json["clearAfterInvoke"].get<bool>();
                             }
                             return true;
                         });
    LayoutJson::Register("AnimationEventClip",
                         [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&,
                            std::string& error)
                         {
                             auto& clip = node.AddComponent<Platform::AnimationEventClip>();
                             // A function name that is missing or not a string leaves the default
                             // in place without an error; a failure reading the length does fail
                             // the template.
                             if (json.contains("function") && json["function"].is_string())
                             {
                                 clip.Function = json["function"].get<std::string>();
                             }
                             return Platform::LayoutNumber(json, "length", clip.Length, error);
                         });
    LayoutJson::Register<Platform::SpriteRenderer>("SpriteRenderer");
    LayoutJson::Register<Platform::SkeletonView>("SkeletonView");
    LayoutJson::Register<Platform::ParticleSystem>("ParticleSystem");
    LayoutJson::Register<Platform::TrailRenderer>("TrailRenderer");
}

void AssetBattleViews::Bind(BattleMgr& battle)
{
    // Created on the first call and kept until the program ends, so the raw pointers given out
    // below outlast the battles that hold them. Binding another battle reuses the same instance.
    static AssetBattleViews shared;
    // A battle without a unit manager still gets its scene items, since the scene is bound outside
    // this test.
    if (BattleUnitMgr* units = battle.UnitMgr())
    {
        units->SetBulletViewSource(&shared);
        units->SetEffectSource(&shared);
    }
    battle.Scene().SetItemSource(&shared);
}

}  // namespace Ostrand::Battle
