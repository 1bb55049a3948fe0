#pragma once

// Stand-in until the battle is built: the calls the main-page and developer states make. It fights
// nothing and says so once in the log.

#include <any>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SingletonRegistry.h"
#include "platform/StandIn.h"

namespace Ostrand::Battle
{

class BattleMgr : public Platform::ServiceSingleton<BattleMgr>
{
public:
    // The creation parameter: the battle scene's root object.
    void OnCreate(const std::any& createParam) override
    {
        Platform::StandIn("BattleMgr", "OnCreate");
        if (const auto* root = std::any_cast<Platform::GameObject*>(&createParam))
        {
            sceneRoot = *root;
        }
    }

    void EnterCurrentMainStage()
    {
        Platform::StandIn("BattleMgr", "EnterCurrentMainStage");
        ++mainStageEntries;
    }

    // True while the battle runs in power-saving mode.
    bool EcoModeEnable = false;

    Platform::GameObject* SceneRoot() const { return sceneRoot.Get(); }
    int MainStageEntries() const { return mainStageEntries; }

private:
    Platform::ObjectRef<Platform::GameObject> sceneRoot;
    int mainStageEntries = 0;
};

}  // namespace Ostrand::Battle
