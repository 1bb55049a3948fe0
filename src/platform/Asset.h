#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace Ostrand::Platform
{

enum class AssetKind
{
    Text,  // raw bytes of a file (table files, texts)
    Sprite,
    AudioClip,
    ObjectTemplate,  // a layout that is instantiated into scene objects
};

// An asset loaded from a package: its full path ("Assets/Res/..."), name and plain bytes. Nothing is
// decoded: sprites and clips are what the presentation holders refer to, not pixels or samples.
class Asset
{
public:
    Asset(AssetKind kind, std::string path, std::string bytes);
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind Kind() const { return m_Kind; }
    const std::string& Path() const { return m_Path; }
    // The file name without folder and extension ("global_tbprops").
    const std::string& Name() const { return m_Name; }
    const std::string& Bytes() const { return m_Bytes; }
    std::span<const std::byte> Data() const
    {
        return std::as_bytes(std::span(m_Bytes.data(), m_Bytes.size()));
    }

private:
    AssetKind m_Kind;
    std::string m_Path;
    std::string m_Name;
    std::string m_Bytes;
};

class TextAsset final : public Asset
{
public:
    static constexpr AssetKind StaticKind = AssetKind::Text;
    TextAsset(std::string path, std::string bytes) : Asset(StaticKind, std::move(path), std::move(bytes)) {}
    const std::string& Text() const { return Bytes(); }
};

class SpriteAsset final : public Asset
{
public:
    static constexpr AssetKind StaticKind = AssetKind::Sprite;
    SpriteAsset(std::string path, std::string bytes) : Asset(StaticKind, std::move(path), std::move(bytes)) {}
};

class AudioClipAsset final : public Asset
{
public:
    static constexpr AssetKind StaticKind = AssetKind::AudioClip;
    AudioClipAsset(std::string path, std::string bytes) : Asset(StaticKind, std::move(path), std::move(bytes))
    {
    }
};

class TemplateAsset final : public Asset
{
public:
    static constexpr AssetKind StaticKind = AssetKind::ObjectTemplate;
    TemplateAsset(std::string path, std::string bytes) : Asset(StaticKind, std::move(path), std::move(bytes))
    {
    }
};

}  // namespace Ostrand::Platform
