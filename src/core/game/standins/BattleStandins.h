#pragma once

// Stand-ins for the battle that the main-page and developer states start, with the calls they
// make.

#include <any>

#include "config/battle/CfgScene.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Battle
{

class BattleMgr : public Platform::ServiceSingleton<BattleMgr>
{
public:
    // The creation parameter: the battle scene's root object.
    void OnCreate(const std::any& createParam) override
    {
        if (const auto* root = std::any_cast<Platform::GameObject*>(&createParam))
        {
            sceneRoot = *root;
        }
    }

    void EnterCurrentMainStage() { ++mainStageEntries; }

    // True while the battle runs in power-saving mode.
    bool EcoModeEnable = false;

    Platform::GameObject* SceneRoot() const { return sceneRoot.Get(); }
    int MainStageEntries() const { return mainStageEntries; }

private:
    Platform::ObjectRef<Platform::GameObject> sceneRoot;
    int mainStageEntries = 0;
};

class BattleSceneMgr
{
public:
    static void Init(const Cfg::Battle::CfgScene& cfgScene) { sceneId = cfgScene.Id; }
    // The scene the battle was set up with; 0 before.
    static int SceneId() { return sceneId; }

private:
    inline static int sceneId = 0;
};

}  // namespace Ostrand::Battle
