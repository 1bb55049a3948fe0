/*
 * Returns the sprite's path by reference, falling back on one static empty string.
 */
#include "platform/render/SpriteRenderer.h"

namespace Ostrand::Platform
{

namespace
{
const std::string NoPath;
}  // namespace

const std::string& SpriteRenderer::SpritePath() const
{
    return m_Sprite ? m_Sprite->Path : NoPath;
}

}  // namespace Ostrand::Platform
