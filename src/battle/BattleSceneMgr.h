#pragma once

// Stand-in until the battle scene is built: keeps the scene the battle was set up with.

#include "config/battle/CfgScene.h"
#include "platform/StandIn.h"

namespace Ostrand::Battle
{

class BattleSceneMgr
{
public:
    static void Init(const Cfg::Battle::CfgScene& cfgScene)
    {
        Platform::StandIn("BattleSceneMgr", "Init");
        sceneId = cfgScene.Id;
    }
    // The scene the battle was set up with; 0 before.
    static int SceneId() { return sceneId; }

private:
    inline static int sceneId = 0;
};

}  // namespace Ostrand::Battle
