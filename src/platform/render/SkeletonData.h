#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

class TextAsset;

// A picture a slot can show: its name within the slot and the atlas region it draws.
struct SkeletonAttachment
{
    std::string Name;
    std::string Region;
    float Width = 0;
    float Height = 0;
    float Scale = 1;

    // A copy that draws `region` instead, keeping this attachment's size, at `scale`.
    SkeletonAttachment RemappedTo(std::string region, float scale) const;
    bool operator==(const SkeletonAttachment&) const = default;
};

struct SkeletonAnimation
{
    std::string Name;
    float Duration = 0;  // seconds
};

struct SkeletonSlotData
{
    std::string Name;
    std::string SetupAttachment;  // shown in the setup pose; empty for none
};

// The attachments a skin offers, per slot.
struct SkeletonSkin
{
    struct Entry
    {
        std::string Slot;
        SkeletonAttachment Attachment;
    };
    std::string Name;
    std::vector<Entry> Attachments;

    const SkeletonAttachment* Find(std::string_view slot, std::string_view attachment) const;
};

// What a skeleton asset describes, as far as the game looks at it: animations (in asset order)
// with their lengths, slots with their setup attachments, and skins. The skin named "default"
// holds the attachments every skin shares.
class SkeletonData
{
public:
    static constexpr const char* DefaultSkinName = "default";

    std::string Path;  // the asset path it was loaded from
    std::vector<SkeletonAnimation> Animations;
    std::vector<SkeletonSlotData> Slots;
    std::vector<SkeletonSkin> Skins;

    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    const SkeletonSlotData* FindSlot(std::string_view name) const;
    const SkeletonSkin* FindSkin(std::string_view name) const;

    // Reads the JSON form kept in the asset package:
    // {"animations": {"idle": 1.0, ...} or [{"name": "idle", "duration": 1.0}, ...],
    //  "slots": [{"name": "weapon", "attachment": "weapon"}, ...],
    //  "skins": {"default": {"weapon": {"weapon": {"region": "weapon_1001", "width": 64, "height": 32}}}}}
    // Nullopt (with `error` set) on malformed text; never throws.
    static std::optional<SkeletonData> FromJson(std::string_view text, std::string* error = nullptr);
    // The data of a loaded skeleton asset, read as `path`: parsed once per path and text, so every
    // figure of one kind shares it (each wave's enemies load the same few). None, with `error` set,
    // on malformed text.
    static std::shared_ptr<const SkeletonData> FromAsset(const std::shared_ptr<TextAsset>& text,
                                                         const std::string& path, std::string* error = nullptr);
};

using SkeletonDataHandle = std::shared_ptr<const SkeletonData>;

}  // namespace Ostrand::Platform
