/*
 * Moves a handle along x after a position the caller feeds in, while the camera, the handle's
 * first child, takes the shake; kept on separate transforms, the two do not overwrite each other.
 * Positions are whole units, 100 to a world unit. Create binds the camera and the listeners, and
 * from then on battle events switch the shaking, the speed lines and the drawing.
 */
#include "battle/BattleCameraMgr.h"

#include <algorithm>
#include <cmath>

#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::Battle
{

BattleCameraMgr::~BattleCameraMgr()
{
    m_Listeners.RemoveAll();
    if (shakeTween)
    {
        shakeTween->Kill();  // goes with the battle rather than finishing on a camera it no longer owns
    }
}

void BattleCameraMgr::Create(Platform::Transform* cameraHandle, float cameraSpeed, bool shake)
{
    CameraHandle = cameraHandle;
    Camera = nullptr;
    if (cameraHandle != nullptr && cameraHandle->ChildCount() > 0)
    {
        Camera = cameraHandle->GetChild(0).GetGameObject().GetComponent<Platform::Camera>();
    }
    CameraAdapter.Awake(Camera.Get());
    speed = cameraSpeed;
    shakeOpen = shake;
    // Create may run again; without this each punch would be handled twice.
    m_Listeners.RemoveAll();
    m_Listeners.Add<CameraPunchSwitchEvent>([this](CameraPunchSwitchEvent& e) { shakeOpen = e.Open; });
    m_Listeners.Add<CameraPunchEvent>([this](CameraPunchEvent&) { OnPunch(); });
    m_Listeners.Add<LeaderCutSceneSwitchEvent>([this](LeaderCutSceneSwitchEvent& e)
                                               { SpeedUpEmitting = e.CuttingScene; });
    m_Listeners.Add<EcoModeSwitchEvent>(
        [this](EcoModeSwitchEvent& e)
        {
            SetEnabled(!e.Enable);
            // Leaving power saving turns shaking on whatever the setting; the setting applies again
            // at its next change.
            shakeOpen = !e.Enable;
        });
}

void BattleCameraMgr::Init()
{
    speed = InitSpeed;
    Reset();
}

void BattleCameraMgr::Reset()
{
    PosX = 0;
    resetDeltaPosX = 0;
    if (Platform::Transform* handle = CameraHandle.Get())
    {
        handle->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void BattleCameraMgr::ResetPos()
{
    // PosX keeps its value and the offset cancels it when drawn: at PosX 500 the offset is -500,
    // so a later PosX of 620 puts the handle at 1.2.
    resetDeltaPosX = -PosX;
    if (Platform::Transform* handle = CameraHandle.Get())
    {
        handle->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void BattleCameraMgr::UpdateCameraPos(int mainPos, float deltaTime)
{
    // Speed 5 and a frame of 0.02 cover a tenth of the gap: from 0 towards 105 gives 10.5, floored
    // to 10. The clamp makes a long frame land on the target instead of passing it.
    const float t = std::clamp(speed * deltaTime, 0.0f, 1.0f);
    const float from = static_cast<float>(PosX);
    // Kept as one float expression: the floor must see exactly this value.
    const float to = from + (static_cast<float>(mainPos) - from) * t;
    PosX = static_cast<int>(std::floor(to));
    PlaceHandle();
}

void BattleCameraMgr::PlaceHandle()
{
    if (Platform::Transform* handle = CameraHandle.Get())
    {
        handle->SetLocalPosition({static_cast<float>(PosX + resetDeltaPosX) / 100.0f, 0.0f, -Distance});
    }
}

void BattleCameraMgr::OnPunch()
{
    if (!shakeOpen)
    {
        return;
    }
    ++m_Punches;
    if (shakeTween)
    {
        shakeTween->Kill();
        shakeTween.reset();
    }
    // A killed shake can leave the camera off its place, so it is put back before the next one
    // starts; otherwise the offsets would add up.
    CameraAdapter.SetCameraPos();
    if (Platform::Camera* camera = Camera.Get())
    {
        shakeTween = Platform::Tweens::ShakePosition(camera->GetTransform(), 0.15, {0.1f, 0.1f, 0.0f}, 22.0f, 90.0f,
                                                     true);
    }
}

void BattleCameraMgr::SetEnabled(bool enabled)
{
    Enabled = enabled;
    if (Platform::Camera* camera = Camera.Get())
    {
        camera->SetEnabled(enabled);
    }
}

}  // namespace Ostrand::Battle
