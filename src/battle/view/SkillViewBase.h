#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Skill.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{
class GameObject;
class SkeletonView;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

class Unit;

// The pooled scene objects views take for their parts (coin pictures): the asset cache in the game.
class ISkillViewObjects
{
public:
    virtual ~ISkillViewObjects() = default;
    // None while the template loads, or when the pool gives none; the caller goes on without.
    virtual Platform::GameObject* GetGameObject(const std::string& path, int max) = 0;
    virtual void ReturnGameObject(const std::string& path, Platform::GameObject* object) = 0;
};

// The component on a skill's view asset that shows the skill: one subclass per skill kind. It reads
// the skill and the leader and never changes the battle, except through LeaderPause (the block
// counter and the dragon breath) and the leader's tint message (rage).
class SkillViewBehaviour : public Platform::Behaviour, public SkillViewHooks
{
public:
    SkillViewBehaviour() = default;
    SkillViewBehaviour(const SkillViewBehaviour& other) : Behaviour(other), SkillViewHooks(other) {}

    Battle::Skill* Skill = nullptr;
    // Where the view's pooled parts come from; none: the view shows without them.
    ISkillViewObjects* Objects = nullptr;

    // Names the object after the skill's number, binds the skill and hides what starts hidden.
    void Init(Battle::Skill& skill);

    // Notes the parts as the template made them; once per object, before its first Init.
    void RememberTemplate();
    // Makes a view let go by its skill what a new instance of its template is, for the pool's next
    // cast: the kind's own state (OnRelease), the effects standing on it ended, and every part's
    // place, visibility, colour, sprite, trail and skeleton tracks as the template made them.
    void Release();
    bool TemplateKnown() const { return m_TemplateKnown; }

protected:
    // The leader, or none once it has gone.
    Unit* Leader() const;
    // The row's extra parameter i, 0 past the end.
    int Param(std::size_t i) const;
    bool IsCasting() const { return Skill != nullptr && Skill->IsRunning(); }
    // The view's own place under the skill parent, in scene units.
    void SetPos(Platform::Vector3 position);
    // The leader's place in scene units (position units / 100), with offsets in position units.
    Platform::Vector3 LeaderPos(float dx = 0.0f, float dy = 0.0f) const;
    // The battle's logic time scale, 1 without a battle manager; tweens take it when made.
    static float LogicTimeScale();
    // The key of the view's hold on the leader, the same from every class of the view.
    const void* PauseOwner() const { return static_cast<const SkillViewBehaviour*>(this); }
    static void Show(Platform::GameObject* part, bool shown);
    static void Show(Platform::Transform* part, bool shown);
    // What a kind holds beyond its parts (tweens, triggers, flags): set back as a new one has it.
    virtual void OnRelease() {}

private:
    struct TemplatePart
    {
        Platform::ObjectRef<Platform::Transform> node;
        bool active = true;
        Platform::Vector3 position;
        Platform::Vector3 turn;
        Platform::Vector3 scale;
        Platform::ObjectRef<Platform::SpriteRenderer> sprite;
        Platform::Color color;
        Platform::SpritePtr picture;
        Platform::ObjectRef<Platform::SkeletonView> skeleton;
        float skeletonSpeed = 1.0f;
        Platform::ObjectRef<Platform::TrailRenderer> trail;
    };
    void RememberPart(Platform::Transform& node);

    bool m_TemplateKnown = false;
    std::vector<TemplatePart> m_Template;
};

// The skill's hold on its view object: forwards every step to the component and, when the skill lets
// the view go, gives the object back to the pool of its path (set back as the template made it), or
// destroys it without a pool. Links come from the block pool: a cast makes one.
class SkillViewLink final : public SkillView
{
public:
    SkillViewLink(Platform::GameObject& object, SkillViewBehaviour& component);
    ~SkillViewLink() override;
    SkillViewLink(const SkillViewLink&) = delete;
    SkillViewLink& operator=(const SkillViewLink&) = delete;

    SkillViewBehaviour* Component() const { return m_Component.Get(); }
    Platform::GameObject* Object() const { return m_Object.Get(); }

    void OnInit() override;
    void OnDeInit() override;
    void OnStart() override;
    void OnEffectDelayOver() override;
    void OnFire() override;
    void OnFireEffectOver(void* fireItem) override;
    void OnDurationOver() override;
    void OnEffectFadeOver() override;
    void OnCdOver() override;
    void OnOver() override;
    void OnUpdate(float deltaTime) override;
    void OnShoot() override;
    void EffectOver() override;
    void OnSwitState(void* fireItem) override;
    Platform::Transform* EffectParent() const override;

    // Binds a view object to the skill: the component's Init runs, and the link becomes the skill's view.
    // None (the object destroyed) when the object carries no skill view. With a pool path the object
    // goes back to `objects` under that path when the skill lets it go; the path must outlive the link.
    static std::unique_ptr<SkillView> Bind(Battle::Skill& skill, Platform::GameObject& object,
                                           ISkillViewObjects* objects, const std::string* poolPath = nullptr);

    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;

private:
    Platform::ObjectRef<Platform::GameObject> m_Object;
    Platform::ObjectRef<SkillViewBehaviour> m_Component;
    ISkillViewObjects* m_Pool = nullptr;
    const std::string* m_PoolPath = nullptr;
};

}  // namespace Ostrand::Battle
