#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ICamera.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{

// An orthographic camera looking down the z axis from its object's world position: the view is
// 2 × OrthographicSize units high and as wide as the screen's shape makes it. Screen points are
// pixels of the current screen, origin bottom-left.
class Camera final : public Behaviour, public ICamera
{
    OSTRAND_COMPONENT(Camera)
public:
    static constexpr int EverythingMask = ~0;

    float OrthographicSize = 5;
    // Render layers it shows, one bit per layer.
    int CullingMask = EverythingMask;
    Color BackgroundColor = Color::Black();

    Camera();
    Camera(const Camera& other);
    Camera& operator=(const Camera&) = delete;
    ~Camera() override;

    // The camera of the object tagged "MainCamera" that is active and enabled; none without one.
    // Asked every frame by flying icons: it reads the few cameras, not the scene.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    bool ShowsLayer(int layer) const { return layer >= 0 && layer < 32 && (CullingMask >> layer & 1) != 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector3 screen) const override;
    // Screen pixels to the 0..1 viewport and back.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
};

}  // namespace Ostrand::Platform
