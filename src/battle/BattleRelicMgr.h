#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/Relic.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{
struct ChangeUsingRelicEvent;
}

namespace Ostrand::Battle
{

// The relics in use in the running battle, one slot per relic class: built from the battle data at
// each battle start, swapped when the player equips another relic, stepped after the skills.
class BattleRelicMgr final : public IBattleBuffHelper
{
public:
    static constexpr int SlotCount = 7;

    BattleRelicMgr() = default;
    ~BattleRelicMgr() override;
    BattleRelicMgr(const BattleRelicMgr&) = delete;
    BattleRelicMgr& operator=(const BattleRelicMgr&) = delete;

    // What the relics act on; relic changes of the player are heard from here on.
    void Bind(BattleUnitMgr& units, BattleSkillMgr& skills, BattleInput& input, Platform::Random& logicRandom);

    std::array<std::unique_ptr<Relic>, SlotCount> UsingRelics;

    void Init(const std::vector<int>* usingRelicIds);
    void SetRelic(int index, int id, int level);
    // The enabled relic of a row; none (with an error) for an id without a row or a row its type
    // cannot use, so the battle goes on without it.
    std::unique_ptr<Relic> CreateRelic(int id, int level);
    void Clear();
    void Update(float deltaTime);
    void OnRelicChange(const Game::ChangeUsingRelicEvent& message);

    // The class of a relic type; none for a number without one.
    static std::unique_ptr<Relic> NewRelicOfType(int type);

    // IBattleBuffHelper.
    BattleUnitMgr* Units() override { return m_Units; }
    BattleSkillMgr* Skills() override { return m_Skills; }
    BattleInput* Input() override { return m_Input; }
    Platform::Random* LogicRandom() override { return m_LogicRandom; }

private:
    BattleUnitMgr* m_Units = nullptr;
    BattleSkillMgr* m_Skills = nullptr;
    BattleInput* m_Input = nullptr;
    Platform::Random* m_LogicRandom = nullptr;
    Platform::ListenerGroup m_Listeners;
};

}  // namespace Ostrand::Battle
