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
            m_SceneRoot = *root;
        }
    }

    void EnterCurrentMainStage()
    {
        Platform::StandIn("BattleMgr", "EnterCurrentMainStage");
        ++m_MainStageEntries;
    }

    // True while the battle runs in power-saving mode.
    bool EcoModeEnable = false;

    Platform::GameObject* SceneRoot() const { return m_SceneRoot.Get(); }
    int MainStageEntries() const { return m_MainStageEntries; }

private:
    Platform::ObjectRef<Platform::GameObject> m_SceneRoot;
    int m_MainStageEntries = 0;
};

}  // namespace Ostrand::Battle
