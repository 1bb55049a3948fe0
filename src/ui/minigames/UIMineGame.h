#pragma once

// Stand-in until the mining screen is built: it loads the mine scene under itself, hands the touch
// area and auto-dig requests to the scene's controller and keeps the displayed tool and ore
// counters; its own HUD is the synthesized layout of its controls.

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

    inline static UIMineGame* s_Inst = nullptr;
    Platform::ListenerGroup m_Events;
    std::shared_ptr<Platform::AssetHandle> m_Loading;
    Platform::ObjectRef<Platform::GameObject> m_MineGo;
    Platform::ObjectRef<Mine::MineMgr> m_MineMgr;
    float m_MainOrthographicSize = 0;
    Platform::Vector3 m_TransformLocalPosition;
};

}  // namespace Ostrand::UI
