#pragma once

#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/Vector.h"
#include "platform/render/Renderer.h"

#include <string>

namespace Ostrand::Platform
{

// A sprite in the scene: which sprite, its tint, mirroring and, when sliced or tiled, the size
// it is stretched to (in world units).
class SpriteRenderer final : public Renderer
{
    OSTRAND_COMPONENT(SpriteRenderer)
public:
    enum class DrawMode
    {
        Simple,
        Sliced,
        Tiled,
    };

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr value) { m_Sprite = std::move(value); }
    // The shown sprite's asset path; empty without a sprite.
    const std::string& SpritePath() const;

    Color GetColor() const { return m_Color; }
    void SetColor(Color value) { m_Color = value; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    bool FlipX = false;
    bool FlipY = false;
    DrawMode Mode = DrawMode::Simple;
    // The drawn size for sliced and tiled sprites.
    Vector2 Size{1, 1};

private:
    SpritePtr m_Sprite;
    Color m_Color = Color::White();
};

// Shows sprites only where its own sprite covers (the mine's window onto the board).
class SpriteMask final : public Renderer
{
    OSTRAND_COMPONENT(SpriteMask)
public:
    SpritePtr MaskSprite;
};

}  // namespace Ostrand::Platform
