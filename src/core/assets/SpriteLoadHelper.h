#pragma once

#include "config/enums/RarityType.h"
#include "platform/Vector.h"

#include <array>
#include <string>

namespace Ostrand::Platform
{
class Image;
class SpriteRenderer;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{

// Puts sprites, named by asset path, into UI images and sprite renderers: at once when the asset
// cache holds the sprite, otherwise when its load completes.
class SpriteLoadHelper
{
public:
    // Rarity frames by RarityType number (None shows the common frame).
    static const std::array<std::string, 8> rarityBgPaths;
    static const std::array<std::string, 8> rarityR10BgPaths;

    // The image shows only once it has a sprite, so an empty image stays hidden while loading and an
    // image with an old sprite keeps showing it. Overlapping loads for one image: the last to
    // complete wins.
    static void LoadSprite(Platform::Image& image, const std::string& location, bool setNativeSize);
    // The same for the override sprite, guarded against stale loads: the path asked for goes into the
    // image's ImageLocation first, and a load that completes is applied only while it still names
    // that path (an image without one takes every load).
    static void LoadOverrideSprite(Platform::Image& image, const std::string& location, bool setNativeSize);
    static void LoadRarityBg(Platform::Image& image, Cfg::RarityType rarity);
    static void LoadRarityR10Bg(Platform::Image& image, Cfg::RarityType rarity);
    // Always loaded asynchronously; on arrival the renderer is scaled so the sprite covers
    // `pixelSize` (a zero size keeps the scale 1).
    static void LoadSprite(Platform::SpriteRenderer& renderer, const std::string& location,
                           Platform::Vector3 pixelSize);

    // The frame path of a rarity; a number outside the table takes the common frame.
    static const std::string& RarityBgPath(Cfg::RarityType rarity);
    static const std::string& RarityR10BgPath(Cfg::RarityType rarity);
};

}  // namespace Ostrand::Game
