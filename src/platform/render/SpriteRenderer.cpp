#include "platform/render/SpriteRenderer.h"

namespace Ostrand::Platform
{

namespace
{
const std::string NoPath;
}  // namespace

const std::string& SpriteRenderer::SpritePath() const
{
    return sprite ? sprite->Path : NoPath;
}

}  // namespace Ostrand::Platform
