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
    void SetRenderMode(RenderMode mode)
    {
        m_RenderMode = mode;
        MarkForFit();
    }
    const ICamera* WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(const ICamera* camera)
    {
        m_WorldCamera = camera;
        MarkForFit();
    }
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance)
    {
        m_PlaneDistance = distance;
        MarkForFit();
    }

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
    // Fits every enabled root canvas (run each frame before pointer input and layout) when the
    // screen size or a canvas changed since the last fit; camera canvases follow their camera,
    // which moves unseen, so they are fitted every time.
    static void FitAllToScreen();
    static const std::vector<Canvas*>& EnabledCanvases() { return s_Enabled; }
    // Asks the next FitAllToScreen to fit every canvas (a canvas, its scaler or its rectangle
    // changed); changes the fit itself makes are not counted.
    static void MarkForFit()
    {
        if (!s_Fitting)
            s_FitPending = true;
    }
    // After `moved` changed parents: canvases below it may have become or stopped being roots.
    static void HierarchyChanged(const Transform& moved);
    // FitToScreen calls so far (tests, benchmarks).
    static size_t FitCount() { return s_Fits; }

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    const ICamera* m_WorldCamera = nullptr;
    float m_PlaneDistance = 100;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;

    static inline std::vector<Canvas*> s_Enabled;
    static inline bool s_FitPending = true;
    static inline bool s_Fitting = false;
    static inline unsigned s_FittedScreen = 0;
    static inline size_t s_Fits = 0;
};

}  // namespace Ostrand::Platform
