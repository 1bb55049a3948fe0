#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/StateMachine.h"
#include "platform/Task.h"

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace ProtoBuf
{
class S2CServerState;
}

namespace Ostrand::Game
{

// The assets the start-up states load themselves: the sound module's mixer and the battle.
inline constexpr const char* MixerPath = "Assets/Res/Sound/Master.mixer";
inline constexpr const char* BattlePrefabPath = "Assets/Res/Prefabs/Battle/Battle.prefab";

// Base of the game states: keeps its machine; a state's routine ends with the state.
class GameStateNode : public Platform::IStateNode
{
public:
    ~GameStateNode() override;
    void OnCreate(Platform::StateMachine& machine) override { m_Machine = &machine; }

protected:
    Platform::StateMachine& Machine() const { return *m_Machine; }
    void StartRoutine(Platform::Routine routine);

private:
    Platform::StateMachine* m_Machine = nullptr;
    std::vector<Platform::RoutineHandle> m_Routines;
};

// Loading and tips windows, sound groups, every service singleton in its fixed order, store ids.
class FsmInitialize final : public GameStateNode
{
public:
    void OnEnter() override;

private:
    Platform::Routine Initialize();
    // Once the loading and tips windows are open: the rest of the state, in one frame.
    void Prepared();

    std::shared_ptr<Platform::AssetHandle> m_MixerHandle;
};

// Server state, platform login, game-server login and the player record.
class FsmLogin final : public GameStateNode
{
public:
    void OnEnter() override;
    // The confirm text of a server-state reply other than Opening; none for Opening. A missing reply
    // gives text 20103.
    static std::optional<std::string> ServerStateTips(const ProtoBuf::S2CServerState* reply);

private:
    Platform::Routine Login();
    Platform::Task<void> CheckServer();
    Platform::Task<void> PlatformLogin();
};

// The asset cache.
class FsmLoading final : public GameStateNode
{
public:
    void OnEnter() override;

private:
    Platform::Routine Loading();
};

// Opening show, battle, main windows and the first main stage.
class FsmMainPage final : public GameStateNode
{
public:
    void OnEnter() override;

    // Whether the opening show was started in this run.
    bool isOpenShow = false;
    // Whether the main start has run (it runs once).
    bool MainStarted() const { return m_MainStarted; }

private:
    Platform::Routine Prepare();
    void OpenShowOver();
    void MainStart();

    bool m_Prepared = false;
    bool m_ShowOver = false;
    bool m_MainStarted = false;
};

// The developer state: the battle of main stage 1's scene and the developer panel, no login.
class FsmDevMode final : public GameStateNode
{
public:
    void OnEnter() override;

private:
    Platform::Routine Enter();
};

}  // namespace Ostrand::Game
