#pragma once

#include <memory>

#include "battle/BattleCameraAdapter.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Ostrand::Platform
{
class ShakeTween;
}

namespace Ostrand::Battle
{

// Follows the leader along x, shakes on hits, shows speed lines during the leader's run between
// waves and stops drawing in power saving. The follow math runs headless too: skills and the scene
// read PosX.
class BattleCameraMgr
{
public:
    static constexpr float InitSpeed = 5.0f;

    // Held weakly: the scene may be torn down before the battle.
    Platform::ObjectRef<Platform::Transform> CameraHandle;
    Platform::ObjectRef<Platform::Camera> Camera;
    BattleCameraAdapter CameraAdapter;
    // The speed lines' emission; drawn by the view when there is one.
    bool SpeedUpEmitting = false;
    // The left edge of the view, in position units.
    int PosX = 0;
    float Distance = 10.0f;
    int resetDeltaPosX = 0;
    float speed = InitSpeed;
    bool shakeOpen = false;
    std::shared_ptr<Platform::ShakeTween> shakeTween;
    // The camera's drawing; the object's camera follows it when there is one.
    bool Enabled = true;

    BattleCameraMgr() = default;
    ~BattleCameraMgr();
    BattleCameraMgr(const BattleCameraMgr&) = delete;
    BattleCameraMgr& operator=(const BattleCameraMgr&) = delete;

    // With the camera handle (none headless), the follow speed of the tables and the player's shake.
    void Create(Platform::Transform* cameraHandle, float cameraSpeed, bool shake);
    void Init();
    void Reset();
    void ResetPos();
    void UpdateCameraPos(int mainPos, float deltaTime);
    void SetSpeed(float value) { speed = value; }
    // The road moved back by deltaPosX position units: the camera and its handle go with it.
    void RebaseRoad(int deltaPosX)
    {
        PosX -= deltaPosX;
        PlaceHandle();
    }
    void AdpatSceneWidth(int screenWidth) { CameraAdapter.Adapt(screenWidth); }
    // Shakes counted, for the headless run where no tween plays.
    int Punches() const { return m_Punches; }

private:
    void PlaceHandle();
    void OnPunch();
    void SetEnabled(bool enabled);

    Platform::ListenerGroup m_Listeners;
    int m_Punches = 0;
};

}  // namespace Ostrand::Battle
