#pragma once

// Stand-ins until the skills and the relics are built: the calls the battle loop makes, each logging
// once that it is a stand-in.

#include <vector>

#include "platform/StandIn.h"

namespace Ostrand::Battle
{

class BattleSkillMgr
{
public:
    void Init(const std::vector<int>* usingSkills, int leaderId)
    {
        (void)usingSkills;
        (void)leaderId;
        Platform::StandIn("BattleSkillMgr", "Init");
    }
    void InitEquipmentSkill(int weaponId, int shieldId, bool refresh)
    {
        (void)weaponId;
        (void)shieldId;
        (void)refresh;
    }
    void Clear() {}
    void Update(float deltaTime) { (void)deltaTime; }
};

class BattleRelicMgr
{
public:
    void Init(const std::vector<int>* usingRelics)
    {
        (void)usingRelics;
        Platform::StandIn("BattleRelicMgr", "Init");
    }
    void Clear() {}
    void Update(float deltaTime) { (void)deltaTime; }
};

}  // namespace Ostrand::Battle
