#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/EventBus.h"

namespace Cfg::Relic
{
struct CfgRelic;
}

namespace Ostrand::Platform
{
class Random;
}

namespace Ostrand::Battle
{

class BattleInput;
class BattleSkillMgr;
class BattleUnitMgr;

// What a relic acts on: the units, the skills, the player record and the battle's logic draws.
class IBattleBuffHelper
{
public:
    virtual ~IBattleBuffHelper() = default;
    virtual BattleUnitMgr* Units() = 0;
    virtual BattleSkillMgr* Skills() = 0;
    virtual BattleInput* Input() = 0;
    virtual Platform::Random* LogicRandom() = 0;
};

enum class RelicConditionType
{
    PetTagNum = 0,
};

// One equipped relic at work in the battle: enabled once with its row and level, stepped with the
// logic step while it sits in its slot, disabled once, taking back what it changed.
class Relic
{
public:
    virtual ~Relic() = default;

    const Cfg::Relic::CfgRelic* Cfg = nullptr;
    int Level = 0;
    IBattleBuffHelper* Helper = nullptr;

    virtual void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level);
    virtual void Disable();
    virtual void Update(float deltaTime) { (void)deltaTime; }

    // PetTagNum: at least param[1] pets in the slots carry the tag param[0], each pet counted once.
    bool CheckCondition(RelicConditionType type, const std::array<int, 2>& param) const;

protected:
    int Param(int index) const;
    std::int64_t GradeParam(int index) const;
    BattleUnitMgr* Units() const;
    BattleSkillMgr* Skills() const;
    // Whether the pet's row lists the tag.
    static bool PetHasTag(int petId, int tag);

    std::unique_ptr<Platform::ListenerGroup> m_Listeners;
};

}  // namespace Ostrand::Battle
