#pragma once

#include <any>
#include <memory>

#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SingletonRegistry.h"
#include "platform/StateMachine.h"

namespace Ostrand::Game
{

class INetPresenter;

// The game flow: its state machine takes the application from the loading screen to the main page,
// and it plays the sounds other parts ask for by event.
class GameMgr : public Platform::ServiceSingleton<GameMgr>
{
public:
    GameMgr();
    ~GameMgr() override;

    // The second argument of Run; the developer state is chosen by GlobalSetting.IsDevMode.
    bool IsDevMode() const { return m_IsDevMode; }
    bool IsRun() const { return m_IsRun; }
    // None before Run.
    Platform::StateMachine* Machine() const { return m_Machine.get(); }
    // The game-server client's dialogs and switches, wired to the game's events.
    INetPresenter& NetPresenter() const { return *m_NetPresenter; }

    Platform::ListenerGroup eventGroup;

    void Run(Platform::ObjectRef<Platform::GameObject> patchWindow, bool isDevMode);

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_IsDevMode = false;
    bool m_IsRun = false;
    std::unique_ptr<Platform::StateMachine> m_Machine;
    std::unique_ptr<INetPresenter> m_NetPresenter;
};

}  // namespace Ostrand::Game
