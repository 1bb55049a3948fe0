#pragma once

// The mining screen: a HUD laid over the mine's 2D scene, which the screen loads and makes itself.
// The scene's controller plays the game and writes the HUD; the screen hands it the touches and
// auto-dig requests, keeps its own displayed tool and ore counters (they follow the flying rewards)
// and gives the main camera back when it closes. Closing keeps the scene, hidden, for the next open.

#include <memory>

#include "minigames/UIMineGameComps.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Platform
{
class AssetHandle;
class GameObject;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{

class UIMineGame final : public Platform::UIWindowOf<UIMineGameComps>, public UIMineGameHud
{
public:
    OSTRAND_WINDOW_ROW(UIMineGame)

    // A window dropped without its destroy hook (the stack going down) must not stay reachable.
    ~UIMineGame() override;

    static UIMineGame* Inst() { return s_Inst; }

    UIMineGameComps& HudComps() override { return Comps; }
    void OnFloatItemArriveEvent(Game::FloatItemArriveEvent& message) override;
    void RefreshPropsNum() override;
    void AttachMine(Mine::MineMgr* mineMgr) override;

    Mine::MineMgr* MineController() const { return m_MineMgr.Get(); }
    Platform::GameObject* MineScene() const { return m_MineGo.Get(); }

    Platform::BigInteger PickCnt;
    Platform::BigInteger DrillCnt;
    Platform::BigInteger BmobCnt;
    Platform::BigInteger MineCnt;

    static constexpr const char* CountText = "X{0}";

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();
    void OnExit();
    void StopAuto();
    void SortScene();
    void WireRulePages();

    inline static UIMineGame* s_Inst = nullptr;
    Platform::ListenerGroup m_Events;
    std::shared_ptr<Platform::AssetHandle> m_Loading;
    Platform::ObjectRef<Platform::GameObject> m_MineGo;
    Platform::ObjectRef<Mine::MineMgr> m_MineMgr;
    float m_MainOrthographicSize = 0;
    Platform::Vector3 m_TransformLocalPosition;
};

}  // namespace Ostrand::UI
