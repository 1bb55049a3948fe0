#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ICamera.h"
#include "platform/Matrix4x4.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{

class Canvas;
class RectTransform;

// Something a canvas draws: a colour and whether it takes pointer hits (raycast target).
// A fully transparent graphic still takes hits, as invisible blockers rely on.
class Graphic : public Behaviour
{
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    // The nearest enabled canvas above (or on) this object; null outside any canvas.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Whether a pointer at `screen` hits this graphic's rectangle (filters above are the
    // raycaster's business), given its object's world matrix.
    virtual bool ContainsScreenPoint(Vector2 screen, const ICamera* camera, const Matrix4x4& localToWorld) const;
    bool ContainsScreenPoint(Vector2 screen, const ICamera* camera) const;
    // The size a layout would give it when it controls the size; negative: no preference.
    virtual Vector2 PreferredSize() const { return {-1, -1}; }

    // A graphic with a preference feeds the layouts above it.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Marks the layout this graphic feeds when its preferred size moved from `before`; setters of
    // what the preference depends on call it.
    void PreferredSizeChanged(Vector2 before);

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

// Something between a graphic and the pointer that can veto a hit (masks, fading groups).
class IRaycastFilter
{
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen, const ICamera* camera) const = 0;
};

}  // namespace Ostrand::Platform
