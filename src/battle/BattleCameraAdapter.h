#pragma once

#include "platform/Object.h"
#include "platform/render/Camera.h"

namespace Ostrand::Battle
{

// Fits the orthographic battle camera to a target width of the scene: the view is exactly that
// wide unless it would be less than 12.8 units tall.
class BattleCameraAdapter
{
public:
    int TargetScreenWidth = 720;
    bool SetCamera2BattlePos = true;
    Platform::ObjectRef<Platform::Camera> camera;

    static constexpr float MinOrthographicSize = 6.4f;

    // Takes its camera (none headless) and fits it.
    void Awake(Platform::Camera* own);
    void Adapt(int screenWidth);
    void Adapt();
    void SetCameraPos();

    // The fitted size for a screen in pixels. A screen without a width or height (headless) gets the
    // smallest size rather than an infinite or undefined one.
    static float FitSize(int targetScreenWidth, int screenWidth, int screenHeight);
    // The size Adapt gave, kept when there is no camera.
    float OrthographicSize() const { return m_Size; }

private:
    float m_Size = MinOrthographicSize;
};

}  // namespace Ostrand::Battle
