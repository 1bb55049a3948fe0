/*
 * Binds a skill to the component on its view object, passes the skill's steps on and makes the
 * object fit for reuse. Bind records the template state, sets the pool, runs Init and returns a
 * link that the skill owns. From then on the link's hooks reach the component through an object
 * reference. When the link dies, it frees the hold on the leader, then either restores the object
 * and returns it to its pool or destroys it. The order in Bind matters: the record must be taken
 * before Init hides parts.
 */
#include "battle/view/SkillViewBase.h"

#include <string>

#include "battle/BattleMgr.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "battle/view/EffectView.h"
#include "battle/view/LeaderPause.h"
#include "config/battle/CfgSkill.h"
#include "platform/BlockPool.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::Vector3;

// Skill is set before OnInit because the helpers depend on it: without a skill, Leader gives null
// and Param gives 0.
void SkillViewBehaviour::Init(Battle::Skill& skill)
{
    GetGameObject().SetName(std::to_string(skill.Index));
    Skill = &skill;
    OnInit();
}

// A pooled object is bound many times but recorded once, so later binds keep the first record.
// Recording again could take changes from a cast for the template.
void SkillViewBehaviour::RememberTemplate()
{
    if (m_TemplateKnown)
    {
        return;
    }
    m_TemplateKnown = true;
    m_Template.clear();
    RememberPart(GetTransform());
}

// Walks depth first and stores each parent before its children. Objects hung under the view later,
// such as coin pictures, are not in the record, so Release does not restore them.
void SkillViewBehaviour::RememberPart(Platform::Transform& node)
{
    TemplatePart part;
    part.node = &node;
    GameObject& object = node.GetGameObject();
    part.active = object.ActiveSelf();
    part.position = node.LocalPosition();
    part.turn = node.LocalEulerAngles();
    part.scale = node.LocalScale();
    if (auto* sprite = object.GetComponent<Platform::SpriteRenderer>())
    {
        part.sprite = sprite;
        part.color = sprite->GetColor();
        part.picture = sprite->GetSprite();
    }
    if (auto* skeleton = object.GetComponent<Platform::SkeletonView>())
    {
        part.skeleton = skeleton;
        part.skeletonSpeed = skeleton->TimeScale();
    }
    // Empty for a node without a trail; Release checks this, as it does the sprite and the
    // skeleton.
    part.trail = object.GetComponent<Platform::TrailRenderer>();
    m_Template.push_back(std::move(part));
    for (Platform::Transform* child : node.Children())
    {
        RememberPart(*child);
    }
}

void SkillViewBehaviour::Release()
{
    // The kind's own clean-up comes first, while Skill and Objects are still set; they are cleared
    // at the very end.
    OnRelease();
    // Effects standing on the view (the shield's hit flashes) are not the template's.
    EndEffectsUnder(GetTransform());
    for (TemplatePart& part : m_Template)
    {
        Platform::Transform* node = part.node.Get();
        // A part destroyed during the cast is skipped, and the others are still restored.
        if (node == nullptr)
        {
            continue;
        }
        // The root's visibility is the pool's.
        if (node != &GetTransform())
        {
            node->GetGameObject().SetActive(part.active);
        }
        node->SetLocalPosition(part.position);
        node->SetLocalEulerAngles(part.turn);
        node->SetLocalScale(part.scale);
        if (Platform::SpriteRenderer* sprite = part.sprite.Get())
        {
            sprite->SetColor(part.color);
            sprite->SetSprite(part.picture);
        }
        if (Platform::SkeletonView* skeleton = part.skeleton.Get())
        {
            // Tracks and listeners go before the pose is reset, so neither an old animation nor
            // its completion callback carries over into the next cast.
            skeleton->Tracks().ClearTracks();
            skeleton->Tracks().ClearCompleteListeners();
            skeleton->SetTimeScale(part.skeletonSpeed);
            if (skeleton->IsValid())
            {
                skeleton->GetSkeleton().SetToSetupPose();
            }
        }
        if (Platform::TrailRenderer* trail = part.trail.Get())
        {
            // Cleared after the node has moved back, so the trail keeps no points from this cast.
            trail->Clear();
        }
    }
    Skill = nullptr;
    Objects = nullptr;
}

Unit* SkillViewBehaviour::Leader() const
{
    return Skill != nullptr && Skill->Helper != nullptr ? Skill->Helper->GetLeader() : nullptr;
}

// Index i must be below the size: with two parameters, 1 is the last and 2 gives 0. A caller can't
// tell a missing parameter from one that is 0.
int SkillViewBehaviour::Param(std::size_t i) const
{
    if (Skill == nullptr || Skill->Cfg == nullptr || i >= Skill->Cfg->ExtraParams.size())
    {
        return 0;
    }
    return Skill->Cfg->ExtraParams[i];
}

void SkillViewBehaviour::SetPos(Vector3 position)
{
    GetTransform().SetLocalPosition(position);
}

// A leader at PosX 250 and PosY 100 with offsets 50 and 20 gives (3.0, 1.2, 0). Without a leader
// the offsets are ignored and the view's present place comes back, so passing the result to SetPos
// leaves the view where it is.
Vector3 SkillViewBehaviour::LeaderPos(float dx, float dy) const
{
    const Unit* leader = Leader();
    if (leader == nullptr)
    {
        return GetTransform().LocalPosition();
    }
    return {(leader->PosX() + dx) / 100.0f, (static_cast<float>(leader->PosY) + dy) / 100.0f, 0.0f};
}

float SkillViewBehaviour::LogicTimeScale()
{
    return BattleMgr::Exists() ? BattleMgr::Instance()->LogicTimeScale : 1.0f;
}

void SkillViewBehaviour::Show(GameObject* part, bool shown)
{
    if (part != nullptr)
    {
        part->SetActive(shown);
    }
}

void SkillViewBehaviour::Show(Platform::Transform* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

SkillViewLink::SkillViewLink(GameObject& object, SkillViewBehaviour& component)
    : m_Object(&object), m_Component(&component)
{
}

SkillViewLink::~SkillViewLink()
{
    SkillViewBehaviour* view = m_Component.Get();
    GameObject* object = m_Object.Get();
    // A view let go without its de-initialisation (the skill itself destroyed) holds nobody either.
    if (view != nullptr)
    {
        // The cast gives the same address as PauseOwner. A pointer to another base or subclass may
        // differ as a void pointer and would not match the hold.
        LeaderPause::Release(static_cast<const SkillViewBehaviour*>(view));
    }
    if (object == nullptr)
    {
        return;
    }
    // All three are needed. An object whose component has gone can't be restored, so it is
    // destroyed and not pooled.
    if (view != nullptr && m_Pool != nullptr && m_PoolPath != nullptr)
    {
        // Must come before the return: it also clears the component's Skill pointer, which would
        // otherwise outlive the skill while the object waits in the pool.
        view->Release();
        m_Pool->ReturnGameObject(*m_PoolPath, object);
        return;
    }
    if (view != nullptr)
    {
        // The source may not outlive the object: whatever the view still holds goes with it.
        view->Objects = nullptr;
    }
    // Without a pool the object goes with the skill's hold on it; it disappears at once and is freed
    // at frame end.
    object->SetActive(false);
    GameObject::Destroy(object);
}

void* SkillViewLink::operator new(std::size_t bytes)
{
    return Platform::BlockPool::Allocate(bytes);
}

// Deleting through a SkillView pointer ends up here with the link's full size, because the
// destructor is virtual, so the block goes back as it was allocated.
void SkillViewLink::operator delete(void* block, std::size_t bytes) noexcept
{
    Platform::BlockPool::Deallocate(block, bytes);
}

std::unique_ptr<SkillView> SkillViewLink::Bind(Battle::Skill& skill, GameObject& object,
                                               ISkillViewObjects* objects, const std::string* poolPath)
{
    // The object is taken over in any case: without a component it is destroyed here, and the
    // caller must not use it after a null result.
    SkillViewBehaviour* component = object.GetComponent<SkillViewBehaviour>();
    if (component == nullptr)
    {
        Platform::Log::Error("Skill view object " + object.Name() + " has no skill view component");
        GameObject::Destroy(&object);
        return nullptr;
    }
    auto link = std::make_unique<SkillViewLink>(object, *component);
    link->SkillView::Skill = &skill;
    link->m_Pool = objects;
    link->m_PoolPath = poolPath;
    component->RememberTemplate();
    // Set before Init so that a kind's OnInit can already ask for pooled parts.
    component->Objects = objects;
    component->Init(skill);
    return link;
}

// Each step reaches the component while its object lives; a view destroyed with the scene is silent.
#define OSTRAND_FORWARD(Call)                         \
    if (SkillViewBehaviour* view = m_Component.Get()) \
    {                                                 \
        view->Call;                                   \
    }

// Bind has already run the component's OnInit through Init, so a call here runs it again.
void SkillViewLink::OnInit()
{
    OSTRAND_FORWARD(OnInit())
}
void SkillViewLink::OnDeInit()
{
    OSTRAND_FORWARD(OnDeInit())
}
void SkillViewLink::OnStart()
{
    OSTRAND_FORWARD(OnStart())
}
void SkillViewLink::OnEffectDelayOver()
{
    OSTRAND_FORWARD(OnEffectDelayOver())
}
void SkillViewLink::OnFire()
{
    OSTRAND_FORWARD(OnFire())
}
// The item is passed on untyped; the component must know what its skill sends.
void SkillViewLink::OnFireEffectOver(void* fireItem)
{
    OSTRAND_FORWARD(OnFireEffectOver(fireItem))
}
void SkillViewLink::OnDurationOver()
{
    OSTRAND_FORWARD(OnDurationOver())
}
void SkillViewLink::OnEffectFadeOver()
{
    OSTRAND_FORWARD(OnEffectFadeOver())
}
void SkillViewLink::OnCdOver()
{
    OSTRAND_FORWARD(OnCdOver())
}
void SkillViewLink::OnOver()
{
    OSTRAND_FORWARD(OnOver())
}
void SkillViewLink::OnUpdate(float deltaTime)
{
    OSTRAND_FORWARD(OnUpdate(deltaTime))
}
void SkillViewLink::OnShoot()
{
    OSTRAND_FORWARD(OnShoot())
}
void SkillViewLink::EffectOver()
{
    OSTRAND_FORWARD(EffectOver())
}
void SkillViewLink::OnSwitState(void* fireItem)
{
    OSTRAND_FORWARD(OnSwitState(fireItem))
}

#undef OSTRAND_FORWARD

// Written out because the forwarding macro returns no value. Gives null once the object has gone.
Platform::Transform* SkillViewLink::EffectParent() const
{
    Platform::GameObject* object = m_Object.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

}  // namespace Ostrand::Battle
