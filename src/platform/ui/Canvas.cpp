/*
 * Sizes and places root screen-space canvases, and resolves the scale, sorting order and event
 * camera that nested canvases take from above. Changes that affect the fit set a shared pending
 * flag through MarkForFit. FitAllToScreen refits every enabled canvas when that flag is set or the
 * screen generation has moved, and otherwise just the camera canvases. The scaler supplies the
 * root's scale, and enabling or disabling one requests a refit.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ReusedSnapshot.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

Canvas::~Canvas()
{
    std::erase(s_Enabled, this);
}

void Canvas::OnEnable()
{
    s_Enabled.push_back(this);
    GetTransform().m_CarriesCanvas = true;
    // Canvases below may have stopped being roots.
    MarkForFit();
    // Fits at once instead of waiting for the next FitAllToScreen; the mark set above stays
    // pending for the other canvases.
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(s_Enabled, this);
    GetTransform().m_CarriesCanvas = false;
    MarkForFit();
}

void Canvas::HierarchyChanged(const Transform& moved)
{
    for (const Canvas* c : s_Enabled)
        if (c->GetTransform().IsChildOf(moved))
        {
            MarkForFit();
            return;
        }
}

Canvas* Canvas::ParentCanvas() const
{
    // Disabled canvases are passed over, so a canvas with only disabled ones above it counts as a
    // root.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas;
    return nullptr;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas())
        c = parent;
    return *c;
}

int Canvas::EffectiveSortingOrder() const
{
    // The climb ends at the nearest canvas that overrides, or at the root. Under a root of order
    // 5, a nested canvas set to 3 yields 5, or 3 once it overrides.
    if (m_OverrideSorting)
        return m_SortingOrder;
    const Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortingOrder() : m_SortingOrder;
}

const ICamera* Canvas::EventCamera() const
{
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas())
        root = parent;
    return root->m_RenderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->m_WorldCamera;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas())
        root = parent;
    auto* scaler = root->GetGameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorForScreen(float(Screen::Width()), float(Screen::Height())) : 1.0f;
}

void Canvas::FitToScreen()
{
    // Counted before the early returns, so calls that leave the rectangle alone are included.
    ++s_Fits;
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !IsRootCanvas() || m_RenderMode == RenderMode::WorldSpace)
        return;
    if (m_RenderMode == RenderMode::ScreenSpaceCamera && m_WorldCamera == nullptr)
        return;  // without a camera it stays where it is
    // While s_Fitting is set MarkForFit does nothing, so the rectangle changes below cannot
    // request another full fit. Only the call that set the flag clears it, through the destructor
    // of done.
    const bool outer = !s_Fitting;
    s_Fitting = true;
    struct Done
    {
        bool outer;
        ~Done()
        {
            if (outer)
                s_Fitting = false;
        }
    } done{outer};
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const float scale = ScaleFactor();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Size times local scale covers the screen: 1080 pixels at scale 2 become 540 units, drawn
    // twice as large.
    rect->SetSizeDelta({w / scale, h / scale});
    rect->SetLocalEulerAngles({0, 0, 0});
    if (m_RenderMode == RenderMode::ScreenSpaceOverlay)
    {
        rect->SetLocalScale({scale, scale, scale});
        rect->SetPosition({w / 2, h / 2, 0});
        return;
    }
    // Two points one pixel apart at the plane distance measure a pixel in world units; at 0.01
    // units per pixel and scale 2 the local scale is 0.02.
    const Vector3 centre = m_WorldCamera->ScreenToWorldPoint({w / 2, h / 2, m_PlaneDistance});
    const Vector3 right = m_WorldCamera->ScreenToWorldPoint({w / 2 + 1, h / 2, m_PlaneDistance});
    const float unitsPerPixel = (right - centre).Magnitude() * scale;
    rect->SetLocalScale({unitsPerPixel, unitsPerPixel, unitsPerPixel});
    rect->SetPosition(centre);
}

void Canvas::FitAllToScreen()
{
    const unsigned screen = Screen::Generation();
    if (!s_FitPending && screen == s_FittedScreen)
    {
        // Fitting adds or removes no canvas.
        for (Canvas* c : s_Enabled)
            if (c->m_RenderMode == RenderMode::ScreenSpaceCamera)
                c->FitToScreen();
        return;
    }
    s_FitPending = false;
    s_FittedScreen = screen;
    static std::vector<Canvas*> spare;
    ReusedSnapshot<Canvas*> canvases(spare, s_Enabled);
    for (Canvas* c : canvases)
        c->FitToScreen();
}

void CanvasScaler::OnEnable()
{
    Canvas::MarkForFit();
}

void CanvasScaler::OnDisable()
{
    Canvas::MarkForFit();
}

float CanvasScaler::ScaleFactorForScreen(float screenWidth, float screenHeight)
{
    // Runs first because the hook may change the match that ScaleFactorFor reads.
    if (Mode == ScaleMode::ScaleWithScreenSize)
        BeforeScreenSizeScale(screenWidth, screenHeight);
    return ScaleFactorFor(screenWidth, screenHeight);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const
{
    // Keeps zero or negative sizes away from the division and the logarithm; they give scale 1, as
    // does a constant factor that is not positive.
    if (Mode == ScaleMode::ConstantPixelSize || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 ||
        screenWidth <= 0 || screenHeight <= 0)
        return Mode == ScaleMode::ConstantPixelSize && ConstantScaleFactor > 0 ? ConstantScaleFactor : 1.0f;
    const float logWidth = std::log2(screenWidth / ReferenceResolution.x);
    const float logHeight = std::log2(screenHeight / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // For reference 1080x1920 and screen 2160x1920 the logarithms are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace Ostrand::Platform
