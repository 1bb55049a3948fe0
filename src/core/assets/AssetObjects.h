#pragma once

#include "platform/Asset.h"
#include "platform/Sprite.h"
#include "platform/Vector.h"
#include "platform/audio/AudioClip.h"

#include <memory>

namespace Ostrand::Game
{

// What the presentation holders take from loaded assets. Nothing is decoded beyond the headers: a
// sprite's pixel size comes from its PNG header (0 x 0 for any other file), a clip's length from its
// RIFF/WAVE header (0, unknown, for any other file).
Platform::SpritePtr MakeSprite(const Platform::SpriteAsset& asset);
Platform::AudioClipPtr MakeAudioClip(const Platform::AudioClipAsset& asset);

// The same for an asset that may be absent or of another kind: none then.
Platform::SpritePtr MakeSprite(const std::shared_ptr<Platform::Asset>& asset);
Platform::AudioClipPtr MakeAudioClip(const std::shared_ptr<Platform::Asset>& asset);

// A size or scale counts as none when its squared length is below 1e-10.
inline bool IsZeroVector(Platform::Vector3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace Ostrand::Game
