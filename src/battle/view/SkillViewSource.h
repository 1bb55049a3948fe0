#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/BattleSkillMgr.h"
#include "battle/view/SkillViewBase.h"
#include "platform/Object.h"

namespace Ostrand::Platform
{
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

// Skill views from the asset cache: the object of the row's asset hung under the skill parent with
// its local placement, back to its pool when the skill lets it go, and the views' pooled parts.
class BattleMgr;

class SkillViewSource final : public ISkillViewSource, public ISkillViewObjects
{
public:
    // Views of one skill kept for reuse: its slot's, and a few relic casts of it running at once.
    static constexpr int SkillViewPoolLimit = 4;

    explicit SkillViewSource(Platform::Transform* skillParent);

    std::unique_ptr<SkillView> CreateSkillView(Skill& skill) override;
    void WhenCached(Skill& skill, std::function<void()> onCached) override;
    Platform::GameObject* GetGameObject(const std::string& path, int max) override;
    void ReturnGameObject(const std::string& path, Platform::GameObject* object) override;

    // Gives the battle's skills their views from here on, under its skill parent.
    static void Install(BattleMgr& battle);

    // The layout kinds of the skill views and the press item, for view assets.
    static void RegisterLayoutKinds();

private:
    Platform::ObjectRef<Platform::Transform> m_SkillParent;
};

}  // namespace Ostrand::Battle
