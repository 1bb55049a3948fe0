#pragma once

#include "platform/Component.h"
#include "platform/ICamera.h"

#include <vector>

namespace Ostrand::Platform
{

enum class RenderMode
{
    ScreenSpaceOverlay,  // world units are screen pixels
    ScreenSpaceCamera,   // placed in front of a camera, sized to its view
    WorldSpace,          // placed by its own transform, seen through a camera
};

// A UI root or sub-canvas. Graphics below it draw (and take pointer hits) in the order of its
// sorting order, then in hierarchy order. A nested canvas inherits its parent's order unless it
// overrides sorting. A root screen-space canvas sizes its rectangle to the screen.
class Canvas : public Behaviour
{
    OSTRAND_COMPONENT(Canvas)
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    const ICamera* WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(const ICamera* camera) { m_WorldCamera = camera; }
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    // The order graphics of this canvas sort by: its own when root or overriding, else inherited.
    int EffectiveSortingOrder() const;

    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& RootCanvas();
    // The camera pointer positions are read through; null for an overlay canvas.
    const ICamera* EventCamera() const;
    // The root's pixels-per-unit scale from its CanvasScaler (1 without one).
    float ScaleFactor() const;

    // Fits a root screen-space canvas to the current screen; others are left alone.
    void FitToScreen();
    // Fits every enabled root canvas (run each frame before pointer input and layout).
    static void FitAllToScreen();
    static const std::vector<Canvas*>& EnabledCanvases() { return s_Enabled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    const ICamera* m_WorldCamera = nullptr;
    float m_PlaneDistance = 100;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;

    static inline std::vector<Canvas*> s_Enabled;
};

}  // namespace Ostrand::Platform
