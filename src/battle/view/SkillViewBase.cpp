#include "battle/view/SkillViewBase.h"

#include <string>

#include "battle/BattleMgr.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "battle/view/LeaderPause.h"
#include "config/battle/CfgSkill.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::Vector3;

void SkillViewBehaviour::Init(Battle::Skill& skill)
{
    GetGameObject().SetName(std::to_string(skill.Index));
    Skill = &skill;
    OnInit();
}

Unit* SkillViewBehaviour::Leader() const
{
    return Skill != nullptr && Skill->Helper != nullptr ? Skill->Helper->GetLeader() : nullptr;
}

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
    // A view let go without its de-initialisation (the skill itself destroyed) holds nobody either.
    if (SkillViewBehaviour* view = m_Component.Get())
    {
        LeaderPause::Release(static_cast<const SkillViewBehaviour*>(view));
        // The source may not outlive the object: whatever the view still holds goes with it.
        view->Objects = nullptr;
    }
    // The object goes with the skill's hold on it; it disappears at once and is freed at frame end.
    if (GameObject* object = m_Object.Get())
    {
        object->SetActive(false);
        GameObject::Destroy(object);
    }
}

std::unique_ptr<SkillView> SkillViewLink::Bind(Battle::Skill& skill, GameObject& object,
                                               ISkillViewObjects* objects)
{
    SkillViewBehaviour* component = object.GetComponent<SkillViewBehaviour>();
    if (component == nullptr)
    {
        Platform::Log::Error("Skill view object " + object.Name() + " has no skill view component");
        GameObject::Destroy(&object);
        return nullptr;
    }
    auto link = std::make_unique<SkillViewLink>(object, *component);
    link->SkillView::Skill = &skill;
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

Platform::Transform* SkillViewLink::EffectParent() const
{
    Platform::GameObject* object = m_Object.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

}  // namespace Ostrand::Battle
