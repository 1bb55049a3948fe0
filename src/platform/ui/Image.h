#pragma once

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Ostrand::Platform
{

// A sprite picture. The override sprite, when set, shows instead of the sprite.
class Image : public Graphic
{
    OSTRAND_COMPONENT(Image)
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    const SpritePtr& OverrideSprite() const { return m_Override; }
    void SetOverrideSprite(SpritePtr sprite);
    // What shows: the override sprite, else the sprite.
    const SpritePtr& ActiveSprite() const { return m_Override ? m_Override : m_Sprite; }

    Type ImageType() const { return m_Type; }
    void SetImageType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { m_FillClockwise = value; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { m_PreserveAspect = value; }

    // Sizes the rectangle to the shown sprite's pixel size (no sprite: unchanged).
    void SetNativeSize();
    Vector2 PreferredSize() const override;

private:
    SpritePtr m_Sprite;
    SpritePtr m_Override;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
    bool m_PreserveAspect = false;
};

}  // namespace Ostrand::Platform
