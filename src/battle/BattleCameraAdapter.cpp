/*
 * Derives the camera's orthographic size from the target width and the screen's proportions, and
 * sets the camera's offset from its parent. Both Adapt overloads end in the same calculation.
 */
#include "battle/BattleCameraAdapter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Ostrand::Battle
{

void BattleCameraAdapter::Awake(Platform::Camera* own)
{
    camera = own;
    Adapt();
}

void BattleCameraAdapter::Adapt(int screenWidth)
{
    TargetScreenWidth = screenWidth;
    Adapt();
}

void BattleCameraAdapter::Adapt()
{
    if (SetCamera2BattlePos)
    {
        SetCameraPos();
    }
    m_Size = FitSize(TargetScreenWidth, Platform::Screen::Width(), Platform::Screen::Height());
    if (Platform::Camera* own = camera.Get())
    {
        own->OrthographicSize = m_Size;
    }
}

void BattleCameraAdapter::SetCameraPos()
{
    if (Platform::Camera* own = camera.Get())
    {
        // Half the target width at 100 to a unit: 720 gives 3.6, which puts the view's left edge
        // at the parent's origin when the view is 7.2 wide.
        own->GetTransform().SetLocalPosition({static_cast<float>(TargetScreenWidth) / 200.0f, 0.0f, 0.0f});
    }
}

float BattleCameraAdapter::FitSize(int targetScreenWidth, int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0)
    {
        return MinOrthographicSize;
    }
    // Half the view's height: 720 on a 1080 by 2400 screen gives 7.2 * 2400 / 1080 * 0.5 = 8.
    const float size = static_cast<float>(targetScreenWidth) / 100.0f * static_cast<float>(screenHeight) /
                       static_cast<float>(screenWidth) * 0.5f;
    return std::isfinite(size) ? std::max(size, MinOrthographicSize) : MinOrthographicSize;
}

}  // namespace Ostrand::Battle
