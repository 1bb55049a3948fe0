#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battle/Skill.h"
#include "platform/EventBus.h"

namespace Cfg::Battle
{
struct CfgSkill;
}

namespace Ostrand::Battle
{

class BattleInput;
class IBattleHelper;
class IBattleLoop;

// Where skills get their pictures: a view bound to the skill, or none (not loaded yet, or a headless
// battle, which has no source at all).
class ISkillViewSource
{
public:
    virtual ~ISkillViewSource() = default;
    virtual std::unique_ptr<SkillView> CreateSkillView(Skill& skill) = 0;
    // Calls back once the skill's templates are cached (a view asked for earlier may now come);
    // a source that loads nothing never calls.
    virtual void WhenCached(Skill& skill, std::function<void()> onCached)
    {
        (void)skill;
        (void)onCached;
    }
};

// The skill calls the battle loop, the main screen and the relics make.
class IBattleSkillHelper
{
public:
    virtual ~IBattleSkillHelper() = default;
    virtual void Init(const std::vector<int>* usingSkillIds, int leadeId) = 0;
    virtual void InitEquipmentSkill(int usingWeaponId, int usingArmorId, bool newCd) = 0;
    virtual void InvokeSkillByIndex(int index) = 0;
    virtual void InvokeSkillById(int id) = 0;
    virtual void SwitchAutoSkill(bool open) = 0;
    virtual void TryAutoInvokeSkill(float deltaTime) = 0;
};

// The skills of the running battle: the six skill sites (slots 0-5), the weapon (6) and armor (7)
// skills, the leader's skill, and the running list of skills casting or cooling down.
class BattleSkillMgr final : public IBattleSkillHelper
{
public:
    static constexpr int SlotCount = 8;
    static constexpr int NormalSlotCount = 6;
    using SkillPtr = std::shared_ptr<Skill>;
    // Makes the skill object of a row; none when the row's type has no class.
    using Factory = std::function<std::unique_ptr<Skill>(const Cfg::Battle::CfgSkill&)>;

    BattleSkillMgr() = default;
    ~BattleSkillMgr() override;
    BattleSkillMgr(const BattleSkillMgr&) = delete;
    BattleSkillMgr& operator=(const BattleSkillMgr&) = delete;

    // The unit manager the skills act through, the player's stats and the battle it serves; the
    // skill messages are heard from here on.
    void Bind(IBattleLoop& loop, IBattleHelper& helper, BattleInput& input);
    // Replaces the type table, for tests that drive the manager with their own skill class.
    void SetFactory(Factory factory) { m_Factory = std::move(factory); }
    // Views for the skills made from here on; none (the default) leaves every skill without one.
    void SetViewSource(ISkillViewSource* source) { m_ViewSource = source; }

    std::array<SkillPtr, SlotCount> UsingSkills;

    void Init(const std::vector<int>* usingSkillIds, int leadeId) override;
    void InitEquipmentSkill(int usingWeaponId, int usingArmorId, bool newCd) override;
    void InvokeSkillByIndex(int index) override;
    void InvokeSkillById(int id) override;
    void SwitchAutoSkill(bool open) override { autoSkill = open; }
    void TryAutoInvokeSkill(float deltaTime) override;

    void SetSkill(int index, int id, bool newCd);
    void InitLeaderSkill(int leaderId);
    void ResetSkillCd(int index);
    void Update(float deltaTime);
    // The road moved back by deltaPosX position units: every skill of the battle moves along, once.
    void RebaseRoad(int deltaPosX);
    void Clear();
    // Starts the skill numbering and the coins-alive count afresh, for tests and benchmarks that run
    // battles back to back in one process.
    void ResetCounters();

    bool AutoSkill() const { return autoSkill; }
    const SkillPtr& LeaderSkill() const { return leaderSkill; }
    const std::vector<SkillPtr>& InvokeSkills() const { return invokeSkills; }
    int LastIndex() const { return index; }

    // The class the type table gives a row's type; none for a type without one.
    static SkillPtr NewSkillOfType(const Cfg::Battle::CfgSkill& cfgSkill);

private:
    SkillPtr CreateSkill(int id, bool newCd);
    SkillPtr InitSkill(const Cfg::Battle::CfgSkill& cfgSkill, int level, bool newCd);
    std::unique_ptr<SkillView> CreateSkillView(Skill& skill);
    // In a slot or the leader's: a skill a late view may still go to.
    bool IsHeld(const Skill& skill) const;
    // Whether a slot or the leader holds a skill of this row.
    bool HoldsSkillId(int id) const;
    void OnSkillInvoked(bool isNormalSkill, Skill& skill);
    void AddRunning(const SkillPtr& skill);
    void RemoveRunning(const Skill* skill);
    void RegisterEvents();

    IBattleLoop* m_Loop = nullptr;
    IBattleHelper* m_Helper = nullptr;
    BattleInput* m_Input = nullptr;
    Factory m_Factory;
    ISkillViewSource* m_ViewSource = nullptr;
    // Lets a late call-back of the view source find out that the manager is gone.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
    bool autoSkill = false;
    std::vector<SkillPtr> invokeSkills;
    SkillPtr leaderSkill;
    int index = 0;
    Platform::ListenerGroup m_Listeners;
};

}  // namespace Ostrand::Battle
