/*
 * Makes sprites and audio clips from the raw bytes of loaded assets, reading just enough of the
 * PNG or WAVE structure to learn the pixel size or the length. The shared_ptr forms check presence
 * and kind, then pass on to the reference forms. Bytes of another format give a zero size or
 * length, not an error.
 */
#include "core/assets/AssetObjects.h"

#include <cstdint>
#include <string_view>

namespace Ostrand::Game
{

using namespace Platform;

namespace
{

// The caller must make sure that four bytes from at lie within the view, since indexing a
// string_view is unchecked.
std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
    {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint32_t ReadLittleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
    {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Width and height from the IHDR chunk, which a PNG file must start with.
Vector2 PngSize(std::string_view bytes)
{
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    // The width sits at byte 16 and the height at 20, so 24 bytes are needed; the size test comes
    // first because substr throws when it starts past the end.
    if (bytes.size() < 24 || bytes.substr(0, 8) != Signature || bytes.substr(12, 4) != "IHDR")
    {
        return {0, 0};
    }
    return {static_cast<float>(ReadBigEndian32(bytes, 16)), static_cast<float>(ReadBigEndian32(bytes, 20))};
}

// Seconds of sound: the "data" chunk's size over the byte rate of the "fmt " chunk.
double WaveLength(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    {
        return 0;
    }
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size())
    {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadLittleEndian32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 12 && body + 12 <= bytes.size())
        {
            byteRate = ReadLittleEndian32(bytes, body + 8);
        }
        else if (id == "data")
        {
            // With 176400 bytes of data at 88200 bytes a second this gives 2 seconds. A data chunk
            // met before any fmt chunk gives 0.
            return byteRate == 0 ? 0 : static_cast<double>(size) / byteRate;
        }
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > bytes.size() - body)
        {
            break;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return 0;
}

}  // namespace

SpritePtr MakeSprite(const SpriteAsset& asset)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Path = asset.Path();
    sprite->Name = asset.Name();
    sprite->Size = PngSize(asset.Bytes());
    return sprite;
}

AudioClipPtr MakeAudioClip(const AudioClipAsset& asset)
{
    auto clip = std::make_shared<AudioClip>();
    clip->Path = asset.Path();
    clip->Length = WaveLength(asset.Bytes());
    return clip;
}

SpritePtr MakeSprite(const std::shared_ptr<Asset>& asset)
{
    return asset && asset->Kind() == AssetKind::Sprite ? MakeSprite(static_cast<const SpriteAsset&>(*asset))
                                                       : nullptr;
}

AudioClipPtr MakeAudioClip(const std::shared_ptr<Asset>& asset)
{
    return asset && asset->Kind() == AssetKind::AudioClip
               ? MakeAudioClip(static_cast<const AudioClipAsset&>(*asset))
               : nullptr;
}

}  // namespace Ostrand::Game
