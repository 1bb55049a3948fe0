#pragma once

// Stand-ins until the relics are built: the calls the battle loop makes, each logging once that it is
// a stand-in.

#include <vector>

#include "platform/StandIn.h"

namespace Ostrand::Battle
{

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
